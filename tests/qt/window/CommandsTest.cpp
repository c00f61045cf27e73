// The window's commands as actions: the keys reach them wherever the focus
// is in the window, the menu bar and the tool bar show the same actions, and
// the help opens in the user's language.
#include "qt/ShownPanel.h"
#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPrinter>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTimer>
#include <QApplication>

#include "WindowFixture.h"
#include "model/Document.h"
#include "qt/editing/Ueditors.h"
#include "qt/window/ActionButton.h"
#include "qt/window/ElementTools.h"
#include "qt/window/Help.h"
#include "qt/window/Uabout.h"
#include "qt/window/Language.h"

namespace {

class CommandsTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    // No dialog of a command opens in these tests.
    form->ChooseExportPath = [this](const QString&) { ++dialogs; return QString(); };
    form->ChoosePrinter = [this](QPrinter&) { ++dialogs; return false; };
    form->ChooseImportPath = [this](const QString&) { ++dialogs; return QString(); };
  }
  QTemporaryDir dir;
};

struct TKeyCase {
  const char* name;
  QKeySequence key;
  // The action, by its name.
  const char* action;
};

TEST_F(CommandsTest, EachKeyTriggersItsCommandFromTheViewAndFromAPanelField) {
  AddKS({300, 300});
  const TKeyCase cases[] = {
      {"new", QKeySequence(QKeySequence::New), "sbFileNew"},
      {"open", QKeySequence(QKeySequence::Open), "sbLoadData"},
      {"save as", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), "sbSaveDataAs"},
      {"export", QKeySequence(Qt::CTRL | Qt::Key_E), "sbShrani"},
      {"print", QKeySequence(QKeySequence::Print), "sbPrint"},
      {"zoom in", QKeySequence(Qt::CTRL | Qt::Key_Plus), "sbZoomIN"},
      {"zoom out", QKeySequence(Qt::CTRL | Qt::Key_Minus), "SpeedButton3"},
      {"fit", QKeySequence(Qt::CTRL | Qt::Key_0), "zoomAll"},
      {"F5", QKeySequence(Qt::Key_F5), "sbProstor"},
      {"F6", QKeySequence(Qt::Key_F6), "sbKoordinatniS"},
      {"F7", QKeySequence(Qt::Key_F7), "sbFunkcija"},
      {"F9", QKeySequence(Qt::Key_F9), "sbPrev"},
      {"F10", QKeySequence(Qt::Key_F10), "sbNext"},
      {"F11", QKeySequence(Qt::Key_F11), "sbNapis"},
  };
  for (bool fromField : {false, true}) {
    for (const TKeyCase& c : cases) {
      SCOPED_TRACE(std::string(c.name) + (fromField ? " in a field" : " on the view"));
      QWidget* target = form->zoomBox;
      if (fromField) {
        // A panel's number field has the focus: the window's keys still act.
        form->ToolAction(TElementKind::Prostor)->trigger();
        target = ShownPanel<TProstorPanel>()->ProstorSirina;
        target->setFocus();
      }
      auto* action = form->findChild<QAction*>(c.action, Qt::FindDirectChildrenOnly);
      ASSERT_NE(action, nullptr);
      QSignalSpy spy(action, &QAction::triggered);
      const QKeyCombination k = c.key[0];
      answers.push_back(false);  // "a new graph?" is answered No
      QTest::keyClick(target, k.key(), k.keyboardModifiers());
      EXPECT_EQ(spy.count(), 1);
      answers.clear();
      // The label's tool waits for its place: a right click ends that.
      if (form->zoomBox->Selecting())
        QTest::mouseClick(form->zoomBox, Qt::RightButton, Qt::NoModifier, form->zoomBox->rect().center());
    }
  }
  EXPECT_TRUE(messages.empty()) << messages.front();
}

TEST_F(CommandsTest, CtrlSSavesTheNamedDocumentAndCtrlOAsksForOne) {
  const QString path = dir.filePath("a.VEZ");
  savePath = path;
  form->Action(TCommand::SaveAs)->trigger();
  ASSERT_TRUE(QFile::exists(path));
  AddKS({300, 300});
  ASSERT_TRUE(form->Modified());
  QTest::keyClick(form->zoomBox, Qt::Key_S, Qt::ControlModifier);
  EXPECT_FALSE(form->Modified());
  TMessageScope quiet([](const std::string&) {});
  EXPECT_EQ(SaveDocumentBytes(*LoadDocumentFile(path.toStdString())), SaveDocumentBytes(Picture()));

  const int before = dialogs;
  QTest::keyClick(form->zoomBox, Qt::Key_O, Qt::ControlModifier);
  EXPECT_EQ(dialogs, before + 1);
}

TEST_F(CommandsTest, CtrlQAsksAboutUnsavedChangesAndQuitsUnlessCancelled) {
  AddKS({300, 300});
  saveAnswer = TMainForm::TSaveAnswer::Cancel;
  QTest::keyClick(form->zoomBox, Qt::Key_Q, Qt::ControlModifier);
  EXPECT_EQ(saveQuestions, 1);
  EXPECT_TRUE(form->isVisible());
  saveAnswer = TMainForm::TSaveAnswer::Discard;
  QTest::keyClick(form->zoomBox, Qt::Key_Q, Qt::ControlModifier);
  EXPECT_EQ(saveQuestions, 2);
  EXPECT_FALSE(form->isVisible());
}

TEST_F(CommandsTest, TheMenuBarAndTheToolBarShowTheSameActions) {
  QList<QAction*> listed;
  std::function<void(QMenu*)> collect = [&](QMenu* menu) {
    for (QAction* a : menu->actions()) {
      if (a->menu()) collect(a->menu());
      else if (!a->isSeparator()) listed.append(a);
    }
  };
  for (QAction* top : form->MenuBar->actions()) collect(top->menu());
  for (const TCommandRow& row : CommandTable())
    EXPECT_TRUE(listed.contains(form->Action(row.command))) << row.name << " is in no menu";
  for (const TElementToolRow& row : ElementTools())
    if (row.name) {
      EXPECT_TRUE(listed.contains(form->ToolAction(row.kind))) << row.name << " is in no menu";
    }
  for (auto* button : form->ToolBar->findChildren<TActionButton*>())
    EXPECT_TRUE(listed.contains(button->Action())) << button->objectName().toStdString();
  // Disabling a command shows on its button and in its menu alike.
  EXPECT_FALSE(form->Action(TCommand::Delete)->isEnabled());
  EXPECT_FALSE(form->sbDelete->isEnabled());
}

TEST_F(CommandsTest, F1OpensTheHelpWithTheKeysAndItsPictures) {
  QTest::keyClick(form->zoomBox, Qt::Key_F1);
  ASSERT_NE(form->Help, nullptr);
  EXPECT_TRUE(form->Help->isVisible());
  const QString text = form->Help->Text->toPlainText();
  for (const char* word : {"Tipke", "F5", "F10", "Ctrl", "LEPI", "PDF", "SVG", "PNG", "WMF"})
    EXPECT_TRUE(text.contains(QString::fromUtf8(word))) << word;
  // The pictures are compiled in.
  const QString html = THelpDialog::Html();
  for (const char* picture : {":/help/window-grafa.png", ":/help/window-meritve.png"}) {
    EXPECT_TRUE(html.contains(picture)) << picture;
    EXPECT_FALSE(QImage(picture).isNull()) << picture;
  }
}

TEST_F(CommandsTest, TheHelpIsInEnglishWhenEnglishIsInstalled) {
  ASSERT_TRUE(InstallLanguage(true));
  const QString html = THelpDialog::Html();
  RemoveLanguage();
  EXPECT_TRUE(html.contains("Keys"));
  EXPECT_TRUE(html.contains("Snapping"));
  EXPECT_FALSE(html.contains("Tipke"));
}

}  // namespace

namespace {

// The About button and its menu entry open the About box, modally, over the
// window; closing it gives the window back.
TEST_F(CommandsTest, AboutOpensTheAboutBoxOverTheWindow) {
  for (const char* way : {"button", "menu"}) {
    SCOPED_TRACE(way);
    QWidget* shown = nullptr;
    QTimer::singleShot(0, [&] {
      shown = QApplication::activeModalWidget();
      if (shown) shown->close();
    });
    if (std::string(way) == "button")
      QTest::mouseClick(form->sbInfo, Qt::LeftButton);
    else
      form->Action(TCommand::About)->trigger();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown, static_cast<QWidget*>(form->fAbout));
    EXPECT_EQ(shown->parentWidget(), form.get());
    EXPECT_FALSE(form->fAbout->isVisible());
  }
  EXPECT_TRUE(messages.empty()) << messages.front();
}

}  // namespace

namespace {

// A command's long hint reaches the status line from its tool button and
// from its menu entry alike.
TEST_F(CommandsTest, ACommandsHintReachesTheStatusLineFromTheToolBarAndTheMenu) {
  struct TCase {
    const char* name;
    std::function<void()> hover;
  };
  const TCase cases[] = {
      {"menu entry", [&] { form->Action(TCommand::SaveAs)->showStatusText(form->MenuBar); }},
      {"tool button",
       [&] {
         QTest::mouseMove(form->zoomBox);
         QTest::mouseMove(form->sbSaveDataAs);
       }},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    form->HintPanel->clear();
    c.hover();
    EXPECT_EQ(form->HintPanel->text(), "Shrani graf pod novim imenom");
  }
}

}  // namespace
