// The space, coordinate-system and function panels driven as a user does:
// stores, the values the element corrects, refused values and bad numbers
// that reload their field, navigation, the stretch buttons, "do roba", and
// drags of the origin and of the axis ends.
#include "qt/ShownPanel.h"
#include <gtest/gtest.h>

#include <QLabel>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <functional>

#include "EditorFixture.h"
#include "formula/Utils.h"
#include "platform/Settings.h"

namespace {

using Strings = std::vector<std::string>;

struct SpaceCase {
  const char* width;
  int stored;       // page units
  const char* shown;
};

TEST(SpacePanel, WidthIsTakenAbsoluteRoundedAndShownAgain) {
  EditorFixture t;
  const SpaceCase cases[] = {
      {"-250", 2500, "250"},   {"100.04", 1000, "100"}, {"123.44", 1234, "123.4"},
      {"3276.7", 32767, "3276.7"}, {" 80 ", 800, "80"},
  };
  for (const auto& c : cases) {
    EditorFixture::Type(ShownPanel<TProstorPanel>()->ProstorSirina, c.width);
    EXPECT_EQ(t.picture->Prostor()->Width(), c.stored) << c.width;
    EXPECT_EQ(ShownPanel<TProstorPanel>()->ProstorSirina->text().toStdString(), c.shown) << c.width;
  }
  EXPECT_TRUE(t.messages.empty());
}

TEST(SpacePanel, RefusedAndBadValuesReloadTheField) {
  EditorFixture t;
  struct {
    const char* text;
    const char* message;
  } cases[] = {
      {"3276.75", "Nepravilna vrednost!"},
      {"100000", "Nepravilna vrednost!"},
      {"0", "Nepravilna vrednost!"},
      {"0.04", "Nepravilna vrednost!"},  // rounds to no page unit
      {"abc", "'abc' ni veljavno število"},
      {"1,5,0", "'1,5,0' ni veljavno število"},
  };
  for (const auto& c : cases) {
    t.messages.clear();
    EditorFixture::Type(ShownPanel<TProstorPanel>()->ProstorSirina, c.text);
    EXPECT_EQ(t.messages, Strings{c.message}) << c.text;
    EXPECT_EQ(t.picture->Prostor()->Width(), 1000);
    EXPECT_EQ(ShownPanel<TProstorPanel>()->ProstorSirina->text(), "100") << c.text;
  }
}

TEST(SpacePanel, NumbersShowTheSystemsSeparatorAndTakeEither) {
  for (const char separator : {'.', ','}) {
    TSettingsScope settings;
    RunSettings().DecimalSeparator = separator;
    EditorFixture t;
    for (const char* typed : {"120.5", "120,5"}) {
      EditorFixture::Type(ShownPanel<TProstorPanel>()->ProstorSirina, typed);
      EXPECT_TRUE(t.messages.empty()) << typed;
      EXPECT_EQ(t.picture->Prostor()->Width(), 1205) << typed;
      EXPECT_EQ(ShownPanel<TProstorPanel>()->ProstorSirina->text(), separator == ',' ? "120,5" : "120.5") << typed;
      t.picture->Prostor()->SetSize(1000, 1000);
      t.editor->Refresh();
    }
  }
}

TEST(SpacePanel, GridSwitchLinesAndTheRaiseToWhatTheSystemsNeed) {
  EditorFixture t;
  TKoordinatniS::Create(t.picture.get(), {300, 400});  // needs 950 × 950
  EditorFixture::Click(ShownPanel<TProstorPanel>()->ProstorRisiVezla);
  EXPECT_TRUE(t.picture->Prostor()->vezlaVidna());
  EditorFixture::Pick(ShownPanel<TProstorPanel>()->prostorCMw, "1.0");
  EditorFixture::Pick(ShownPanel<TProstorPanel>()->prostorMMc, "rdeča");
  EXPECT_EQ(t.picture->Prostor()->LineWidth(2), 10);
  EXPECT_EQ(t.picture->Prostor()->LineColor(0), clRed);

  EditorFixture::Type(ShownPanel<TProstorPanel>()->ProstorSirina, "50");
  EXPECT_EQ(t.picture->Prostor()->Width(), 950);
  EXPECT_EQ(ShownPanel<TProstorPanel>()->ProstorSirina->text(), "95");
}

TEST(SpacePanel, AStoreStopsAtTheBadFieldAndKeepsWhatWentBefore) {
  EditorFixture t;
  ShownPanel<TProstorPanel>()->ProstorSirina->setText("120");
  EditorFixture::Type(ShownPanel<TProstorPanel>()->ProstorVisina, "x");
  EXPECT_EQ(t.messages, Strings{"'x' ni veljavno število"});
  // The size is stored from both fields together: neither is stored.
  EXPECT_EQ(t.picture->Prostor()->Width(), 1000);
  EXPECT_EQ(ShownPanel<TProstorPanel>()->ProstorSirina->text(), "100");
  EXPECT_EQ(ShownPanel<TProstorPanel>()->ProstorVisina->text(), "100");
}

struct KsFixture : EditorFixture {
  TKoordinatniS* ks = TKoordinatniS::Create(picture.get(), {300, 400});
  KsFixture() { Select(ks); }
};

TEST(KsPanel, ShowsTheSystemAndStoresWhatIsTyped) {
  KsFixture t;
  EXPECT_EQ(ShownPanel<TKoordinatniSPanel>()->ProstorIX->text(), "30");
  EXPECT_EQ(ShownPanel<TKoordinatniSPanel>()->ProstorIY->text(), "40");
  EXPECT_EQ(ShownPanel<TKoordinatniSPanel>()->koMeriloX->text(), "1");
  EXPECT_EQ(ShownPanel<TKoordinatniSPanel>()->parentWidget(), &t.host);
  EXPECT_EQ(ShownPanel<TKoordinatniSPanel>()->pos(), QPoint(5, 5));

  EditorFixture::Type(ShownPanel<TKoordinatniSPanel>()->koMeriloX, "2.5");
  EXPECT_DOUBLE_EQ(t.ks->X()->Merilo(), 0.025);
  EXPECT_EQ(ShownPanel<TKoordinatniSPanel>()->koMeriloX->text(), "2.5");
  EditorFixture::Type(ShownPanel<TKoordinatniSPanel>()->koMeriloY, "-0.5");
  EXPECT_DOUBLE_EQ(t.ks->Y()->Merilo(), 0.005);
  EXPECT_EQ(ShownPanel<TKoordinatniSPanel>()->koMeriloY->text(), "0.5");

  EditorFixture::Type(ShownPanel<TKoordinatniSPanel>()->ProstorIX, "-20");
  EXPECT_EQ(t.ks->GetOrigin().x, 200);
  EXPECT_EQ(ShownPanel<TKoordinatniSPanel>()->ProstorIX->text(), "20");
  EditorFixture::Type(ShownPanel<TKoordinatniSPanel>()->ProstorIY, "500");  // beyond the page: limited to it
  EXPECT_EQ(t.ks->GetOrigin().y, 1000);
  EXPECT_EQ(ShownPanel<TKoordinatniSPanel>()->ProstorIY->text(), "100");

  EditorFixture::Click(ShownPanel<TKoordinatniSPanel>()->koObrnjenaX);
  EXPECT_TRUE(t.ks->X()->obrnjena());
  EditorFixture::Click(ShownPanel<TKoordinatniSPanel>()->koXoznake);
  EXPECT_FALSE(t.ks->X()->oznake());
  EditorFixture::Click(ShownPanel<TKoordinatniSPanel>()->koProzorne);
  EXPECT_FALSE(t.ks->prozorne());
  EditorFixture::Pick(ShownPanel<TKoordinatniSPanel>()->koBarva, "modra");
  EXPECT_EQ(t.ks->barva(), clBlue);
  EditorFixture::Pick(ShownPanel<TKoordinatniSPanel>()->koFontStyle, "krepko");
  EXPECT_EQ(t.ks->FontStyle(), fsBold);
  EXPECT_TRUE(t.messages.empty());
}

TEST(KsPanel, AZeroScaleIsRefusedAndTheFieldReloaded) {
  KsFixture t;
  // Zero, and scales whose axis values leave the 6-byte reals.
  for (const char* text : {"0", "0.0", "1e-400", "1e300", "-1e300", "1e-300", "1e36"}) {
    t.messages.clear();
    EditorFixture::Type(ShownPanel<TKoordinatniSPanel>()->koMeriloY, text);
    EXPECT_FALSE(t.messages.empty()) << text;
    EXPECT_EQ(t.ks->Y()->Merilo(), 0.01);
    EXPECT_EQ(ShownPanel<TKoordinatniSPanel>()->koMeriloY->text(), "1");
  }
  // A bad Y scale after a good X scale: X is stored, Y not.
  t.messages.clear();
  ShownPanel<TKoordinatniSPanel>()->koMeriloX->setText("4");
  EditorFixture::Type(ShownPanel<TKoordinatniSPanel>()->koMeriloY, "0");
  EXPECT_EQ(t.messages, Strings{"Nepravilna vrednost!"});
  EXPECT_DOUBLE_EQ(t.ks->X()->Merilo(), 0.04);
  EXPECT_EQ(ShownPanel<TKoordinatniSPanel>()->koMeriloX->text(), "4");
}

TEST(KsPanel, TypedFontNamesAndSizesAreStoredAsTyped) {
  KsFixture t;
  t.ks->SetFontSize(25);
  t.editor->Refresh();
  struct Row {
    QComboBox* combo;
    const char* typed;  // after the loaded text, or over it with '^'
    const char* name;
    int size;
  } rows[] = {
      {ShownPanel<TKoordinatniSPanel>()->koFontName, "^Xyz", "Xyz", 25},
      {ShownPanel<TKoordinatniSPanel>()->koFontName, "^Arial", "Arial", 25},
      {ShownPanel<TKoordinatniSPanel>()->koFontName, "!", "Arial!", 25},
      {ShownPanel<TKoordinatniSPanel>()->koFontSize, "a", "Arial!", 25},
      {ShownPanel<TKoordinatniSPanel>()->koFontSize, "^x", "Arial!", 25},
      {ShownPanel<TKoordinatniSPanel>()->koFontSize, "^3a0", "Arial!", 30},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.typed);
    // The keys go where a user's go: to the combo that has the focus.
    r.combo->setFocus();
    QString typed = r.typed;
    if (typed.startsWith('^')) {
      r.combo->lineEdit()->selectAll();
      typed = typed.mid(1);
    } else {
      r.combo->lineEdit()->end(false);
    }
    QTest::keyClicks(QApplication::focusWidget(), typed);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(t.ks->FontName(), r.name);
    EXPECT_EQ(t.ks->FontSize(), r.size);
    EXPECT_EQ(ShownPanel<TKoordinatniSPanel>()->koFontName->currentText().toStdString(), r.name);
    EXPECT_EQ(ShownPanel<TKoordinatniSPanel>()->koFontSize->currentText(), QString::number(r.size));
  }
  EXPECT_TRUE(t.messages.empty());
}

TEST(KsPanel, FieldsLeftAloneKeepTheExactValues) {
  KsFixture t;
  // Values a document may hold that the fields show rounded: a scale with
  // more digits and an origin between page units.
  const double scales[] = {0.0123456789, 0.1 / 3, 1.0 / 7};
  for (double scale : scales) {
    t.ks->X()->SetMerilo(scale);
    t.ks->SetOrigin({300.25, 400.75});
    t.editor->Refresh();
    EditorFixture::Type(ShownPanel<TKoordinatniSPanel>()->koMeriloY, "2");
    EXPECT_EQ(t.ks->X()->Merilo(), scale);
    EXPECT_EQ(t.ks->GetOrigin().x, 300.25);
    EXPECT_EQ(t.ks->GetOrigin().y, 400.75);
  }
  EXPECT_EQ(ShownPanel<TKoordinatniSPanel>()->koMeriloX->text(), "14.286");
  // Typing into a field stores what it says, in whole page units.
  EditorFixture::Type(ShownPanel<TKoordinatniSPanel>()->ProstorIX, "30.03");
  EXPECT_EQ(t.ks->GetOrigin().x, 300);
  EXPECT_EQ(t.ks->GetOrigin().y, 400.75);
}

TEST(KsPanel, StretchButtonsResetTheLengthsWithoutStoringFields) {
  KsFixture t;
  t.ks->X()->SetMinusLength(10);
  t.ks->Y()->SetPlusLength(10);
  ShownPanel<TKoordinatniSPanel>()->koMeriloX->setText("7");  // pending, not stored by a stretch
  EditorFixture::Click(ShownPanel<TKoordinatniSPanel>()->koRaztegniX);
  EXPECT_EQ(t.ks->X()->MinusLength(), 250);
  EXPECT_EQ(t.ks->X()->PlusLength(), 650);
  EXPECT_EQ(t.ks->Y()->PlusLength(), 10);
  EditorFixture::Click(ShownPanel<TKoordinatniSPanel>()->koRaztegniY);
  EXPECT_EQ(t.ks->Y()->PlusLength(), 550);
  EXPECT_EQ(t.ks->X()->Merilo(), 0.01);
  EXPECT_EQ(ShownPanel<TKoordinatniSPanel>()->koMeriloX->text(), "7");
  // The hot spots follow the new ends.
  EXPECT_EQ(t.editor->HotSpotAt({50, 400}, 10.0), t.editor->HotSpots()->Items(1));
}

TEST(KsDrag, OriginAndAxisEndsWithAndWithoutCtrl) {
  KsFixture t;
  // The origin, freely; the fields show the new place.
  ASSERT_TRUE(t.Drag({300, 400}, {412, 433}));
  EXPECT_EQ(t.ks->GetOrigin().x, 412);
  EXPECT_EQ(ShownPanel<TKoordinatniSPanel>()->ProstorIX->text(), "41.2");
  EXPECT_EQ(ShownPanel<TKoordinatniSPanel>()->ProstorIY->text(), "43.3");
  // With Ctrl on the 5 mm raster.
  ASSERT_TRUE(t.Drag({412, 433}, {377, 512}, true));
  EXPECT_EQ(t.ks->GetOrigin().x, 400);
  EXPECT_EQ(t.ks->GetOrigin().y, 500);
  EXPECT_EQ(ShownPanel<TKoordinatniSPanel>()->ProstorIY->text(), "50");

  // The X plus end (at 950 after the axis kept its end) stays on its axis.
  const double plusEnd = 400 + t.ks->X()->PlusLength();
  ASSERT_TRUE(t.Drag({plusEnd, 500}, {733, 620}));
  EXPECT_EQ(t.ks->X()->PlusLength(), 333);
  ASSERT_TRUE(t.Drag({733, 500}, {733 + 41, 480}, true));
  EXPECT_EQ(t.ks->X()->PlusLength(), 350);  // 774 snapped to 750
  // Past the origin it stops there.
  ASSERT_TRUE(t.Drag({750, 500}, {100, 500}));
  EXPECT_EQ(t.ks->X()->PlusLength(), 0);
  // The Y minus end.
  ASSERT_TRUE(t.Drag({400, 500 - t.ks->Y()->MinusLength()}, {10, 222}));
  EXPECT_EQ(t.ks->Y()->MinusLength(), 278);
  EXPECT_FALSE(t.Drag({10, 10}, {20, 20}));
}

struct FuncFixture : EditorFixture {
  TKoordinatniS* ks = TKoordinatniS::Create(picture.get(), {500, 500});
  TFunkcija* f = TFunkcija::Create(picture.get(), ks);
  FuncFixture() { Select(f); }
};

// One Enter is one command: one change of the picture (one repaint, one undo
// step) however many fields it stores, none when nothing was edited; and the
// reload after it leaves the formula field alone when its text is the same.
TEST(FuncPanel, OneEnterIsOneChangeAndNoneWhenNothingWasEdited) {
  FuncFixture t;
  TFunkcijaPanel* panel = ShownPanel<TFunkcijaPanel>();
  EditorFixture::Click(panel->funcDoRoba);
  EditorFixture::TypeMemo(panel->funcFunkcija, "x^2");
  ASSERT_FALSE(t.f->doRoba());
  int changes = 0;
  t.picture->OnChange = [&changes](TSlika&) { ++changes; };
  const auto enter = [](QWidget* w) {
    w->setFocus();
    QTest::keyClick(w, Qt::Key_Return);
  };
  struct Row {
    const char* name;
    std::function<void()> edit;
    int changes;
  } rows[] = {
      {"formula, unedited", [&] { enter(panel->funcFunkcija); }, 0},
      {"density, unedited", [&] { enter(panel->funcTockNaCm); }, 0},
      {"lower end, unedited", [&] { enter(panel->funcXMin); }, 0},
      {"formula", [&] { EditorFixture::TypeMemo(panel->funcFunkcija, "x^3"); }, 1},
      {"density", [&] { EditorFixture::Type(panel->funcTockNaCm, "20"); }, 1},
      {"lower end", [&] { EditorFixture::Type(panel->funcXMin, "-1"); }, 1},
      {"formula and both ends, Enter in one",
       [&] {
         panel->funcFunkcija->setPlainText("x/2");
         panel->funcXMax->setText("3");
         EditorFixture::Type(panel->funcXMin, "-2");
       },
       1},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    changes = 0;
    const int repaints = t.view.invalidations;
    r.edit();
    EXPECT_EQ(changes, r.changes);
    EXPECT_EQ(t.view.invalidations - repaints, r.changes);
  }
  EXPECT_EQ(t.f->funkcija(), "x/2");
  EXPECT_EQ(t.f->xMin(), -2);
  EXPECT_EQ(t.f->xMax(), 3);
  EXPECT_EQ(t.f->tockNaCm(), 20);

  QTextCursor cursor = panel->funcFunkcija->textCursor();
  cursor.setPosition(1);
  panel->funcFunkcija->setTextCursor(cursor);
  enter(panel->funcTockNaCm);
  EXPECT_EQ(panel->funcFunkcija->textCursor().position(), 1);
  EXPECT_TRUE(t.messages.empty());
  t.picture->OnChange = nullptr;
}

TEST(FuncPanel, FormulaRangeDensityAndDoRoba) {
  FuncFixture t;
  EXPECT_EQ(ShownPanel<TFunkcijaPanel>()->funcXMin->text(), "-4.5");
  EXPECT_FALSE(ShownPanel<TFunkcijaPanel>()->funcXMin->isEnabled());
  EditorFixture::TypeMemo(ShownPanel<TFunkcijaPanel>()->funcFunkcija, "x^2");
  EXPECT_EQ(t.f->funkcija(), "x^2");
  EXPECT_TRUE(t.f->funkcijaOk());
  EXPECT_EQ(ShownPanel<TFunkcijaPanel>()->funcFunkcija->toPlainText(), "x^2");  // no new line

  // "do roba" enables the range at once but stores nothing yet.
  EditorFixture::Click(ShownPanel<TFunkcijaPanel>()->funcDoRoba);
  EXPECT_TRUE(ShownPanel<TFunkcijaPanel>()->funcXMin->isEnabled());
  EXPECT_TRUE(t.f->doRoba());
  EditorFixture::Type(ShownPanel<TFunkcijaPanel>()->funcXMin, "-1");
  EXPECT_FALSE(t.f->doRoba());
  EXPECT_EQ(t.f->xMin(), -1);
  EditorFixture::Type(ShownPanel<TFunkcijaPanel>()->funcXMax, "-3");  // ordered by the element
  EXPECT_EQ(t.f->xMax(), -1);
  EXPECT_EQ(ShownPanel<TFunkcijaPanel>()->funcXMax->text(), "-1");

  struct {
    const char* text;
    double stored;
    const char* shown;
  } densities[] = {{"-5", 5, "5"}, {"0.2", 1, "1"}, {"1000", 1000, "1000"}};
  for (const auto& d : densities) {
    EditorFixture::Type(ShownPanel<TFunkcijaPanel>()->funcTockNaCm, d.text);
    EXPECT_EQ(t.f->tockNaCm(), d.stored) << d.text;
    EXPECT_EQ(ShownPanel<TFunkcijaPanel>()->funcTockNaCm->text().toStdString(), d.shown);
  }
  EXPECT_TRUE(t.messages.empty());
  EditorFixture::Type(ShownPanel<TFunkcijaPanel>()->funcTockNaCm, "2000000");
  EXPECT_EQ(t.messages, Strings{"Nepravilna vrednost!"});
  EXPECT_EQ(t.f->tockNaCm(), 1000);
  EXPECT_EQ(ShownPanel<TFunkcijaPanel>()->funcTockNaCm->text(), "1000");

  // A density above the limit that a document brought stays while the field
  // is left alone.
  t.messages.clear();
  t.f->SetTockNaCm(5000);
  t.editor->Refresh();
  EditorFixture::Pick(ShownPanel<TFunkcijaPanel>()->funcBarva, "modra");
  EXPECT_TRUE(t.messages.empty());
  EXPECT_EQ(t.f->barva(), clBlue);
  EXPECT_EQ(t.f->tockNaCm(), 5000);
}

TEST(FuncPanel, AGraphThatDrawsNothingSaysWhyUnderTheFormula) {
  struct Row {
    const char* formula;
    const char* line;  // "" hidden
  } rows[] = {
      {"x", ""},
      {"1/0", "Brez točk: ni vrednosti"},
      {"ln(-1)", "Brez točk: ni vrednosti"},
      {"100", "Brez točk: zunaj osi Y"},
      {"x+q", "Napaka v formuli: 'q'"},
      {"x+1/", "Napaka v formuli"},
      {"(x", "Manjka zaklepaj"},
      {"1/x", ""},
      {"", ""},
  };
  FuncFixture t;
  TFunkcijaPanel* panel = ShownPanel<TFunkcijaPanel>();
  for (const Row& r : rows) {
    SCOPED_TRACE(r.formula);
    EditorFixture::TypeMemo(panel->funcFunkcija, r.formula);
    EXPECT_EQ(panel->funcStanje->toolTip().toStdString(), r.line);
    EXPECT_EQ(panel->funcStanje->isVisibleTo(panel), *r.line != 0);
  }
  // An empty range of its own.
  EditorFixture::TypeMemo(panel->funcFunkcija, "x");
  EditorFixture::Click(panel->funcDoRoba);
  panel->funcXMin->setText("2");
  EditorFixture::Type(panel->funcXMax, "2");
  EXPECT_EQ(panel->funcStanje->toolTip().toStdString(), "Brez točk: prazno območje X");
  // The panel only looked: the element says nothing more than it did.
  t.messages.clear();
  t.editor->Refresh();
  EXPECT_TRUE(t.messages.empty());
}

TEST(FuncPanel, AFormulaLongerThanAGraphKeepsIsRefusedNotCut) {
  FuncFixture t;
  TFunkcijaPanel* panel = ShownPanel<TFunkcijaPanel>();
  struct Row {
    std::string formula;
    bool taken;
  } rows[] = {
      {std::string(254, '1') + "+x", false},  // 256 characters
      {std::string(253, '1') + "+x", true},   // 255
      {" " + std::string(253, '2') + "+x ", true},  // blanks at the ends do not count
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.formula.size());
    t.messages.clear();
    const std::string before = t.f->funkcija();
    panel->funcFunkcija->setPlainText(QString::fromStdString(r.formula));
    EditorFixture::Type(panel->funcTockNaCm, "10");
    if (r.taken) {
      EXPECT_TRUE(t.messages.empty());
      EXPECT_EQ(t.f->funkcija(), TrimBlanks(r.formula));
    } else {
      EXPECT_EQ(t.messages, Strings{"Formula ima 256 znakov, največ jih sme imeti 255."});
      EXPECT_EQ(t.f->funkcija(), before);
    }
  }
}

// Return in the memo with the caret inside the text: a refused formula stays
// in the memo as typed, with the caret where it was, so that it can be
// mended; the element keeps its formula (a parser fault is the element's own
// formula, undrawn). An accepted one is shown as the element holds it.
TEST(FuncPanel, ARefusedFormulaStaysInTheMemoAsTyped) {
  FuncFixture t;
  TFunkcijaPanel* panel = ShownPanel<TFunkcijaPanel>();
  QPlainTextEdit* memo = panel->funcFunkcija;
  const std::string tooLong = std::string(254, '1') + "+x";
  struct Row {
    const char* name;
    std::string typed;
    int caret;
    std::string message;  // its first line
    std::string element;  // the element's formula after it
    std::string shown;    // the memo's text after it
    int caretAfter;
  } rows[] = {
      {"too long", tooLong, 100, "Formula ima 256 znakov, največ jih sme imeti 255.", "x", tooLong, 100},
      {"parser fault", "(x", 1, "Manjka zaklepaj", "(x", "(x", 1},
      {"accepted, blanks trimmed", " x^2 ", 2, "", "x^2", "x^2", 0},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    t.f->SetFunkcija("x");
    t.editor->Refresh();
    t.messages.clear();
    memo->setFocus();
    memo->setPlainText(QString::fromStdString(r.typed));
    QTextCursor cursor = memo->textCursor();
    cursor.setPosition(r.caret);
    memo->setTextCursor(cursor);
    QTest::keyClick(memo, Qt::Key_Return);
    EXPECT_EQ(FirstLines(t.messages), r.message.empty() ? Strings{} : Strings{r.message});
    EXPECT_EQ(t.f->funkcija(), r.element);
    EXPECT_EQ(memo->toPlainText().toStdString(), r.shown);
    EXPECT_EQ(memo->textCursor().position(), r.caretAfter);
    // A later reload while the element's formula stays does not take it.
    t.editor->Refresh();
    EXPECT_EQ(memo->toPlainText().toStdString(), r.shown);
  }

  // The kept text mended and Return: taken.
  memo->setPlainText(QString::fromStdString(tooLong));
  QTest::keyClick(memo, Qt::Key_Return);
  memo->moveCursor(QTextCursor::Start);
  QTest::keyClick(memo, Qt::Key_Delete);
  t.messages.clear();
  QTest::keyClick(memo, Qt::Key_Return);
  EXPECT_TRUE(t.messages.empty());
  EXPECT_EQ(t.f->funkcija(), tooLong.substr(1));
  // A refused text gives way when the element's formula changes otherwise.
  memo->setPlainText(QString::fromStdString(tooLong));
  QTest::keyClick(memo, Qt::Key_Return);
  t.f->SetFunkcija("x/3");
  t.editor->Refresh();
  EXPECT_EQ(memo->toPlainText(), "x/3");
}

TEST(FuncPanel, AFaultyFormulaIsReportedAndTheRestStored) {
  FuncFixture t;
  EditorFixture::Pick(ShownPanel<TFunkcijaPanel>()->funcBarva, "rdeča");
  ShownPanel<TFunkcijaPanel>()->funcFunkcija->setPlainText("(x+1");
  EditorFixture::Pick(ShownPanel<TFunkcijaPanel>()->funcDebelina, "1.5");
  // The fault names the graph and its formula.
  EXPECT_EQ(t.messages, Strings{"Manjka zaklepaj\nFunkcija: '(x+1'"});
  EXPECT_EQ(t.f->debelina(), 15);
  EXPECT_EQ(t.f->barva(), clRed);
  EXPECT_FALSE(t.f->funkcijaOk());
}

TEST(FuncPanel, AFaultyFormulaLeftAloneIsNotReportedAgain) {
  FuncFixture t;
  TFunkcija* second = TFunkcija::Create(t.picture.get(), t.ks);
  EditorFixture::TypeMemo(ShownPanel<TFunkcijaPanel>()->funcFunkcija, "sin(x");
  EXPECT_EQ(FirstLines(t.messages), Strings{"Manjka zaklepaj"});
  // Other fields stored, the panel left and come back to: the text nobody
  // touched is not prepared again.
  EditorFixture::Pick(ShownPanel<TFunkcijaPanel>()->funcDebelina, "1.5");
  t.Select(second);
  t.Select(t.f);
  t.Select(t.picture->Prostor());
  EXPECT_EQ(FirstLines(t.messages), Strings{"Manjka zaklepaj"});
  EXPECT_EQ(t.f->funkcija(), "sin(x");
  EXPECT_EQ(t.f->debelina(), 15);
  // A changed text is set and reported again.
  t.Select(t.f);
  EditorFixture::TypeMemo(ShownPanel<TFunkcijaPanel>()->funcFunkcija, "sin(x))");
  EXPECT_EQ(FirstLines(t.messages), (Strings{"Manjka zaklepaj", "Manjka oklepaj"}));
}

// A regression line's formula stays on one line of the read-only memo, so
// that no number is broken; the memo scrolls sideways instead. A function's
// own formula wraps as before.
TEST(FuncPanel, TheRegressionFormulaIsNeverBrokenInsideANumber) {
  FuncFixture t;
  TTocke* points = TTocke::Create(t.picture.get(), t.ks);
  const TRealPoint measured[] = {{-4, -0.7}, {-1.3, 0.11}, {0.7, 0.3}, {2.9, 0.77}, {5.1, 1.23}};
  for (int i = 0; i < 5; ++i) points->SetPoint(i, measured[i]);
  points->SetDrawRegresija(true);
  auto lines = [&] {
    QApplication::processEvents();
    return ShownPanel<TFunkcijaPanel>()->funcFunkcija->document()->firstBlock().layout()->lineCount();
  };
  t.Select(points->regresijaF());
  QPlainTextEdit* memo = ShownPanel<TFunkcijaPanel>()->funcFunkcija;
  ASSERT_TRUE(memo->isReadOnly());
  ASSERT_GT(memo->toPlainText().size(), 30) << memo->toPlainText().toStdString();
  EXPECT_EQ(lines(), 1);
  EXPECT_GT(memo->horizontalScrollBar()->maximum(), 0);

  t.Select(t.f);
  EditorFixture::TypeMemo(memo, "0.214668657764299*x+0.1448854313225");
  EXPECT_FALSE(memo->isReadOnly());
  EXPECT_GT(lines(), 1);
}

TEST(FuncPanel, NavigationAndTheJumpBetweenPointsAndLine) {
  FuncFixture t;
  EXPECT_FALSE(ShownPanel<TFunkcijaPanel>()->funkcijaNaprej->isEnabled());
  TTocke* points = TTocke::Create(t.picture.get(), t.ks);
  points->SetDrawRegresija(true);
  TRegresija* line = points->regresijaF();
  t.editor->Refresh();
  EXPECT_TRUE(ShownPanel<TFunkcijaPanel>()->funkcijaNaprej->isEnabled());
  TEditor* same = t.editor;
  EditorFixture::Click(ShownPanel<TFunkcijaPanel>()->funkcijaNaprej);
  EXPECT_EQ(t.picture->Selected(), line);
  EXPECT_EQ(t.editor, same);  // the same panel, refilled
  EXPECT_TRUE(ShownPanel<TFunkcijaPanel>()->funcFunkcija->isReadOnly());
  EXPECT_FALSE(ShownPanel<TFunkcijaPanel>()->btnGoTocke->isHidden());
  EditorFixture::Click(ShownPanel<TFunkcijaPanel>()->funkcijaNaprej);
  EXPECT_EQ(t.picture->Selected(), t.f);
  EXPECT_TRUE(ShownPanel<TFunkcijaPanel>()->btnGoTocke->isHidden());
  EditorFixture::Click(ShownPanel<TFunkcijaPanel>()->funkcijaNazaj);
  EXPECT_EQ(t.picture->Selected(), line);
  EditorFixture::Click(ShownPanel<TFunkcijaPanel>()->btnGoTocke);
  EXPECT_EQ(t.picture->Selected(), points);
  EXPECT_EQ(ShownPanel<TFunkcijaPanel>(), nullptr);
  EXPECT_EQ(ShownPanel<TTockePanel>()->parentWidget(), &t.host);
}

TEST(Framework, PendingTextGoesToTheElementBeingLeft) {
  FuncFixture t;
  TFunkcija* second = TFunkcija::Create(t.picture.get(), t.ks);
  ShownPanel<TFunkcijaPanel>()->funcFunkcija->setPlainText("sin(x)");
  TEditor* same = t.editor;
  t.Select(second);
  EXPECT_EQ(t.f->funkcija(), "sin(x)");
  EXPECT_EQ(t.editor, same);
  EXPECT_EQ(ShownPanel<TFunkcijaPanel>()->funcFunkcija->toPlainText(), "");

  // A bad field stops the change of editor: the old one stays.
  ShownPanel<TFunkcijaPanel>()->funcXMin->setText("zz");
  t.Select(t.picture->Prostor());
  EXPECT_EQ(t.picture->Selected(), second);
  EXPECT_EQ(t.editor, same);
  EXPECT_EQ(t.messages, Strings{"'zz' ni veljavno število"});

  // An axis has no editor: the panel leaves the tool box.
  ShownPanel<TFunkcijaPanel>()->funcXMin->setText("0");
  t.Select(t.ks->X());
  EXPECT_EQ(t.editor, nullptr);
  EXPECT_EQ(ShownPanel<TFunkcijaPanel>(), nullptr);
  EXPECT_TRUE(t.host.findChildren<TeditorBox*>().isEmpty());
}

// The whole text of a field is selected (an empty field counts as such).
::testing::AssertionResult WhollySelected(QWidget* w) {
  if (auto* combo = qobject_cast<QComboBox*>(w); combo && combo->lineEdit()) w = combo->lineEdit();
  QString text, selected;
  if (auto* edit = qobject_cast<QLineEdit*>(w)) {
    text = edit->text();
    selected = edit->selectedText();
  } else if (auto* memo = qobject_cast<QPlainTextEdit*>(w)) {
    text = memo->toPlainText();
    selected = memo->textCursor().selectedText();
  } else {
    return ::testing::AssertionSuccess();  // no text to select
  }
  if (text == selected) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << w->objectName().toStdString() << ": '" << selected.toStdString()
                                       << "' of '" << text.toStdString() << "' selected";
}

TEST(Framework, AFieldReachedByAKeyOrAPanelChangeHasItsTextSelected) {
  FuncFixture t;
  t.f->SetFunkcija("sin(x)");
  struct Row {
    Telement* element;
    const char* first;
  } rows[] = {
      {t.picture->Prostor(), "ProstorSirina"},
      {t.ks, "ProstorIX"},
      {t.f, "funcFunkcija"},
  };
  for (const Row& r : rows) {
    t.Select(r.element);
    SCOPED_TRACE(r.first);
    QWidget* first = t.editor->Box->findChild<QWidget*>(r.first);
    ASSERT_EQ(QApplication::focusWidget(), first);
    EXPECT_TRUE(WhollySelected(first));
    // Every field Tab reaches in the panel, and Shift+Tab back.
    QWidget* panel = t.editor->Box;
    for (Qt::KeyboardModifiers m : {Qt::NoModifier, Qt::ShiftModifier}) {
      for (int i = 0; i < 20 && panel->isAncestorOf(QApplication::focusWidget()); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, m);
        if (panel->isAncestorOf(QApplication::focusWidget())) {
          EXPECT_TRUE(WhollySelected(QApplication::focusWidget()));
        }
      }
      first->setFocus();
    }
  }
  // Tab leaves the formula memo without writing into it.
  EXPECT_EQ(ShownPanel<TFunkcijaPanel>()->funcFunkcija->toPlainText(), "sin(x)");
  QTest::keyClicks(ShownPanel<TFunkcijaPanel>()->funcFunkcija, "x");
  QTest::keyClick(ShownPanel<TFunkcijaPanel>()->funcFunkcija, Qt::Key_Tab);
  EXPECT_NE(QApplication::focusWidget(), ShownPanel<TFunkcijaPanel>()->funcFunkcija);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  EXPECT_EQ(t.f->funkcija(), "x");
  // Typing over the selected width replaces it.
  t.Select(t.picture->Prostor());
  QTest::keyClicks(QApplication::focusWidget(), "170");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  EXPECT_EQ(t.picture->Prostor()->Width(), 1700);
  EXPECT_TRUE(t.messages.empty());
}

TEST(Framework, LoadingStoresNothing) {
  KsFixture t;
  int changes = 0;
  const int before = t.view.invalidations;
  t.ks->X()->SetObrnjena(true);
  t.ks->SetBarva(clRed);
  changes = t.view.invalidations - before;
  t.editor->Refresh();  // toggles boxes and combos
  EXPECT_EQ(t.view.invalidations - before, changes);
}

}  // namespace
