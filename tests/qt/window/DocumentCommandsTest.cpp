// New, load, save and save as from the main window, and the question before
// unsaved changes are lost.
#include "qt/ShownPanel.h"
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QToolButton>

#if !defined(_WIN32)
#include <sys/resource.h>

#include <csignal>
#endif

#include "model/Document.h"
#include "qt/editing/Ueditors.h"
#include "WindowFixture.h"

namespace {

class DocumentTest : public WindowTest {
 protected:
  // A copy of a reference document in the test's folder, so that no save
  // can ever reach the reference itself.
  QString Fixture(const char* name) {
    const QString copy = dir.filePath(QString("fixture_") + name);
    if (!QFile::exists(copy)) QFile::copy(QString(VEZLA_FIXTURES "/") + name, copy);
    return copy;
  }
  QString Temp(const char* name) { return dir.filePath(name); }
  void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
  }
  void Load(const QString& path) {
    loadPath = path;
    QTest::mouseClick(form->sbLoadData, Qt::LeftButton);
  }
  QTemporaryDir dir;
};

TEST_F(DocumentTest, FaultyFormulasOfALoadedDocumentAreReportedInOneBox) {
  {
    TMessageScope quiet([](const std::string&) {});
    TSlika doc(nullptr, nullptr);
    TKoordinatniS* ks = TKoordinatniS::Create(&doc, {300, 400});
    for (const char* formula : {"((x", "x+1)", "(x", "sin(x)"}) TFunkcija::Create(&doc, ks)->SetFunkcija(formula);
    SaveDocumentFile(doc, Temp("napake.VEZ").toStdString());
  }
  Load(Temp("napake.VEZ"));
  EXPECT_EQ(messages, std::vector<std::string>{"Manjka zaklepaj (2×)\nManjka oklepaj"});
  EXPECT_EQ(form->windowTitle(), "Vezla - " + Temp("napake.VEZ"));
}

TEST_F(DocumentTest, LoadShowsTheDocumentAndSaveWritesItBackToItsPath) {
  Load(Fixture("funkcija.vez"));
  ASSERT_TRUE(messages.empty()) << messages.front();
  EXPECT_EQ(form->windowTitle(), "Vezla - " + Fixture("funkcija.vez"));
  EXPECT_EQ(Picture().Selected(), Picture().Prostor());
  EXPECT_TRUE(form->sbProstor->isChecked());
  EXPECT_TRUE(form->sbSaveData->isEnabled());
  EXPECT_NE(Picture().NextOfClass<TFunkcija>(nullptr), nullptr);
  EXPECT_GT(form->cbObjekti->count(), 2);
  EXPECT_FALSE(form->Modified());

  // Save as: the dialog starts with the document's path; the new name is
  // the caption, and save writes there from then on.
  const QString copy = Temp("kopija.VEZ");
  savePath = copy;
  QTest::mouseClick(form->sbSaveDataAs, Qt::LeftButton);
  EXPECT_EQ(saveDialogStart, Fixture("funkcija.vez"));
  EXPECT_EQ(form->windowTitle(), "Vezla - " + copy);
  QFile original(Fixture("funkcija.vez")), saved(copy);
  ASSERT_TRUE(original.open(QIODevice::ReadOnly));
  ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
  EXPECT_EQ(saved.readAll(), original.readAll());

  AddKS({700, 300});
  EXPECT_TRUE(form->Modified());
  const int before = dialogs;
  QTest::mouseClick(form->sbSaveData, Qt::LeftButton);
  EXPECT_EQ(dialogs, before);
  EXPECT_FALSE(form->Modified());
  auto again = LoadDocumentFile(copy.toStdString());
  EXPECT_NE(again->FindByLongName("Koordinatni sistem 2"), nullptr);
  EXPECT_TRUE(messages.empty());
}

TEST_F(DocumentTest, AFailedLoadKeepsThePictureAndTheCaption) {
  TKoordinatniS* ks = AddKS({400, 400});
  const QString caption = form->windowTitle();
  const QString broken = Temp("pokvarjen.VEZ");
  QFile fixture(Fixture("funkcija.vez"));
  ASSERT_TRUE(fixture.open(QIODevice::ReadOnly));
  WriteFile(broken, fixture.readAll().left(100));
  saveAnswer = TMainForm::TSaveAnswer::Discard;

  for (const QString& path : {broken, Temp("ni.VEZ")}) {
    SCOPED_TRACE(path.toStdString());
    messages.clear();
    Load(path);
    ASSERT_EQ(messages.size(), 1u);
    // The message names the file it could not read.
    EXPECT_NE(messages[0].find(path.toStdString()), std::string::npos) << messages[0];
    EXPECT_EQ(form->windowTitle(), caption);
    EXPECT_EQ(Picture().NextOfClass<TKoordinatniS>(nullptr), ks);
    EXPECT_EQ(Items(), (std::vector<std::string>{"Prostor", "Koordinatni sistem"}));
    // Nothing is selected afterwards: no element button down, no panel.
    EXPECT_EQ(Picture().Selected(), nullptr);
    EXPECT_EQ(form->Editor, nullptr);
    for (QToolButton* b : {form->sbProstor, form->sbKoordinatniS, form->sbFunkcija, form->sbTocke})
      EXPECT_FALSE(b->isChecked()) << b->objectName().toStdString();
  }
  // The user selects again and goes on.
  QTest::mouseClick(form->sbProstor, Qt::LeftButton);
  EXPECT_EQ(Picture().Selected(), Picture().Prostor());
}

TEST_F(DocumentTest, NewAsksItsOwnQuestionAndKeepsTheZoom) {
  Load(Fixture("funkcija.vez"));
  form->cbZoom->setEditText("200%");
  form->ApplyZoomText(form->cbZoom->currentText());
  const int width = Picture().Prostor()->Width();
  Picture().Prostor()->SetSize(width + 100, 900);

  answers = {false};
  QTest::mouseClick(form->sbFileNew, Qt::LeftButton);
  EXPECT_EQ(questions, std::vector<std::string>{"Ali želiš resnično kreirati nov graf (ne pozabi shraniti starega)?"});
  EXPECT_EQ(Picture().Prostor()->Width(), width + 100);
  EXPECT_NE(Picture().NextOfClass<TFunkcija>(nullptr), nullptr);

  answers = {true};
  QTest::mouseClick(form->sbFileNew, Qt::LeftButton);
  EXPECT_EQ(saveQuestions, 0);  // New keeps its own question only
  EXPECT_EQ(form->windowTitle(), "Vezla -  nov graf");
  EXPECT_EQ(Items(), std::vector<std::string>{"Prostor"});
  EXPECT_EQ(Picture().Selected(), Picture().Prostor());
  EXPECT_TRUE(Picture().FileName.empty());
  EXPECT_FALSE(form->sbSaveData->isEnabled());
  EXPECT_NEAR(form->zoomBox->GetZoom(), 2, 1e-9);
  EXPECT_EQ(form->cbZoom->currentText(), "200%");
  EXPECT_EQ(form->zoomBox->PageWidth(), Picture().Prostor()->Width());
  EXPECT_FALSE(form->Modified());
  EXPECT_TRUE(messages.empty());
}

TEST_F(DocumentTest, WhileTheWholePageIsShownNewAndLoadFitTheirPage) {
  // The zoom field says "cela slika" only while it is true: a page of
  // another size is fitted when it replaces the shown one.
  const auto fitted = [&] {
    const double z = form->zoomBox->GetZoom();
    form->zoomAllClick();
    return z == form->zoomBox->GetZoom();
  };
  form->zoomAllClick();
  Picture().Prostor()->SetSize(2500, 1000);
  form->zoomAllClick();
  const double wide = form->zoomBox->GetZoom();

  answers = {true};
  QTest::mouseClick(form->sbFileNew, Qt::LeftButton);
  EXPECT_EQ(form->cbZoom->currentText(), "cela slika");
  EXPECT_NE(form->zoomBox->GetZoom(), wide);
  EXPECT_TRUE(fitted());

  Load(Fixture("funkcija.vez"));
  ASSERT_TRUE(messages.empty()) << messages.front();
  EXPECT_EQ(form->cbZoom->currentText(), "cela slika");
  EXPECT_TRUE(fitted());
  EXPECT_FALSE(form->Modified());
}

TEST_F(DocumentTest, UnsavedChangesAreOfferedForSavingBeforeLoadAndClose) {
  // Nothing changed: no question.
  Load(Fixture("grid.vez"));
  EXPECT_EQ(saveQuestions, 0);
  const QString grid = Fixture("grid.vez");

  // Selecting and zooming are no changes.
  form->zoomBox->ZoomTo(3);
  QTest::keyClick(form->zoomBox, Qt::Key_F10);
  EXPECT_FALSE(form->Modified());

  AddKS({500, 500});
  ASSERT_TRUE(form->Modified());

  // Cancel: no dialog, nothing loaded.
  saveAnswer = TMainForm::TSaveAnswer::Cancel;
  Load(Fixture("funkcija.vez"));
  EXPECT_EQ(saveQuestions, 1);
  EXPECT_EQ(form->windowTitle(), "Vezla - " + grid);
  EXPECT_NE(Picture().NextOfClass<TKoordinatniS>(nullptr), nullptr);

  QCloseEvent close;
  QApplication::sendEvent(form.get(), &close);
  EXPECT_FALSE(close.isAccepted());
  EXPECT_EQ(saveQuestions, 2);

  // Save: written to the document's path, then the other one is loaded.
  const QString path = Temp("graf.VEZ");
  QFile::copy(grid, path);
  saveAnswer = TMainForm::TSaveAnswer::Discard;
  Load(path);
  EXPECT_EQ(saveQuestions, 3);
  EXPECT_EQ(form->windowTitle(), "Vezla - " + path);
  AddKS({500, 500});
  saveAnswer = TMainForm::TSaveAnswer::Save;
  Load(Fixture("funkcija.vez"));
  EXPECT_EQ(saveQuestions, 4);
  EXPECT_EQ(form->windowTitle(), "Vezla - " + Fixture("funkcija.vez"));
  EXPECT_NE(LoadDocumentFile(path.toStdString())->NextOfClass<TKoordinatniS>(nullptr), nullptr);

  // A new picture has no name yet: saving asks for one; cancelling that
  // dialog cancels the close.
  answers = {true};
  QTest::mouseClick(form->sbFileNew, Qt::LeftButton);
  AddKS({500, 500});
  savePath.clear();
  QCloseEvent second;
  QApplication::sendEvent(form.get(), &second);
  EXPECT_FALSE(second.isAccepted());
  savePath = Temp("nov.VEZ");
  QCloseEvent third;
  QApplication::sendEvent(form.get(), &third);
  EXPECT_TRUE(third.isAccepted());
  EXPECT_TRUE(QFile::exists(savePath));

  // Discard closes without writing.
  saveAnswer = TMainForm::TSaveAnswer::Discard;
  AddKS({700, 700});
  QCloseEvent fourth;
  QApplication::sendEvent(form.get(), &fourth);
  EXPECT_TRUE(fourth.isAccepted());
  auto kept = LoadDocumentFile(savePath.toStdString());
  TKoordinatniS* only = kept->NextOfClass<TKoordinatniS>(nullptr);
  ASSERT_NE(only, nullptr);
  EXPECT_EQ(kept->NextOfClass<TKoordinatniS>(only), only);
  EXPECT_TRUE(messages.empty());
}

TEST_F(DocumentTest, AFailedSaveSaysSoAndKeepsTheOldFile) {
  const QString path = Temp("graf.VEZ");
  QFile::copy(Fixture("grid.vez"), path);
  Load(path);
  AddKS({500, 500});
  // A folder in the document's place cannot be replaced by a file.
  savePath = Temp("mapa");
  ASSERT_TRUE(QDir(dir.path()).mkdir("mapa"));
  QTest::mouseClick(form->sbSaveDataAs, Qt::LeftButton);
  ASSERT_EQ(messages.size(), 1u);
  // The new name stays although the save failed; the changes count as unsaved.
  EXPECT_EQ(form->windowTitle(), "Vezla - " + savePath);
  EXPECT_TRUE(form->Modified());
  EXPECT_TRUE(QFileInfo(savePath).isDir());
}

#if !defined(_WIN32)
// A write that fails half way (here a limit on the size of files, as a full
// disk would) names the file in the message of a save and of an export.
TEST_F(DocumentTest, AWriteThatFailsNamesTheFile) {
  Load(Fixture("funkcija.vez"));
  ASSERT_TRUE(messages.empty()) << messages.front();
  AddKS({500, 500});
  const QString saveTo = Temp("graf.VEZ"), exportTo = Temp("slika.PDF");
  savePath = saveTo;
  form->ChooseExportPath = [&](const QString&) { return exportTo; };
  struct rlimit old;
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
  const auto oldSignal = signal(SIGXFSZ, SIG_IGN);
  struct rlimit small = old;
  small.rlim_cur = 64;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  QTest::mouseClick(form->sbSaveDataAs, Qt::LeftButton);
  QTest::mouseClick(form->sbShrani, Qt::LeftButton);
  setrlimit(RLIMIT_FSIZE, &old);
  signal(SIGXFSZ, oldSignal);
  const std::vector<std::string> expected = {saveTo.toStdString() + ": Stream write error",
                                             exportTo.toStdString() + ": Stream write error"};
  EXPECT_EQ(messages, expected);
  EXPECT_FALSE(QFile::exists(saveTo));
  EXPECT_FALSE(QFile::exists(exportTo));
}
#endif

}  // namespace

namespace {

TEST_F(DocumentTest, TheMetafileExportProposesTheDocumentsNameAndWritesTheFile) {
  QString proposed;
  const QString out = Temp("slika.WMF");
  form->ChooseExportPath = [&](const QString& start) {
    proposed = start;
    return out;
  };
  Load(Fixture("funkcija.vez"));
  QTest::mouseClick(form->sbShrani, Qt::LeftButton);
  EXPECT_EQ(proposed, Temp("fixture_funkcija.WMF"));
  QFile wmf(out);
  ASSERT_TRUE(wmf.open(QIODevice::ReadOnly));
  EXPECT_EQ(wmf.read(4), QByteArray("\xD7\xCD\xC6\x9A", 4));
  EXPECT_TRUE(messages.empty());

  // A new picture proposes the last export's name.
  answers = {true};
  QTest::mouseClick(form->sbFileNew, Qt::LeftButton);
  QTest::mouseClick(form->sbShrani, Qt::LeftButton);
  EXPECT_EQ(proposed, out);
}

}  // namespace

namespace {

TEST_F(DocumentTest, ASaveRefusedByAFieldSaysThatNothingWasSaved) {
  const QString path = Temp("graf.VEZ");
  QFile::copy(Fixture("grid.vez"), path);
  Load(path);
  QFile before(path);
  ASSERT_TRUE(before.open(QIODevice::ReadOnly));
  const QByteArray bytes = before.readAll();
  ShownPanel<TProstorPanel>()->ProstorSirina->setText("abc");
  for (const char* way : {"button", "Ctrl+S"}) {
    SCOPED_TRACE(way);
    messages.clear();
    if (std::string(way) == "button")
      QTest::mouseClick(form->sbSaveData, Qt::LeftButton);
    else
      QTest::keyClick(form->zoomBox, Qt::Key_S, Qt::ControlModifier);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], "'abc' ni veljavno število\nGraf ni shranjen.");
    QFile after(path);
    ASSERT_TRUE(after.open(QIODevice::ReadOnly));
    EXPECT_EQ(after.readAll(), bytes);
  }
}

}  // namespace

namespace {

// Whatever element was being edited, a loaded document shows its own space's
// panel, bound to the new picture, with its tool down.
TEST_F(DocumentTest, ALoadedDocumentShowsItsOwnPanelNotTheOldElements) {
  const QString path = Fixture("funkcija.vez");
  for (const char* before : {"function", "points", "system"}) {
    SCOPED_TRACE(before);
    TKoordinatniS* ks = AddKS({300, 300});
    if (std::string(before) == "function") Picture().SetSelected(TFunkcija::Create(&Picture(), ks));
    if (std::string(before) == "points") Picture().SetSelected(TTocke::Create(&Picture(), ks));
    ASSERT_NE(form->Editor, nullptr);
    saveAnswer = TMainForm::TSaveAnswer::Discard;
    Load(path);
    ASSERT_TRUE(messages.empty()) << messages.front();
    ASSERT_NE(form->Editor, nullptr);
    EXPECT_EQ(form->Editor->Element, Picture().Prostor());
    EXPECT_EQ(form->Editor->Element->Owner(), &Picture());
    ASSERT_NE(form->Editor->Box, nullptr);
    EXPECT_TRUE(form->Editor->Box->isVisible());
    EXPECT_EQ(form->Editor->Box->parentWidget(), form->ToolBoxHost);
    // Only the new panel is shown in the tool box.
    int shown = 0;
    for (auto* box : form->ToolBoxHost->findChildren<TeditorBox*>(Qt::FindDirectChildrenOnly)) shown += box->isVisible();
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(form->sbProstor->isChecked());
  }
}

}  // namespace
