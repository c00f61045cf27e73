// A picture made only through the panels and drags keeps its bytes when it
// is saved, read back, shown in every panel and saved again.
#include "qt/ShownPanel.h"
#include <gtest/gtest.h>

#include "EditorFixture.h"
#include "formula/Utils.h"

namespace {

// The keys go to whichever widget has the focus, so a caller must first focus the one it means, as
// the test does with MyGrid1.
void Keys(const QString& text) { QTest::keyClicks(QApplication::focusWidget(), text); }
void Key(int key) { QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(key)); }

// Shows every listed element's panel in turn; each is stored on leaving.
void VisitAll(EditorFixture& t) {
  for (int i = 0; i < t.picture->Count(); ++i)
    if (t.picture->Element(i)->IsListed()) t.Select(t.picture->Element(i));
  // Choosing the space last makes the final element's panel store too, since a panel stores only
  // when it is left.
  t.Select(t.picture->Prostor());
}

TEST(RoundTrip, PanelsAndDragsThenSaveReadSave) {
  EditorFixture t;
  EditorFixture::Type(ShownPanel<TProstorPanel>()->ProstorSirina, "150");
  EditorFixture::Type(ShownPanel<TProstorPanel>()->ProstorVisina, "120.3");
  EditorFixture::Click(ShownPanel<TProstorPanel>()->ProstorRisiVezla);
  EditorFixture::Pick(ShownPanel<TProstorPanel>()->prostorCMw, "1.0");

  auto* ks = TKoordinatniS::Create(t.picture.get(), {300, 400});
  t.Select(ks);
  EditorFixture::Type(ShownPanel<TKoordinatniSPanel>()->koMeriloX, "2.5");
  EditorFixture::Type(ShownPanel<TKoordinatniSPanel>()->koMeriloY, "0.3");
  // With Ctrl the origin lands on the 5 mm raster, 50 page units: (410, 340) becomes (400, 350),
  // where the next drag looks for the axis.
  ASSERT_TRUE(t.Drag({300, 400}, {410, 340}, true));
  ASSERT_TRUE(t.Drag({400 + ks->X()->PlusLength(), 350}, {1234, 350}));
  EditorFixture::Click(ShownPanel<TKoordinatniSPanel>()->koObrnjenaY);

  auto* fn = TFunkcija::Create(t.picture.get(), ks);
  t.Select(fn);
  EditorFixture::TypeMemo(ShownPanel<TFunkcijaPanel>()->funcFunkcija, "x^2");
  EditorFixture::Pick(ShownPanel<TFunkcijaPanel>()->funcBarva, "rdeča");
  EditorFixture::Type(ShownPanel<TFunkcijaPanel>()->funcTockNaCm, "7.3");

  auto* points = TTocke::Create(t.picture.get(), ks);
  t.Select(points);
  ShownPanel<TTockePanel>()->MyGrid1->setFocus();
  const char* rows[][2] = {{"-2", "1.1"}, {"-1", "0.37"}, {"0.1", "0.05"}, {"1.3", "0.3"}, {"2", "1.7"}};
  for (int r = 0; r < 5; ++r) {
    // The first row starts in its x cell; after that the cursor is left in y, so Down opens a new
    // row and Left returns to x.
    if (r > 0) {
      Key(Qt::Key_Down);
      Key(Qt::Key_Left);
    }
    Keys(rows[r][0]);
    Key(Qt::Key_Right);
    Keys(rows[r][1]);
  }
  // No Down follows the last row, so Return is what stores it.
  Key(Qt::Key_Return);
  ASSERT_EQ(points->Count(), 5);
  EditorFixture::Click(ShownPanel<TTockePanel>()->cbDrawRegresija);
  ASSERT_NE(points->regresijaF(), nullptr);
  // At 2.5 to the centimetre (100 page units), x = 0.1 lies 4 units from the origin; 37 more give
  // 41 / 40 = 1.025, which two decimals cannot show exactly.
  const TPoint third = ks->WorldToPage(points->GetPoint(2));
  ASSERT_TRUE(t.Drag(PointToRealPoint(third), {third.x + 37.0, third.y + 21.0}));
  const TRealPoint dragged = points->GetPoint(2);
  EXPECT_EQ(ShownPanel<TTockePanel>()->MyGrid1->Cells(0, 3), "1.03");  // 1.025 shown with two decimals
  t.Select(t.picture->Prostor());
  // Storing the grid keeps the dragged point, not the text that shows it.
  EXPECT_EQ(points->GetPoint(2).x, dragged.x);
  EXPECT_EQ(points->GetPoint(2).y, dragged.y);
  EXPECT_TRUE(t.messages.empty());

  const std::vector<std::uint8_t> first = SaveDocumentBytes(*t.picture);
  t.Attach(LoadDocumentBytes(first));
  // Every panel stores what it shows, so a value rounded by its text would change the bytes
  // compared next.
  VisitAll(t);
  const std::vector<std::uint8_t> second = SaveDocumentBytes(*t.picture);
  EXPECT_EQ(first, second);
  t.Attach(LoadDocumentBytes(second));
  VisitAll(t);
  // Compared with the first bytes again, so a slow drift over two rounds would show as well.
  EXPECT_EQ(SaveDocumentBytes(*t.picture), first);
  EXPECT_TRUE(t.messages.empty());
}

}  // namespace
