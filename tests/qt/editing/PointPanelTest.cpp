// The point-set panel: typing points into the grid, the rules for empty and
// bad rows, insert and delete, the highlight of the chosen point, point hot
// spots and their drags, and the regression switch.
#include "qt/ShownPanel.h"
#include <gtest/gtest.h>

#include "EditorFixture.h"
#include "editing/EditText.h"
#include "formula/Real48.h"

#include <cstdlib>
#include <functional>

namespace {

using Strings = std::vector<std::string>;

struct PointFixture : PointSetFixture {
  using PointSetFixture::PointSetFixture;

  Strings Column(int col) const {
    Strings texts;
    for (int r = 1; r < g->RowCount(); ++r) texts.push_back(g->Cells(col, r).toStdString());
    return texts;
  }
  std::vector<double> Xs() const {
    std::vector<double> xs;
    for (int i = 0; i < points->Count(); ++i) xs.push_back(points->GetPoint(i).x);
    return xs;
  }
};

TEST(PointPanel, AnEmptySetTakesTypedPointsRowByRow) {
  PointFixture t;
  EXPECT_EQ(t.g->RowCount(), 2);
  EXPECT_EQ(t.Column(0), Strings{""});
  PointFixture::Keys("1.5");
  PointFixture::Key(Qt::Key_Right);
  PointFixture::Keys("-2");
  PointFixture::Key(Qt::Key_Return);
  ASSERT_EQ(t.points->Count(), 1);
  EXPECT_EQ(t.points->GetPoint(0).x, 1.5);
  EXPECT_EQ(t.points->GetPoint(0).y, -2);

  // Down on the last row opens a new one; 0.1 is held as the 6-byte real
  // that the document will keep.
  PointFixture::Key(Qt::Key_Down);
  EXPECT_EQ(t.g->RowCount(), 3);
  PointFixture::Key(Qt::Key_Left);
  PointFixture::Keys("0.1");
  PointFixture::Key(Qt::Key_Right);
  PointFixture::Keys("3");
  PointFixture::Key(Qt::Key_Up);
  ASSERT_EQ(t.points->Count(), 2);
  EXPECT_EQ(t.points->GetPoint(1).x, Round48(0.1L));
  EXPECT_NE(t.points->GetPoint(1).x, 0.1);
  EXPECT_TRUE(t.messages.empty());
}

TEST(PointPanel, AHalfTypedOrBadRowKeepsTheCursor) {
  PointFixture t;
  PointFixture::Keys("1");
  PointFixture::Key(Qt::Key_Right);
  PointFixture::Key(Qt::Key_Left);  // leaving the empty y cell of a started row
  EXPECT_EQ(FirstLines(t.messages), Strings{"napaka!"});
  EXPECT_EQ(t.g->Col(), 1);
  EXPECT_EQ(t.points->Count(), 0);

  t.messages.clear();
  PointFixture::Keys("abc");
  PointFixture::Key(Qt::Key_Return);
  EXPECT_EQ(FirstLines(t.messages), Strings{"napaka!"});
  EXPECT_EQ(t.points->Count(), 0);

  // A text that looks like a number but no point can hold.
  t.messages.clear();
  t.g->Editor()->selectAll();
  PointFixture::Keys("1e40");
  PointFixture::Key(Qt::Key_Return);
  EXPECT_EQ(t.messages, Strings{"Nepravilna vrednost!"});
  EXPECT_EQ(t.points->Count(), 0);
}

TEST(PointPanel, EveryWayOutOfAHalfTypedRowIsRefusedAtItsEmptyCell) {
  struct Way {
    const char* name;
    std::function<void(PointFixture&)> leave;
  } ways[] = {
      {"Up", [](PointFixture&) { PointFixture::Key(Qt::Key_Up); }},
      {"Down", [](PointFixture&) { PointFixture::Key(Qt::Key_Down); }},
      {"Page Up", [](PointFixture&) { PointFixture::Key(Qt::Key_PageUp); }},
      {"Ctrl+Home", [](PointFixture&) { PointFixture::Key(Qt::Key_Home, Qt::ControlModifier); }},
      {"Enter", [](PointFixture&) { PointFixture::Key(Qt::Key_Return); }},
      {"a click on the first row",
       [](PointFixture& t) {
         const QRect cell = t.g->visualRect(t.g->model()->index(0, 0));
         QTest::mouseClick(t.g->viewport(), Qt::LeftButton, {}, cell.center());
       }},
  };
  for (bool last : {true, false}) {
    for (const Way& w : ways) {
      SCOPED_TRACE(std::string(w.name) + (last ? " on the last row" : " on a middle row"));
      PointFixture t({{1, 1}, {2, 2}, {3, 3}});
      // The last row: a new one with x and no y, the cursor on x. A middle
      // row: x cleared, the cursor on y.
      const int row = last ? 4 : 2;
      const int empty = last ? 1 : 0;
      if (last) {
        t.g->MoveTo(0, 3);
        PointFixture::Key(Qt::Key_Down);
        PointFixture::Keys("5");
      } else {
        t.g->MoveTo(1, row);
        t.g->SetCells(0, row, "");
      }
      ASSERT_EQ(t.g->Row(), row);
      ASSERT_EQ(t.g->Col(), 1 - empty);
      w.leave(t);
      EXPECT_EQ(FirstLines(t.messages), Strings{"napaka!"});
      EXPECT_EQ(t.g->Row(), row);
      EXPECT_EQ(t.g->Col(), empty);  // on the empty cell
      EXPECT_EQ(t.Xs(), (std::vector<double>{1, 2, 3}));
    }
  }
}

TEST(PointPanel, ARefusedCellIsNamedWithWhatIsWrong) {
  struct Row {
    int col;            // typed into row 3
    const char* typed;  // before a Tab (x) or a Return (y)
    const char* message;
  } rows[] = {
      {0, "5", "napaka!\nVrstica 3, stolpec Y: manjka število."},
      {0, "abc", "napaka!\nVrstica 3, stolpec X: 'abc' ni število."},
      {1, "1..2", "napaka!\nVrstica 3, stolpec Y: '1..2' ni število."},
      {0, "abcdefghijabcdefghijabcdefghijabcdefghij",
       "napaka!\nVrstica 3, stolpec X: 'abcdefghijabcdefghijabcdefghij…' ni število."},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.typed);
    // A new third row, x typed first.
    PointFixture t({{1, 1}, {2, 2}});
    t.g->MoveTo(0, 2);
    PointFixture::Key(Qt::Key_Down);
    if (r.col == 1) {
      PointFixture::Keys("4");
      PointFixture::Key(Qt::Key_Tab);
    }
    PointFixture::Keys(r.typed);
    PointFixture::Key(r.col == 0 ? Qt::Key_Tab : Qt::Key_Return);
    if (r.col == 0 && t.messages.empty()) PointFixture::Key(Qt::Key_Return);
    EXPECT_EQ(t.messages, Strings{r.message});
  }
}

TEST(PointPanel, ATypedDecimalCommaIsTakenAsAPastedOneIs) {
  PointFixture t;
  PointFixture::Keys("1,5");
  PointFixture::Key(Qt::Key_Right);
  PointFixture::Keys("-0,25");
  PointFixture::Key(Qt::Key_Return);
  EXPECT_TRUE(t.messages.empty());
  ASSERT_EQ(t.points->Count(), 1);
  EXPECT_EQ(t.points->GetPoint(0).x, 1.5);
  EXPECT_EQ(t.points->GetPoint(0).y, -0.25);
  // A comma that makes no number is refused as any bad text is.
  PointFixture::Key(Qt::Key_Down);
  PointFixture::Key(Qt::Key_Left);
  PointFixture::Keys("1,5,0");
  PointFixture::Key(Qt::Key_Right);
  EXPECT_EQ(FirstLines(t.messages), Strings{"napaka!"});
  EXPECT_EQ(t.points->Count(), 1);
}

TEST(PointPanel, EscapeGivesBackOnlyWhatThePictureShows) {
  PointFixture t({{1, 1}, {2, 2}});
  t.g->MoveTo(0, 1);
  t.g->Editor()->selectAll();
  PointFixture::Keys("5");
  PointFixture::Key(Qt::Key_Return);  // stored
  PointFixture::Key(Qt::Key_Escape);
  EXPECT_EQ(t.g->Cells(0, 1), "5");
  EXPECT_EQ(t.g->Editor()->text(), "5");
  EXPECT_EQ(t.Xs(), (std::vector<double>{5, 2}));
  // Typed and not yet stored: Escape gives back the stored text.
  t.g->Editor()->selectAll();
  PointFixture::Keys("7");
  PointFixture::Key(Qt::Key_Escape);
  EXPECT_EQ(t.g->Cells(0, 1), "5");
  PointFixture::Key(Qt::Key_Down);
  EXPECT_EQ(t.Xs(), (std::vector<double>{5, 2}));
  EXPECT_TRUE(t.messages.empty());
}

TEST(PointPanel, EmptiedRowsInsertAndDelete) {
  PointFixture t({{1, 1}, {2, 2}, {3, 3}, {4, 4}});
  EXPECT_EQ(t.Column(0), (Strings{"1.00", "2.00", "3.00", "4.00"}));

  // Insert on row 3: point (0, 0) becomes point 2, shown by an empty row;
  // leaving the row still empty deletes it again.
  t.g->MoveTo(0, 3);
  PointFixture::Key(Qt::Key_Insert);
  EXPECT_EQ(t.Xs(), (std::vector<double>{1, 2, 0, 3, 4}));
  EXPECT_EQ(t.Column(0), (Strings{"1.00", "2.00", "", "3.00", "4.00"}));
  PointFixture::Key(Qt::Key_Down);
  EXPECT_EQ(t.Xs(), (std::vector<double>{1, 2, 3, 4}));
  EXPECT_EQ(t.Column(0), (Strings{"1.00", "2.00", "3.00", "4.00"}));

  // Clearing one cell of a point's row leaves a half row: refused.
  t.g->MoveTo(0, 2);
  t.g->Editor()->selectAll();
  PointFixture::Key(Qt::Key_Backspace);
  PointFixture::Key(Qt::Key_Right);
  EXPECT_EQ(FirstLines(t.messages), Strings{"napaka!"});
  EXPECT_EQ(t.g->Col(), 0);
  PointFixture::Keys("2");
  PointFixture::Key(Qt::Key_Return);
  t.messages.clear();

  // Ctrl+Delete deletes the current row and its point.
  t.g->MoveTo(0, 1);
  PointFixture::Key(Qt::Key_Delete, Qt::ControlModifier);
  EXPECT_EQ(t.Xs(), (std::vector<double>{2, 3, 4}));
  for (int i = 0; i < 3; ++i) PointFixture::Key(Qt::Key_Delete, Qt::ControlModifier);
  // The only data row is emptied; the grid keeps two rows.
  EXPECT_EQ(t.points->Count(), 0);
  EXPECT_EQ(t.g->RowCount(), 2);
  EXPECT_EQ(t.Column(0), Strings{""});
  EXPECT_TRUE(t.messages.empty());
}

TEST(PointPanel, MarkersAndTheLineLeaveTheGridAlone) {
  PointFixture t({{0, 1}, {2, 5}});
  t.g->MoveTo(0, 2);
  t.g->Editor()->selectAll();
  PointFixture::Keys("7");  // being edited, not stored
  EditorFixture::Pick(ShownPanel<TTockePanel>()->tockaColor, "modra");
  EditorFixture::Pick(ShownPanel<TTockePanel>()->tockaLineW, "0.5");
  EXPECT_EQ(t.points->barva(), clBlue);
  EXPECT_EQ(t.points->debelina(), 5);
  EXPECT_EQ(t.g->Cells(0, 2), "7");
  EXPECT_EQ(t.points->GetPoint(1).x, 2);

  EXPECT_FALSE(ShownPanel<TTockePanel>()->btnGoRegresija->isEnabled());
  EditorFixture::Click(ShownPanel<TTockePanel>()->cbDrawRegresija);
  ASSERT_NE(t.points->regresijaF(), nullptr);
  EXPECT_EQ(t.points->regresijaF()->funkcija(), "2*x+1");
  EXPECT_TRUE(ShownPanel<TTockePanel>()->btnGoRegresija->isEnabled());
  EXPECT_EQ(t.g->Cells(0, 2), "7");
  EditorFixture::Click(ShownPanel<TTockePanel>()->btnGoRegresija);
  EXPECT_EQ(t.picture->Selected(), t.points->regresijaF());
  // Leaving the panel stored the typed cell.
  EXPECT_EQ(t.points->GetPoint(1).x, 7);
}

TEST(PointPanel, ABadCellInAnotherRowStopsTheStore) {
  PointFixture t({{1, 1}, {2, 2}, {3, 3}});
  t.g->SetCells(0, 1, "5");
  t.g->SetCells(0, 2, "1e999");
  t.g->SetCells(0, 3, "9");
  t.Select(t.picture->Prostor());
  EXPECT_EQ(t.messages, Strings{"'1e999' ni veljavno število"});
  EXPECT_EQ(t.picture->Selected(), t.points);
  EXPECT_EQ(t.Xs(), (std::vector<double>{5, 2, 3}));
}

TEST(PointHotSpots, ARowHighlightsItsPointUntilTheMouseTakesIt) {
  PointFixture t({{1, 1}, {2, 2}});
  t.g->MoveTo(0, 2);
  EXPECT_EQ(t.E()->Highlighted, 2);
  ASSERT_NE(t.editor->Current(), nullptr);
  EXPECT_TRUE(t.editor->Current()->Passive);
  // Point 1 (page 300, 300) is drawn on the view in the highlight colour.
  const auto segments = t.view.canvas.Segments();
  ASSERT_FALSE(segments.empty());
  EXPECT_EQ(segments.back().pen.Color, clRed);
  EXPECT_EQ(segments.back().to, (TPoint{290, 310}));

  // Over an empty part of the page the passive hot spot stays current.
  THotSpot* passive = t.editor->HotSpotAt({700, 700}, 10.0);
  EXPECT_EQ(passive, t.editor->Current());
  EXPECT_EQ(t.E()->Highlighted, 2);
  // Over the point it becomes draggable.
  THotSpot* active = t.editor->HotSpotAt({303, 304}, 10.0);
  EXPECT_EQ(active, passive);
  EXPECT_FALSE(active->Passive);
  EXPECT_EQ(active->Hint, "Premik točke (2.00, 2.00)");
  EXPECT_EQ(active->GetCursor(), crSize);

  // Highlight survives a repaint.
  TRecordingCanvas paint;
  t.editor->PaintOverlay(paint);
  ASSERT_EQ(paint.Segments().size(), 2u);
  EXPECT_EQ(paint.Segments()[0].pen.Color, clRed);
}

TEST(PointHotSpots, NearerPointFirstLowerIndexOnATie) {
  PointFixture t({{1, 1}, {1.08, 1}, {0.94, 1}});  // pages 200, 208, 194
  auto index = [&](TRealPoint p) {
    auto* h = dynamic_cast<THSTocka*>(t.editor->HotSpotAt(p, 10.0));
    return h ? h->Index : -1;
  };
  EXPECT_EQ(index({207, 200}), 1);
  EXPECT_EQ(index({201, 200}), 0);
  EXPECT_EQ(index({197, 200}), 0);  // 3 from both 200 and 194
  EXPECT_EQ(index({230, 200}), -1);
}

TEST(PointHotSpots, ADragMovesThePointAndItsRow) {
  PointFixture t({{1, 1}, {2, 2}});
  ASSERT_TRUE(t.Drag({300, 300}, {455, 512}));
  EXPECT_EQ(t.points->GetPoint(1).x, Round48(3.55L));
  EXPECT_EQ(t.points->GetPoint(1).y, Round48(4.12L));
  EXPECT_EQ(t.g->Cells(0, 2), "3.55");
  EXPECT_EQ(t.g->Cells(1, 2), "4.12");
  EXPECT_EQ(t.editor->Current(), nullptr);
  EXPECT_EQ(t.E()->RowHotSpot, nullptr);
  // With Ctrl on the 5 mm raster.
  ASSERT_TRUE(t.Drag({455, 512}, {430, 580}, true));
  EXPECT_EQ(t.g->Cells(0, 2), "3.50");
  EXPECT_EQ(t.g->Cells(1, 2), "5.00");
  // A store keeps the dragged values exactly.
  t.Select(t.picture->Prostor());
  EXPECT_EQ(t.points->GetPoint(1).x, 3.5);

  // Dropping where it was changes nothing; the hot spot stays but is no
  // longer current, and the point is drawn normal.
  t.Select(t.points);
  ASSERT_TRUE(t.Drag({200, 200}, {200, 200}));
  EXPECT_EQ(t.points->GetPoint(0).x, 1);
  EXPECT_EQ(t.editor->Current(), nullptr);
  EXPECT_NE(t.E()->RowHotSpot, nullptr);
  EXPECT_EQ(t.E()->Highlighted, 0);
}

TEST(PointHotSpots, DeletingTheRowOfTheCurrentPointForgetsItsHotSpot) {
  PointFixture t({{1, 1}, {2, 2}, {3, 3}});
  t.g->MoveTo(0, 3);
  EXPECT_EQ(t.E()->Highlighted, 3);
  PointFixture::Key(Qt::Key_Delete, Qt::ControlModifier);
  EXPECT_EQ(t.Xs(), (std::vector<double>{1, 2}));
  EXPECT_EQ(t.E()->RowHotSpot, nullptr);
  // The grid's cursor went on to the row now under it, which is chosen.
  if (t.editor->Current()) {
    auto* h = dynamic_cast<THSTocka*>(t.editor->Current());
    ASSERT_NE(h, nullptr);
    EXPECT_LT(h->Index, t.points->Count());
  }
}

TEST(PointHotSpots, MovingToAnotherSetTakesTheHighlightOff) {
  PointFixture t({{1, 1}, {2, 2}});
  TTocke* other = TTocke::Create(t.picture.get(), t.ks);
  other->SetPoint(0, {5, 5});
  t.editor->Refresh();
  t.g->MoveTo(0, 2);
  t.view.canvas.Clear();
  EditorFixture::Click(ShownPanel<TTockePanel>()->TockeNaprej);
  ASSERT_EQ(t.picture->Selected(), other);
  // The first set's point is drawn normal again, then the new set's first
  // point highlighted; nothing refers to the first set any more.
  std::vector<std::pair<TPoint, TColor>> drawn;
  for (const auto& s : t.view.canvas.Segments()) drawn.push_back({s.to, s.pen.Color});
  ASSERT_GE(drawn.size(), 4u);
  EXPECT_EQ(drawn[1], (std::pair<TPoint, TColor>{{290, 310}, clBlack}));
  EXPECT_EQ(drawn.back(), (std::pair<TPoint, TColor>{{590, 610}, clRed}));
  EXPECT_EQ(t.E()->Highlighted, 1);
  auto* h = dynamic_cast<THSTocka*>(t.editor->Current());
  ASSERT_NE(h, nullptr);
  EXPECT_EQ(h->Element, other);
}

// The markers a fresh drawing of the set puts on the page, by their centres.
std::vector<TPoint> MarkerCentres(TTocke* points) {
  TRecordingCanvas canvas;
  points->Draw(canvas);
  std::vector<TPoint> centres;
  for (int i = 0; i < points->Count(); ++i) {
    const TPoint c = points->KS()->WorldToPage(points->GetPoint(i));
    for (const auto& s : canvas.Segments())
      if (std::abs((s.from.x + s.to.x) / 2 - c.x) <= 1 && std::abs((s.from.y + s.to.y) / 2 - c.y) <= 1) {
        centres.push_back(c);
        break;
      }
  }
  return centres;
}

TEST(PointPanel, ADeletedRowsPointGoesFromThePicture) {
  struct Way {
    const char* name;
    std::function<void(PointFixture&)> remove;
  } ways[] = {
      {"Ctrl+Delete", [](PointFixture&) { PointFixture::Key(Qt::Key_Delete, Qt::ControlModifier); }},
      {"emptied and left",
       [](PointFixture& t) {
         t.g->SetCells(0, 2, "");
         t.g->SetCells(1, 2, "");
         PointFixture::Key(Qt::Key_Up);
       }},
  };
  for (const Way& w : ways) {
    SCOPED_TRACE(w.name);
    PointFixture u({{1, 1}, {2, 2}, {3, 3}});
    ASSERT_EQ(MarkerCentres(u.points), (std::vector<TPoint>{{200, 200}, {300, 300}, {400, 400}}));
    u.g->MoveTo(0, 2);
    const int before = u.view.invalidations;
    w.remove(u);
    EXPECT_GT(u.view.invalidations, before);  // the view draws the picture again
    EXPECT_EQ(MarkerCentres(u.points), (std::vector<TPoint>{{200, 200}, {400, 400}}));
    EXPECT_TRUE(u.messages.empty());
  }
}

TEST(PointHotSpots, ClosingThePointEditorTakesTheHighlightOff) {
  struct Way {
    const char* name;
    std::function<void(PointFixture&)> close;
  } ways[] = {
      {"the space chosen", [](PointFixture& t) { t.Select(t.picture->Prostor()); }},
      {"an axis chosen", [](PointFixture& t) { t.Select(t.ks->X()); }},
      {"the set deleted",
       [](PointFixture& t) {
         t.editor->Detach();
         delete t.editor;
         t.editor = nullptr;
       }},
  };
  for (const Way& w : ways) {
    SCOPED_TRACE(w.name);
    PointFixture t({{1, 1}, {2, 2}});
    t.g->MoveTo(0, 2);
    ASSERT_EQ(t.E()->Highlighted, 2);
    t.view.canvas.Clear();
    w.close(t);
    // The point is drawn normal again, and nothing highlighted after it.
    const auto drawn = t.view.canvas.Segments();
    ASSERT_FALSE(drawn.empty());
    for (const auto& s : drawn) EXPECT_NE(s.pen.Color, clRed);
    if (t.editor) {
      TRecordingCanvas overlay;
      t.editor->PaintOverlay(overlay);
      EXPECT_TRUE(overlay.Segments().empty());
    }
  }
}

}  // namespace
