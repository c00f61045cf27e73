// Point sets: markers, the least-squares line, its formula text, and the
// link between a set and the element that shows its line.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "TestSupport.h"
#include "formula/MathParser.h"
#include "formula/Real48.h"
#include "model/Document.h"
#include "model/Elementi.h"
#include "platform/Exceptions.h"

namespace {

using Op = TRecordingCanvas::Op;
using Points = std::vector<TPoint>;

// A 1000 × 1000 page with a coordinate system at (300, 400): world (a, b) is
// page (300 + 100a, 400 + 100b).
class PointSetPicture : public ::testing::Test {
 protected:
  // Members are built in this order and destroyed in reverse: the list and the view must exist
  // before the picture that is handed their addresses, and the coordinate system before the set
  // that is made on it.
  FakeList list;
  FakeView view;
  TSlika picture{&view, &list};
  TKoordinatniS* ks = TKoordinatniS::Create(&picture, {300, 400});
  TTocke* set = TTocke::Create(&picture, ks);

  // Writes from index 0 upwards, because SetPoint adds a point at Count but refuses an index
  // beyond it. Points already in the set are overwritten and surplus ones stay, so a caller that
  // wants exactly these points has to empty the set first.
  void SetPoints(const std::vector<TRealPoint>& points) {
    for (int i = 0; i < static_cast<int>(points.size()); ++i) set->SetPoint(i, points[i]);
  }
};

// Takes the first point of each call, which for MoveTo and LineTo is the target, so a stroke gives
// two entries: its start, then its end.
Points Endpoints(const TRecordingCanvas& canvas) {
  Points out;
  for (const auto& c : canvas.Calls()) out.push_back(c.points[0]);
  return out;
}

}  // namespace

TEST_F(PointSetPicture, NewSetDefaults) {
  EXPECT_EQ(set->Name(), "Tocke");
  EXPECT_EQ(set->longName(), "Točke");
  EXPECT_EQ(set->Count(), 0);
  EXPECT_EQ(set->debelina(), 0);
  EXPECT_EQ(set->barva(), clBlack);
  EXPECT_EQ(set->regresijaK(), 0);
  EXPECT_EQ(set->regresijaN(), 0);
  EXPECT_FALSE(set->regresijaOk());
  EXPECT_FALSE(set->drawRegresija());
  EXPECT_EQ(set->regresijaF(), nullptr);
  // PageToWorld converts the point in place: (500 - 300) / 100 = 2 and (600 - 400) / 100 = 2.
  TRealPoint p{500, 600};
  EXPECT_TRUE(set->PageToWorld(p));
  EXPECT_EQ(p.x, 2);
  EXPECT_EQ(p.y, 2);
}

TEST_F(PointSetPicture, EachMarkerIsTwoStrokesAndPointsAreNotJoined) {
  set->SetDebelina(3);
  set->SetBarva(clBlue);
  // World (2, 2) is page (500, 600) and (-1, 0.5) is page (200, 450). A marker is a diagonal cross
  // reaching 10 units each way from there, drawn as two MoveTo and LineTo pairs, so two points
  // make eight calls. A line joining the points would add to that number.
  SetPoints({{2, 2}, {-1, 0.5}});
  TRecordingCanvas canvas;
  // Green differs from the set's own blue, so the check at the end can tell a restored pen from
  // one left as it was for drawing.
  canvas.Pen.Color = clGreen;
  set->Draw(canvas);
  ASSERT_EQ(canvas.Calls().size(), 8u);
  EXPECT_EQ(Endpoints(canvas), (Points{{490, 590}, {510, 610}, {510, 590}, {490, 610},
                                       {190, 440}, {210, 460}, {210, 440}, {190, 460}}));
  for (std::size_t i = 0; i < 8; ++i) {
    EXPECT_EQ(canvas.Calls()[i].op, i % 2 == 0 ? Op::MoveTo : Op::LineTo);
    EXPECT_EQ(canvas.Calls()[i].pen.Color, clBlue);
    EXPECT_EQ(canvas.Calls()[i].pen.Width, 3);
  }
  // The pen colour in force before is restored; the width stays as set.
  EXPECT_EQ(canvas.Pen.Color, clGreen);
  EXPECT_EQ(canvas.Pen.Width, 3);
}

TEST_F(PointSetPicture, MarkersOnlyForPointsOnThePage) {
  // World x from -3 to 7 and y from -4 to 6 map to page 0 to 1000. The edges themselves count as
  // on the page, and 0.01 further is one whole page unit outside. The last row maps far beyond the
  // range of an int, so the conversion must not bring it back onto the page.
  struct Row {
    const char* name;
    TRealPoint world;
    bool drawn;
  } rows[] = {
      {"left edge", {-3, 0}, true},
      {"left of the page", {-3.01, 0}, false},
      {"right edge", {7, 0}, true},
      {"right of the page", {7.01, 0}, false},
      {"bottom edge", {0, -4}, true},
      {"below the page", {0, -4.01}, false},
      {"top edge", {0, 6}, true},
      {"above the page", {0, 6.01}, false},
      {"beyond the axis but on the page", {6.9, 5.9}, true},
      {"far away", {1e20, -1e20}, false},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    TRecordingCanvas canvas;
    set->DrawMarker(canvas, ks->WorldToPage(r.world), false);
    EXPECT_EQ(!canvas.Calls().empty(), r.drawn);
  }
}

TEST_F(PointSetPicture, HighlightColour) {
  // Highlighting flips the low 24 bits and leaves the top byte alone: 0x123456 becomes 0xEDCBA9,
  // and -5, which is 0xFFFFFFFB, becomes 0xFF000004. Black is the exception, because its inverse
  // is white, the colour of the page, so it turns red instead.
  struct Row {
    const char* name;
    TColor barva;
    bool highlighted;
    TColor pen;
  } rows[] = {
      {"plain", clBlue, false, clBlue},
      {"black turns red", clBlack, true, clRed},
      {"blue is inverted to yellow", clBlue, true, clYellow},
      {"grey is inverted", 0x00808080, true, 0x007F7F7F},
      {"the top byte stays", 0x02123456, true, 0x02EDCBA9},
      {"a system colour keeps its top byte", -5, true, static_cast<TColor>(0xFF000004)},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    set->SetBarva(r.barva);
    TRecordingCanvas canvas;
    canvas.Pen.Color = clGreen;
    set->DrawMarker(canvas, {500, 500}, r.highlighted);
    ASSERT_EQ(canvas.Calls().size(), 4u);
    EXPECT_EQ(canvas.Calls()[0].pen.Color, r.pen);
    EXPECT_EQ(canvas.Pen.Color, clGreen);
  }
}

TEST_F(PointSetPicture, DrawPointUsesTheViewsSurfaceWhenNoneIsGiven) {
  // The fixture's FakeView returns no canvas, so this test builds its own picture on a view that
  // lends one.
  CanvasView canvasView;
  TSlika pic(&canvasView, nullptr);
  auto* k = TKoordinatniS::Create(&pic, {300, 400});
  auto* s = TTocke::Create(&pic, k);
  s->SetPoint(0, {1, 1});
  // World (1, 1) is page (400, 500), so the first stroke starts 10 units less each way, at (390,
  // 490). The set still has its default black, which highlighting turns red.
  s->DrawPoint(nullptr, 0, true);
  ASSERT_EQ(canvasView.canvas.Calls().size(), 4u);
  EXPECT_EQ(canvasView.canvas.Calls()[0].points[0], (TPoint{390, 490}));
  EXPECT_EQ(canvasView.canvas.Calls()[0].pen.Color, clRed);
  // Indexes outside the set draw nothing.
  s->DrawPoint(nullptr, 1, true);
  s->DrawPoint(nullptr, -1, true);
  EXPECT_EQ(canvasView.canvas.Calls().size(), 4u);
}

TEST_F(PointSetPicture, MarkerAtThePageCornerStaysIn16Bits) {
  // The largest page puts its corner at the top of the signed 16-bit range. Strokes reaching 10
  // units further would end at 32777, so the marker has to be limited there while keeping its four
  // calls.
  picture.Prostor()->SetSize(32767, 32767);
  TRecordingCanvas canvas;
  set->DrawMarker(canvas, {32767, 32767}, false);
  ASSERT_EQ(canvas.Calls().size(), 4u);
  for (const TPoint& p : Endpoints(canvas)) {
    EXPECT_LE(p.x, 32767);
    EXPECT_LE(p.y, 32767);
  }
}

TEST_F(PointSetPicture, SettersRepaintWhenTheyChangeWhatIsDrawn) {
  // A point edit with the line off repaints nothing here: the point editor
  // asks for the repaint itself.
  struct Row {
    const char* name;
    void (*change)(TTocke*);
    bool repaints;
  } rows[] = {
      {"width", [](TTocke* s) { s->SetDebelina(3); }, true},
      {"same width", [](TTocke* s) { s->SetDebelina(3); }, false},
      {"colour", [](TTocke* s) { s->SetBarva(clRed); }, true},
      {"same colour", [](TTocke* s) { s->SetBarva(clRed); }, false},
      {"point moved, line off", [](TTocke* s) { s->SetPoint(0, {1, 1}); }, false},
      {"line on", [](TTocke* s) { s->SetDrawRegresija(true); }, true},
      {"point moved, line on", [](TTocke* s) { s->SetPoint(0, {2, 2}); }, true},
      {"line forgotten", [](TTocke* s) { s->ForgetRegression(); }, true},
  };
  set->SetPoint(0, {0, 0});
  set->SetPoint(1, {1, 3});
  picture.SetElementList(nullptr);  // a refilled list box repaints on its own
  for (const Row& r : rows) {
    // Counted afresh for each row, and only compared as greater, since one change may ask for more
    // than one repaint.
    const int before = view.invalidations;
    r.change(set);
    EXPECT_EQ(view.invalidations > before, r.repaints) << r.name;
  }
  EXPECT_FALSE(set->drawRegresija());
  EXPECT_FALSE(set->regresijaOk());
  EXPECT_EQ(set->regresijaF(), nullptr);
}

TEST_F(PointSetPicture, PointEditing) {
  // With the line on, a real point edit repaints, so the unchanged count at the end also shows
  // that the two refused edits did nothing.
  set->SetDrawRegresija(true);
  SetPoints({{1, 2}, {3, 4}});
  ASSERT_EQ(set->Count(), 2);
  // Inserting at 1 puts a (0, 0) point between the two and moves (3, 4) to index 2. An index equal
  // to Count is accepted too and appends.
  set->InsertPoint(1);
  EXPECT_EQ(set->GetPoint(1).x, 0);
  EXPECT_EQ(set->GetPoint(1).y, 0);
  EXPECT_EQ(set->GetPoint(2).x, 3);
  set->InsertPoint(3);  // at the end
  EXPECT_EQ(set->Count(), 4);
  set->DeletePoint(0);
  EXPECT_EQ(set->GetPoint(0).x, 0);
  EXPECT_EQ(set->Count(), 3);
  const int before = view.invalidations;
  set->DeletePoint(3);   // at Count: nothing happens
  set->SetPoint(5, {1, 1});  // beyond Count: refused
  EXPECT_EQ(set->Count(), 3);
  EXPECT_EQ(view.invalidations, before);
}

TEST_F(PointSetPicture, RegressionLines) {
  // The slope is (mean of xy - mean x * mean y) / (mean of x² - (mean x)²). For (0, 1) and (2, 5)
  // that is (5 - 1 * 3) / (2 - 1 * 1) = 2, and the intercept is 3 - 2 * 1 = 1. The rows use values
  // whose means are exact in binary, which is why the results can be compared with EXPECT_EQ.
  struct Row {
    const char* name;
    std::vector<TRealPoint> points;
    double k, n;
    const char* formula;
  } rows[] = {
      {"through (0, 1) and (2, 5)", {{0, 1}, {2, 5}}, 2, 1, "2*x+1"},
      {"falling", {{1, 0}, {3, -1}}, -0.5, 0.5, "-0.5*x+0.5"},
      {"negative intercept: no plus", {{0, -1}, {1, 1}}, 2, -1, "2*x-1"},
      {"flat through zero", {{-1, 0}, {1, 0}}, 0, 0, "0*x+0"},
      {"fractions", {{0, -3.25}, {2, -2.25}}, 0.5, -3.25, "0.5*x-3.25"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    TSlika pic(nullptr, nullptr);
    auto* k = TKoordinatniS::Create(&pic, {300, 400});
    auto* s = TTocke::Create(&pic, k);
    // Switched on before the points are added, so each SetPoint fits again: the first point gives
    // no line yet, the second gives the one expected.
    s->SetDrawRegresija(true);
    for (int i = 0; i < static_cast<int>(r.points.size()); ++i) s->SetPoint(i, r.points[i]);
    EXPECT_TRUE(s->regresijaOk());
    EXPECT_EQ(s->regresijaK(), r.k);
    EXPECT_EQ(s->regresijaN(), r.n);
    ASSERT_NE(s->regresijaF(), nullptr);
    EXPECT_EQ(s->regresijaF()->funkcija(), r.formula);
    EXPECT_TRUE(s->regresijaF()->funkcijaOk());
  }
}

TEST_F(PointSetPicture, RoundedMeansShowInTheSlope) {
  set->SetDrawRegresija(true);
  SetPoints({{0, 1}, {1, 3}, {2, 5}});
  ASSERT_TRUE(set->regresijaOk());
  // The means 13/3 and 5/3 are rounded to 6-byte reals, so the slope is not
  // exactly 2, and the formula carries its last digits.
  EXPECT_NE(set->regresijaK(), 2);
  // With these points the slope is (13/3 - 1 * 3) / (5/3 - 1 * 1). Neither mean ends in binary, so
  // rounding them shifts the result slightly, in either direction; hence the text may begin with
  // 2.0 or with 1.9.
  EXPECT_NEAR(set->regresijaK(), 2, 1e-9);
  EXPECT_NEAR(set->regresijaN(), 1, 1e-9);
  const std::string text = set->regresijaF()->funkcija();
  EXPECT_NE(text, "2*x+1");
  EXPECT_EQ(text.find('E'), std::string::npos);
  EXPECT_EQ(text.find('e'), std::string::npos);
  EXPECT_EQ(text.substr(0, 3) == "2.0" || text.substr(0, 3) == "1.9", true) << text;
}

TEST_F(PointSetPicture, NoLineWithoutTwoDistinctX) {
  set->SetDrawRegresija(true);
  EXPECT_FALSE(set->regresijaOk());  // no points
  // The line element exists as soon as the switch is on, even without a fit; an empty formula
  // marks that there is nothing to draw.
  EXPECT_EQ(set->regresijaF()->funkcija(), "");
  SetPoints({{0, 1}, {2, 5}});
  ASSERT_TRUE(set->regresijaOk());
  struct Row {
    const char* name;
    std::vector<TRealPoint> points;
  } rows[] = {
      {"a single point", {{2, 1}}},
      {"two points on the same x", {{2, 1}, {2, 5}}},
      {"x closer than the variance limit", {{1, 0}, {1.000001, 1}}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    while (set->Count() > 0) set->DeletePoint(0);
    // Puts a valid fit of 2*x+1 in place before each row, so that the values 2 and 1 checked below
    // are known to come from the last good fit. The set is then emptied again rather than
    // overwritten: writing (1, 0) over the first point while (2, 5) still stood would fit a slope
    // of 5 in between.
    SetPoints({{0, 1}, {2, 5}});
    while (set->Count() > 0) set->DeletePoint(0);
    SetPoints(r.points);
    // In the last row the x values differ by 1e-6, so their variance is only 2.5e-13, which counts
    // as no spread at all.
    EXPECT_FALSE(set->regresijaOk());
    EXPECT_EQ(set->regresijaK(), 2);  // the last fit's values stay
    EXPECT_EQ(set->regresijaN(), 1);
    EXPECT_EQ(set->regresijaF()->funkcija(), "");
    EXPECT_FALSE(set->regresijaF()->funkcijaOk());
    TRecordingCanvas canvas;
    set->regresijaF()->Draw(canvas);
    EXPECT_TRUE(canvas.Calls().empty());
  }
}

TEST_F(PointSetPicture, OverflowingSumsGiveNoLineAndNoMessage) {
  MessageRecorder messages;
  set->SetDrawRegresija(true);
  // The squares of the x values are 1e76, which a double holds but a 6-byte real, ending near
  // 1.7e38, does not. The overflow has to end as "no line" inside the fit, without reaching the
  // user as a message box.
  SetPoints({{1e38, 1}, {-1e38, 2}});
  EXPECT_FALSE(set->regresijaOk());
  EXPECT_EQ(set->regresijaF()->funkcija(), "");
  EXPECT_TRUE(messages.messages.empty());
}

TEST_F(PointSetPicture, SlopeBeyondTheRealRangeIsNoLine) {
  // The sums fit, the slope (about 1e39) does not: no formula can carry the
  // line, so the fit does not count and the last one's values stay.
  set->SetDrawRegresija(true);
  SetPoints({{0, 0}, {2, 5}});
  ASSERT_TRUE(set->regresijaOk());
  // The two x values give a variance of 2.5e-9, ten thousand times that of the pair refused as too
  // close in the test above, so it is the slope of 1e35 / 1e-4 that rules the line out.
  set->SetPoint(1, {1e-4, 1e35});
  EXPECT_FALSE(set->regresijaOk());
  EXPECT_EQ(set->regresijaK(), 2.5);
  EXPECT_EQ(set->regresijaN(), 0);
  EXPECT_EQ(set->regresijaF()->funkcija(), "");
}

TEST_F(PointSetPicture, InsertedPointEntersTheFitAtOnce) {
  set->SetDrawRegresija(true);
  SetPoints({{1, 1}, {2, 2}});
  EXPECT_EQ(set->regresijaF()->funkcija(), "1*x+0");
  // The means of xy and of x² are both 5/3 here, so they round alike and the slope stays exactly 1
  // although thirds are involved.
  set->InsertPoint(0);  // (0, 0) lies on the same line
  EXPECT_EQ(set->regresijaF()->funkcija(), "1*x+0");
  // The points are now (0, 3), (1, 1) and (2, 2): the slope is (5/3 - 1 * 2) / (5/3 - 1) = -0.5
  // and the intercept 2 + 0.5 = 2.5. These thirds do not cancel, hence the tolerance.
  set->SetPoint(0, {0, 3});
  EXPECT_NEAR(set->regresijaK(), -0.5, 1e-9);
  EXPECT_NEAR(set->regresijaN(), 2.5, 1e-9);
}

TEST_F(PointSetPicture, FormulaUsesAPointWhateverTheSeparator) {
  SettingsGuard settings;
  // The user's separator must not get into the formula text; the guard above puts the setting back
  // for the tests that follow.
  RunSettings().DecimalSeparator = ',';
  set->SetDrawRegresija(true);
  SetPoints({{0, 1}, {2, 2}});
  EXPECT_EQ(set->regresijaF()->funkcija(), "0.5*x+1");
}

TEST(RegressionText, GeneralFormatWithoutExponent) {
  // The text has at most 15 significant digits, and zeros stand in for an exponent:
  // 123456789012345678 is rounded to 123456789012346 and padded with three zeros. Negative zero
  // loses its sign, so a formula cannot end in "-0".
  struct Row {
    double v;
    const char* text;
  } rows[] = {
      {2, "2"},
      {-0.5, "-0.5"},
      {0, "0"},
      {-0.0, "0"},
      {1e-5, "0.00001"},
      {-1.25e-7, "-0.000000125"},
      {1.0 / 3, "0.333333333333333"},
      {2.0 / 3, "0.666666666666667"},
      {1.5e20, "150000000000000000000"},
      {123456789012345678.0, "123456789012346000"},
      {9.9999999999999999, "10"},
      {-3.25, "-3.25"},
  };
  for (const Row& r : rows) EXPECT_EQ(FormatGeneral15(r.v), r.text) << r.v;
}

TEST(RegressionText, FormulaValueIsKxPlusNForTinyAndHugeValues) {
  // Each value must survive the trip through text and parser. Dropping the slope 1.234e-9 beside
  // an intercept of 2 would be wrong by 1.234e-9 at x = 1, where the tolerance is only 2e-11.
  struct Row {
    const char* name;
    double k, n;
  } rows[] = {
      {"tiny slope", 1.234e-9, 2},
      {"tiny intercept", 3, -4.5e-12},
      {"both very small", 7.25e-30, -1.5e-31},
      {"huge slope", 6.02e23, -1},
      {"huge intercept", -0.125, 9.87654321e30},
      {"many digits", 1.0 / 7, -2.0 / 3},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    const std::string text = TTocke::RegressionFormula(r.k, r.n);
    EXPECT_EQ(text.find_first_of("eE"), std::string::npos) << text;
    TMathParser parser;
    parser.Prepare(text);
    for (double x : {0.0, 1.0, -2.5, 1000.0}) {
      const double expected = static_cast<double>(static_cast<long double>(r.k) * x + r.n);
      // Scaled by the size of the two terms, not of their sum, because they can nearly cancel. At
      // x = 0 only the intercept counts, so even -4.5e-12 has to come back with its digits.
      const double tolerance = 1e-11 * (std::fabs(r.k * x) + std::fabs(r.n));
      EXPECT_NEAR(parser.Evaluate(x), expected, tolerance) << text << " at " << x;
    }
  }
}

TEST_F(PointSetPicture, SwitchingTheLineOnAndOff) {
  set->SetDrawRegresija(true);
  TRegresija* line = set->regresijaF();
  ASSERT_NE(line, nullptr);
  EXPECT_TRUE(set->drawRegresija());
  EXPECT_EQ(line->Name(), "Regresija");
  EXPECT_EQ(line->longName(), "Regresija");
  EXPECT_EQ(line->tocke(), set);
  EXPECT_EQ(line->KS(), ks);
  EXPECT_EQ(line->Owner(), &picture);
  EXPECT_TRUE(line->doRoba());
  EXPECT_EQ(line->debelina(), 4);
  EXPECT_EQ(list.items.back(), "Regresija");

  set->SetDrawRegresija(false);
  EXPECT_FALSE(set->drawRegresija());
  EXPECT_EQ(set->regresijaF(), nullptr);
  // The element has left the picture as well as the set, and its entry has left the list box. That
  // also frees its name, so the next line is called plain "Regresija" again.
  EXPECT_EQ(picture.FindByLongName("Regresija"), nullptr);
  EXPECT_EQ(list.items.back(), "Točke");

  set->SetDrawRegresija(true);
  ASSERT_NE(set->regresijaF(), nullptr);
  EXPECT_EQ(set->regresijaF()->Name(), "Regresija");
  // Switching on twice makes no second line.
  set->SetDrawRegresija(true);
  EXPECT_TRUE(picture.AtMostOneOf<TRegresija>());
}

TEST_F(PointSetPicture, DeletingTheLineSwitchesTheSetOff) {
  set->SetDrawRegresija(true);
  SetPoints({{0, 1}, {2, 5}});
  // Selected first, to check that the selection moves to the space when the selected line is
  // deleted, so that it does not point at a destroyed element.
  picture.SetSelected(set->regresijaF());
  picture.DeleteElement(set->regresijaF());
  EXPECT_FALSE(set->drawRegresija());
  EXPECT_FALSE(set->regresijaOk());
  EXPECT_EQ(set->regresijaF(), nullptr);
  EXPECT_EQ(picture.Selected(), picture.Prostor());
  // Moving a point afterwards needs no line.
  set->SetPoint(0, {1, 1});
  EXPECT_EQ(picture.NextOfClass<TRegresija>(nullptr), nullptr);
}

TEST_F(PointSetPicture, DeletingTheSetLeavesAPlainFunction) {
  set->SetDrawRegresija(true);
  SetPoints({{0, 1}, {2, 5}});
  TRegresija* line = set->regresijaF();
  picture.SetSelected(set);
  // The link is cut from the other side here: the line outlives its set, drops its pointer to it
  // and keeps the formula of the last fit. The selection passes from the set to the line, and the
  // set pointer must not be used after this.
  picture.DeleteElement(set);
  EXPECT_EQ(picture.Selected(), line);
  EXPECT_EQ(line->tocke(), nullptr);
  EXPECT_EQ(line->funkcija(), "2*x+1");
  TRecordingCanvas canvas;
  line->Draw(canvas);
  EXPECT_FALSE(canvas.Calls().empty());
  picture.DeleteElement(line);
  // Four elements are what a picture holds with one coordinate system and neither set nor line.
  EXPECT_EQ(picture.Count(), 4);
}

// Pictures as a damaged document leaves them, built by plain construction.
TEST(PointSetDamaged, LineSwitchedOnWithoutALineElementIsSwitchedOff) {
  TSlika picture(nullptr, nullptr);
  auto* ks = TKoordinatniS::Create(&picture, {300, 400});
  auto* set = new TTocke(&picture);
  // Setters called in this state only store values. ClearState and then Loaded end the reading,
  // and Loaded is where a switch without its element is noticed and turned off.
  set->SetState(csReading);
  set->SetStreamKS(ks);
  set->SetDrawRegresija(true);  // no element is made while reading
  set->ClearState(csReading);
  EXPECT_EQ(set->regresijaF(), nullptr);
  set->Loaded();
  EXPECT_FALSE(set->drawRegresija());
  set->SetPoint(0, {1, 1});
  set->SetPoint(1, {2, 3});
  // Four elements of the picture with its coordinate system plus the set: editing points made no
  // line behind the switch's back.
  EXPECT_EQ(picture.Count(), 5);
  // Switching on now makes a line as usual.
  set->SetDrawRegresija(true);
  ASSERT_NE(set->regresijaF(), nullptr);
  EXPECT_EQ(set->regresijaF()->funkcija(), "2*x-1");
}

TEST(PointSetDamaged, LineOfAnotherSetLeavesTheOwnerAlone) {
  TSlika picture(nullptr, nullptr);
  auto* ks = TKoordinatniS::Create(&picture, {300, 400});
  auto* set = TTocke::Create(&picture, ks);
  set->SetDrawRegresija(true);
  // A second line that names the set, but is not the set's own line.
  auto* stray = new TRegresija(&picture);
  stray->SetTocke(set);
  // On its way out a line may switch its set off only if it is the one the set points to; naming
  // the set is not enough.
  picture.DeleteElement(stray);
  EXPECT_TRUE(set->drawRegresija());
  EXPECT_NE(set->regresijaF(), nullptr);
}

TEST(PointSetDamaged, ReadValuesStayUntilAPointChanges) {
  TSlika picture(nullptr, nullptr);
  auto* ks = TKoordinatniS::Create(&picture, {300, 400});
  auto* set = new TTocke(&picture);
  auto* line = new TRegresija(&picture);
  // Both elements enter the reading state before they are linked, so that neither setting the
  // points nor the formula starts a fit.
  for (Telement* e : {static_cast<Telement*>(set), static_cast<Telement*>(line)})
    e->SetState(csReading);
  set->SetStreamKS(ks);
  set->SetRegresijaOk(true);
  set->SetDrawRegresija(true);
  set->SetRegresijaF(line);
  // These values disagree with the points on purpose: (0, 1) and (2, 5) would fit 2*x+1. If
  // loading fitted again, the checks below would see 2 instead of 3.
  set->SetRegressionValues(3, 4);
  set->ReplacePoints({{0, 1}, {2, 5}});
  line->SetStreamKS(ks);
  line->SetTocke(set);
  line->SetFunkcija("3*x+4");
  for (Telement* e : {static_cast<Telement*>(set), static_cast<Telement*>(line)}) {
    e->ClearState(csReading);
    e->Loaded();
  }
  EXPECT_TRUE(set->drawRegresija());
  EXPECT_EQ(set->regresijaK(), 3);
  EXPECT_EQ(line->funkcija(), "3*x+4");
  // The points are now (0, 1) and (2, 7), so the slope is 6 / 2 = 3, the same as the value read.
  // The intercept falling from 4 to 1 is what shows that a fit took place.
  set->SetPoint(1, {2, 7});
  EXPECT_EQ(set->regresijaK(), 3);
  EXPECT_EQ(set->regresijaN(), 1);
  EXPECT_EQ(line->funkcija(), "3*x+1");
  // The setter accepts an element of another class at compile time, so the class is checked when
  // it runs.
  EXPECT_THROW(set->SetRegresijaF(ks), EInvalidCast);
}

TEST(PointSetRead, EachSetReadKeepsRoomForItsOwnPointsOnly) {
  // Many small sets in one document: none of them may hold room for the
  // points of the whole rest of the file (a document of 30 000 sets would
  // reserve hundreds of gigabytes).
  TSlika built(nullptr, nullptr);
  auto* ks = TKoordinatniS::Create(&built, {300, 400});
  for (int s = 0; s < 100; ++s) {
    auto* set = TTocke::Create(&built, ks);
    set->SetName("t" + std::to_string(s));
    for (int i = 0; i < 3; ++i) set->SetPoint(i, {i * 0.5, s + i * 0.25});
  }
  auto picture = LoadDocumentBytes(SaveDocumentBytes(built));
  int sets = 0;
  for (int i = 0; i < picture->Count(); ++i)
    if (auto* set = dynamic_cast<TTocke*>(picture->Element(i))) {
      ++sets;
      ASSERT_EQ(set->Count(), 3);
      // Three points need room for three, and the limit leaves some slack for a vector that grows
      // by steps. Room for all 300 points of the document would be far above it.
      EXPECT_LT(set->Points().capacity(), 8u) << set->Name();
    }
  EXPECT_EQ(sets, 100);
}
