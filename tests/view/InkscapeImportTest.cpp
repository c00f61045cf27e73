// An exported picture read by an independent program: Inkscape converts the
// file to SVG, and the page, lines and texts must land at their true size and
// place. Skipped where Inkscape is not installed.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "view/Meta3.h"

namespace {

namespace fs = std::filesystem;

std::string FindInkscape() {
  const char* path = std::getenv("PATH");
  std::stringstream dirs(path ? path : "");
  std::string dir;
  while (std::getline(dirs, dir, ':')) {
    const fs::path candidate = fs::path(dir.empty() ? "." : dir) / "inkscape";
    std::error_code ec;
    if (fs::is_regular_file(candidate, ec) && access(candidate.c_str(), X_OK) == 0) return candidate.string();
  }
  return {};
}

std::string Quote(const std::string& s) {
  std::string out = "'";
  for (char ch : s) out += ch == '\'' ? std::string("'\\''") : std::string(1, ch);
  return out + "'";
}

std::string Attribute(const std::string& element, const std::string& name) {
  std::smatch m;
  if (std::regex_search(element, m, std::regex("(?:^|\\s)" + name + "=\"([^\"]*)\""))) return m[1];
  return {};
}

// A style property ("fill", "stroke-width") of an element's style attribute.
std::string StyleValue(const std::string& element, const std::string& property) {
  std::smatch m;
  const std::string style = Attribute(element, "style");
  if (std::regex_search(style, m, std::regex("(?:^|;)" + property + ":([^;]*)"))) return m[1];
  return {};
}

std::vector<double> Numbers(const std::string& s) {
  std::vector<double> out;
  static const std::regex number(R"([-+]?(?:\d+\.?\d*|\.\d+)(?:[eE][-+]?\d+)?)");
  for (auto it = std::sregex_iterator(s.begin(), s.end(), number); it != std::sregex_iterator(); ++it)
    out.push_back(std::stod(it->str()));
  return out;
}

struct Point {
  double x, y;
};
using Subpath = std::vector<Point>;

// The subpaths of a path made of move, line and close commands, absolute or
// relative, which is all a line drawing turns into.
std::vector<Subpath> ParsePath(const std::string& d) {
  std::vector<Subpath> out;
  static const std::regex token(R"([MmLlHhVvZz]|[-+]?(?:\d+\.?\d*|\.\d+)(?:[eE][-+]?\d+)?)");
  std::vector<std::string> tokens;
  for (auto it = std::sregex_iterator(d.begin(), d.end(), token); it != std::sregex_iterator(); ++it)
    tokens.push_back(it->str());
  char command = 'M';
  Point at{0, 0};
  for (std::size_t i = 0; i < tokens.size();) {
    if (std::isalpha(static_cast<unsigned char>(tokens[i][0]))) {
      command = tokens[i++][0];
      if (command == 'Z' || command == 'z') {
        if (!out.empty() && !out.back().empty()) at = out.back().front();
        continue;
      }
    }
    const bool relative = std::islower(static_cast<unsigned char>(command));
    const char c = static_cast<char>(std::toupper(static_cast<unsigned char>(command)));
    const auto next = [&] { return std::stod(tokens.at(i++)); };
    if (c == 'M' || c == 'L') {
      const double x = next(), y = next();
      at = relative ? Point{at.x + x, at.y + y} : Point{x, y};
      if (c == 'M') {
        out.emplace_back();
        command = relative ? 'l' : 'L';  // later pairs are lines
      }
    } else if (c == 'H') {
      const double x = next();
      at.x = relative ? at.x + x : x;
    } else if (c == 'V') {
      const double y = next();
      at.y = relative ? at.y + y : y;
    } else {
      ADD_FAILURE() << "unexpected path command " << command;
      return out;
    }
    if (out.empty()) out.emplace_back();
    out.back().push_back(at);
  }
  return out;
}

struct SvgPath {
  std::string element;
  std::vector<Subpath> subpaths;  // in mm from the top-left corner of the picture
};
struct SvgText {
  std::string element;  // the opening text tag
  std::string span;     // the opening tag of the innermost span
  std::string content;
  Point start;  // in mm
};

class MetafileInkscapeImport : public testing::Test {
 protected:
  void SetUp() override {
    inkscape_ = FindInkscape();
    if (inkscape_.empty()) GTEST_SKIP() << "inkscape is not installed";
    std::string tmpl = (fs::temp_directory_path() / "vezla-inkscape-XXXXXX").string();
    ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
    dir_ = tmpl;
  }
  void TearDown() override {
    if (!dir_.empty()) fs::remove_all(dir_);
  }

  // Converts the picture and reads the SVG back, with every length in mm.
  void Convert(const TMetafilePict& picture) {
    const fs::path wmf = dir_ / "picture.wmf";
    const fs::path svg = dir_ / "picture.svg";
    SavePlaceableMetafile(wmf.string(), picture);
    // Inkscape keeps its preferences under HOME; a fresh one keeps the run
    // independent of the user's settings.
    const std::string command = "HOME=" + Quote(dir_.string()) + " timeout 180 " + Quote(inkscape_) + " " +
                                Quote(wmf.string()) + " --export-filename=" + Quote(svg.string()) + " >" +
                                Quote((dir_ / "inkscape.log").string()) + " 2>&1";
    const int status = std::system(command.c_str());
    std::ifstream logFile(dir_ / "inkscape.log");
    const std::string log((std::istreambuf_iterator<char>(logFile)), std::istreambuf_iterator<char>());
    ASSERT_EQ(status, 0) << log;
    ASSERT_TRUE(fs::exists(svg)) << log;
    // Gtk may warn about its desktop services; anything about the drawing
    // itself comes as an error, a critical message or a malformed path.
    for (const char* bad : {"ERROR", "CRITICAL", "Malformed"}) EXPECT_EQ(log.find(bad), std::string::npos) << log;
    std::ifstream in(svg);
    svg_.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());

    // Without a viewBox, Inkscape's user unit is the CSS pixel, 96 per inch.
    std::smatch root;
    ASSERT_TRUE(std::regex_search(svg_, root, std::regex("<svg[^>]*>")));
    const std::string svgElement = root.str();
    const std::string width = Attribute(svgElement, "width");
    const std::string height = Attribute(svgElement, "height");
    ASSERT_TRUE(width.ends_with("mm") && height.ends_with("mm")) << svgElement;
    widthMm_ = std::stod(width);
    heightMm_ = std::stod(height);
    const std::vector<double> viewBox = Numbers(Attribute(svgElement, "viewBox"));
    mmPerUnit_ = viewBox.size() == 4 ? widthMm_ / viewBox[2] : 25.4 / 96.0;

    static const std::regex pathElement(R"(<path\b[^>]*>)");
    for (auto it = std::sregex_iterator(svg_.begin(), svg_.end(), pathElement); it != std::sregex_iterator(); ++it) {
      SvgPath p{it->str(), ParsePath(Attribute(it->str(), "d"))};
      for (auto& sub : p.subpaths)
        for (auto& pt : sub) pt = {pt.x * mmPerUnit_, pt.y * mmPerUnit_};
      paths_.push_back(std::move(p));
    }
    static const std::regex textElement(R"(<text\b[^>]*>[\s\S]*?</text>)");
    for (auto it = std::sregex_iterator(svg_.begin(), svg_.end(), textElement); it != std::sregex_iterator(); ++it) {
      const std::string e = it->str();
      const std::string open = e.substr(0, e.find('>') + 1);
      // The text and its own style sit in the innermost span.
      std::smatch inner;
      std::regex_search(e, inner, std::regex(R"((<tspan\b[^>]*>)([^<>]*)</tspan>)"));
      const std::vector<double> m = Numbers(Attribute(open, "transform"));
      const double tx = m.size() == 6 ? m[4] : 0, ty = m.size() == 6 ? m[5] : 0;
      if (m.size() == 6) {  // a text drawn without rotation
        EXPECT_NEAR(m[0], 1, 1e-6);
        EXPECT_NEAR(m[3], 1, 1e-6);
      }
      texts_.push_back({open, inner[1], inner[2],
                        {(tx + std::stod(Attribute(open, "x"))) * mmPerUnit_,
                         (ty + std::stod(Attribute(open, "y"))) * mmPerUnit_}});
    }
  }

  double LengthMm(const std::string& cssLength) const {
    const double v = std::stod(cssLength);
    return cssLength.ends_with("mm") ? v : v * mmPerUnit_;
  }

  const SvgPath* PathWith(const std::string& property, const std::string& value) const {
    for (const auto& p : paths_)
      if (StyleValue(p.element, property) == value) return &p;
    return nullptr;
  }
  const SvgText* TextWith(const std::string& content) const {
    for (const auto& t : texts_)
      if (t.content == content) return &t;
    return nullptr;
  }

  std::string inkscape_;
  fs::path dir_;
  std::string svg_;
  double widthMm_ = 0, heightMm_ = 0, mmPerUnit_ = 0;
  std::vector<SvgPath> paths_;
  std::vector<SvgText> texts_;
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
