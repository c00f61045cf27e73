// Every fixture document exported and read back by Inkscape: the file opens
// without complaint, at true size, with the white page, a grid line and the
// axes where the page coordinates put them, and no line drawn twice. Skipped where Inkscape is not
// installed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "InkscapeSvg.h"
#include "model/Document.h"
#include "model/Elementi.h"
#include "platform/Settings.h"
#include "platform/Stream.h"
#include "view/Export.h"

namespace {

namespace fs = std::filesystem;
using namespace inkscape_svg;

std::vector<std::string> FixtureDocuments() {
  std::vector<std::string> out;
  for (const auto& e : fs::directory_iterator(VEZLA_FIXTURES))
    if (e.path().extension() == ".vez") out.push_back(e.path().filename().string());
  std::sort(out.begin(), out.end());
  return out;
}

// Inkscape 1.2 copies a font's face name into its SVG as raw bytes, so a
// Windows-1250 name such as "Šumnik" makes the SVG invalid UTF-8 and the
// import never finishes. The face names are right as they are (the canvas
// tests check their bytes); for Inkscape, the copy it reads has every byte
// above 0x7F of a face name replaced by '?'. Returns whether anything changed.
bool MakeFaceNamesAscii(std::vector<std::uint8_t>& file) {
  constexpr std::size_t kPlacement = 22, kFaceNameAt = 6 + 18;  // record head, then LOGFONT fields
  bool changed = false;
  std::size_t at = kPlacement + 2 * (file[kPlacement + 2] | (file[kPlacement + 3] << 8));
  while (at + 6 <= file.size()) {
    const std::size_t words =
        file[at] | (file[at + 1] << 8) | (file[at + 2] << 16) | (std::size_t{file[at + 3]} << 24);
    const unsigned function = file[at + 4] | (file[at + 5] << 8);
    if (words < 3 || at + 2 * words > file.size()) break;
    if (function == 0x02FB)
      for (std::size_t i = at + kFaceNameAt; i < at + 2 * words && file[i] != 0; ++i)
        if (file[i] > 0x7F) {
          file[i] = '?';
          changed = true;
        }
    at += 2 * words;
  }
  return changed;
}

// Inkscape counts the box inclusively and rounds its numbers; 0.15 mm
// covers both and is still far below a misplaced millimetre.
constexpr double kTol = 0.15;

class FixtureInkscape : public InkscapeTest, public testing::WithParamInterface<std::string> {
 protected:
  // A page point (x, y), in 0.1 mm, in mm from the top-left corner of the
  // bordered picture.
  Point PageToMm(double x, double y) const { return {(x + border_) / 10.0, (height_ + border_ - y) / 10.0}; }

  static bool Near(const Point& a, const Point& b) {
    return std::abs(a.x - b.x) <= kTol && std::abs(a.y - b.y) <= kTol;
  }
  // A path holds the straight piece from a to b (either way round).
  bool HasSegment(const Point& a, const Point& b) const {
    for (const SvgPath& p : drawing_.paths)
      for (const Subpath& s : p.subpaths)
        for (std::size_t i = 1; i < s.size(); ++i)
          if ((Near(s[i - 1], a) && Near(s[i], b)) || (Near(s[i - 1], b) && Near(s[i], a))) return true;
    return false;
  }
  std::string Where(const Point& a, const Point& b) const {
    return "(" + std::to_string(a.x) + ", " + std::to_string(a.y) + ") - (" + std::to_string(b.x) + ", " +
           std::to_string(b.y) + ") mm";
  }
  void ExpectSegment(TPoint a, TPoint b) const {
    const Point pa = PageToMm(a.x, a.y), pb = PageToMm(b.x, b.y);
    EXPECT_TRUE(HasSegment(pa, pb)) << "no line " << Where(pa, pb) << " among " << drawing_.paths.size() << " paths";
  }

  int border_ = 0, height_ = 0;
};

TEST_P(FixtureInkscape, OpensAtTrueSizeWithPageGridAndAxes) {
  std::unique_ptr<TSlika> picture = LoadDocumentFile(std::string(VEZLA_FIXTURES) + "/" + GetParam());
  const TProstor& space = *picture->Prostor();
  border_ = RunSettings().ExportBorder;
  height_ = space.Height();
  const fs::path wmf = dir_ / (fs::path(GetParam()).stem().string() + ".wmf");
  ExportPicture(*picture, wmf.string());
  std::vector<std::uint8_t> bytes = ReadWholeFile(wmf.string());
  if (MakeFaceNamesAscii(bytes)) {
    const fs::path copy = dir_ / (wmf.stem().string() + "-ascii.wmf");
    std::ofstream(copy, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                static_cast<std::streamsize>(bytes.size()));
    ASSERT_NO_FATAL_FAILURE(ConvertFile(copy, 60));
  } else {
    ASSERT_NO_FATAL_FAILURE(ConvertFile(wmf, 60));
  }

  EXPECT_NEAR(drawing_.widthMm, (space.Width() + 2 * border_) / 10.0, kTol);
  EXPECT_NEAR(drawing_.heightMm, (space.Height() + 2 * border_) / 10.0, kTol);

  // The white page, without outline.
  const SvgPath* page = drawing_.PathWith("fill", "#ffffff");
  ASSERT_NE(page, nullptr) << drawing_.svg;
  EXPECT_EQ(StyleValue(page->element, "stroke"), "none");
  ASSERT_EQ(page->subpaths.size(), 1u);
  Point lo{1e9, 1e9}, hi{-1e9, -1e9};
  for (const Point& p : page->subpaths[0]) {
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  }
  EXPECT_TRUE(Near(lo, PageToMm(0, space.Height()))) << Where(lo, hi);
  EXPECT_TRUE(Near(hi, PageToMm(space.Width(), 0))) << Where(lo, hi);

  // A centimetre and a half-centimetre line of the grid.
  if (space.vezlaVidna()) {
    ExpectSegment({100, 0}, {100, space.Height()});
    ExpectSegment({0, 50}, {space.Width(), 50});
  }

  // Each line once: a line drawn twice is darker where the reader smooths.
  std::vector<std::string> lines;
  for (const SvgPath& p : drawing_.paths)
    for (const Subpath& sub : p.subpaths) {
      std::string key = StyleValue(p.element, "stroke") + " " + StyleValue(p.element, "stroke-width");
      for (const Point& at : sub)
        key += " " + std::to_string(std::lround(at.x * 100)) + "," + std::to_string(std::lround(at.y * 100));
      lines.push_back(key);
    }
  std::sort(lines.begin(), lines.end());
  const auto twice = std::adjacent_find(lines.begin(), lines.end());
  EXPECT_TRUE(twice == lines.end()) << "drawn twice: " << *twice;

  // The axis lines, from end to end.
  for (int i = 0; i < picture->Count(); ++i) {
    const auto* ks = dynamic_cast<const TKoordinatniS*>(picture->Element(i));
    if (!ks || !ks->HasAxes()) continue;
    const TKoordinatnaOs& x = *ks->X();
    const TKoordinatnaOs& y = *ks->Y();
    ExpectSegment(ks->WorldToPage({-x.MinusLength() * x.Merilo(), 0}),
                  ks->WorldToPage({x.PlusLength() * x.Merilo(), 0}));
    ExpectSegment(ks->WorldToPage({0, -y.MinusLength() * y.Merilo()}),
                  ks->WorldToPage({0, y.PlusLength() * y.Merilo()}));
  }
}

INSTANTIATE_TEST_SUITE_P(Fixtures, FixtureInkscape, testing::ValuesIn(FixtureDocuments()),
                         [](const testing::TestParamInfo<std::string>& i) {
                           return fs::path(i.param).stem().string();
                         });

}  // namespace
