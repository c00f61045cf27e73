// An exported picture read by an independent program: Inkscape converts the
// file to SVG, and the page, lines and texts must land at their true size and
// place. Skipped where Inkscape is not installed.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "InkscapeSvg.h"
#include "view/Meta3.h"

namespace {

namespace fs = std::filesystem;
using namespace inkscape_svg;

class MetafileInkscapeImport : public InkscapeTest {
 protected:
  // Converts the picture and reads the SVG back, with every length in mm.
  void Convert(const TMetafilePict& picture) {
    const fs::path wmf = dir_ / "picture.wmf";
    SavePlaceableMetafile(wmf.string(), picture);
    ConvertFile(wmf);
    if (HasFatalFailure()) return;
    svg_ = drawing_.svg;
    widthMm_ = drawing_.widthMm;
    heightMm_ = drawing_.heightMm;
  }

  double LengthMm(const std::string& cssLength) const { return drawing_.LengthMm(cssLength); }
  const SvgPath* PathWith(const std::string& property, const std::string& value) const {
    return drawing_.PathWith(property, value);
  }
  const SvgText* TextWith(const std::string& content) const { return drawing_.TextWith(content); }

  std::string svg_;
  double widthMm_ = 0, heightMm_ = 0;
};

// The default page: 100 x 100 mm with a 2 mm border. A page point (x, y) in
// 0.1 mm lies ((x + 20) / 10, (1020 - y) / 10) mm from the top-left corner.
constexpr double kTol = 0.01;
Point PageToMm(int x, int y) { return {(x + 20) / 10.0, (1020 - y) / 10.0}; }

void ExpectPoint(const Point& got, const Point& want) {
  EXPECT_NEAR(got.x, want.x, kTol);
  EXPECT_NEAR(got.y, want.y, kTol);
}

TEST_F(MetafileInkscapeImport, DrawingLandsAtTrueSize) {
  TMetafileCanvas c;
  c.Bounds = {-20, -20, 1020, 1020};
  c.Pen.Style = TPenStyle::Clear;
  c.Brush.Color = clWhite;
  c.Rectangle(0, 0, 1000, 1000);
  c.Pen.Style = TPenStyle::Solid;
  c.Pen.Width = 0;
  c.Pen.Color = clGray;
  for (int i = 0; i <= 1000; i += 100) {
    c.MoveTo(i, 0);
    c.LineTo(i, 1000);
    c.MoveTo(0, i);
    c.LineTo(1000, i);
  }
  c.Pen.Width = 5;
  c.Pen.Color = clRed;
  c.MoveTo(100, 200);
  c.LineTo(700, 200);
  c.Pen.Width = 2;
  c.Pen.Color = clBlue;
  c.Polyline({{100, 300}, {400, 600}, {700, 300}});
  c.Brush.Style = TBrushStyle::Clear;
  c.Font.Name = "Arial CE";
  c.Font.Size = 20;  // 27 units: 2.7 mm
  c.SetTextAlign(TA_CENTER | TA_BASELINE);
  c.TextOut(500, 500, "Sredina");
  c.Font.Color = clGreen;
  c.SetTextAlign(TA_RIGHT | TA_TOP);
  c.TextOut(1000, 900, "Desno");
  ASSERT_NO_FATAL_FAILURE(Convert(c.Close()));

  // Inkscape counts the box inclusively, one unit (0.1 mm) more than it is.
  EXPECT_NEAR(widthMm_, 104.0, 0.15);
  EXPECT_NEAR(heightMm_, 104.0, 0.15);

  const SvgPath* page = PathWith("fill", "#ffffff");
  ASSERT_NE(page, nullptr) << svg_;
  EXPECT_EQ(StyleValue(page->element, "stroke"), "none");
  ASSERT_EQ(page->subpaths.size(), 1u);
  double minX = 1e9, minY = 1e9, maxX = -1e9, maxY = -1e9;
  for (const Point& p : page->subpaths[0]) {
    minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
    minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
  }
  ExpectPoint({minX, minY}, PageToMm(0, 1000));
  ExpectPoint({maxX, maxY}, PageToMm(1000, 0));

  const SvgPath* grid = PathWith("stroke", "#808080");
  ASSERT_NE(grid, nullptr) << svg_;
  EXPECT_NEAR(LengthMm(StyleValue(grid->element, "stroke-width")), 0.1, kTol);  // the thinnest line
  ASSERT_EQ(grid->subpaths.size(), 22u);
  for (std::size_t i = 0; i < grid->subpaths.size(); ++i) {
    const int at = static_cast<int>(i / 2) * 100;
    const bool vertical = i % 2 == 0;
    ASSERT_EQ(grid->subpaths[i].size(), 2u);
    ExpectPoint(grid->subpaths[i][0], vertical ? PageToMm(at, 0) : PageToMm(0, at));
    ExpectPoint(grid->subpaths[i][1], vertical ? PageToMm(at, 1000) : PageToMm(1000, at));
  }

  const SvgPath* line = PathWith("stroke", "#ff0000");
  ASSERT_NE(line, nullptr) << svg_;
  EXPECT_NEAR(LengthMm(StyleValue(line->element, "stroke-width")), 0.5, kTol);
  ASSERT_EQ(line->subpaths.size(), 1u);
  ASSERT_EQ(line->subpaths[0].size(), 2u);
  ExpectPoint(line->subpaths[0][0], PageToMm(100, 200));
  ExpectPoint(line->subpaths[0][1], PageToMm(700, 200));

  const SvgPath* polyline = PathWith("stroke", "#0000ff");
  ASSERT_NE(polyline, nullptr) << svg_;
  EXPECT_EQ(StyleValue(polyline->element, "fill"), "none");
  ASSERT_EQ(polyline->subpaths.size(), 1u);
  ASSERT_EQ(polyline->subpaths[0].size(), 3u);
  ExpectPoint(polyline->subpaths[0][0], PageToMm(100, 300));
  ExpectPoint(polyline->subpaths[0][1], PageToMm(400, 600));
  ExpectPoint(polyline->subpaths[0][2], PageToMm(700, 300));

  // Inkscape places aligned text by its own estimate of the text's width, so
  // the horizontal checks allow for that; the baseline of a baseline-aligned
  // text is exact.
  const SvgText* centred = TextWith("Sredina");
  ASSERT_NE(centred, nullptr) << svg_;
  EXPECT_NEAR(LengthMm(StyleValue(centred->element, "font-size")), 2.7, 0.02);
  EXPECT_NEAR(centred->start.y, PageToMm(500, 500).y, kTol);
  EXPECT_LT(centred->start.x, PageToMm(500, 500).x - 2.0);
  EXPECT_GT(centred->start.x, PageToMm(500, 500).x - 15.0);

  const SvgText* right = TextWith("Desno");
  ASSERT_NE(right, nullptr) << svg_;
  EXPECT_EQ(StyleValue(right->span, "fill"), "#008000");
  EXPECT_LT(right->start.x, PageToMm(1000, 900).x - 2.0);
  EXPECT_GT(right->start.x, PageToMm(1000, 900).x - 15.0);
  // Top-aligned: the baseline lies one ascent (most of the 2.7 mm) below the top.
  EXPECT_GT(right->start.y, PageToMm(1000, 900).y + 1.8);
  EXPECT_LT(right->start.y, PageToMm(1000, 900).y + 2.9);
}

}  // namespace
