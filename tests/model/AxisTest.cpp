// Coordinate systems and their axes: placement, mapping, reversal, lengths,
// the drawing of lines, ticks, numbers and arrows, and damaged scales.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "TestSupport.h"
#include "formula/Real48.h"
#include "model/Elementi.h"
#include "platform/Exceptions.h"

namespace {

using Op = TRecordingCanvas::Op;
using Strings = std::vector<std::string>;
using Points = std::vector<TPoint>;

// A 1000 × 1000 page with a coordinate system at (300, 400).
class AxisPicture : public ::testing::Test {
 protected:
  // Members are initialised in the order they are declared, and each needs the one before: the
  // picture takes the view's address, the system takes the picture, and the axis pointers come
  // from the system.
  FakeView view;
  TSlika picture{&view, nullptr};
  TKoordinatniS* ks = TKoordinatniS::Create(&picture, {300, 400});
  TKoordinatnaOs* x = ks->X();
  TKoordinatnaOs* y = ks->Y();
};

// Texts are kept in the order they were drawn, so a comparison with an expected list also checks
// the drawing order.
Strings TextsOf(const TRecordingCanvas& canvas) {
  Strings out;
  for (const auto* c : canvas.Texts()) out.push_back(c->text);
  return out;
}

// The result points at the canvas's own records, so the canvas must outlive it and should record
// nothing more while the pointers are in use.
std::vector<const TRecordingCanvas::Call*> Polylines(const TRecordingCanvas& canvas) {
  std::vector<const TRecordingCanvas::Call*> out;
  for (const auto& c : canvas.Calls())
    if (c.op == Op::Polyline) out.push_back(&c);
  return out;
}

}  // namespace

// By default an axis leaves 50 units free at both page edges: X runs from 50 to 950, which is 250
// before the origin at 300 and 650 after it. The world limits are those lengths times the scale,
// for example -250 × 0.01 = -2.5.
TEST_F(AxisPicture, NewSystemPlacesBothAxes) {
  EXPECT_EQ(picture.Element(2), x);
  EXPECT_EQ(picture.Element(3), y);
  EXPECT_TRUE(x->abcisa());
  EXPECT_FALSE(y->abcisa());
  EXPECT_EQ(x->KS(), ks);
  EXPECT_EQ(y->KS(), ks);
  EXPECT_FALSE(x->IsListed());
  struct Row {
    const char* name;
    double actual, expected;
  } rows[] = {
      {"X Odmik", x->Odmik(), 300},       {"X MinusLength", x->MinusLength(), 250},
      {"X PlusLength", x->PlusLength(), 650}, {"Y Odmik", y->Odmik(), 400},
      {"Y MinusLength", y->MinusLength(), 350}, {"Y PlusLength", y->PlusLength(), 550},
      {"XMin", ks->XMin(), -2.5},         {"XMax", ks->XMax(), 6.5},
      {"YMin", ks->YMin(), -3.5},         {"YMax", ks->YMax(), 5.5},
      {"Merilo", x->Merilo(), 0.01},      {"velikost", x->velikost(), 1000},
  };
  for (const Row& r : rows) EXPECT_EQ(r.actual, r.expected) << r.name;
  // This is where each axis ends: 300 + 650 and 400 + 550.
  EXPECT_EQ(ks->GetMinSize(), (TPoint{950, 950}));
  EXPECT_EQ(ks->debelina(), 4);
  EXPECT_EQ(ks->barva(), clBlack);
  EXPECT_TRUE(ks->prozorne());
  EXPECT_EQ(ks->FontSize(), 20);
  EXPECT_EQ(ks->FontName(), "Times New Roman CE");
  EXPECT_EQ(ks->FontStyle(), 0);
  EXPECT_TRUE(x->visible());
  EXPECT_TRUE(x->oznake());
  EXPECT_FALSE(x->obrnjena());
  EXPECT_EQ(x->Debelina(), 4);
}

// The origin is limited first and the lengths follow from it: 1500 becomes 1000, which leaves 1000
// - 50 = 950 on the minus side. The plus side would come to 950 - 1000 = -50 and is held at 0.
TEST(CoordinateSystem, OriginOutsideThePageIsLimited) {
  TSlika picture(nullptr, nullptr);
  auto* ks = TKoordinatniS::Create(&picture, {1500, -20});
  EXPECT_EQ(ks->X()->Odmik(), 1000);
  EXPECT_EQ(ks->X()->PlusLength(), 0);
  EXPECT_EQ(ks->X()->MinusLength(), 950);
  EXPECT_EQ(ks->Y()->Odmik(), 0);
  EXPECT_EQ(ks->Y()->MinusLength(), 0);
  EXPECT_EQ(ks->Y()->PlusLength(), 950);
}

TEST_F(AxisPicture, MappingBothWaysAndUnderReversal) {
  struct Row {
    const char* name;
    bool reverseX, reverseY;
    TRealPoint page, world;
  } rows[] = {
      {"plain", false, false, {500, 600}, {2, 2}},
      {"origin", false, false, {300, 400}, {0, 0}},
      {"negative quadrant", false, false, {100, 150}, {-2, -2.5}},
      // Reversing X moves its origin to 700: page 500 lies 2 units on the
      // positive side, to the left.
      {"X reversed", true, false, {500, 600}, {2, 2}},
      {"X reversed, right of the origin", true, false, {900, 600}, {-2, 2}},
      // Reversing Y moves its origin to 400 + 550 - 350 = 600.
      {"Y reversed", false, true, {500, 400}, {2, 2}},
  };
  // The rows share the fixture's axes, so each row sets both reversals, also to false, and thereby
  // undoes the row before. In the plain row page 500 gives (500 - 300) × 0.01 = 2; with X reversed
  // the sign turns and the origin is 700, so (700 - 500) × 0.01 is 2 again.
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    x->SetObrnjena(r.reverseX);
    y->SetObrnjena(r.reverseY);
    // PageToWorld writes its result over its argument, so it gets a copy and the row keeps the
    // page point for the way back.
    TRealPoint p = r.page;
    EXPECT_TRUE(ks->PageToWorld(p));
    EXPECT_EQ(p.x, r.world.x);
    EXPECT_EQ(p.y, r.world.y);
    const TPoint back = ks->WorldToPage(r.world);
    EXPECT_EQ(back.x, r.page.x);
    EXPECT_EQ(back.y, r.page.y);
    // The axes hand their mapping to their system.
    EXPECT_EQ(x->WorldToPage(r.world), back);
  }
}

// At this scale world 0.25 lies at 300.5 and goes to 300, while 0.75 lies at 401.5 and goes to
// 402. The edge row lands exactly on the limits: 300 + 2 × 16233.5 = 32767 and 400 - 2 × 16584 =
// -32768.
TEST_F(AxisPicture, WorldToPageRoundsTiesToEvenAndClampsTo16Bits) {
  // Two page units per world unit, so that halves are exact.
  x->SetMerilo(0.5);
  y->SetMerilo(0.5);
  struct Row {
    const char* name;
    TRealPoint world;
    TPoint page;
  } rows[] = {
      {"ties to even", {0.25, 0.75}, {300, 402}},
      {"ties to even, negative", {-0.25, -0.75}, {300, 398}},
      {"at the edge of the range", {16233.5, -16584}, {32767, -32768}},
      {"just beyond the range", {16234, -16585}, {32767, -32768}},
      {"far beyond", {1e30, -1e30}, {32767, -32768}},
      {"far beyond, other side", {-1e30, 1e30}, {-32768, 32767}},
      {"not a number", {std::numeric_limits<double>::quiet_NaN(), 0}, {0, 400}},
  };
  // A NaN coordinate becomes 0, not the origin, and leaves the other coordinate alone.
  for (const Row& r : rows) EXPECT_EQ(ks->WorldToPage(r.world), r.page) << r.name;
}

// Moving the origin cuts a length at the page edge itself, not at the 50 unit margin, and does not
// lengthen the other side. With Y at 500 the plus side shrinks from 550 to 1000 - 500 = 500, while
// the minus side stays 350.
TEST_F(AxisPicture, SetOriginKeepsTheAxesOnThePage) {
  ks->SetOrigin({1200, 500});
  EXPECT_EQ(ks->GetOrigin().x, 1000);
  EXPECT_EQ(ks->GetOrigin().y, 500);
  EXPECT_EQ(x->MinusLength(), 250);
  EXPECT_EQ(x->PlusLength(), 0);
  EXPECT_EQ(y->MinusLength(), 350);
  EXPECT_EQ(y->PlusLength(), 500);

  // An origin that ends up where it was must not repaint. 3000 counts as such, because it too is
  // limited to 1000.
  const int before = view.invalidations;
  ks->SetOrigin({1000, 500});
  ks->SetOrigin({3000, 500});  // limited to the same origin
  EXPECT_EQ(view.invalidations, before);

  // No lower limit on the origin. The minus length is limited to the
  // origin's distance from the page edge, so left of the page it turns
  // negative and the axis still begins at the edge.
  ks->SetOrigin({-100, 200});
  EXPECT_EQ(x->Odmik(), -100);
  EXPECT_EQ(x->MinusLength(), -100);
  EXPECT_EQ(x->Odmik() - x->MinusLength(), 0);
  // The distance to the lower page edge is now 200, which cuts the former 350.
  EXPECT_EQ(y->MinusLength(), 200);
}

TEST_F(AxisPicture, SettersNotifyOnlyOnAChange) {
  struct Row {
    const char* name;
    void (*change)(TKoordinatniS*);
    bool repaints;
  } rows[] = {
      {"same font name", [](TKoordinatniS* k) { k->SetFontName("Times New Roman CE"); }, false},
      {"font name in other case", [](TKoordinatniS* k) { k->SetFontName("TIMES NEW ROMAN CE"); }, true},
      {"same size", [](TKoordinatniS* k) { k->SetFontSize(20); }, false},
      {"new size", [](TKoordinatniS* k) { k->SetFontSize(24); }, true},
      {"style", [](TKoordinatniS* k) { k->SetFontStyle(fsBold | fsItalic); }, true},
      {"same transparency", [](TKoordinatniS* k) { k->SetProzorne(true); }, false},
      {"colour", [](TKoordinatniS* k) { k->SetBarva(clNavy); }, true},
      {"width", [](TKoordinatniS* k) { k->SetDebelina(7); }, true},
      {"same width", [](TKoordinatniS* k) { k->SetDebelina(7); }, false},
  };
  // The rows run in order on one system and build on each other: "same width" expects no repaint
  // only because the row before it has set 7.
  for (const Row& r : rows) {
    const int before = view.invalidations;
    r.change(ks);
    // Only whether a repaint was asked for matters here, not how many times.
    EXPECT_EQ(view.invalidations > before, r.repaints) << r.name;
  }
  // The name is compared with regard to case and stored as given. The axes report the width and
  // colour that were set on their system.
  EXPECT_EQ(ks->FontName(), "TIMES NEW ROMAN CE");
  EXPECT_EQ(x->Debelina(), 7);
  EXPECT_EQ(y->barva(), clNavy);
}

// Reversal mirrors the origin within the stretch the axis covers: 50 + 950 - 300 = 700. The
// lengths keep their values but change direction, so the minus side now ends at 700 + 250 = 950.
// Mirroring a second time gives 300 back.
TEST_F(AxisPicture, ReversalKeepsTheAxisInPlace) {
  x->SetObrnjena(true);
  EXPECT_EQ(x->Odmik(), 700);
  EXPECT_EQ(x->MinusLength(), 250);
  EXPECT_EQ(x->PlusLength(), 650);
  EXPECT_EQ(x->GetMinSize(), 950);
  // The axis still covers 50 … 950, now with its positive end at 50.
  EXPECT_EQ(ks->WorldToPage({ks->XMax(), 0}).x, 50);
  EXPECT_EQ(ks->WorldToPage({ks->XMin(), 0}).x, 950);
  x->SetObrnjena(false);
  EXPECT_EQ(x->Odmik(), 300);
  EXPECT_EQ(x->GetMinSize(), 950);
}

// The room for each side depends on the direction. Normally the minus side can be as long as the
// origin's offset (300) and the plus side as long as the rest (700). Reversed, with the origin at
// 700, the plus side gets up to 700 and the minus side up to 300.
TEST_F(AxisPicture, LengthsAreLimitedToThePage) {
  struct Row {
    const char* name;
    bool reversed;
    void (*change)(TKoordinatnaOs*);
    double odmik, minus, plus;
  } rows[] = {
      {"origin moved left cuts the minus side", false,
       [](TKoordinatnaOs* a) { a->SetOdmik(100); }, 100, 100, 650},
      {"minus side longer than the page", false,
       [](TKoordinatnaOs* a) { a->SetMinusLength(5000); }, 300, 300, 650},
      {"negative length", false, [](TKoordinatnaOs* a) { a->SetPlusLength(-40); }, 300, 250, 0},
      {"reversed: plus side limited by the origin", true,
       [](TKoordinatnaOs* a) { a->SetPlusLength(5000); }, 700, 250, 700},
      {"reversed: minus side limited by the rest", true,
       [](TKoordinatnaOs* a) { a->SetMinusLength(5000); }, 700, 300, 650},
      {"reset lengths", false,
       [](TKoordinatnaOs* a) {
         // Both lengths are shortened first, so that the reset has something to restore.
         a->SetMinusLength(10);
         a->SetPlusLength(10);
         a->ResetLengths();
       },
       300, 250, 650},
      {"reset lengths when reversed", true,
       [](TKoordinatnaOs* a) {
         a->SetMinusLength(10);
         a->ResetLengths();
       },
       700, 250, 650},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    // Each row gets a picture of its own, since a changed length or origin would carry over into
    // the next row.
    TSlika pic(nullptr, nullptr);
    TKoordinatnaOs* a = TKoordinatniS::Create(&pic, {300, 400})->X();
    // The reversal must come before the change, because it decides which limit applies to which
    // side.
    a->SetObrnjena(r.reversed);
    r.change(a);
    EXPECT_EQ(a->Odmik(), r.odmik);
    EXPECT_EQ(a->MinusLength(), r.minus);
    EXPECT_EQ(a->PlusLength(), r.plus);
  }
}

// The lengths already have their default values here, so this repaint comes without any change,
// unlike those of the setters above.
TEST_F(AxisPicture, ResetLengthsAlwaysRepaints) {
  const int before = view.invalidations;
  x->ResetLengths();
  EXPECT_EQ(view.invalidations, before + 1);
}

TEST_F(AxisPicture, XAxisTicksAndNumbersAtTheDefaultScale) {
  TRecordingCanvas canvas;
  x->Draw(canvas);
  // Ticks at 1 … 6 (6 < 6.2) and at -1, -2 (-2 > -2.5), 3.6 mm long.
  std::vector<int> ticks;
  // The ticks are the recorded segments; the axis line and the arrow are polylines and do not
  // appear here. A tick reaches 18 units to either side of the axis.
  for (const auto& s : canvas.Segments()) {
    EXPECT_EQ(s.from.x, s.to.x);
    EXPECT_EQ(s.from.y, 382);
    EXPECT_EQ(s.to.y, 418);
    EXPECT_EQ(s.pen.Width, 4);
    ticks.push_back(s.from.x);
  }
  // The plus side is drawn first, from the origin outwards, then the minus side. The plus bound
  // leaves 30 units for the arrow: (650 - 30) × 0.01 = 6.2.
  EXPECT_EQ(ticks, (std::vector<int>{400, 500, 600, 700, 800, 900, 200, 100}));
  // Every second tick bears a number, and the origin has none. The numbers hang 40 units below the
  // axis, at 400 - 40 = 360.
  EXPECT_EQ(TextsOf(canvas), (Strings{"2", "4", "6", "-2"}));
  const Points at{{500, 360}, {700, 360}, {900, 360}, {100, 360}};
  const auto texts = canvas.Texts();
  for (std::size_t i = 0; i < texts.size(); ++i) {
    EXPECT_EQ(texts[i]->points[0], at[i]);
    EXPECT_EQ(texts[i]->align, TA_CENTER | TA_TOP);
    EXPECT_EQ(texts[i]->font.Name, "Times New Roman CE");
    EXPECT_EQ(texts[i]->font.Size, 20);
    EXPECT_EQ(texts[i]->font.Pitch, TFontPitch::Variable);
    // The clear brush follows from the system's default transparency; the Y axis test below
    // switches it off and expects a solid one.
    EXPECT_EQ(texts[i]->brush.Style, TBrushStyle::Clear);
  }
}

TEST_F(AxisPicture, YAxisTicksAndNumbersAreRightAlignedOnTheBaseline) {
  ks->SetFontSize(21);  // half of it, 10, drops the baseline below the tick
  ks->SetProzorne(false);
  TRecordingCanvas canvas;
  y->Draw(canvas);
  std::vector<int> ticks;
  for (const auto& s : canvas.Segments()) {
    EXPECT_EQ(s.from.y, s.to.y);
    EXPECT_EQ(s.from.x, 282);
    EXPECT_EQ(s.to.x, 318);
    ticks.push_back(s.from.y);
  }
  // Plus side up to (550 - 30) × 0.01 = 5.2, minus side down to -3.5.
  EXPECT_EQ(ticks, (std::vector<int>{500, 600, 700, 800, 900, 300, 200, 100}));
  // There is no 6, since the plus side ends at 5.2. The anchor of "2" is 40 units left of the axis
  // and 10 below its tick: 300 - 40 = 260 and 600 - 10 = 590.
  EXPECT_EQ(TextsOf(canvas), (Strings{"2", "4", "-2"}));
  const Points at{{260, 590}, {260, 790}, {260, 190}};
  const auto texts = canvas.Texts();
  for (std::size_t i = 0; i < texts.size(); ++i) {
    EXPECT_EQ(texts[i]->points[0], at[i]);
    EXPECT_EQ(texts[i]->align, TA_RIGHT | TA_BASELINE);
    EXPECT_EQ(texts[i]->brush.Style, TBrushStyle::Solid);
  }
}

TEST_F(AxisPicture, NumberTextsFollowTheScale) {
  struct Row {
    const char* name;
    double merilo;
    char separator;
    Strings texts;
  } rows[] = {
      {"0.05 per cm: one decimal", 0.0005, '.', {"0.1", "0.2", "0.3", "-0.1"}},
      {"comma separator keeps the decimals", 0.0005, ',', {"0,1", "0,2", "0,3", "-0,1"}},
      {"0.25 per cm", 0.0025, '.', {"0.5", "1.0", "1.5", "-0.5"}},
      {"5 per cm", 0.05, '.', {"10", "20", "30", "-10"}},
      {"negative scale is taken as positive", -0.05, '.', {"10", "20", "30", "-10"}},
  };
  // Ticks stay 100 units apart whatever the scale, and the numbers stand at every second one:
  // 0.0025 gives 0.25 a tick, so 0.5 is the first text. The numbers of one axis share their count
  // of decimals, hence "1.0" and not "1".
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    SettingsGuard settings;
    RunSettings().DecimalSeparator = r.separator;
    x->SetMerilo(r.merilo);
    TRecordingCanvas canvas;
    x->Draw(canvas);
    EXPECT_EQ(TextsOf(canvas), r.texts);
  }
}

TEST(AxisLabels, DecimalsOf) {
  struct Row {
    double x;
    int decimals;
  } rows[] = {{2, 0}, {0.2, 1}, {0.05, 2}, {0.125, 3}, {0.000002, 0}, {0.00001, 5}, {1234.5, 1}};
  // Decimals are found up to the fifth place: 0.00001 gives 5, but 0.000002 has its first digit in
  // the sixth and gives 0, as a whole number does.
  for (const Row& r : rows) EXPECT_EQ(DecimalsOf(r.x), r.decimals) << r.x;
}

TEST_F(AxisPicture, AxisLineAndArrowForNormalAndReversedAxes) {
  struct Row {
    const char* name;
    bool yAxis, reversed;
    Points line, arrow;
  } rows[] = {
      // Tip half a line width (2) beyond the end of the axis.
      {"X", false, false, {{50, 400}, {950, 400}}, {{922, 385}, {952, 400}, {922, 415}}},
      {"X reversed points left", false, true, {{950, 400}, {50, 400}},
       {{78, 385}, {48, 400}, {78, 415}}},
      {"Y", true, false, {{300, 50}, {300, 950}}, {{285, 922}, {300, 952}, {315, 922}}},
      {"Y reversed points down", true, true, {{300, 950}, {300, 50}},
       {{285, 78}, {300, 48}, {315, 78}}},
  };
  // The line is recorded from the minus end to the plus end, so its points swap under reversal.
  // The arrow's wings start 30 units behind the tip and 15 to each side: 952 - 30 = 922 and 400 ±
  // 15.
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    TKoordinatnaOs* axis = r.yAxis ? y : x;
    axis->SetObrnjena(r.reversed);
    TRecordingCanvas canvas;
  axis->Draw(canvas);
    const auto lines = Polylines(canvas);
    // This must be fatal, because the next lines index both polylines.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]->points, r.line);
    EXPECT_EQ(lines[1]->points, r.arrow);
    EXPECT_EQ(lines[1]->pen.Width, 4);
    axis->SetObrnjena(false);
  }
}

// Only the positions along the axis are mirrored about the origin at 700: "2" stands at 700 - 200
// = 500 and "-2" at 700 + 200 = 900. The height stays 360, as without reversal.
TEST_F(AxisPicture, ReversedXAxisStillHangsItsNumbersBelow) {
  x->SetObrnjena(true);
  TRecordingCanvas canvas;
  x->Draw(canvas);
  const auto texts = canvas.Texts();
  ASSERT_EQ(TextsOf(canvas), (Strings{"2", "4", "6", "-2"}));
  EXPECT_EQ(texts[0]->points[0], (TPoint{500, 360}));
  EXPECT_EQ(texts[3]->points[0], (TPoint{900, 360}));
}

TEST_F(AxisPicture, WithoutMarksOnlyTheLineAndTheArrow) {
  x->SetOznake(false);
  TRecordingCanvas canvas;
  x->Draw(canvas);
  ASSERT_EQ(canvas.Calls().size(), 2u);
  EXPECT_EQ(canvas.Calls()[0].op, Op::Polyline);
  EXPECT_EQ(canvas.Calls()[1].op, Op::Polyline);
}

TEST_F(AxisPicture, DrawingRestoresTheTextAlignmentAndIgnoresVisible) {
  TRecordingCanvas canvas;
  // The alignment set here differs from the right and baseline one that the Y axis uses for its
  // numbers, so a missing restore would show.
  canvas.SetTextAlign(TA_LEFT | TA_BOTTOM);
  y->Draw(canvas);
  EXPECT_EQ(canvas.TextAlign(), TA_LEFT | TA_BOTTOM);
  const std::size_t calls = canvas.Calls().size();
  y->SetVisible(false);
  TRecordingCanvas hidden;
  y->Draw(hidden);
  // Draw itself does not look at the visible flag; the hidden axis records as many calls as the
  // shown one.
  EXPECT_EQ(hidden.Calls().size(), calls);
}

TEST_F(AxisPicture, ZeroAndBrokenScalesAreRefused) {
  struct Row {
    const char* name;
    double value;
  } rows[] = {
      {"zero", 0},
      {"negative zero", -0.0},
      {"not a number", std::numeric_limits<double>::quiet_NaN()},
      {"infinite", std::numeric_limits<double>::infinity()},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    try {
      x->SetMerilo(r.value);
      ADD_FAILURE() << "accepted";
    } catch (const Exception& e) {
      EXPECT_EQ(e.Message(), "Nepravilna vrednost!");
    }
    // A refused value must leave the old scale in place, so the check has to come before anything
    // is stored.
    EXPECT_EQ(x->Merilo(), 0.01);
  }
  // A negative scale is no error: the sign is dropped.
  x->SetMerilo(-0.02);
  EXPECT_EQ(x->Merilo(), 0.02);
}

TEST(AxisScale, DrawableScalesKeepEveryAxisValueASixByteReal) {
  // Just inside and just outside: the longest page is 32767 page units.
  const double inside = kReal48Max / 32768, outside = kReal48Max / 32766;
  struct Row {
    double merilo;
    bool drawable;
  } rows[] = {
      {0.01, true},           {-0.01, true},
      {inside, true},         {outside, false},
      {kReal48Min, true},     {kReal48Min / 2, false},
      {1e300, false},         {1e-300, false},
      {0, false},             {std::numeric_limits<double>::infinity(), false},
      {std::numeric_limits<double>::quiet_NaN(), false},
  };
  for (const Row& r : rows) EXPECT_EQ(TKoordinatnaOs::DrawableScale(r.merilo), r.drawable) << r.merilo;
}

TEST(AxisLoaded, ReadScalesAreRepaired) {
  struct Row {
    const char* name;
    double read, repaired;
  } rows[] = {
      {"zero", 0, 0.01},
      {"negative", -0.05, 0.05},
      {"not a number", std::numeric_limits<double>::quiet_NaN(), 0.01},
      {"infinite", -std::numeric_limits<double>::infinity(), 0.01},
      {"sound", 0.2, 0.2},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    TSlika picture(nullptr, nullptr);
    auto* axis = new TKoordinatnaOs(&picture);
    // While the reading state is set, SetMerilo stores even values it would otherwise refuse with
    // an exception. Loaded then repairs them: a negative scale loses its sign, and zero, NaN or
    // infinity becomes 0.01.
    axis->SetState(csReading);
    axis->SetMerilo(r.read);
    axis->ClearState(csReading);
    axis->Loaded();
    EXPECT_EQ(axis->Merilo(), r.repaired);
  }
}

// An axis pair as a damaged document leaves it: plain construction, values
// stored as read, no repair by Loaded.
TEST(AxisDamaged, ZeroScaleDrawsNothingAndMapsToTheOrigin) {
  TSlika picture(nullptr, nullptr);
  auto* ks = new TKoordinatniS(&picture);
  auto* ax = new TKoordinatnaOs(&picture);
  auto* ay = new TKoordinatnaOs(&picture);
  // The reading state lets the values in as a document would give them. No scale is set in this
  // loop: ax keeps zero to the end, and ay gets its own further down.
  for (TKoordinatnaOs* a : {ax, ay}) {
    a->SetState(csReading);
    a->SetStreamKS(ks);
    a->SetOdmik(500);
    a->SetPlusLength(400);
    a->SetMinusLength(400);
    a->SetOznake(true);
    a->ClearState(csReading);
  }
  ax->SetAbcisa(true);
  ks->SetX(ax);
  ks->SetY(ay);
  ay->SetState(csReading);
  ay->SetMerilo(0.01);
  ay->ClearState(csReading);

  TRecordingCanvas canvas;
  ax->Draw(canvas);
  // Not even the line or the arrow is drawn, although the lengths are sound.
  EXPECT_TRUE(canvas.Calls().empty());
  ay->Draw(canvas);
  EXPECT_FALSE(canvas.Calls().empty());
  // Without a scale any x falls on the axis origin, 500, instead of dividing by zero. The sound Y
  // axis still maps: 500 + 1 / 0.01 = 600.
  EXPECT_EQ(ks->WorldToPage({5, 1}), (TPoint{500, 600}));

  // A function over the axis without a scale has no samples.
  auto* f = TFunkcija::Create(&picture, ks);
  f->SetFunkcija("x");
  EXPECT_EQ(f->SampleCount(), 0);
  TRecordingCanvas graph;
  f->Draw(graph);
  EXPECT_TRUE(graph.Calls().empty());
}

TEST(AxisDamaged, HugeScaleEndsItsTickLoops) {
  // The tick step saturates at the largest 6-byte value while the bound lies
  // far beyond it: the value stops growing, and only the cap ends the loop.
  TSlika picture(nullptr, nullptr);
  auto* ks = TKoordinatniS::Create(&picture, {300, 400});
  // The setter accepts this value, as it refuses only zero, NaN and infinity, although
  // DrawableScale rejects it. Drawing must therefore cope with such a scale by itself.
  ks->X()->SetMerilo(1e300);
  TRecordingCanvas canvas;
  ks->X()->Draw(canvas);
  EXPECT_FALSE(canvas.Segments().empty());
  EXPECT_LE(canvas.Segments().size(), 8000u);
}

TEST(AxisDamaged, AxisAtTheEdgeOfThe16BitRangeClampsItsTicks) {
  TSlika picture(nullptr, nullptr);
  // The page must grow before the system is created, since Create limits the origin to the page.
  picture.Prostor()->SetSize(32767, 32767);
  auto* ks = TKoordinatniS::Create(&picture, {32767, 32767});
  // The minus sides now run across the whole page. Around an axis at 32767 a tick would reach
  // 32767 + 18 = 32785, past the largest 16-bit value.
  ks->Y()->SetMinusLength(32767);
  ks->X()->SetMinusLength(32767);
  TRecordingCanvas canvas;
  ks->Draw(canvas);
  // With no calls recorded the loop below would check nothing and the test would pass emptily.
  ASSERT_FALSE(canvas.Calls().empty());
  for (const auto& c : canvas.Calls())
    for (const TPoint& p : c.points) {
      EXPECT_GE(p.x, -32768);
      EXPECT_LE(p.x, 32767);
      EXPECT_GE(p.y, -32768);
      EXPECT_LE(p.y, 32767);
    }
}
