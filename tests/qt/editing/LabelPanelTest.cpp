// The label's panel driven as a user does: its text with lines and raised
// parts, its place on the page or in a system, alignment, direction, font,
// colour and box; previous and next; the drag of its hot spot; the axis
// name buttons of the coordinate-system panel.
#include <gtest/gtest.h>

#include "EditorFixture.h"
#include "qt/editing/NapisEditor.h"
#include "qt/editing/Ueditors.h"

namespace {

// A 1000 × 1000 page with a system at (300, 400) and a label on the page at
// (100, 200), chosen in the tool box.
struct LabelFixture : EditorFixture {
  // The base class constructor has already attached the picture when these initialisers run, so
  // both elements can be created in it here. The system is made before the label, and tests reach
  // both through the raw pointers kept here.
  TKoordinatniS* ks = TKoordinatniS::Create(picture.get(), {300, 400});
  TNapis* label = TNapis::Create(picture.get(), {100, 200});
  LabelFixture() {
    label->SetNapis("Prosti pad");
    // The text is set first so that the panel already has it when the selection makes the tool box
    // build the label's editor. P() depends on this selection.
    Select(label);
  }
};

// The label panel the tool box shows.
TNapisPanel* P() { return ShownPanel<TNapisPanel>(); }

}  // namespace

TEST(LabelPanel, ShowsTheLabelAndStoresWhatIsTyped) {
  LabelFixture t;
  EXPECT_EQ(t.editor->Box, P());
  EXPECT_EQ(P()->parentWidget(), &t.host);
  EXPECT_EQ(P()->title(), "Napis");
  EXPECT_EQ(P()->napisBesedilo->toPlainText(), "Prosti pad");
  EXPECT_TRUE(P()->napisBesedilo->hasFocus());
  // On the page the fields count in millimetres while the document counts in tenths of them: x 100
  // shows as 10 and y 200 as 20.
  EXPECT_EQ(P()->napisX->text(), "10");
  EXPECT_EQ(P()->napisY->text(), "20");
  EXPECT_EQ(P()->napisMesto->currentText(), "na strani");
  EXPECT_EQ(P()->napisFontSize->SelectedFontSize(), 50);
  EXPECT_TRUE(P()->napisProzoren->isChecked());

  // Enter stores; Shift+Enter starts a new line.
  P()->napisBesedilo->selectAll();
  QTest::keyClicks(P()->napisBesedilo, "s [m/s^2]");
  QTest::keyClick(P()->napisBesedilo, Qt::Key_Return, Qt::ShiftModifier);
  QTest::keyClicks(P()->napisBesedilo, "v_0");
  QTest::keyClick(P()->napisBesedilo, Qt::Key_Return);
  // The line break is CR LF in the document but a single LF in the field, so the two expected
  // strings differ on purpose.
  EXPECT_EQ(t.label->napis(), "s [m/s^2]\r\nv_0");
  EXPECT_EQ(P()->napisBesedilo->toPlainText(), "s [m/s^2]\nv_0");

  EditorFixture::Type(P()->napisX, "25.5");
  EXPECT_EQ(t.label->x(), 255);
  EditorFixture::Type(P()->napisY, "80");
  EXPECT_EQ(t.label->y(), 800);
  EditorFixture::Pick(P()->napisVodoravno, "sredina");
  EXPECT_EQ(t.label->vodoravno(), TVodoravno::Sredina);
  EditorFixture::Pick(P()->napisNavpicno, "zgoraj");
  EXPECT_EQ(t.label->navpicno(), TNavpicno::Zgoraj);
  EditorFixture::Click(P()->napisZasukan);
  EXPECT_TRUE(t.label->zasukan());
  EditorFixture::Click(P()->napisProzoren);
  EXPECT_FALSE(t.label->prozorne());
  EditorFixture::Pick(P()->napisBarva, "modra");
  EXPECT_EQ(t.label->barva(), clBlue);
  EditorFixture::Pick(P()->napisFontStyle, "nagnjeno");
  EXPECT_EQ(t.label->FontStyle(), fsItalic);
  P()->napisFontSize->setFocus();
  P()->napisFontSize->lineEdit()->selectAll();
  // No Enter follows here: the size must reach the label from the typed digits alone, unlike the
  // place fields above.
  QTest::keyClicks(P()->napisFontSize->lineEdit(), "35");
  EXPECT_EQ(t.label->FontSize(), 35);
  EXPECT_TRUE(t.messages.empty());
}

TEST(LabelPanel, ATextTheDocumentCannotHoldIsRefused) {
  LabelFixture t;
  P()->napisBesedilo->setFocus();
  P()->napisBesedilo->setPlainText(QString::fromUtf8("v₀"));  // no key types it
  QTest::keyClick(P()->napisBesedilo, Qt::Key_Return);
  EXPECT_EQ(t.label->napis(), "Prosti pad");
  // A refusal has three visible parts: the label keeps its text, exactly one message appears, and
  // the field goes back to the stored text.
  ASSERT_EQ(t.messages.size(), 1u);
  EXPECT_EQ(P()->napisBesedilo->toPlainText(), "Prosti pad");
}

TEST(LabelPanel, APlaceInASystemKeepsTheLabelWhereItIsAndShowsTheSystemsValues) {
  LabelFixture t;
  // This moves the label directly in the document, past the panel, so Refresh has to bring the
  // fields up to date before the place is changed.
  t.label->MoveToPage({500, 600});
  t.editor->Refresh();
  EditorFixture::Pick(P()->napisMesto, "Koordinatni sistem");
  EXPECT_EQ(t.label->KS(), t.ks);
  EXPECT_EQ(t.label->PagePoint().x, 500);
  EXPECT_EQ(t.label->PagePoint().y, 600);
  // The label lies 200 page units right of and above the origin at (300, 400). At 100 units to one
  // unit of the system, both fields read 2.
  EXPECT_EQ(P()->napisX->text(), "2");
  EXPECT_EQ(P()->napisY->text(), "2");
  EditorFixture::Type(P()->napisX, "-1.5");
  EXPECT_EQ(t.label->x(), -1.5);
  // World x -1.5 is page 300 - 150 = 150. Back on the page below, the same spot is stored as 150
  // and shown as 15.
  EXPECT_EQ(t.label->PagePoint().x, 150);
  EditorFixture::Pick(P()->napisMesto, "na strani");
  EXPECT_EQ(t.label->KS(), nullptr);
  EXPECT_EQ(t.label->x(), 150);
  EXPECT_EQ(P()->napisX->text(), "15");
}

TEST(LabelPanel, PreviousAndNextStepThroughTheLabels) {
  LabelFixture t;
  EXPECT_FALSE(P()->napisNaprej->isEnabled());
  TNapis* second = TNapis::Create(t.picture.get(), {0, 0});
  // Choosing another element and coming back takes the selection through SelectEditor again, now
  // that a second label exists for the button to step to.
  t.Select(t.ks);
  t.Select(t.label);
  ASSERT_TRUE(P()->napisNaprej->isEnabled());
  EditorFixture::Click(P()->napisNaprej);
  EXPECT_EQ(t.picture->Selected(), second);
  // The steps wrap round: next from the last label gives the first, and previous from the first
  // gives the last.
  EditorFixture::Click(P()->napisNaprej);
  EXPECT_EQ(t.picture->Selected(), t.label);
  EditorFixture::Click(P()->napisNazaj);
  EXPECT_EQ(t.picture->Selected(), second);
}

TEST(LabelPanel, TheHotSpotDragsTheLabelWithSnapping) {
  LabelFixture t;
  // Snapping rounds to multiples of 50 page units: 437 / 50 = 8.74 becomes 9, so x is 450, and 612
  // / 50 = 12.24 becomes 12, so y is 600.
  ASSERT_TRUE(t.Drag({100, 200}, {437, 612}, true));
  EXPECT_EQ(t.label->x(), 450);
  EXPECT_EQ(t.label->y(), 600);
  EXPECT_EQ(P()->napisX->text(), "45");
  EXPECT_EQ(P()->napisY->text(), "60");
  // The handle follows to the new place.
  EXPECT_TRUE(t.Drag({450, 600}, {300, 300}));
  EXPECT_EQ(t.label->x(), 300);
}

TEST(LabelPanel, AxisNameButtonsMakeALabelInTheSystemAndShowIt) {
  LabelFixture t;
  t.Select(t.ks);
  EditorFixture::Click(ShownPanel<TKoordinatniSPanel>()->koImeY);
  // The click must both create the label and select it, which is why it is looked up through the
  // selection.
  auto* name = dynamic_cast<TNapis*>(t.picture->Selected());
  ASSERT_TRUE(name);
  EXPECT_EQ(name->KS(), t.ks);
  EXPECT_TRUE(name->zasukan());
  EXPECT_EQ(t.editor->Box, P());
  EXPECT_EQ(P()->napisBesedilo->toPlainText(), "y");
  EXPECT_EQ(P()->napisMesto->currentText(), "Koordinatni sistem");
  // What is typed replaces the letter.
  QTest::keyClicks(P()->napisBesedilo, "s [m]");
  // The text was typed without selecting anything first, so a stored "s [m]" with no "y" shows
  // that the panel opened with the letter selected.
  QTest::keyClick(P()->napisBesedilo, Qt::Key_Return);
  EXPECT_EQ(name->napis(), "s [m]");
  t.Select(t.ks);
  EditorFixture::Click(ShownPanel<TKoordinatniSPanel>()->koImeX);
  name = dynamic_cast<TNapis*>(t.picture->Selected());
  ASSERT_TRUE(name);
  EXPECT_FALSE(name->zasukan());
  EXPECT_EQ(name->napis(), "x");
}
