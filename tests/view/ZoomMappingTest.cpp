// The zoom view's mapping: the truncated visible window, the zoom steps,
// fitting the page, both scroll bars and the pixel <-> page conversions.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "view/ZoomMapping.h"

namespace {
TZoomMapping Mapping(int width, int height, double zoom, TPoint origin = {}) {
  TZoomMapping m;
  m.SetResolution(96, 96);
  m.SetViewSize(width, height);
  m.SetZoom(zoom);
  m.SetOrigin(origin);
  return m;
}

std::string Str(TPoint p) { return "(" + std::to_string(p.x) + ", " + std::to_string(p.y) + ")"; }
}  // namespace

TEST(ZoomMapping, VisibleWindowIsTruncatedAndStretchedOverTheView) {
  const struct {
    int w, h;
    double zoom;
    TPoint origin;
    TZoomRect window;
  } rows[] = {
      {500, 400, 1, {0, 0}, {0, 1058, 1322, 0}},
      {500, 400, 1, {100, 200}, {100, 1258, 1422, 200}},
      {500, 400, 10, {0, 0}, {0, 105, 132, 0}},
      {499, 392, 2, {0, 0}, {0, 518, 660, 0}},
      {0, 0, 1, {5, 5}, {5, 5, 5, 5}},
  };
  for (const auto& r : rows) {
    const TZoomMapping m = Mapping(r.w, r.h, r.zoom, r.origin);
    SCOPED_TRACE(std::to_string(r.w) + "x" + std::to_string(r.h) + " zoom " + std::to_string(r.zoom));
    EXPECT_EQ(m.WindowRect(), r.window);
    EXPECT_EQ(m.ViewportRect(), (TZoomRect{0, 0, r.w, r.h}));
  }
  // 96 / 254, held as a 6-byte real.
  EXPECT_NEAR(Mapping(1, 1, 1).UnitPixelsX(), 0.377952755906, 1e-11);
}

TEST(ZoomMapping, ResolutionComesFromTheScreensPixelsPerInch) {
  TZoomMapping m;
  m.SetViewSize(500, 400);
  m.SetResolution(120, 192);
  EXPECT_EQ(m.VisibleWidth(), 1058);   // 500 / (120 / 254)
  EXPECT_EQ(m.VisibleHeight(), 529);   // 400 / (192 / 254)
}

TEST(ZoomMapping, CalibrationReplacesTheLogicalInchInBothDirections) {
  // Pixels per millimetre given by a ruler: UnitPixels = value / 10 on both
  // axes whatever the logical dpi; 0, a negative value or not-a-number is no
  // calibration, and the logical inch holds again.
  const struct {
    double dpiX, dpiY, calibration;
    double unitX, unitY;
    int visW, visH;  // of a 500 x 400 view at zoom 1
  } rows[] = {
      {96, 96, 0, 96 / 254.0, 96 / 254.0, 1322, 1058},
      {96, 96, 4.2, 0.42, 0.42, 1190, 952},
      {120, 192, 4.2, 0.42, 0.42, 1190, 952},
      {96, 96, 96 / 25.4, 96 / 254.0, 96 / 254.0, 1322, 1058},
      {96, 96, -3, 96 / 254.0, 96 / 254.0, 1322, 1058},
      {120, 192, std::nan(""), 120 / 254.0, 192 / 254.0, 1058, 529},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(std::to_string(r.dpiX) + " dpi, calibration " + std::to_string(r.calibration));
    TZoomMapping m;
    m.SetViewSize(500, 400);
    m.SetCalibration(r.calibration);
    m.SetResolution(r.dpiX, r.dpiY);
    EXPECT_NEAR(m.UnitPixelsX(), r.unitX, 1e-11);
    EXPECT_NEAR(m.UnitPixelsY(), r.unitY, 1e-11);
    EXPECT_EQ(m.VisibleWidth(), r.visW);
    EXPECT_EQ(m.VisibleHeight(), r.visH);
    EXPECT_NEAR(TZoomMapping::ScreenPixelsPerMm(r.dpiX, r.calibration), r.unitX * 10, 1e-10);
  }
  // Taking the calibration away gives back the logical inch.
  TZoomMapping m;
  m.SetResolution(96, 96);
  m.SetCalibration(5);
  m.SetCalibration(0);
  EXPECT_NEAR(m.UnitPixelsX(), 96 / 254.0, 1e-11);
}

TEST(ZoomMapping, MeasuredLineGivesTheTruePixelsPerMm) {
  const struct {
    double pixelsPerMm, lineMm, measuredMm, result;
  } rows[] = {
      {96 / 25.4, 100, 90, 96 / 25.4 * 100 / 90},  // the screen's pixels are smaller than the logical inch
      {96 / 25.4, 100, 100, 96 / 25.4},
      {4, 50, 62.5, 3.2},
      {4, 100, 0, 0},
      {4, 100, -90, 0},
      {0, 100, 90, 0},
      {4, 0, 90, 0},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(std::to_string(r.measuredMm) + " mm measured");
    EXPECT_NEAR(TZoomMapping::CalibratedPixelsPerMm(r.pixelsPerMm, r.lineMm, r.measuredMm), r.result, 1e-12);
  }
}

TEST(ZoomMapping, ZoomStepsTakeTheMagnitudeAndStopAt1000) {
  const struct {
    double from, set;
    bool changed;
    double result;
  } rows[] = {
      {1, -2, true, 2},   {1, 5000, true, 1000}, {1, 1, false, 1},
      {2, -2, false, 2},  {1, 0, false, 1},      {1, 0.25, true, 0.25},
      {1000, 1e9, false, 1000},
  };
  for (const auto& r : rows) {
    TZoomMapping m = Mapping(500, 400, r.from);
    SCOPED_TRACE(std::to_string(r.from) + " -> " + std::to_string(r.set));
    EXPECT_EQ(m.SetZoom(r.set), r.changed);
    EXPECT_EQ(m.Zoom(), r.result);
  }
  TZoomMapping m = Mapping(500, 400, 1, {3, 4});
  EXPECT_FALSE(m.SetOrigin({3, 4}));
  EXPECT_TRUE(m.SetOrigin({3, 5}));
}

TEST(ZoomMapping, TinyZoomKeepsTheWindowWithinRange) {
  TZoomMapping m = Mapping(1600, 1000, 1e-30);
  EXPECT_GT(m.VisibleWidth(), 0);
  EXPECT_EQ(m.LogicalToDevice({0, 0}).x, 0);
}

TEST(ZoomMapping, FitPageLeavesTheWholePageInView) {
  // 1000 × 1000 page in 499 × 392 pixels: zx = 1.3203, zy = 1.0372.
  TZoomMapping m = Mapping(499, 392, 1);
  const double z = m.FitZoom(1000, 1000);
  EXPECT_NEAR(z, 1.0362, 5e-5);
  m.SetZoom(z);
  EXPECT_EQ(m.VisibleWidth(), 1274);
  EXPECT_EQ(m.VisibleHeight(), 1000);
  EXPECT_FALSE(m.HorizontalBar(1000).enabled);  // narrower than the window
  EXPECT_FALSE(m.VerticalBar(1000).enabled);    // fits exactly

  // A 300 × 200 mm page in 500 × 400 pixels is bound by its width.
  TZoomMapping wide = Mapping(500, 400, 1);
  wide.SetZoom(wide.FitZoom(3000, 2000));
  EXPECT_NEAR(wide.Zoom(), 0.43997, 5e-6);
  EXPECT_EQ(wide.VisibleWidth(), 3006);
  EXPECT_EQ(wide.VisibleHeight(), 2405);
  EXPECT_EQ(wide.LogicalToDevice({3000, 2000}), (TPoint{499, 67}));
}

TEST(ZoomMapping, ScrollBarsAtZoom2) {
  TZoomMapping m = Mapping(499, 392, 2);
  EXPECT_EQ(m.HorizontalBar(1000), (TScrollBarState{true, 0, 0, 340, 660, 33}));
  // Origin y 0 shows the page's bottom: the vertical bar is at its end.
  EXPECT_EQ(m.VerticalBar(1000), (TScrollBarState{true, 482, 0, 482, 518, 25}));
  EXPECT_EQ(m.OriginForHorizontal(100), (TPoint{100, 0}));
  // Position 0 of the vertical bar puts the page's top edge at the view's top.
  EXPECT_EQ(m.OriginForVertical(482, 0), (TPoint{0, 482}));
  m.SetOrigin({100, 482});
  EXPECT_EQ(m.HorizontalBar(1000).position, 100);
  EXPECT_EQ(m.VerticalBar(1000).position, 0);
  EXPECT_EQ(m.WindowRect().top, 1000);
}

TEST(ZoomMapping, BarsWithoutPageOrWindowAreDisabled) {
  EXPECT_FALSE(Mapping(499, 392, 2).HorizontalBar(0).enabled);
  EXPECT_FALSE(Mapping(0, 0, 2).VerticalBar(1000).enabled);
  EXPECT_FALSE(Mapping(499, 392, 2).HorizontalBar(660).enabled);  // equal: nothing to scroll
}

TEST(ZoomMapping, ClampedOriginKeepsBackgroundOffThePageEdges) {
  const struct {
    int w, h;
    TPoint origin, clamped;
  } rows[] = {
      {499, 392, {340, 482}, {340, 482}},  // at the right and top edges already
      {600, 392, {340, 482}, {207, 482}},  // wider view: pulled back to 1000 - 793
      {998, 392, {340, 482}, {0, 482}},    // whole width fits: x becomes 0
      {499, 800, {0, 482}, {0, 0}},        // whole height fits
      {499, 392, {-5, -5}, {-5, -5}},      // only the far edges are clamped
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(std::to_string(r.w) + "x" + std::to_string(r.h) + " " + Str(r.origin));
    EXPECT_EQ(Mapping(r.w, r.h, 2, r.origin).ClampedOrigin(1000, 1000), r.clamped);
  }
}

TEST(ZoomMapping, PixelsAndPageUnitsRoundToNearest) {
  const struct {
    const char* name;
    int w, h;
    double zoom;
    TPoint origin, pixel, page;
  } toPage[] = {
      {"100 % bottom-left", 500, 400, 1, {0, 0}, {0, 400}, {0, 0}},
      {"100 % centre", 500, 400, 1, {0, 0}, {250, 200}, {661, 529}},
      {"100 % scrolled", 500, 400, 1, {100, 200}, {250, 200}, {761, 729}},
      {"1000 % tie to even", 500, 400, 10, {0, 0}, {250, 200}, {66, 52}},
      {"1000 % scrolled", 500, 400, 10, {1000, 2000}, {250, 200}, {1066, 2052}},
      {"fit top-right", 500, 400, 0.43997222222, {0, 0}, {500, 0}, {3006, 2405}},
  };
  for (const auto& r : toPage) {
    SCOPED_TRACE(r.name);
    EXPECT_EQ(Mapping(r.w, r.h, r.zoom, r.origin).DeviceToLogical(r.pixel), r.page);
  }
  const struct {
    const char* name;
    double zoom;
    TPoint origin, page, pixel;
  } toDevice[] = {
      {"origin at bottom-left", 1, {0, 0}, {0, 0}, {0, 400}},
      {"10 units up: 3.8 pixels", 1, {0, 0}, {0, 10}, {0, 396}},
      {"scrolled origin", 1, {100, 200}, {100, 200}, {0, 400}},
      {"left of the view", 1, {100, 200}, {0, 200}, {-38, 400}},
      {"1000 %", 10, {0, 0}, {66, 52}, {250, 202}},
      {"1000 % scrolled", 10, {1000, 2000}, {1066, 2052}, {250, 202}},
  };
  for (const auto& r : toDevice) {
    SCOPED_TRACE(r.name);
    const TZoomMapping m = Mapping(500, 400, r.zoom, r.origin);
    EXPECT_EQ(m.LogicalToDevice(r.page), r.pixel);
  }
  EXPECT_NEAR(Mapping(500, 400, 1).DeviceY(10), 400 - 10 * 400.0 / 1058, 1e-9);
}

// Zooming about the pointer: at the new zoom the page point that was under a
// pixel is under it again (to the page unit), except where the origin would
// go below the page's corner.
TEST(ZoomMapping, OriginKeepingPutsThePagePointUnderThePixel) {
  const struct {
    double from, to;
    TPoint origin, pixel;
  } rows[] = {
      {1, 2, {0, 0}, {250, 200}},      {2, 1, {300, 400}, {10, 380}}, {1.5, 7.25, {120, 35}, {498, 0}},
      {10, 0.75, {900, 800}, {0, 391}}, {3.3, 3.7, {0, 0}, {1, 1}},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(testing::Message() << r.from << " -> " << r.to);
    TZoomMapping m = Mapping(499, 392, r.from, r.origin);
    const TPoint page = m.DeviceToLogical(r.pixel);
    m.SetZoom(r.to);
    const TPoint origin = m.OriginKeeping(page, r.pixel);
    m.SetOrigin(origin);
    const TPoint again = m.DeviceToLogical(r.pixel);
    if (origin.x > 0) {
      EXPECT_NEAR(again.x, page.x, 1);
    }
    if (origin.y > 0) {
      EXPECT_NEAR(again.y, page.y, 1);
    }
    EXPECT_GE(origin.x, 0);
    EXPECT_GE(origin.y, 0);
  }
  // Zooming in about the view's corner at the page's corner keeps the origin.
  TZoomMapping corner = Mapping(499, 392, 1);
  corner.SetZoom(4);
  EXPECT_EQ(corner.OriginKeeping({0, 0}, {0, 392}), (TPoint{0, 0}));
}
