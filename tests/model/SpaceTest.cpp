// The space: page background and outline, the grid at each zoom, the pens of
// the grid lines.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

#include "TestSupport.h"
#include "formula/Real48.h"
#include "model/Elementi.h"

namespace {

using Op = TRecordingCanvas::Op;

// Holds the horizontal and vertical grid lines of a drawing added together, sorted by kind. The
// defaulted comparison lets a test check the three counts in one EXPECT_EQ.
struct GridCount {
  int cm = 0, half = 0, mm = 0;
  friend bool operator==(const GridCount&, const GridCount&) = default;
};

// Lets a failed comparison print the three counts by name.
std::ostream& operator<<(std::ostream& os, const GridCount& g) {
  return os << "{cm " << g.cm << ", half " << g.half << ", mm " << g.mm << "}";
}

// Sorts the grid lines drawn by their distance from the page edge in mm.
GridCount CountGrid(const TRecordingCanvas& canvas) {
  GridCount g;
  for (const auto& s : canvas.Segments()) {
    const bool horizontal = s.from.y == s.to.y;
    const int at = horizontal ? s.from.y : s.from.x;
    // Ten page units make a millimetre, so this is the millimetre's place within its centimetre:
    // 300 gives 30 and then 0, a centimetre line; 250 gives 5, a half-centimetre line; 240 gives
    // 4, a millimetre line.
    const int r = (at / 10) % 10;
    if (r == 0)
      ++g.cm;
    else if (r == 5)
      ++g.half;
    else
      ++g.mm;
  }
  return g;
}

// Draws only the space of a picture, as a pass would.
void DrawSpace(TSlika& picture, TCanvas& canvas, bool exporting) {
  // The full pass goes to a canvas that is thrown away. It is needed only for the flag, which
  // stays set afterwards, so the caller's canvas receives the space's own calls and nothing else.
  TRecordingCanvas scratch;
  picture.PaintAll(scratch, exporting);  // sets the Exporting flag
  picture.Prostor()->Draw(canvas);
}

// The space of a new 1000 × 1000 picture, its grid switched on and, when
// hidden is set, off again, drawn on a canvas of the given scale (pixels per
// page unit) with the given distance setting.
std::unique_ptr<TRecordingCanvas> GridDrawing(double scale, int minPixels, bool exporting,
                                              bool hidden = false) {
  SettingsGuard settings;
  RunSettings().GridMinPixels = static_cast<std::int16_t>(minPixels);
  FakeView view;
  // The view is declared before the picture that points to it, so it is destroyed after it.
  TSlika picture(&view, nullptr);
  picture.Prostor()->SetVezlaVidna(true);
  // Switching on first makes this a real change; a new space already starts with its grid off.
  if (hidden) picture.Prostor()->SetVezlaVidna(false);
  auto canvas = std::make_unique<ScaledCanvas>(scale);
  DrawSpace(picture, *canvas, exporting);
  return canvas;
}

}  // namespace

TEST(Space, NewSpaceDefaults) {
  TSlika picture(nullptr, nullptr);
  const TProstor* p = picture.Prostor();
  EXPECT_EQ(p->Width(), 1000);
  EXPECT_EQ(p->Height(), 1000);
  for (int i = 0; i < 3; ++i) {
    // Index 0 belongs to the millimetre lines, 1 to the half-centimetre lines and 2 to the
    // centimetre lines, so the default width grows with the importance of the line.
    EXPECT_EQ(p->LineWidth(i), i);
    EXPECT_EQ(p->LineColor(i), clBlack);
  }
  EXPECT_FALSE(p->vezlaVidna());
  EXPECT_EQ(p->KS(), nullptr);
  TRecordingCanvas canvas;
  DrawSpace(picture, canvas, false);
  EXPECT_TRUE(canvas.Segments().empty());
}

TEST(Space, PageBackgroundOnScreenAndInExports) {
  struct Row {
    const char* name;
    bool exporting, transparent;
    // False means that nothing at all is drawn; the outline of such a row is not looked at.
    bool page;
    TPenStyle outline;
  } rows[] = {
      {"screen: white with red outline", false, false, true, TPenStyle::Solid},
      {"screen ignores the transparent setting", false, true, true, TPenStyle::Solid},
      {"export: white without outline", true, false, true, TPenStyle::Clear},
      {"transparent export: no background", true, true, false, TPenStyle::Solid},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    SettingsGuard settings;
    RunSettings().ExportTransparent = r.transparent;
    TSlika picture(nullptr, nullptr);
    picture.Prostor()->SetSize(1200, 800);
    TRecordingCanvas canvas;
    DrawSpace(picture, canvas, r.exporting);
    if (!r.page) {
      EXPECT_TRUE(canvas.Calls().empty());
      continue;
    }
    // Stops the test here if the count is wrong, because the next line reads the first call.
    ASSERT_EQ(canvas.Calls().size(), 1u);
    const auto& c = canvas.Calls()[0];
    EXPECT_EQ(c.op, Op::Rectangle);
    EXPECT_EQ(c.points, (std::vector<TPoint>{{0, 0}, {1200, 800}}));
    EXPECT_EQ(c.brush.Style, TBrushStyle::Solid);
    EXPECT_EQ(c.brush.Color, clWhite);
    EXPECT_EQ(c.pen.Style, r.outline);
    // The pen stays red in an export too; there only its Clear style keeps the outline from
    // showing.
    EXPECT_EQ(c.pen.Color, clRed);
    EXPECT_EQ(c.pen.Width, 0);
  }
}

TEST(Space, GridLinesPerZoomAndDistanceSetting) {
  // A 1000 × 1000 page has 101 lines each way: 11 centimetre lines, 10
  // half-centimetre lines and 80 millimetre lines.
  const GridCount all{22, 20, 160}, halfAndCm{22, 20, 0}, cmOnly{22, 0, 0};
  // A kind of line appears when its spacing in pixels is greater than the distance setting, not
  // equal to it. At scale 0.5 millimetre lines are 10 * 0.5 = 5 pixels apart and drop out at
  // distance 5; at 0.6 they are 6 apart and stay. Centimetre lines are drawn regardless: at 0.02
  // they are 2 pixels apart and remain at distance 2. Exports ignore the setting.
  struct Row {
    const char* name;
    double scale;  // device pixels per page unit, 10 times those per millimetre
    int minPixels;
    bool exporting;
    GridCount expected;
  } rows[] = {
      {"5 px/mm at distance 5: no millimetre lines", 0.5, 5, false, halfAndCm},
      {"6 px/mm at distance 5: every line", 0.6, 5, false, all},
      {"1 px/mm at distance 5: centimetre lines only", 0.1, 5, false, cmOnly},
      {"1 px/mm at distance 4: half-centimetre lines too", 0.1, 4, false, halfAndCm},
      {"1 px/mm at distance 0: every line", 0.1, 0, false, all},
      {"0.2 px/mm at distance 2: centimetre lines only", 0.02, 2, false, cmOnly},
      {"exported at 1 px/mm: every line", 0.1, 5, true, all},
      {"exported at 0.2 px/mm: every line", 0.02, 50, true, all},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    EXPECT_EQ(CountGrid(*GridDrawing(r.scale, r.minPixels, r.exporting)), r.expected);
  }
}

TEST(Space, HiddenGridIsNeverDrawn) {
  // At every zoom and distance setting, on the screen and in exports, a
  // hidden grid draws no line: only the page itself.
  struct Row {
    double scale;
    int minPixels;
    bool exporting;
  } rows[] = {{0.6, 5, false}, {10, 0, false}, {0.02, 50, false}, {0.6, 5, true}, {0.02, 0, true}};
  // With the grid on, each of these rows would draw at least the centimetre lines, so an empty
  // result can only come from the grid being hidden.
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << "scale " << r.scale << ", distance " << r.minPixels
                                    << (r.exporting ? ", exported" : ", on screen"));
    const auto canvas = GridDrawing(r.scale, r.minPixels, r.exporting, true);
    EXPECT_TRUE(canvas->Segments().empty());
    ASSERT_EQ(canvas->Calls().size(), 1u);
    EXPECT_EQ(canvas->Calls()[0].op, Op::Rectangle);
  }
}

TEST(Space, WithoutAViewTheGridUsesNinetySixPixelsPerInch) {
  // 3.78 px/mm: millimetre lines are closer than 5 pixels, half-centimetre
  // lines are not.
  TSlika picture(nullptr, nullptr);
  picture.Prostor()->SetVezlaVidna(true);
  TRecordingCanvas canvas;
  // The distance setting is used as found. The counts below hold for whole settings from 4 to 18,
  // since the spacings are 3.78 and 18.9 pixels.
  DrawSpace(picture, canvas, false);
  EXPECT_EQ(CountGrid(canvas), (GridCount{22, 20, 0}));
}

TEST(Space, LinesSpanThePageAndStopAtTheLastWholeMillimetre) {
  TSlika picture(nullptr, nullptr);
  // The height is no multiple of 10: the last horizontal line lies at 1000, while the vertical
  // lines run on to the page edge at 1005.
  picture.Prostor()->SetSize(1000, 1005);
  picture.Prostor()->SetVezlaVidna(true);
  TRecordingCanvas canvas;
  // Drawn as an export, so no line is left out for being too close to the next.
  DrawSpace(picture, canvas, true);
  std::vector<int> ys;
  int vertical = 0;
  for (const auto& s : canvas.Segments()) {
    if (s.from.y == s.to.y) {
      EXPECT_EQ(s.from.x, 0);
      EXPECT_EQ(s.to.x, 1000);
      ys.push_back(s.from.y);
    } else {
      EXPECT_EQ(s.from.y, 0);
      EXPECT_EQ(s.to.y, 1005);
      ++vertical;
    }
  }
  ASSERT_EQ(ys.size(), 101u);
  // Also fixes the drawing order, from the top of the page down.
  for (int i = 0; i <= 100; ++i) EXPECT_EQ(ys[i], 10 * i);
  EXPECT_EQ(vertical, 101);
}

TEST(Space, EachKindOfLineHasItsOwnPen) {
  TSlika picture(nullptr, nullptr);
  TProstor* p = picture.Prostor();
  p->SetVezlaVidna(true);
  // These widths and colours differ from each other and from the defaults, so a pen taken from the
  // wrong index, or left unchanged, fails the test.
  p->SetLineWidth(0, 1);
  p->SetLineWidth(1, 3);
  p->SetLineWidth(2, 7);
  p->SetLineColor(0, clBlue);
  p->SetLineColor(1, clGreen);
  p->SetLineColor(2, clMaroon);
  TRecordingCanvas canvas;
  DrawSpace(picture, canvas, true);
  std::map<int, int> checked;
  for (const auto& s : canvas.Segments()) {
    const int at = s.from.y == s.to.y ? s.from.y : s.from.x;
    const int r = (at / 10) % 10;
    SCOPED_TRACE(at);
    EXPECT_EQ(s.pen.Style, TPenStyle::Solid);
    if (r == 0) {
      EXPECT_EQ(s.pen.Width, 7);
      EXPECT_EQ(s.pen.Color, clMaroon);
    } else if (r == 5) {
      EXPECT_EQ(s.pen.Width, 3);
      EXPECT_EQ(s.pen.Color, clGreen);
    } else {
      EXPECT_EQ(s.pen.Width, 1);
      EXPECT_EQ(s.pen.Color, clBlue);
    }
    ++checked[r];
  }
  // Ten different remainders mean that lines at all ten places within a centimetre were seen, so
  // none of the three branches above went unused.
  EXPECT_EQ(checked.size(), 10u);
}

TEST(Space, SettersRepaintOnlyOnAChange) {
  FakeView view;
  TSlika picture(&view, nullptr);
  TProstor* p = picture.Prostor();
  // Read after construction, so repaints caused by building the picture do not count. The four
  // calls that follow pass the values a new space already has.
  int before = view.invalidations;
  p->SetVezlaVidna(false);
  p->SetLineWidth(1, 1);
  p->SetLineColor(2, clBlack);
  p->SetSize(1000, 1000);
  EXPECT_EQ(view.invalidations, before);
  p->SetVezlaVidna(true);
  p->SetLineWidth(1, 2);
  p->SetLineColor(2, clRed);
  // One repaint for each of the three changes.
  EXPECT_EQ(view.invalidations, before + 3);
  EXPECT_EQ(p->LineWidth(1), 2);
  EXPECT_EQ(p->LineColor(2), clRed);
}

TEST(Space, PageToWorldGivesMillimetres) {
  TSlika picture(nullptr, nullptr);
  TRealPoint p{123, 456};
  EXPECT_TRUE(picture.Prostor()->PageToWorld(p));
  // The result must equal the decimal value after Round48 exactly. The looser checks below compare
  // with the plain decimals, so an error in Round48 itself could not hide.
  EXPECT_EQ(p.x, Round48(12.3L));
  EXPECT_EQ(p.y, Round48(45.6L));
  EXPECT_NEAR(p.x, 12.3, 1e-10);
  EXPECT_NEAR(p.y, 45.6, 1e-10);
}
