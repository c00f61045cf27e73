// The hot spots of a coordinate system and of points: where they lie, how a
// drag is restricted, what a drop changes, the exclusive-or drag images, the
// hit test's tolerance and tie rule, and the lifetime of replaced hot spots.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../model/TestSupport.h"
#include "editing/HotSpotOwner.h"
#include "formula/Utils.h"
#include "editing/NapisHotSpot.h"
#include "model/Elementi.h"
#include "platform/Exceptions.h"

namespace {

// An owner that counts what its hot spots ask of it.
class RecordingOwner : public THotSpotOwner {
 public:
  using THotSpotOwner::THotSpotOwner;
  int refreshes = 0, rebuilds = 0;
  std::vector<std::string> calls;
  void Refresh() override { ++refreshes; }
  void MakeHotSpots() override {
    ++rebuilds;
    SetHotSpots(MakeKSHotSpotList(this, dynamic_cast<TKoordinatniS*>(Element)));
  }
  void MovePoint(int i, TRealPoint p) override {
    calls.push_back("move " + std::to_string(i) + " " + std::to_string(p.x));
    if (moveDestroys) DestroyHotSpot(moveDestroys);
  }
  void HighlightPoint(int i, bool on) override {
    calls.push_back("highlight " + std::to_string(i) + (on ? " on" : " off"));
  }
  THotSpot* moveDestroys = nullptr;
};

// A 1000 × 1000 page (no view: page units are pixels) with a coordinate
// system at (300, 400): X from 50 to 950, Y from 50 to 950.
struct Page {
  TSlika picture{nullptr, nullptr};
  TKoordinatniS* ks = TKoordinatniS::Create(&picture, {300, 400});
  RecordingOwner owner{ks};
  Page() { owner.MakeHotSpots(); }
  THotSpot* At(int i) { return owner.HotSpots()->Items(i); }
};

struct SpotRow {
  const char* hint;
  double x, y;
  TCursor cursor;
};

TEST(KSHotSpots, FiveHandlesInOrderOnBothSidesOfTheOrigin) {
  Page page;
  const SpotRow plain[] = {
      {"Izhodišče koordinatnega sistema", 300, 400, crSize},
      {"Negativni del X osi", 50, 400, crHSplit},
      {"Pozitivni del X osi", 950, 400, crHSplit},
      {"Negativni del Y osi", 300, 50, crVSplit},
      {"Pozitivni del Y osi", 300, 950, crVSplit},
  };
  ASSERT_EQ(page.owner.HotSpots()->Count(), 5);
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(page.At(i)->Hint, plain[i].hint);
    EXPECT_EQ(page.At(i)->Position.x, plain[i].x) << i;
    EXPECT_EQ(page.At(i)->Position.y, plain[i].y) << i;
    EXPECT_EQ(page.At(i)->GetCursor(), plain[i].cursor) << i;
    EXPECT_EQ(page.At(i)->Element, page.ks);
  }

  // Reversing X moves its origin to 700; the minus end lies right of it.
  page.ks->X()->SetObrnjena(true);
  page.owner.MakeHotSpots();
  EXPECT_EQ(page.At(0)->Position.x, 700);
  EXPECT_EQ(page.At(1)->Position.x, 950);  // minus end
  EXPECT_EQ(page.At(2)->Position.x, 50);   // plus end
}

struct ConstrainRow {
  int spot;       // index in the list
  bool reversed;  // of that spot's axis
  double x, y;    // proposed
  double cx, cy;  // constrained
};

TEST(KSHotSpots, ConstrainKeepsEndsOnTheirAxisAndSide) {
  const ConstrainRow rows[] = {
      {0, false, 123, 456, 123, 456},  // the origin moves freely
      {1, false, 100, 999, 100, 400},  // X minus: y kept, left of the origin
      {1, false, 500, 999, 300, 400},  //   past the origin stops at it
      {2, false, 100, 10, 300, 400},   // X plus: right of the origin
      {2, false, 800, 10, 800, 400},
      {3, false, 999, 100, 300, 100},  // Y minus: x kept, below
      {3, false, 999, 600, 300, 400},
      {4, false, 999, 300, 300, 400},  // Y plus: above
      {1, true, 100, 0, 700, 600},     // both reversed (origin 700, 600): X minus right
      {1, true, 900, 0, 900, 600},
      {2, true, 900, 0, 700, 600},     //   X plus left
      {2, true, 100, 0, 100, 600},
      {3, true, 0, 100, 700, 600},     //   Y minus above
      {3, true, 0, 800, 700, 800},
      {4, true, 0, 900, 700, 600},     //   Y plus below
      {4, true, 0, 100, 700, 100},
  };
  for (const auto& r : rows) {
    Page page;
    if (r.reversed) {
      page.ks->X()->SetObrnjena(true);
      page.ks->Y()->SetObrnjena(true);
      page.owner.MakeHotSpots();
    }
    TRealPoint p{r.x, r.y};
    page.At(r.spot)->Constrain(p);
    EXPECT_EQ(p.x, r.cx) << "spot " << r.spot << " reversed " << r.reversed << " x " << r.x;
    EXPECT_EQ(p.y, r.cy) << "spot " << r.spot << " reversed " << r.reversed << " y " << r.y;
  }
}

TEST(KSHotSpots, AxisEndDropsSetLengthsAndRefresh) {
  Page page;
  struct {
    int spot;
    TRealPoint drop;
    double (TKoordinatnaOs::*length)() const;
    bool x;
    double expected;
  } rows[] = {
      {1, {120, 400}, &TKoordinatnaOs::MinusLength, true, 180},
      {2, {700, 400}, &TKoordinatnaOs::PlusLength, true, 400},
      {3, {300, 300}, &TKoordinatnaOs::MinusLength, false, 100},
      {4, {300, 900}, &TKoordinatnaOs::PlusLength, false, 500},
  };
  for (const auto& r : rows) {
    THotSpot* h = page.At(r.spot);
    const int refreshes = page.owner.refreshes;
    h->Drop(r.drop);
    TKoordinatnaOs* axis = r.x ? page.ks->X() : page.ks->Y();
    EXPECT_EQ((axis->*r.length)(), r.expected) << r.spot;
    EXPECT_EQ(h->Position.x, r.drop.x);
    EXPECT_EQ(page.owner.refreshes, refreshes + 1);
  }
  // Ends are not rebuilt; the handles stay where they were.
  EXPECT_EQ(page.owner.rebuilds, 1);

  // An end dragged past the origin stops there: length 0.
  TRealPoint past{600, 400};
  page.At(1)->Constrain(past);
  page.At(1)->Drop(past);
  EXPECT_EQ(page.ks->X()->MinusLength(), 0);
}

TEST(KSHotSpots, OriginDropMovesTheSystemAndReplacesTheListItBelongsTo) {
  Page page;
  THotSpot* origin = page.At(0);
  page.owner.SetCurrent(origin);
  origin->Drop({400, 500});
  EXPECT_EQ(page.ks->GetOrigin().x, 400);
  EXPECT_EQ(page.ks->GetOrigin().y, 500);
  EXPECT_EQ(page.owner.rebuilds, 2);
  EXPECT_EQ(page.owner.refreshes, 1);
  // The dropped hot spot is no longer in the list but, being current, is
  // still whole.
  EXPECT_NE(page.At(0), origin);
  EXPECT_EQ(page.owner.Current(), origin);
  EXPECT_EQ(origin->Position.x, 400);
  EXPECT_EQ(page.At(0)->Position.x, 400);
  page.owner.SetCurrent(nullptr);

  // Beyond the page the system clamps it.
  page.At(0)->Drop({1200, 500});
  EXPECT_EQ(page.ks->GetOrigin().x, 1000);
}

TEST(HitTest, NearestWithinToleranceEarlierOnATie) {
  struct Row {
    const char* what;
    std::vector<TRealPoint> spots;
    TRealPoint mouse;
    int found;
  } rows[] = {
      {"none", {}, {0, 0}, -1},
      {"exactly 10 away is not found", {{110, 100}}, {100, 100}, -1},
      {"9 away is found", {{109, 100}}, {100, 100}, 0},
      {"the nearer one", {{108, 100}, {103, 100}}, {100, 100}, 1},
      {"a tie: the earlier one", {{106, 100}, {100, 106}, {94, 100}}, {100, 100}, 0},
      {"diagonal 6-8-10 is out", {{106, 108}}, {100, 100}, -1},
  };
  for (const auto& r : rows)
    EXPECT_EQ(NearestHotSpot(nullptr, r.mouse, r.spots, 10.0), r.found) << r.what;

  // Through a device: the distance is in device pixels, not page units.
  struct : IHotSpotDevice {
    FakeMapping mapping;  // 96/254 pixels per page unit
    TPoint PageToDevice(TRealPoint page) const override { return mapping.ToDevice(RealPointToPoint(page)); }
  } device;
  EXPECT_EQ(NearestHotSpot(&device, {100, 100}, {{120, 100}}, 10.0), 0);
  EXPECT_EQ(NearestHotSpot(&device, {100, 100}, {{130, 100}}, 10.0), -1);
}

TEST(HitTest, OriginWinsOverAnEndAtTheSameDistance) {
  Page page;
  // Squeeze the X minus end onto the origin.
  page.ks->X()->SetMinusLength(0);
  page.owner.MakeHotSpots();
  EXPECT_EQ(page.owner.HotSpotAt({303, 400}, 10.0), page.At(0));
  EXPECT_EQ(page.owner.HotSpotAt({55, 403}, 10.0), nullptr);
  EXPECT_EQ(page.owner.HotSpotAt({955, 403}, 10.0), page.At(2));
}

TEST(DragImages, XorLinesWithThePenRestored) {
  Page page;
  TRecordingCanvas canvas;
  canvas.Pen = TPen{0x123456, 7, TPenStyle::Solid, TPenMode::Copy};
  THotSpot* origin = page.At(0);
  THotSpot* xEnd = page.At(1);
  THotSpot* yEnd = page.At(3);

  xEnd->HideDragImage(canvas);  // never drawn: nothing
  EXPECT_TRUE(canvas.Calls().empty());

  xEnd->ShowDragImage(canvas, {120.7, 400});
  xEnd->ShowDragImage(canvas, {130, 400});
  xEnd->ShowDragImage(canvas, {130.4, 400});  // the same page unit: nothing more
  xEnd->HideDragImage(canvas);
  std::vector<int> xs;
  for (const auto& s : canvas.Segments()) {
    EXPECT_EQ(s.pen.Mode, TPenMode::Xor);
    EXPECT_EQ(s.pen.Color, clWhite);
    EXPECT_EQ(s.pen.Width, 0);
    EXPECT_EQ(s.from.y, 0);
    EXPECT_EQ(s.to.y, 32767);
    xs.push_back(s.from.x);
  }
  // Draw at 120; draw at 130 and erase 120; erase 130 (where it last was).
  EXPECT_EQ(xs, (std::vector<int>{120, 130, 120, 130}));
  EXPECT_EQ(canvas.Pen, (TPen{0x123456, 7, TPenStyle::Solid, TPenMode::Copy}));
  EXPECT_FALSE(xEnd->Drawn);

  canvas.Clear();
  yEnd->ShowDragImage(canvas, {300, 77});
  ASSERT_EQ(canvas.Segments().size(), 1u);
  EXPECT_EQ(canvas.Segments()[0].from, (TPoint{0, 77}));
  EXPECT_EQ(canvas.Segments()[0].to, (TPoint{32767, 77}));

  canvas.Clear();
  origin->ShowDragImage(canvas, {10, 20});
  ASSERT_EQ(canvas.Segments().size(), 2u);  // horizontal line, then vertical
  EXPECT_EQ(canvas.Segments()[0].from, (TPoint{0, 20}));
  EXPECT_EQ(canvas.Segments()[1].from, (TPoint{10, 0}));
}

// A hot spot whose image cannot be drawn.
class FailingImage : public THotSpot {
 public:
  using THotSpot::THotSpot;
  void DrawDragImage(TCanvas&, TRealPoint) override { throw Exception("boom"); }
};

TEST(DragImages, AFailingImageRestoresThePenAndKeepsTheOldState) {
  Page page;
  TRecordingCanvas canvas;
  canvas.Pen.Color = clRed;
  FailingImage h(&page.owner, page.ks, {0, 0}, "");
  EXPECT_THROW(h.ShowDragImage(canvas, {5, 5}), Exception);
  EXPECT_EQ(canvas.Pen.Color, clRed);
  EXPECT_EQ(canvas.Pen.Mode, TPenMode::Copy);
  EXPECT_FALSE(h.Drawn);
}

TEST(PointHotSpot, SelectHighlightsAndDropLeavesNoCurrent) {
  Page page;
  auto* spot = static_cast<THSTocka*>(
      page.owner.Adopt(std::make_unique<THSTocka>(&page.owner, page.ks, TRealPoint{1, 2}, "p", 3)));
  page.owner.SetCurrent(spot);
  // The drop's MovePoint destroys the very hot spot; it is freed only after
  // the drop has ended, and afterwards nothing is current.
  page.owner.moveDestroys = spot;
  spot->Drop({500, 600});
  EXPECT_EQ(page.owner.Current(), nullptr);
  EXPECT_EQ(page.owner.calls, (std::vector<std::string>{"highlight 3 on", "move 3 500.000000",
                                                        "highlight 3 off", "highlight 3 off"}));
}

TEST(PointHotSpot, DestroyingTheCurrentOneUnhighlightsIt) {
  Page page;
  auto* spot = page.owner.Adopt(
      std::make_unique<THSTocka>(&page.owner, page.ks, TRealPoint{1, 2}, "p", 0));
  page.owner.SetCurrent(spot);
  page.owner.DestroyHotSpot(spot);
  EXPECT_EQ(page.owner.Current(), nullptr);
  EXPECT_EQ(page.owner.calls,
            (std::vector<std::string>{"highlight 0 on", "highlight 0 off", "highlight 0 off"}));
}

}  // namespace

// A label's one handle lies on its point; a drop places the label there, in
// its system's values when it is tied to one, and shows them in the panel.
TEST(LabelHotSpot, LiesOnTheLabelAndADropMovesIt) {
  Page page;
  auto* onPage = TNapis::Create(&page.picture, {120, 80});
  auto* inSystem = TNapis::Create(&page.picture, {2, 1}, page.ks);  // page (500, 500)
  const struct {
    TNapis* label;
    TRealPoint at, dropped, stored;
  } rows[] = {
      {onPage, {120, 80}, {650, 700}, {650, 700}},
      {inSystem, {500, 500}, {350, 300}, {0.5, -1}},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.label->Name());
    RecordingOwner owner{r.label};
    owner.SetHotSpots(MakeNapisHotSpotList(&owner, r.label));
    ASSERT_EQ(owner.HotSpots()->Count(), 1);
    THotSpot* h = owner.HotSpots()->Items(0);
    EXPECT_EQ(h->Hint, "Premik napisa");
    EXPECT_EQ(h->GetCursor(), crSize);
    EXPECT_EQ(h->Position.x, r.at.x);
    EXPECT_EQ(h->Position.y, r.at.y);
    TRealPoint free = r.dropped;
    h->Constrain(free);  // moves freely
    EXPECT_EQ(free.x, r.dropped.x);
    EXPECT_EQ(free.y, r.dropped.y);
    EXPECT_EQ(owner.HotSpotAt(r.at, 10), h);
    h->Drop(r.dropped);
    EXPECT_EQ(r.label->x(), r.stored.x);
    EXPECT_EQ(r.label->y(), r.stored.y);
    EXPECT_EQ(r.label->PagePoint().x, r.dropped.x);
    EXPECT_EQ(r.label->PagePoint().y, r.dropped.y);
    EXPECT_EQ(h->Position.x, r.dropped.x);
    EXPECT_EQ(owner.refreshes, 1);
  }
}
