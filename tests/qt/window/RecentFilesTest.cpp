// The recent documents on the load button, and opening a document dropped
// on the window.
#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QUrl>
#include <sys/stat.h>

#include <cstdint>
#include <functional>
#include <utility>

#include "WindowFixture.h"
#include "qt/window/FileDialogs.h"
#include "qt/window/StoredSettings.h"

namespace {

class RecentTest : public WindowTest {
 protected:
  void SetUp() override {
    QSettings(QStringLiteral("Vezla"), QStringLiteral("Vezla")).clear();
    WindowTest::SetUp();
  }
  void TearDown() override {
    WindowTest::TearDown();
    QSettings(QStringLiteral("Vezla"), QStringLiteral("Vezla")).clear();
  }
  // A document in the test's folder (a copy of a reference document).
  QString Document(const QString& name) {
    const QString path = dir.filePath(name);
    if (!QFile::exists(path)) QFile::copy(QStringLiteral(VEZLA_FIXTURES "/funkcija.vez"), path);
    return path;
  }
  // The menu as the user sees it when the load button's arrow opens it.
  QList<QAction*> MenuEntries() {
    emit form->recentMenu->aboutToShow();
    QList<QAction*> entries;
    for (QAction* a : form->recentMenu->actions())
      if (!a->isSeparator()) entries.push_back(a);
    return entries;
  }
  // A drag from a file manager: it enters the window, then drops there.
  // True when the window took the drop.
  bool Drop(const QList<QUrl>& urls, QWidget* target = nullptr) {
    if (!target) target = form.get();
    QMimeData data;
    data.setUrls(urls);
    // File managers give the paths as text too, which text fields take.
    if (!urls.isEmpty()) data.setText(urls.front().toLocalFile());
    const QPoint at(5, 5);
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &enter);
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &drop);
    return drop.isAccepted();
  }
  QTemporaryDir dir;
};

TEST_F(RecentTest, NewestFirstAtMostEightAndAReopenedFileMovesUp) {
  EXPECT_TRUE(RecentFiles().isEmpty());
  // An empty list shows one disabled entry that says so.
  ASSERT_EQ(MenuEntries().size(), 1);
  EXPECT_FALSE(MenuEntries()[0]->isEnabled());

  QStringList opened;
  for (int i = 0; i < 10; ++i) {
    opened.prepend(Document(QStringLiteral("graf%1.VEZ").arg(i)));
    ASSERT_TRUE(form->LoadFile(opened.front()));
  }
  EXPECT_EQ(RecentFiles(), opened.mid(0, kMaxRecentFiles));

  // Opening one again moves it to the top rather than listing it twice.
  ASSERT_TRUE(form->LoadFile(opened[5]));
  QStringList expected = opened.mid(0, kMaxRecentFiles);
  expected.move(5, 0);
  EXPECT_EQ(RecentFiles(), expected);

  // A save as puts the new name first too.
  savePath = dir.filePath(QStringLiteral("novo.VEZ"));
  ASSERT_TRUE(form->sbSaveDataAsClick());
  expected.prepend(savePath);
  expected.removeLast();
  EXPECT_EQ(RecentFiles(), expected);

  // The menu: numbered entries in that order, the full path as the hint,
  // then the entry that clears the list.
  const QList<QAction*> entries = MenuEntries();
  ASSERT_EQ(entries.size(), kMaxRecentFiles + 1);
  EXPECT_TRUE(entries[0]->text().startsWith(QStringLiteral("&1 novo.VEZ")));
  EXPECT_EQ(entries[0]->toolTip(), savePath);
  EXPECT_TRUE(entries[1]->text().startsWith(QStringLiteral("&2 graf4.VEZ")));
  entries.back()->trigger();
  EXPECT_TRUE(RecentFiles().isEmpty());
}

// The settings file is replaced on the disk whenever its store is written;
// what leaves the store as it was leaves the file as it was too.
TEST_F(RecentTest, ReopeningTheNewestDocumentOrClosingUnmovedLeavesTheSettingsFileAlone) {
  const QString file = QSettings(QStringLiteral("Vezla"), QStringLiteral("Vezla")).fileName();
  // The file's identity and age: a write makes a new file in its place.
  const auto stamp = [&file] {
    struct stat st {};
    if (::stat(QFile::encodeName(file).constData(), &st) != 0) return std::pair<ino_t, std::int64_t>{0, -1};
    return std::pair<ino_t, std::int64_t>{st.st_ino, st.st_mtim.tv_sec * 1000000000LL + st.st_mtim.tv_nsec};
  };
  const QString a = Document(QStringLiteral("a.VEZ"));
  const QString b = Document(QStringLiteral("b.VEZ"));
  ASSERT_TRUE(form->LoadFile(b));
  ASSERT_TRUE(form->LoadFile(a));
  StoreWindowGeometry(form->saveGeometry());
  const auto written = stamp();
  ASSERT_NE(written.second, -1);

  struct TCase {
    const char* what;
    std::function<void()> step;
    bool writes;
  };
  const TCase cases[] = {
      {"the newest document again", [&] { ASSERT_TRUE(form->LoadFile(a)); }, false},
      {"the same window geometry", [&] { StoreWindowGeometry(form->saveGeometry()); }, false},
      {"the older document", [&] { ASSERT_TRUE(form->LoadFile(b)); }, true},
      {"another geometry", [&] { StoreWindowGeometry(QByteArray("other")); }, true},
      {"clearing the list", [] { ClearRecentFiles(); }, true},
      {"clearing the empty list", [] { ClearRecentFiles(); }, false},
  };
  auto before = written;
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.what);
    c.step();
    const auto after = stamp();
    EXPECT_EQ(after != before, c.writes);
    before = after;
  }
  EXPECT_TRUE(RecentFiles().isEmpty());
}

TEST_F(RecentTest, AnEntryOpensItsDocumentAfterTheQuestionAboutChanges) {
  const QString a = Document(QStringLiteral("a.VEZ"));
  const QString b = Document(QStringLiteral("b.VEZ"));
  ASSERT_TRUE(form->LoadFile(a));
  ASSERT_TRUE(form->LoadFile(b));
  AddKS({700, 300});
  ASSERT_TRUE(form->Modified());

  // Cancel keeps the changed picture.
  saveAnswer = TMainForm::TSaveAnswer::Cancel;
  MenuEntries()[1]->trigger();
  EXPECT_EQ(saveQuestions, 1);
  EXPECT_EQ(form->windowTitle(), "Vezla - " + b);
  EXPECT_TRUE(form->Modified());

  saveAnswer = TMainForm::TSaveAnswer::Discard;
  MenuEntries()[1]->trigger();
  EXPECT_EQ(saveQuestions, 2);
  EXPECT_EQ(form->windowTitle(), "Vezla - " + a);
  EXPECT_FALSE(form->Modified());
  EXPECT_EQ(RecentFiles().front(), a);
  EXPECT_TRUE(messages.empty());
}

TEST_F(RecentTest, AFileThatIsGoneIsRefusedAndLeavesTheList) {
  const QString kept = Document(QStringLiteral("ostane.VEZ"));
  const QString gone = Document(QStringLiteral("izbrisan.VEZ"));
  ASSERT_TRUE(form->LoadFile(kept));
  ASSERT_TRUE(form->LoadFile(gone));
  ASSERT_TRUE(QFile::remove(gone));
  AddKS({700, 300});

  MenuEntries()[0]->trigger();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages[0].find(gone.toStdString()), std::string::npos);
  EXPECT_NE(messages[0].find("ni več"), std::string::npos);
  EXPECT_EQ(RecentFiles(), QStringList{kept});
  // Nothing was asked and the picture on screen stays as it was.
  EXPECT_EQ(saveQuestions, 0);
  EXPECT_TRUE(form->Modified());
  EXPECT_EQ(form->windowTitle(), "Vezla - " + gone);
}

TEST_F(RecentTest, ADroppedDocumentOpensAsLoadWouldAndOtherFilesAreRefused) {
  const QString doc = Document(QStringLiteral("spuscen.vez"));
  const QString text = dir.filePath(QStringLiteral("opis.txt"));
  QFile::copy(QStringLiteral(VEZLA_FIXTURES "/funkcija.txt"), text);

  // What a drag over the window is accepted with: a local file with the
  // document extension in any case, also among other files.
  const struct {
    QList<QUrl> urls;
    QString document;
  } drags[] = {
      {{QUrl::fromLocalFile(doc)}, doc},
      {{QUrl::fromLocalFile(text), QUrl::fromLocalFile(doc)}, doc},
      {{QUrl::fromLocalFile(dir.filePath(QStringLiteral("X.VEZ")))}, dir.filePath(QStringLiteral("X.VEZ"))},
      {{QUrl::fromLocalFile(text)}, {}},
      {{QUrl(QStringLiteral("https://example.org/graf.VEZ"))}, {}},
      {{}, {}},
  };
  for (const auto& d : drags) {
    QMimeData data;
    data.setUrls(d.urls);
    EXPECT_EQ(TMainForm::DroppedDocument(&data), d.document);
  }

  // A text file dropped anyway is not taken and nothing is loaded.
  EXPECT_FALSE(Drop({QUrl::fromLocalFile(text)}));
  QCoreApplication::processEvents();
  EXPECT_EQ(form->windowTitle(), "Vezla -  nov graf");
  EXPECT_TRUE(messages.empty());

  // With unsaved changes the question comes first; cancelling keeps them.
  AddKS({700, 300});
  saveAnswer = TMainForm::TSaveAnswer::Cancel;
  EXPECT_TRUE(Drop({QUrl::fromLocalFile(doc)}));
  ASSERT_TRUE(QTest::qWaitFor([&] { return saveQuestions == 1; }));
  EXPECT_TRUE(form->Modified());
  EXPECT_EQ(form->windowTitle(), "Vezla -  nov graf");

  saveAnswer = TMainForm::TSaveAnswer::Discard;
  EXPECT_TRUE(Drop({QUrl::fromLocalFile(doc)}));
  ASSERT_TRUE(QTest::qWaitFor([&] { return form->windowTitle() == "Vezla - " + doc; }));
  EXPECT_EQ(saveQuestions, 2);
  EXPECT_NE(Picture().NextOfClass<TFunkcija>(nullptr), nullptr);
  EXPECT_EQ(RecentFiles(), QStringList{doc});
  EXPECT_TRUE(messages.empty());
}

TEST_F(RecentTest, ADocumentDroppedOnATextFieldOpensRatherThanBecomingText) {
  const QString doc = Document(QStringLiteral("na_polje.VEZ"));
  QLineEdit* field = form->cbZoom->lineEdit();
  const QString before = field->text();
  EXPECT_TRUE(Drop({QUrl::fromLocalFile(doc)}, field));
  ASSERT_TRUE(QTest::qWaitFor([&] { return form->windowTitle() == "Vezla - " + doc; }));
  EXPECT_EQ(field->text(), before);
}

// The open and save dialogs start at the document, or after New in the
// folder of the last document opened or saved.
TEST_F(RecentTest, DocumentDialogsStartAtTheDocumentOrInTheLastOnesFolder) {
  const struct {
    const char* document;
    QStringList recent;
    const char* start;
  } cases[] = {
      {"/a/b/graf.VEZ", {"/c/d.VEZ"}, "/a/b/graf.VEZ"},
      {"", {"/c/e/zadnji.VEZ", "/f/g.VEZ"}, "/c/e"},
      {"", {}, ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(DocumentDialogStart(c.document, c.recent), c.start) << c.document;

  const QString doc = Document(QStringLiteral("graf.VEZ"));
  ASSERT_TRUE(form->LoadFile(doc));
  QString loadStart;
  form->ChooseLoadPath = [&](const QString& start) {
    loadStart = start;
    return QString();
  };
  QTest::mouseClick(form->sbLoadData, Qt::LeftButton);
  EXPECT_EQ(loadStart, doc);

  answers = {true};  // a new picture, yes
  QTest::mouseClick(form->sbFileNew, Qt::LeftButton);
  ASSERT_TRUE(Picture().FileName.empty());
  QTest::mouseClick(form->sbLoadData, Qt::LeftButton);
  EXPECT_EQ(loadStart, dir.path());
  QTest::mouseClick(form->sbSaveDataAs, Qt::LeftButton);
  EXPECT_EQ(saveDialogStart, dir.path());
}

// The real dialogs: Cancel in the window's language, the start's folder
// open and a file start proposed by name.
TEST_F(RecentTest, DocumentDialogsOpenInTheStartFolderWithTheirOwnCancel) {
  const QString doc = Document(QStringLiteral("graf.VEZ"));
  struct Seen {
    QString folder, name, cancel;
  };
  auto look = [](Seen& seen) {
    QTimer::singleShot(50, [&seen] {
      auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      if (!dialog) return;
      seen.folder = dialog->directory().absolutePath();
      if (auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) seen.name = name->text();
      if (auto* box = dialog->findChild<QDialogButtonBox*>())
        if (QPushButton* cancel = box->button(QDialogButtonBox::Cancel)) seen.cancel = cancel->text();
      dialog->reject();
    });
  };
  Seen open, save, opened;
  look(open);
  EXPECT_TRUE(RunOpenDialog(form.get(), dir.path()).isEmpty());
  look(opened);
  EXPECT_TRUE(RunOpenDialog(form.get(), doc).isEmpty());
  look(save);
  EXPECT_TRUE(RunSaveDialog(form.get(), doc, "Shrani graf", "VEZ", "Vezla (*.VEZ)").isEmpty());
  for (const Seen* seen : {&open, &opened, &save}) {
    EXPECT_EQ(seen->folder, QDir(dir.path()).absolutePath());
    EXPECT_EQ(seen->cancel, "Prekliči");
  }
  EXPECT_EQ(open.name, "");
  EXPECT_EQ(opened.name, "graf.VEZ");
  EXPECT_EQ(save.name, "graf.VEZ");
}

}  // namespace
