/*
 * Runs Inkscape as a child process on a metafile and turns the SVG it writes into paths, texts and
 * a page size that tests can query in millimetres. SetUp looks for the program and skips the test
 * without it; ConvertFile then runs it, checks its log and refills the shared drawing. The SVG is
 * searched with regular expressions instead of being parsed as XML, so the helpers work on the
 * text of one tag at a time.
 */
#include "InkscapeSvg.h"

#include <unistd.h>

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <regex>
#include <sstream>

namespace inkscape_svg {

namespace fs = std::filesystem;

// Takes the first match in PATH order. An empty entry means the current directory, as in the
// shell; an unset PATH gives an empty result, which SetUp turns into a skip.
std::string FindInkscape() {
  const char* path = std::getenv("PATH");
  std::stringstream dirs(path ? path : "");
  std::string dir;
  while (std::getline(dirs, dir, ':')) {
    const fs::path candidate = fs::path(dir.empty() ? "." : dir) / "inkscape";
    std::error_code ec;
    if (fs::is_regular_file(candidate, ec) && access(candidate.string().c_str(), X_OK) == 0) return candidate.string();
  }
  return {};
}

// The shell expands nothing between single quotes, so only the quote itself needs care: it's
// becomes 'it'\''s'.
std::string Quote(const std::string& s) {
  std::string out = "'";
  for (char ch : s) out += ch == '\'' ? std::string("'\\''") : std::string(1, ch);
  return out + "'";
}

std::string Attribute(const std::string& element, const std::string& name) {
  std::smatch m;
  // The name must start the text or follow white space, otherwise a search for d would also hit
  // the end of id="...". A missing attribute and an empty one both give an empty string.
  if (std::regex_search(element, m, std::regex("(?:^|\\s)" + name + "=\"([^\"]*)\""))) return m[1];
  return {};
}

std::string StyleValue(const std::string& element, const std::string& property) {
  std::smatch m;
  const std::string style = Attribute(element, "style");
  if (std::regex_search(style, m, std::regex("(?:^|;)" + property + ":([^;]*)"))) return m[1];
  return {};
}

// Separators are whatever lies between matches, so "matrix(1,0,0,1,5,6)" gives six numbers and
// "10-5" gives 10 and -5.
std::vector<double> Numbers(const std::string& s) {
  std::vector<double> out;
  static const std::regex number(R"([-+]?(?:\d+\.?\d*|\.\d+)(?:[eE][-+]?\d+)?)");
  for (auto it = std::sregex_iterator(s.begin(), s.end(), number); it != std::sregex_iterator(); ++it)
    out.push_back(std::stod(it->str()));
  return out;
}

// Yields absolute points in user units, one list per subpath. "m 10,20 5,0 v 3 z" gives (10,20),
// (15,20), (15,23): the second pair is an implied relative line, and z adds no point of its own.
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
        // Closing moves the current point back to the start of the subpath, and a relative command
        // after it counts from there.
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

// stod stops at the unit. "0.5mm" stays 0.5, while a value with another suffix or none counts as
// user units. An empty string, as StyleValue returns for a missing property, makes stod throw.
double SvgDrawing::LengthMm(const std::string& cssLength) const {
  const double v = std::stod(cssLength);
  return cssLength.ends_with("mm") ? v : v * mmPerUnit;
}

// The first match in document order. The pointer leads into the drawing, so the next ConvertFile
// invalidates it.
const SvgPath* SvgDrawing::PathWith(const std::string& property, const std::string& value) const {
  for (const auto& p : paths)
    if (StyleValue(p.element, property) == value) return &p;
  return nullptr;
}

const SvgText* SvgDrawing::TextWith(const std::string& content) const {
  for (const auto& t : texts)
    if (t.content == content) return &t;
  return nullptr;
}

void InkscapeTest::SetUp() {
  inkscape_ = FindInkscape();
  if (inkscape_.empty()) GTEST_SKIP() << "inkscape is not installed";
}

// A failed ASSERT leaves only this function, so callers must check HasFatalFailure before using
// the drawing.
void InkscapeTest::ConvertFile(const fs::path& wmf, int timeoutSeconds) {
  SvgDrawing& d = drawing_;
  // Cleared first, so a failed conversion cannot leave the previous picture's results behind.
  d = {};
  const fs::path svg = dir_ / (wmf.stem().string() + ".svg");
  const fs::path logPath = dir_ / "inkscape.log";
  // Inkscape keeps its preferences under HOME; a fresh one keeps the run
  // independent of the user's settings.
  const std::string command = "HOME=" + Quote(dir_.string()) + " timeout " + std::to_string(timeoutSeconds) +
                              " " + Quote(inkscape_) + " " + Quote(wmf.string()) +
                              " --export-filename=" + Quote(svg.string()) + " >" + Quote(logPath.string()) +
                              " 2>&1";
  const int status = std::system(command.c_str());
  std::ifstream logFile(logPath);
  // Read before the status is checked, so that the failure message can show what Inkscape said.
  d.log.assign(std::istreambuf_iterator<char>(logFile), std::istreambuf_iterator<char>());
  ASSERT_EQ(status, 0) << d.log;
  ASSERT_TRUE(fs::exists(svg)) << d.log;
  // Gtk may warn about its desktop services; anything about the drawing
  // itself comes as an error, a critical message or a malformed path.
  for (const char* bad : {"ERROR", "CRITICAL", "Malformed"}) EXPECT_EQ(d.log.find(bad), std::string::npos) << d.log;
  std::ifstream in(svg);
  d.svg.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());

  // Without a viewBox, Inkscape's user unit is the CSS pixel, 96 per inch.
  std::smatch root;
  ASSERT_TRUE(std::regex_search(d.svg, root, std::regex("<svg[^>]*>")));
  const std::string svgElement = root.str();
  const std::string width = Attribute(svgElement, "width");
  const std::string height = Attribute(svgElement, "height");
  ASSERT_TRUE(width.ends_with("mm") && height.ends_with("mm")) << svgElement;
  d.widthMm = std::stod(width);
  d.heightMm = std::stod(height);
  const std::vector<double> viewBox = Numbers(Attribute(svgElement, "viewBox"));
  // A width of 104 mm over a viewBox 1040 wide gives 0.1 mm per unit.
  d.mmPerUnit = viewBox.size() == 4 ? d.widthMm / viewBox[2] : 25.4 / 96.0;

  static const std::regex pathElement(R"(<path\b[^>]*>)");
  for (auto it = std::sregex_iterator(d.svg.begin(), d.svg.end(), pathElement); it != std::sregex_iterator(); ++it) {
    SvgPath p{it->str(), ParsePath(Attribute(it->str(), "d"))};
    for (auto& sub : p.subpaths)
      for (auto& pt : sub) pt = {pt.x * d.mmPerUnit, pt.y * d.mmPerUnit};
    d.paths.push_back(std::move(p));
  }
  // [\s\S] also crosses line breaks, which a dot would not, and the lazy repeat stops at the first
  // closing tag.
  static const std::regex textElement(R"(<text\b[^>]*>[\s\S]*?</text>)");
  for (auto it = std::sregex_iterator(d.svg.begin(), d.svg.end(), textElement); it != std::sregex_iterator(); ++it) {
    const std::string e = it->str();
    const std::string open = e.substr(0, e.find('>') + 1);
    // The text and its own style sit in the innermost span.
    std::smatch inner;
    std::regex_search(e, inner, std::regex(R"((<tspan\b[^>]*>)([^<>]*)</tspan>)"));
    const std::vector<double> m = Numbers(Attribute(open, "transform"));
    // The last two numbers of a matrix are its translation, in user units like x and y, so they
    // are added before scaling: (100 + 20) * 0.1 is 12 mm. The sum holds only while the matrix
    // does not scale or turn the text.
    const double tx = m.size() == 6 ? m[4] : 0, ty = m.size() == 6 ? m[5] : 0;
    if (m.size() == 6) {  // a text drawn without rotation
      EXPECT_NEAR(m[0], 1, 1e-6);
      EXPECT_NEAR(m[3], 1, 1e-6);
    }
    d.texts.push_back({open, inner[1], inner[2],
                       {(tx + std::stod(Attribute(open, "x"))) * d.mmPerUnit,
                        (ty + std::stod(Attribute(open, "y"))) * d.mmPerUnit}});
  }
}

}  // namespace inkscape_svg
