// Undo and redo from the main window: every kind of change a user makes is
// one step that gives back the same document bytes and selection, the saved
// mark follows the steps, and the keys leave typed text its own undo.
#include "qt/ShownPanel.h"
#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <functional>

#include "WindowFixture.h"
#include "qt/controls/Mysgrid.h"
#include "model/UndoHistory.h"
#include "qt/editing/Ueditors.h"
#include "qt/Typing.h"

namespace {

class UndoTest : public WindowTest {
 public:
  using WindowTest::AddKS;
  using WindowTest::form;
  using WindowTest::Picture;

  // Lets the window record the step of the command that just finished.
  static void Settle() { QTest::qWait(1); }
  TSnapshot Now() { return CaptureSnapshot(Picture()); }
  void Undo() {
    QTest::mouseClick(form->sbUndo, Qt::LeftButton);
    Settle();
  }
  void Redo() {
    QTest::mouseClick(form->sbRedo, Qt::LeftButton);
    Settle();
  }
  void SaveAs() {
    savePath = dir.filePath("slika.VEZ");
    QTest::mouseClick(form->sbSaveDataAs, Qt::LeftButton);
    ASSERT_FALSE(form->Modified());
  }
  static void Type(QLineEdit* edit, const QString& text) { TypeAndEnter(edit, text); }
  static void FocusKey(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(key), modifiers);
  }
  void DragOrigin(TKoordinatniS* ks, QPoint by) { DragFrom(ks->GetOrigin(), by); }
  // A drag of the hot spot at the page point by so many pixels.
  void DragFrom(TRealPoint at, QPoint by) {
    const QPoint origin = PixelOf(at);
    QCursor::setPos(form->zoomBox->mapToGlobal(origin));
    QTest::mouseMove(form->zoomBox, origin);
    ASSERT_EQ(form->zoomBox->DragMode(), TZoom::TDragMode::Automatic);
    QTest::mousePress(form->zoomBox, Qt::LeftButton, Qt::NoModifier, origin);
    QTest::mouseMove(form->zoomBox, origin + by / 2);
    QTest::mouseMove(form->zoomBox, origin + by);
    QTest::mouseRelease(form->zoomBox, Qt::LeftButton, Qt::NoModifier, origin + by);
  }
  // A point set of four points, selected, with the focus in its grid.
  void AddPoints(TRealPoint origin) {
    TTocke* points = TTocke::Create(&Picture(), AddKS(origin));
    for (int i = 0; i < 4; ++i) points->SetPoint(i, {double(i), double(i * i)});
    Picture().SetSelected(points);
    ShownPanel<TTockePanel>()->MyGrid1->setFocus();
  }
  static void ExpectSame(const TSnapshot& a, const TSnapshot& b) {
    EXPECT_TRUE(a.document == b.document) << "documents differ";
    EXPECT_EQ(a.selected, b.selected);
  }

 protected:
  QTemporaryDir dir;
};

struct Edit {
  const char* name;
  std::function<void(UndoTest&)> setup;  // the picture before the edit
  std::function<void(UndoTest&)> edit;   // what the user does
};

const Edit kEdits[] = {
    {"SpacePanelStored", [](UndoTest&) {},
     [](UndoTest&) { UndoTest::Type(ShownPanel<TProstorPanel>()->ProstorSirina, "150"); }},
    {"OriginDragged",
     [](UndoTest& t) {
       t.AddKS({500, 500});
       t.form->zoomBox->ZoomTo(1);
     },
     [](UndoTest& t) { t.DragOrigin(static_cast<TKoordinatniS*>(t.Picture().Selected()), {40, -30}); }},
    {"NewFunction", [](UndoTest& t) { t.AddKS({400, 400}); },
     [](UndoTest& t) { QTest::mouseClick(t.form->sbFunkcija, Qt::LeftButton); }},
    {"FunctionDeleted",
     [](UndoTest& t) {
       TKoordinatniS* ks = t.AddKS({400, 400});
       TFunkcija* f = TFunkcija::Create(&t.Picture(), ks);
       TKoordinatniS::Create(&t.Picture(), {200, 200});
       t.Picture().SetSelected(f);
     },
     [](UndoTest& t) { QTest::mouseClick(t.form->sbDelete, Qt::LeftButton); }},
    {"PointInserted",
     [](UndoTest& t) {
       t.AddPoints({300, 300});
       ShownPanel<TTockePanel>()->MyGrid1->MoveTo(0, 3);
     },
     [](UndoTest&) { UndoTest::FocusKey(Qt::Key_Insert); }},
    {"LabelDragged",
     [](UndoTest& t) {
       TNapis* label = TNapis::Create(&t.Picture(), {400, 400});
       label->SetNapis("Prosti pad");
       t.Picture().SetSelected(label);
       t.form->zoomBox->ZoomTo(1);
     },
     [](UndoTest& t) { t.DragFrom({400, 400}, {40, -30}); }},
    {"LabelTyped",
     [](UndoTest& t) {
       t.Picture().SetSelected(TNapis::Create(&t.Picture(), {400, 400}));
     },
     [](UndoTest&) {
       QPlainTextEdit* text = ShownPanel<TNapisPanel>()->napisBesedilo;
       text->setFocus();
       text->selectAll();
       QTest::keyClicks(text, "t [s]");
       QTest::keyClick(text, Qt::Key_Return);
     }},
    {"AxisNameAdded", [](UndoTest& t) { t.AddKS({400, 400}); },
     [](UndoTest&) { QTest::mouseClick(ShownPanel<TKoordinatniSPanel>()->koImeY, Qt::LeftButton); }},
    {"PointDeleted",
     [](UndoTest& t) {
       t.AddPoints({300, 300});
       ShownPanel<TTockePanel>()->MyGrid1->MoveTo(0, 2);
     },
     [](UndoTest&) { UndoTest::FocusKey(Qt::Key_Delete, Qt::ControlModifier); }},
    {"PointTyped",
     [](UndoTest& t) {
       t.AddPoints({300, 300});
       ShownPanel<TTockePanel>()->MyGrid1->MoveTo(1, 2);
     },
     [](UndoTest&) {
       QLineEdit* cell = ShownPanel<TTockePanel>()->MyGrid1->Editor();
       ASSERT_NE(cell, nullptr);
       cell->selectAll();
       QTest::keyClicks(cell, "7");
       QTest::keyClick(cell, Qt::Key_Return);
     }},
};

// One fixture per row: a fresh window, the row's picture saved to a file,
// then the edit, its undo and its redo.
class UndoEachEdit : public UndoTest, public testing::WithParamInterface<Edit> {};

TEST_P(UndoEachEdit, IsOneStepBackToTheSameBytesAndSelection) {
  const Edit& row = GetParam();
  row.setup(*this);
  SaveAs();
  Settle();
  const TSnapshot before = Now();
  EXPECT_FALSE(form->sbRedo->isEnabled());

  row.edit(*this);
  Settle();
  ASSERT_TRUE(messages.empty()) << messages.front();
  const TSnapshot after = Now();
  ASSERT_FALSE(after.document == before.document) << "the edit changed nothing";
  EXPECT_TRUE(form->Modified());
  EXPECT_TRUE(form->sbUndo->isEnabled());

  Undo();
  ExpectSame(Now(), before);
  EXPECT_FALSE(form->Modified());
  EXPECT_TRUE(form->sbRedo->isEnabled());
  EXPECT_EQ(form->windowTitle(), "Vezla - " + savePath);
  // The window shows the restored picture: its list, buttons and panel.
  EXPECT_EQ(form->cbObjekti->currentText().toStdString(), Picture().Selected()->longName());
  ASSERT_NE(form->Editor, nullptr);
  EXPECT_EQ(form->Editor->Element, Picture().Selected());

  Redo();
  ExpectSame(Now(), after);
  EXPECT_TRUE(form->Modified());
  EXPECT_FALSE(form->sbRedo->isEnabled());
  EXPECT_TRUE(messages.empty());
}

INSTANTIATE_TEST_SUITE_P(Edits, UndoEachEdit, testing::ValuesIn(kEdits),
                         [](const testing::TestParamInfo<Edit>& info) { return std::string(info.param.name); });

TEST_F(UndoTest, StepsGoBackAndForthInOrderAndANewEditDropsTheRedoSide) {
  std::vector<TSnapshot> states{Now()};
  TKoordinatniS* ks = AddKS({400, 400});
  Settle();
  states.push_back(Now());
  QTest::mouseClick(form->sbFunkcija, Qt::LeftButton);
  Settle();
  states.push_back(Now());
  QPlainTextEdit* memo = ShownPanel<TFunkcijaPanel>()->funcFunkcija;
  memo->setFocus();
  memo->selectAll();
  QTest::keyClicks(memo, "x*x");
  QTest::keyClick(memo, Qt::Key_Return);
  Settle();
  states.push_back(Now());
  ASSERT_TRUE(messages.empty()) << messages.front();
  ASSERT_EQ(form->History().Steps(), states.size());

  for (std::size_t i = states.size() - 1; i-- > 0;) {
    Undo();
    SCOPED_TRACE(i);
    ExpectSame(Now(), states[i]);
  }
  EXPECT_FALSE(form->sbUndo->isEnabled());
  EXPECT_FALSE(form->Modified());  // back at the new, untouched picture
  for (std::size_t i = 1; i < states.size(); ++i) {
    Redo();
    SCOPED_TRACE(i);
    ExpectSame(Now(), states[i]);
  }

  Undo();
  Undo();
  ks = static_cast<TKoordinatniS*>(Picture().Selected());
  ASSERT_NE(ks, nullptr);
  Type(ShownPanel<TKoordinatniSPanel>()->koMeriloX, "3");
  Settle();
  EXPECT_FALSE(form->sbRedo->isEnabled());
  EXPECT_EQ(form->History().Steps(), 3u);
  Undo();
  ExpectSame(Now(), states[1]);
}

TEST_F(UndoTest, TypedTextNotYetStoredIsStoredFirstAndRedoBringsItBack) {
  AddKS({400, 400});
  Settle();
  const TSnapshot stored = Now();
  ShownPanel<TKoordinatniSPanel>()->koMeriloX->setText("5");  // typed, Enter not pressed
  Undo();
  ASSERT_TRUE(messages.empty()) << messages.front();
  ExpectSame(Now(), stored);
  Redo();
  EXPECT_EQ(ShownPanel<TKoordinatniSPanel>()->koMeriloX->text(), "5");

  // Input the panel cannot store stays, with its message, and nothing is
  // undone.
  const TSnapshot typed = Now();
  ShownPanel<TKoordinatniSPanel>()->koMeriloX->setText("x");
  Undo();
  EXPECT_EQ(messages.size(), 1u);
  ExpectSame(Now(), typed);
  EXPECT_EQ(ShownPanel<TKoordinatniSPanel>()->koMeriloX->text(), "x");
  EXPECT_FALSE(form->sbRedo->isEnabled());
}

TEST_F(UndoTest, TheKeysUndoThePictureExceptWhereTextIsTyped) {
  const TSnapshot empty = Now();
  AddKS({400, 400});
  Settle();
  const TSnapshot one = Now();
  AddKS({600, 300});
  Settle();
  const TSnapshot two = Now();

  // In a field of the panel Ctrl+Z first takes back the typing, not the
  // picture; once the field has nothing of its own left, the picture's
  // newest change.
  QLineEdit* field = ShownPanel<TKoordinatniSPanel>()->koMeriloX;
  const QString shown = field->text();
  field->setFocus();
  QTest::keyClicks(field, "9");
  QTest::keyClick(field, Qt::Key_Z, Qt::ControlModifier);
  Settle();
  EXPECT_EQ(field->text(), shown);
  ExpectSame(Now(), two);
  EXPECT_EQ(form->History().Steps(), 3u);
  QTest::keyClick(field, Qt::Key_Z, Qt::ControlModifier);
  Settle();
  ExpectSame(Now(), one);
  // The same field of the panel of the picture shown now.
  field = ShownPanel<TKoordinatniSPanel>()->koMeriloX;
  EXPECT_EQ(QApplication::focusWidget(), field);
  QTest::keyClick(field, Qt::Key_Y, Qt::ControlModifier);
  Settle();
  ExpectSame(Now(), two);

  // Elsewhere the keys are the picture's, and the focus stays where it was
  // so that the next key goes on.
  form->zoomBox->setFocus();
  struct {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const TSnapshot* result;
  } const keys[] = {
      {Qt::Key_Z, Qt::ControlModifier, &one},
      {Qt::Key_Z, Qt::ControlModifier, &empty},
      {Qt::Key_Z, Qt::ControlModifier, &empty},  // nothing more to undo
      {Qt::Key_Y, Qt::ControlModifier, &one},
      {Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, &two},
  };
  for (const auto& k : keys) {
    QTest::keyClick(QApplication::focusWidget(), k.key, k.modifiers);
    Settle();
    EXPECT_EQ(QApplication::focusWidget(), form->zoomBox);
    ExpectSame(Now(), *k.result);
  }
  EXPECT_TRUE(messages.empty());
}

TEST_F(UndoTest, NewAndLoadStartTheHistoryOver) {
  AddKS({400, 400});
  Settle();
  ASSERT_TRUE(form->sbUndo->isEnabled());
  saveAnswer = TMainForm::TSaveAnswer::Discard;
  loadPath = QString(VEZLA_FIXTURES "/funkcija.vez");
  QTest::mouseClick(form->sbLoadData, Qt::LeftButton);
  Settle();
  EXPECT_FALSE(form->sbUndo->isEnabled());
  EXPECT_FALSE(form->sbRedo->isEnabled());

  AddKS({700, 300});
  Settle();
  ASSERT_TRUE(form->sbUndo->isEnabled());
  answers.push_back(true);
  QTest::mouseClick(form->sbFileNew, Qt::LeftButton);
  Settle();
  EXPECT_FALSE(form->sbUndo->isEnabled());
  EXPECT_EQ(form->History().Steps(), 1u);
}

}  // namespace
