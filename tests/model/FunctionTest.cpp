// The function element: its setters, how it samples its formula, the runs of
// a broken graph, and formulas that are faulty or empty.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ForeignDocuments.h"
#include "TestSupport.h"
#include "formula/Real48.h"
#include "model/Document.h"
#include "model/Elementi.h"

namespace {

using Op = TRecordingCanvas::Op;
using Points = std::vector<TPoint>;

// The runs of a drawn graph: each starts at a MoveTo, and its points are the
// LineTo calls that follow (the first one repeats the MoveTo point).
std::vector<Points> Runs(const TRecordingCanvas& canvas) {
  std::vector<Points> runs;
  for (const auto& c : canvas.Calls()) {
    if (c.op == Op::MoveTo) {
      runs.emplace_back();
    } else if (c.op == Op::LineTo) {
      if (runs.empty()) runs.emplace_back();
      runs.back().push_back(c.points[0]);
    }
  }
  return runs;
}

// The MoveTo of each run lands on the run's first sample.
void ExpectRunsStartOnASample(const TRecordingCanvas& canvas) {
  const auto& calls = canvas.Calls();
  for (std::size_t i = 0; i < calls.size(); ++i)
    if (calls[i].op == Op::MoveTo) {
      ASSERT_LT(i + 1, calls.size());
      EXPECT_EQ(calls[i + 1].op, Op::LineTo);
      EXPECT_EQ(calls[i + 1].points[0], calls[i].points[0]);
    }
}

// The calls of one drawing of the function on a fresh canvas.
std::unique_ptr<TRecordingCanvas> DrawOf(TFunkcija* f) {
  auto canvas = std::make_unique<TRecordingCanvas>();
  f->Draw(*canvas);
  return canvas;
}

// The default system: a 1000 × 1000 page, origin (300, 400), X from -2.5 to
// 6.5, Y from -3.5 to 5.5.
class FunctionPicture : public ::testing::Test {
 protected:
  FakeView view;
  TSlika picture{&view, nullptr};
  TKoordinatniS* ks = TKoordinatniS::Create(&picture, {300, 400});
  TFunkcija* f = TFunkcija::Create(&picture, ks);
  MessageRecorder messages;
};

// A graph of the formula in k; with doRoba off, over lo … hi (the maximum is
// set on both sides of the minimum, so that neither setter clips the other).
TFunkcija* MakeGraph(TSlika& pic, TKoordinatniS* k, const std::string& formula, double tockNaCm,
                     bool doRoba, double lo, double hi) {
  auto* g = TFunkcija::Create(&pic, k);
  g->SetFunkcija(formula);
  g->SetTockNaCm(tockNaCm);
  g->SetDoRoba(doRoba);
  if (!doRoba) {
    g->SetXMax(hi);
    g->SetXMin(lo);
    g->SetXMax(hi);
  }
  return g;
}

// The drawing of every sample of the full grid: i = 0 … the integer part of
// the sample count, each good sample inside the y range joined to the good
// one before it. A graph that stays on the 16-bit page at up to 1000 samples
// per centimetre is drawn exactly so.
std::vector<std::pair<Op, TPoint>> FullGrid(TFunkcija* g) {
  std::vector<std::pair<Op, TPoint>> drawn;
  const double n = g->SampleCount();
  if (!g->funkcijaOk() || n == 0) return drawn;
  const double step = Round48Saturate((static_cast<long double>(g->xMax()) - g->xMin()) / n);
  const TKoordinatniS* k = g->KS();
  bool previous = false;
  for (int i = 0; i <= static_cast<int>(n); ++i) {
    const double x = Round48Saturate(g->xMin() + static_cast<long double>(step) * i);
    double y = 0;
    const bool ok = g->ValueAt(x, y) && y >= k->YMin() && y <= k->YMax();
    if (ok) {
      const TPoint p = k->WorldToPage({x, y});
      if (!previous) drawn.emplace_back(Op::MoveTo, p);
      drawn.emplace_back(Op::LineTo, p);
    }
    previous = ok;
  }
  return drawn;
}

std::vector<std::pair<Op, TPoint>> Drawn(TFunkcija* g) {
  std::vector<std::pair<Op, TPoint>> drawn;
  const auto canvas = DrawOf(g);
  for (const auto& c : canvas->Calls()) drawn.emplace_back(c.op, c.points[0]);
  return drawn;
}

}  // namespace

TEST_F(FunctionPicture, NewFunctionHasDefaultsAndDrawsNothing) {
  EXPECT_EQ(f->Name(), "Funkcija");
  EXPECT_EQ(f->KS(), ks);
  EXPECT_EQ(f->funkcija(), "");
  EXPECT_FALSE(f->funkcijaOk());
  EXPECT_EQ(f->debelina(), 4);
  EXPECT_EQ(f->barva(), clBlack);
  EXPECT_EQ(f->tockNaCm(), 10);
  EXPECT_TRUE(f->doRoba());
  EXPECT_EQ(f->xMin(), -2.5);
  EXPECT_EQ(f->xMax(), 6.5);
  EXPECT_TRUE(DrawOf(f)->Calls().empty());
  double y = 0;
  EXPECT_FALSE(f->ValueAt(1, y));
}

TEST_F(FunctionPicture, SamplesPerCentimetreAreAtLeastOne) {
  struct Row {
    const char* name;
    double value, stored;
  } rows[] = {
      {"negative is made positive", -5, 5},
      {"below one becomes one", 0.2, 1},
      {"zero becomes one", 0, 1},
      {"fraction above one stays", 2.5, 2.5},
      {"rounded to six bytes", 1.0 / 3 + 1, Round48(1.0L / 3 + 1)},
  };
  for (const Row& r : rows) {
    f->SetTockNaCm(r.value);
    EXPECT_EQ(f->tockNaCm(), r.stored) << r.name;
  }
  f->SetTockNaCm(10);
  const int before = view.invalidations;
  f->SetTockNaCm(10);
  f->SetTockNaCm(-10);
  EXPECT_EQ(view.invalidations, before);
}

TEST_F(FunctionPicture, SettersRepaintWhenTheyChangeWhatIsDrawn) {
  struct Row {
    const char* name;
    void (*change)(TFunkcija*);
    bool repaints;
  } rows[] = {
      {"new samples per cm", [](TFunkcija* g) { g->SetTockNaCm(20); }, true},
      {"same samples per cm", [](TFunkcija* g) { g->SetTockNaCm(20); }, false},
      {"samples per cm that round to the same", [](TFunkcija* g) { g->SetTockNaCm(-20); }, false},
      // The range drawn changes with it (and the change is an undo step).
      {"whole axis off", [](TFunkcija* g) { g->SetDoRoba(false); }, true},
      {"whole axis off again", [](TFunkcija* g) { g->SetDoRoba(false); }, false},
      {"x minimum", [](TFunkcija* g) { g->SetXMin(-1); }, true},
      {"x maximum", [](TFunkcija* g) { g->SetXMax(3); }, true},
      {"width", [](TFunkcija* g) { g->SetDebelina(6); }, true},
      {"colour", [](TFunkcija* g) { g->SetBarva(clRed); }, true},
      {"formula", [](TFunkcija* g) { g->SetFunkcija("x"); }, true},
  };
  for (const Row& r : rows) {
    const int before = view.invalidations;
    r.change(f);
    EXPECT_EQ(view.invalidations > before, r.repaints) << r.name;
  }
  EXPECT_EQ(f->tockNaCm(), 20);
  EXPECT_EQ(f->xMin(), -1);
  EXPECT_EQ(f->xMax(), 3);
}

TEST_F(FunctionPicture, StoredRangeNeverTurnsOver) {
  f->SetDoRoba(false);
  f->SetXMin(10);  // above the stored maximum 6.5
  EXPECT_EQ(f->xMin(), 6.5);
  EXPECT_EQ(f->xMax(), 6.5);
  EXPECT_EQ(f->SampleCount(), 0);
  f->SetFunkcija("x");
  EXPECT_TRUE(DrawOf(f)->Calls().empty());
  f->SetXMin(-1);
  f->SetXMax(-3);  // below the stored minimum
  EXPECT_EQ(f->xMin(), -1);
  EXPECT_EQ(f->xMax(), -1);
  f->SetXMax(0.1);
  EXPECT_EQ(f->xMax(), Round48(0.1L));

  // While a document is read both values are taken as they come.
  f->SetState(csReading);
  f->SetXMin(5);
  f->SetXMax(-5);
  f->ClearState(csReading);
  EXPECT_EQ(f->xMin(), 5);
  EXPECT_EQ(f->xMax(), -5);
  EXPECT_LT(f->SampleCount(), 0);
  EXPECT_TRUE(DrawOf(f)->Calls().empty());
}

TEST_F(FunctionPicture, WholeAxisRangeFollowsTheAxesAndKeepsTheStoredOne) {
  ks->X()->SetMinusLength(100);
  ks->X()->SetPlusLength(300);
  EXPECT_EQ(f->xMin(), -1);
  EXPECT_EQ(f->xMax(), 3);
  f->SetDoRoba(false);
  EXPECT_EQ(f->xMin(), -2.5);
  EXPECT_EQ(f->xMax(), 6.5);
}

TEST_F(FunctionPicture, SampleCountsOverTheRange) {
  struct Row {
    const char* name;
    bool doRoba;
    double lo, hi, tockNaCm;
    double count;   // SampleCount
    int samples;    // points drawn
    double lastX;   // world x of the last sample
  } rows[] = {
      {"whole X axis, 9 cm at 10 per cm", true, 0, 0, 10, 90, 91, 6.5},
      {"whole X axis at 1 per cm", true, 0, 0, 1, 9, 10, 6.5},
      {"not a whole number: last sample short of the end", true, 0, 0, 2.5, 22.5, 23, 6.3},
      {"10 cm range at 10 per cm: 101 samples", false, -2, 8, 10, 100, 101, 8},
      {"1 cm range", false, 0, 1, 10, 10, 11, 1},
      {"beyond the axis end", false, 5, 20, 2, 30, 31, 20},
      {"exactly one interval: both ends", false, 0, 0.125, 8, 1, 2, 0.125},
      {"less than one interval: a single sample", false, 0, 0.0625, 8, 0.5, 1, 0},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    TSlika pic(nullptr, nullptr);
    auto* k = TKoordinatniS::Create(&pic, {300, 400});
    auto* g = MakeGraph(pic, k, "1", r.tockNaCm, r.doRoba, r.lo, r.hi);
    EXPECT_EQ(g->SampleCount(), r.count);
    const auto runs = Runs(*DrawOf(g));
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].size(), static_cast<std::size_t>(r.samples));
    EXPECT_EQ(runs[0].back(), k->WorldToPage({r.lastX, 1}));
  }
}

TEST_F(FunctionPicture, RunsOfABrokenGraph) {
  struct Row {
    const char* name;
    const char* formula;
    double tockNaCm;
    bool doRoba;
    double lo, hi;
    double yMerilo;
    std::vector<std::size_t> runLengths;
    std::vector<TRealPoint> runStarts;  // world points
  } rows[] = {
      // Step 0.5 hits x = 0 exactly: the sample is skipped, the branches stay apart.
      {"1/x with a sample on 0", "1/x", 2, true, 0, 0, 0.01, {5, 13}, {{-2.5, -0.4}, {0.5, 2}}},
      // Step 0.125 from -0.9375: the samples next to 0 are ±0.0625, giving
      // ±16, outside the Y range: no steep segment.
      {"1/x between samples, neighbours outside", "1/x", 8, false, -0.9375, 1.0625, 0.01, {6, 8},
       {{-0.9375, 1 / -0.9375}, {0.1875, 1 / 0.1875}}},
      // With a Y range of ±hundreds the neighbours are inside and joined.
      {"1/x between samples, neighbours inside", "1/x", 8, false, -0.9375, 1.0625, 1, {17},
       {{-0.9375, 1 / -0.9375}}},
      {"sqrt(x): from the first sample at 0", "sqrt(x)", 2, true, 0, 0, 0.01, {14}, {{0, 0}}},
      {"ln(x) fails at and below 0", "ln(x)", 2, true, 0, 0, 0.01, {13}, {{0.5, -0.693147}}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    TSlika pic(nullptr, nullptr);
    auto* k = TKoordinatniS::Create(&pic, {300, 400});
    k->Y()->SetMerilo(r.yMerilo);
    auto* g = MakeGraph(pic, k, r.formula, r.tockNaCm, r.doRoba, r.lo, r.hi);
    const auto drawn = DrawOf(g);
  const TRecordingCanvas& canvas = *drawn;
    ExpectRunsStartOnASample(canvas);
    const auto runs = Runs(canvas);
    ASSERT_EQ(runs.size(), r.runLengths.size());
    for (std::size_t i = 0; i < runs.size(); ++i) {
      EXPECT_EQ(runs[i].size(), r.runLengths[i]) << "run " << i;
      EXPECT_EQ(runs[i].front(), k->WorldToPage(r.runStarts[i])) << "run " << i;
    }
    EXPECT_TRUE(messages.messages.empty());
  }
}

TEST(FunctionClipping, ParabolaIsCutByTheYRangeAtSamples) {
  // X from -5 to 5, Y from -0.5 to 10: x^2 is drawn for |x| <= 3.1 only, and
  // the run ends at its last sample inside, not at the edge.
  TSlika picture(nullptr, nullptr);
  picture.Prostor()->SetSize(1100, 1150);
  auto* ks = TKoordinatniS::Create(&picture, {550, 100});
  ASSERT_EQ(ks->XMin(), -5);
  ASSERT_EQ(ks->XMax(), 5);
  ASSERT_EQ(ks->YMax(), 10);
  auto* f = TFunkcija::Create(&picture, ks);
  f->SetFunkcija("x^2");
  const auto drawn = DrawOf(f);
  const TRecordingCanvas& canvas = *drawn;
  ExpectRunsStartOnASample(canvas);
  const auto runs = Runs(canvas);
  ASSERT_EQ(runs.size(), 1u);
  EXPECT_EQ(runs[0].size(), 63u);
  EXPECT_EQ(runs[0].front(), (TPoint{240, 1061}));
  EXPECT_EQ(runs[0].back(), (TPoint{860, 1061}));
  EXPECT_EQ(runs[0][31], (TPoint{550, 100}));

  // A graph that leaves the Y range and comes back is broken into two runs.
  // With Y from 0, x^2-5 lies inside for 2.3 <= |x| <= 3.8.
  f->SetFunkcija("x^2-5");
  ks->Y()->SetMinusLength(0);
  const auto twoRuns = Runs(*DrawOf(f));
  ASSERT_EQ(twoRuns.size(), 2u);
  EXPECT_EQ(twoRuns[0].size(), 16u);
  EXPECT_EQ(twoRuns[1].size(), 16u);
  EXPECT_EQ(twoRuns[0].front(), (TPoint{170, 1044}));
  EXPECT_EQ(twoRuns[1].front(), (TPoint{780, 129}));
}

TEST(FunctionClipping, SamplesOnTheStoredEndsOfTheYRangeAreDrawn) {
  // Y lengths of 302 at the default scale: the range ends are 3.02 rounded to
  // a 6-byte real, a little above the double 3.02. A constant at an end is
  // inside; one a step of the 6-byte form beyond is not.
  struct Row {
    const char* formula;
    bool drawn;
  } rows[] = {
      {"3.02", true},
      {"-3.02", true},
      {"3.02+0.0000000001", false},
      {"-3.02-0.0000000001", false},
  };
  TSlika picture(nullptr, nullptr);
  auto* ks = TKoordinatniS::Create(&picture, {300, 400});
  ks->Y()->SetPlusLength(302);
  ks->Y()->SetMinusLength(302);
  ASSERT_GT(ks->YMax(), 3.02);
  ASSERT_EQ(ks->YMin(), -ks->YMax());
  auto* f = TFunkcija::Create(&picture, ks);
  for (const Row& r : rows) {
    f->SetFunkcija(r.formula);
    EXPECT_EQ(Runs(*DrawOf(f)).size(), r.drawn ? 1u : 0u) << r.formula;
  }
}

TEST_F(FunctionPicture, PenAndFarPointsStayInThe16BitRange) {
  f->SetFunkcija("x/1000");
  f->SetDebelina(9);
  f->SetBarva(clTeal);
  f->SetDoRoba(false);
  f->SetXMax(1000);  // 1000 units: far beyond the 32767 page units
  f->SetXMin(0);
  f->SetTockNaCm(1);
  const auto drawn = DrawOf(f);
  const TRecordingCanvas& canvas = *drawn;
  int lastX = -32768;
  for (const auto& c : canvas.Calls()) {
    EXPECT_EQ(c.pen.Width, 9);
    EXPECT_EQ(c.pen.Color, clTeal);
    EXPECT_EQ(c.pen.Style, TPenStyle::Solid);
    EXPECT_GE(c.points[0].x, lastX) << "a wrapped coordinate";
    EXPECT_LE(c.points[0].x, 32767);
    lastX = c.points[0].x;
  }
  EXPECT_EQ(lastX, 32767);
}

TEST_F(FunctionPicture, FormulaTextIsTrimmedAndAlwaysRepaints) {
  f->SetFunkcija("  x*2 ");
  EXPECT_EQ(f->funkcija(), "x*2");
  EXPECT_TRUE(f->funkcijaOk());
  const int before = view.invalidations;
  f->SetFunkcija("x*2");
  EXPECT_EQ(view.invalidations, before + 1);
  double y = 0;
  EXPECT_TRUE(f->ValueAt(1.5, y));
  EXPECT_EQ(y, 3);
}

TEST_F(FunctionPicture, PreparationErrorsAreTheFaultOnceTheTextIsSet) {
  struct Row {
    const char* formula;
    const char* message;
  } rows[] = {
      {"(x+1", "Manjka zaklepaj"},
      {"x+1)", "Manjka oklepaj"},
      {"x*/2", "Napaka v funkciji"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.formula);
    const int before = view.invalidations;
    f->SetFunkcija(r.formula);
    EXPECT_FALSE(f->funkcijaOk());
    EXPECT_EQ(f->fault(), r.message);
    EXPECT_EQ(view.invalidations, before + 1);
    EXPECT_TRUE(DrawOf(f)->Calls().empty());
    EXPECT_EQ(f->fault(), r.message);
  }
  // A good text clears it; the element itself tells nobody.
  f->SetFunkcija("x");
  EXPECT_EQ(f->fault(), "");
  EXPECT_TRUE(messages.messages.empty());
}

TEST_F(FunctionPicture, FaultyFormulaIsKeptAsTheFaultThenNotDrawn) {
  auto* good = MakeGraph(picture, ks, "x", 10, true, 0, 0);
  f->SetFunkcija("x+q");
  EXPECT_TRUE(f->funkcijaOk());  // accepted when typed
  EXPECT_EQ(f->fault(), "");
  TGraphFaultWatch watch(picture);
  EXPECT_TRUE(watch.Failed().empty());
  EXPECT_TRUE(DrawOf(f)->Calls().empty());
  EXPECT_FALSE(DrawOf(good)->Calls().empty());
  EXPECT_EQ(f->fault(), "Napaka v formuli");
  EXPECT_FALSE(f->funkcijaOk());
  // The watch names the graph that failed, once.
  EXPECT_EQ(watch.Failed(), std::vector<const TFunkcija*>{f});
  EXPECT_TRUE(watch.Failed().empty());
  EXPECT_TRUE(DrawOf(f)->Calls().empty());
  double y = 0;
  EXPECT_FALSE(f->ValueAt(1, y));
  EXPECT_EQ(f->fault(), "Napaka v formuli");
  // A new text leaves the faulty state.
  f->SetFunkcija("x");
  EXPECT_FALSE(DrawOf(f)->Calls().empty());
  EXPECT_EQ(f->fault(), "");
  EXPECT_TRUE(messages.messages.empty());
}

// Asked for values directly, not by a drawing: the first formula error turns
// the formula off and becomes its fault; y keeps its value whenever there is
// no value to give.
TEST_F(FunctionPicture, ValueAtAfterAFormulaErrorReportsOnceAndStaysOff) {
  f->SetFunkcija("x+q");
  ASSERT_TRUE(f->funkcijaOk());
  double y = 7;
  EXPECT_FALSE(f->ValueAt(1, y));
  EXPECT_FALSE(f->funkcijaOk());
  EXPECT_EQ(f->fault(), "Napaka v formuli");
  EXPECT_EQ(y, 7);
  EXPECT_FALSE(f->ValueAt(2, y));
  EXPECT_TRUE(DrawOf(f)->Calls().empty());
  EXPECT_EQ(y, 7);

  f->SetFunkcija("sqrt(x)");
  EXPECT_FALSE(f->ValueAt(-1, y));  // a math error: no fault, still on
  EXPECT_EQ(y, 7);
  EXPECT_TRUE(f->funkcijaOk());
  EXPECT_EQ(f->fault(), "");
  EXPECT_TRUE(f->ValueAt(4, y));
  EXPECT_EQ(y, 2);
  EXPECT_TRUE(messages.messages.empty());
}

TEST_F(FunctionPicture, TextsWithoutAFormulaDrawNothingSilently) {
  for (const char* text : {"+", "   ", ""}) {
    SCOPED_TRACE(text);
    f->SetFunkcija(text);
    EXPECT_FALSE(f->funkcijaOk());
    EXPECT_TRUE(DrawOf(f)->Calls().empty());
    EXPECT_TRUE(DrawOf(f)->Calls().empty());
    double y = 0;
    EXPECT_FALSE(f->ValueAt(0, y));
    EXPECT_EQ(f->fault(), "");
  }
  EXPECT_TRUE(messages.messages.empty());
}

TEST_F(FunctionPicture, MathErrorsSkipTheSampleWithoutAMessage) {
  f->SetFunkcija("1/x");
  double y = 7;
  EXPECT_FALSE(f->ValueAt(0, y));
  EXPECT_TRUE(f->funkcijaOk());
  f->SetFunkcija("(-1)^x");
  EXPECT_FALSE(f->ValueAt(0.5, y));
  f->SetFunkcija("fact(x)");
  EXPECT_FALSE(f->ValueAt(-3, y));
  EXPECT_FALSE(f->ValueAt(34, y));  // overflow
  EXPECT_TRUE(f->funkcijaOk());
  EXPECT_EQ(f->fault(), "");
  EXPECT_TRUE(messages.messages.empty());
}

TEST_F(FunctionPicture, SampleCountBeyondThirtyTwoBitsDrawsNothing) {
  f->SetFunkcija("x");
  f->SetTockNaCm(1e12);
  EXPECT_GT(f->SampleCount(), 2147483647.0);
  EXPECT_TRUE(DrawOf(f)->Calls().empty());
}

TEST(FunctionRead, PlainElementHasNoParserUntilAFormulaIsSet) {
  MessageRecorder messages;
  TSlika picture(nullptr, nullptr);
  auto* ks = TKoordinatniS::Create(&picture, {300, 400});
  auto* f = new TFunkcija(&picture);
  f->SetStreamKS(ks);
  EXPECT_TRUE(DrawOf(f)->Calls().empty());
  double y = 0;
  EXPECT_FALSE(f->ValueAt(1, y));
  f->SetState(csReading);
  f->SetTockNaCm(10);
  f->SetDoRoba(true);
  f->SetFunkcija("x");
  f->ClearState(csReading);
  f->Loaded();
  EXPECT_TRUE(f->funkcijaOk());
  EXPECT_FALSE(DrawOf(f)->Calls().empty());
}

TEST(FunctionRead, WithoutACompleteSystemNothingIsDrawn) {
  TSlika picture(nullptr, nullptr);
  auto* f = TFunkcija::Create(&picture, nullptr);
  f->SetFunkcija("x");
  EXPECT_TRUE(f->funkcijaOk());
  EXPECT_EQ(f->SampleCount(), 0);
  EXPECT_TRUE(DrawOf(f)->Calls().empty());

  // A system whose Y axis is missing.
  auto* ks = TKoordinatniS::Create(&picture, {300, 400});
  f->SetStreamKS(ks);
  picture.DeleteElement(ks->Y());
  EXPECT_EQ(ks->Y(), nullptr);
  EXPECT_TRUE(DrawOf(f)->Calls().empty());
  TRecordingCanvas axes;
  ks->Draw(axes);
  EXPECT_TRUE(axes.Calls().empty());
}

// Graphs of every kind the panel can make, and those of the documents of
// another writer, are drawn from every sample of their grid.
TEST_F(FunctionPicture, GraphsOnThePageDrawEverySample) {
  const struct {
    const char* formula;
    double tockNaCm;
    bool doRoba;
    double lo, hi;
  } graphs[] = {
      {"x^2", 10, true, 0, 0},
      {"1/x", 7.5, false, -2, 2},
      {"sqrt(x)", 1000, false, -1, 3},   // the panel's highest density
      {"sin(x*20)", 999.9, true, 0, 0},
      {"0", 10, false, -320.4, 320.4},   // near the 16-bit edges of the page
  };
  for (const auto& g : graphs) {
    TFunkcija* graph = MakeGraph(picture, ks, g.formula, g.tockNaCm, g.doRoba, g.lo, g.hi);
    const auto expected = FullGrid(graph);
    EXPECT_FALSE(expected.empty()) << g.formula;
    EXPECT_EQ(Drawn(graph), expected) << g.formula;
  }
  ks->X()->SetObrnjena(true);  // a reversed X axis maps the grid the other way
  for (int i = 0; i < picture.Count(); ++i) {
    if (auto* g = dynamic_cast<TFunkcija*>(picture.Element(i))) {
      EXPECT_EQ(Drawn(g), FullGrid(g)) << g->funkcija();
    }
  }

  int fixtureGraphs = 0;
  for (const ForeignDocument& d : kForeignDocuments) {
    auto doc = LoadDocumentBytes(ReadFixture(std::string(d.file) + ".vez"));
    for (int i = 0; i < doc->Count(); ++i)
      if (auto* g = dynamic_cast<TFunkcija*>(doc->Element(i))) {
        ++fixtureGraphs;
        EXPECT_EQ(Drawn(g), FullGrid(g)) << d.file << ": " << g->funkcija();
      }
  }
  EXPECT_GT(fixtureGraphs, 0);
}

// A range or a density far beyond what a page can show costs at most ten
// samples per page unit of the 16-bit page, and draws the part that lies on it.
TEST_F(FunctionPicture, AHugeRangeOrDensityTakesBoundedSamples) {
  // Merilo 0.01 per page unit: 1e7 lies 1e9 page units away.
  const struct {
    const char* what;
    double tockNaCm, lo, hi;
    bool reversed;
    int most;  // LineTo calls at most
  } rows[] = {
      {"range of 2e7 at 10 per cm", 10, -1e7, 1e7, false, 65536 / 10 + 5},
      {"the same on a reversed axis", 10, -1e7, 1e7, true, 65536 / 10 + 5},
      {"range of 1e6 at 2000 per cm", 2000, 0, 1e6, false, 32768 * 10 + 5},
      {"a 9-unit axis at 1e8 per cm", 1e8, -2.5, 6.5, false, 900 * 10 + 5},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.what);
    ks->X()->SetObrnjena(r.reversed);
    TFunkcija* graph = MakeGraph(picture, ks, "0", r.tockNaCm, false, r.lo, r.hi);
    ASSERT_LE(graph->SampleCount(), 2147483647.0);
    const auto drawn = Drawn(graph);
    ASSERT_FALSE(drawn.empty());
    EXPECT_EQ(drawn.front().first, Op::MoveTo);
    int lines = 0, left = 32767, right = -32768;
    for (const auto& [op, p] : drawn) {
      lines += op == Op::LineTo;
      EXPECT_EQ(p.y, 400);
      left = std::min(left, p.x);
      right = std::max(right, p.x);
    }
    EXPECT_LE(lines, r.most);
    // What lies on the 16-bit page is drawn, as far as the range reaches.
    const TPoint lo = ks->WorldToPage({r.lo, 0}), hi = ks->WorldToPage({r.hi, 0});
    EXPECT_LE(left, std::min(lo.x, hi.x) + 1);
    EXPECT_GE(right, std::max(lo.x, hi.x) - 1);
    picture.DeleteElement(graph);
  }
}
