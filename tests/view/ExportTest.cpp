// The export of a picture: the placeable header and the window records for
// the bordered page, the page without outline, every grid line with its pen,
// the refused oversize page, the written file, and the proposed file name.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "WmfTestReader.h"
#include "model/Document.h"
#include "model/Elementi.h"
#include "platform/Settings.h"
#include "platform/Stream.h"
#include "support/TempDir.h"
#include "view/Export.h"

namespace {

using SettingsGuard = TSettingsScope;

std::vector<std::uint8_t> Fixture(const std::string& name) {
  return ReadWholeFile(std::string(VEZLA_FIXTURES) + "/" + name);
}

// ---- what the drawing records do, played back ---------------------------------

struct Pen {
  std::uint16_t style = 0;
  int width = 0;
  std::uint32_t color = 0;
  friend bool operator==(const Pen&, const Pen&) = default;
  friend auto operator<=>(const Pen&, const Pen&) = default;
};
struct Brush {
  std::uint16_t style = 0;
  std::uint32_t color = 0;
};
struct Segment {
  TPoint a, b;
  Pen pen;
  friend bool operator==(const Segment& l, const Segment& r) {
    return std::tie(l.a.x, l.a.y, l.b.x, l.b.y, l.pen) == std::tie(r.a.x, r.a.y, r.b.x, r.b.y, r.pen);
  }
  friend bool operator<(const Segment& l, const Segment& r) {
    return std::tie(l.a.x, l.a.y, l.b.x, l.b.y, l.pen) < std::tie(r.a.x, r.a.y, r.b.x, r.b.y, r.pen);
  }
};
struct Rect {
  int left, top, right, bottom;
  Pen pen;
  Brush brush;
};

// The lines and rectangles of a metafile with the pen and brush they were
// drawn with, as a player keeps its object table.
struct Played {
  std::vector<Segment> segments;
  std::vector<Rect> rectangles;
  std::vector<Pen> pensCreated;
  int sameObjectsSelected = 0;  // a pen or brush selected while an equal one was
};

Played Play(const TParsedWmf& m) {
  Played out;
  struct Object {
    int kind = -1;  // 0 pen, 1 brush, 2 font
    Pen pen;
    Brush brush;
  };
  std::vector<Object> table(m.objects);
  Pen pen;
  Brush brush;
  bool penSelected = false, brushSelected = false;
  TPoint at{0, 0};
  for (const TParsedRecord& r : m.records) {
    switch (r.function) {
      case wmf::META_CREATEPENINDIRECT:
      case wmf::META_CREATEBRUSHINDIRECT:
      case wmf::META_CREATEFONTINDIRECT: {
        auto free = std::find_if(table.begin(), table.end(), [](const Object& o) { return o.kind < 0; });
        if (free == table.end()) {
          ADD_FAILURE() << "object table overflow";
          return out;
        }
        if (r.function == wmf::META_CREATEPENINDIRECT) {
          *free = {0, {r.Word(0), r.Short(1), r.DWord(3)}, {}};
          out.pensCreated.push_back(free->pen);
        } else if (r.function == wmf::META_CREATEBRUSHINDIRECT) {
          *free = {1, {}, {r.Word(0), r.DWord(1)}};
        } else {
          *free = {2, {}, {}};
        }
        break;
      }
      case wmf::META_SELECTOBJECT: {
        const Object& o = table.at(r.Word(0));
        if (o.kind == 0) {
          if (penSelected && o.pen == pen) ++out.sameObjectsSelected;
          pen = o.pen;
          penSelected = true;
        }
        if (o.kind == 1) {
          if (brushSelected && o.brush.style == brush.style && o.brush.color == brush.color)
            ++out.sameObjectsSelected;
          brush = o.brush;
          brushSelected = true;
        }
        break;
      }
      case wmf::META_DELETEOBJECT:
        table.at(r.Word(0)).kind = -1;
        break;
      case wmf::META_MOVETO:
        at = {r.Short(1), r.Short(0)};
        break;
      case wmf::META_LINETO: {
        const TPoint to{r.Short(1), r.Short(0)};
        out.segments.push_back({at, to, pen});
        at = to;
        break;
      }
      case wmf::META_POLYLINE:
        for (std::size_t i = 1; i < r.Word(0); ++i)
          out.segments.push_back(
              {{r.Short(2 * i - 1), r.Short(2 * i)}, {r.Short(2 * i + 1), r.Short(2 * i + 2)}, pen});
        break;
      case wmf::META_RECTANGLE:
        out.rectangles.push_back({r.Short(3), r.Short(2), r.Short(1), r.Short(0), pen, brush});
        break;
      default:
        break;
    }
  }
  return out;
}

TParsedWmf ExportParsed(TSlika& picture) {
  const TParsedWmf m = ParseWmf(ExportPictureBytes(picture));
  EXPECT_EQ(m.error, "");
  EXPECT_EQ(CheckObjects(m), "");
  return m;
}

// ---- header and window records ------------------------------------------------

struct HeaderCase {
  const char* name;
  int width, height, border;         // page and ExportBorder, page units
  std::uint8_t placement[22];        // the placeable header as bytes
  std::string origin, extent;        // the first two records
};

void PrintTo(const HeaderCase& c, std::ostream* os) { *os << c.name; }

class ExportHeader : public testing::TestWithParam<HeaderCase> {};

TEST_P(ExportHeader, BoxChecksumAndWindow) {
  const HeaderCase& c = GetParam();
  SettingsGuard settings;
  RunSettings().ExportBorder = static_cast<std::int16_t>(c.border);
  TSlika picture(nullptr, nullptr);
  picture.Prostor()->SetSize(c.width, c.height);
  picture.Prostor()->SetVezlaVidna(true);

  const std::vector<std::uint8_t> bytes = ExportPictureBytes(picture);
  ASSERT_GE(bytes.size(), 22u + 18u);
  EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + 22),
            std::vector<std::uint8_t>(std::begin(c.placement), std::end(c.placement)));

  const TParsedWmf m = ParseWmf(bytes);
  ASSERT_EQ(m.error, "");
  EXPECT_EQ(m.checksum, m.computedChecksum);
  // A memory metafile, version 3.0, 9-word header; ParseWmf has checked the
  // declared size and the largest record against the records themselves.
  EXPECT_EQ(m.type, 1);
  EXPECT_EQ(m.headerWords, 9);
  EXPECT_EQ(m.version, 0x0300);
  EXPECT_EQ(m.sizeWords * 2, bytes.size() - 22);
  EXPECT_EQ(m.members, 0);
  EXPECT_EQ(CheckObjects(m), "");
  ASSERT_GE(m.records.size(), 3u);
  EXPECT_EQ(Dump(m.records[0]), c.origin);
  EXPECT_EQ(Dump(m.records[1]), c.extent);
  EXPECT_EQ(m.records.back().function, wmf::META_EOF);
  EXPECT_EQ(m.records.back().sizeWords, 3u);
}

// Window records give y before x: "SETWINDOWORG 1020 -20" is origin (-20, 1020).
const HeaderCase kHeaders[] = {
    {"DefaultPage", 1000, 1000, 20,
     {0xD7, 0xCD, 0xC6, 0x9A, 0, 0, 0, 0, 0, 0, 0x10, 0x04, 0x10, 0x04, 0xFE, 0, 0, 0, 0, 0, 0xEF, 0x57},
     "SETWINDOWORG 1020 -20", "SETWINDOWEXT -1040 1040"},
    {"NoBorder", 1000, 1000, 0,
     {0xD7, 0xCD, 0xC6, 0x9A, 0, 0, 0, 0, 0, 0, 0xE8, 0x03, 0xE8, 0x03, 0xFE, 0, 0, 0, 0, 0, 0xEF, 0x57},
     "SETWINDOWORG 1000 0", "SETWINDOWEXT -1000 1000"},
    {"OblongPageWideBorder", 3000, 2000, 50,
     {0xD7, 0xCD, 0xC6, 0x9A, 0, 0, 0, 0, 0, 0, 0x1C, 0x0C, 0x34, 0x08, 0xFE, 0, 0, 0, 0, 0, 0xC7, 0x53},
     "SETWINDOWORG 2050 -50", "SETWINDOWEXT -2100 3100"},
};

INSTANTIATE_TEST_SUITE_P(Pages, ExportHeader, testing::ValuesIn(kHeaders),
                         [](const testing::TestParamInfo<HeaderCase>& i) { return std::string(i.param.name); });

// ---- the page -------------------------------------------------------------

struct PageCase {
  const char* name;
  bool transparent;
  bool grid;
};

void PrintTo(const PageCase& c, std::ostream* os) { *os << c.name; }

class ExportPage : public testing::TestWithParam<PageCase> {};

// On the screen the page has a red outline; the export never has: a white
// rectangle drawn with no pen, or, transparent, no rectangle at all.
TEST_P(ExportPage, WhiteWithoutOutlineUnlessTransparent) {
  const PageCase& c = GetParam();
  SettingsGuard settings;
  RunSettings().ExportTransparent = c.transparent;
  std::unique_ptr<TSlika> picture = LoadDocumentBytes(Fixture("funkcija.vez"));
  picture->Prostor()->SetVezlaVidna(c.grid);

  const Played p = Play(ExportParsed(*picture));
  for (const Pen& pen : p.pensCreated) EXPECT_NE(pen.color, clRed) << "a red pen was created";
  if (c.transparent) {
    EXPECT_TRUE(p.rectangles.empty());
    return;
  }
  ASSERT_EQ(p.rectangles.size(), 1u);
  for (const Rect& r : p.rectangles) {
    EXPECT_EQ(std::tie(r.left, r.top, r.right, r.bottom), std::make_tuple(0, 0, 1000, 1000));
    EXPECT_EQ(r.pen.style, wmf::PS_NULL);
    EXPECT_EQ(r.brush.style, wmf::BS_SOLID);
    EXPECT_EQ(r.brush.color, 0x00FFFFFFu);
  }
}

const PageCase kPages[] = {
    {"Opaque", false, false},
    {"Transparent", true, false},
    {"OpaqueWithGrid", false, true},
    {"TransparentWithGrid", true, true},
};

INSTANTIATE_TEST_SUITE_P(Settings, ExportPage, testing::ValuesIn(kPages),
                         [](const testing::TestParamInfo<PageCase>& i) { return std::string(i.param.name); });

// ---- the grid -------------------------------------------------------------

struct GridCase {
  const char* name;
  int width, height;
  std::int16_t gridMinPixels;  // the on-screen limit, which the export ignores
};

void PrintTo(const GridCase& c, std::ostream* os) { *os << c.name; }

class ExportGrid : public testing::TestWithParam<GridCase> {};

// Every line i millimetres from the lower and the left edge, drawn across the
// page with the pen of its class, and nothing else.
TEST_P(ExportGrid, EveryLineWithItsPen) {
  const GridCase& c = GetParam();
  SettingsGuard settings;
  RunSettings().GridMinPixels = c.gridMinPixels;
  TSlika picture(nullptr, nullptr);
  TProstor* space = picture.Prostor();
  space->SetSize(c.width, c.height);
  space->SetVezlaVidna(true);
  const int widths[3] = {1, 3, 7};
  const TColor colors[3] = {0x00C0C0C0, 0x00008000, 0x00800000};
  for (int i = 0; i < 3; ++i) {
    space->SetLineWidth(i, widths[i]);
    space->SetLineColor(i, colors[i]);
  }

  const auto penOf = [&](int i) {
    const int k = i % 10 == 0 ? 2 : i % 10 == 5 ? 1 : 0;
    return Pen{wmf::PS_SOLID, widths[k], static_cast<std::uint32_t>(colors[k])};
  };
  std::vector<Segment> expected;
  for (int i = 0; i <= c.height / 10; ++i) expected.push_back({{0, 10 * i}, {c.width, 10 * i}, penOf(i)});
  for (int i = 0; i <= c.width / 10; ++i) expected.push_back({{10 * i, 0}, {10 * i, c.height}, penOf(i)});

  // Each line once.
  std::vector<Segment> got = Play(ExportParsed(picture)).segments;
  std::sort(expected.begin(), expected.end());
  std::sort(got.begin(), got.end());
  EXPECT_EQ(got.size(), expected.size());
  EXPECT_TRUE(got == expected);
}

const GridCase kGrids[] = {
    {"WholeMillimetres", 1000, 1000, 5},
    // The last lines fall short of the upper and the right edge.
    {"PartMillimetres", 1005, 1003, 5},
    // On the screen this limit would leave out every millimetre and
    // half-centimetre line.
    {"ScreenLimitIgnored", 400, 300, 32767},
};

INSTANTIATE_TEST_SUITE_P(Pages, ExportGrid, testing::ValuesIn(kGrids),
                         [](const testing::TestParamInfo<GridCase>& i) { return std::string(i.param.name); });

// ---- each piece once --------------------------------------------------------

// The drawing records as a player sees them: every segment with its pen and
// every text with its position, each one line.
std::vector<std::string> DrawnPieces(const TParsedWmf& m) {
  std::vector<std::string> out;
  for (const Segment& s : Play(m).segments)
    out.push_back("line " + std::to_string(s.a.x) + "," + std::to_string(s.a.y) + " " + std::to_string(s.b.x) +
                  "," + std::to_string(s.b.y) + " pen " + std::to_string(s.pen.width) + "/" +
                  std::to_string(s.pen.color));
  for (const TParsedRecord* t : RecordsOf(m, wmf::META_TEXTOUT))
    out.push_back("text " + std::string(t->params.begin(), t->params.end()));
  std::sort(out.begin(), out.end());
  return out;
}

std::vector<std::string> Repeated(const std::vector<std::string>& sorted) {
  std::vector<std::string> out;
  for (std::size_t i = 1; i < sorted.size(); ++i)
    if (sorted[i] == sorted[i - 1] && (out.empty() || out.back() != sorted[i])) out.push_back(sorted[i]);
  return out;
}

// The default page with its grid on and a coordinate system: three grid
// levels with three pen widths (the millimetre lines with the thinnest line),
// and no line or number of the grid or the axes drawn twice.
TEST(ExportOnce, DefaultPageWithGridAndAxes) {
  TSlika picture(nullptr, nullptr);
  picture.Prostor()->SetVezlaVidna(true);
  TKoordinatniS::Create(&picture, {300, 400});
  const TParsedWmf m = ExportParsed(picture);

  std::map<int, int> linesOfWidth;
  for (const Segment& s : Play(m).segments)
    if (s.pen.color == 0 && (s.a.x == s.b.x ? s.b.y - s.a.y : s.b.x - s.a.x) == 1000) ++linesOfWidth[s.pen.width];
  // 101 horizontal and 101 vertical lines: 11 + 11 centimetre lines, 10 + 10
  // half-centimetre lines, the rest millimetre lines.
  EXPECT_EQ(linesOfWidth, (std::map<int, int>{{0, 160}, {1, 20}, {2, 22}}));

  const std::vector<std::string> pieces = DrawnPieces(m);
  EXPECT_EQ(Repeated(pieces), std::vector<std::string>{});
  EXPECT_EQ(RecordsOf(m, wmf::META_RECTANGLE).size(), 1u);
}

class FixtureExportOnce : public testing::TestWithParam<const char*> {};

// Nothing is drawn twice, and no pen or brush is made again while an equal
// one is in use.
TEST_P(FixtureExportOnce, NothingIsDrawnTwice) {
  std::unique_ptr<TSlika> picture = LoadDocumentBytes(Fixture(GetParam()));
  const TParsedWmf m = ExportParsed(*picture);
  EXPECT_EQ(Repeated(DrawnPieces(m)), std::vector<std::string>{});
  EXPECT_EQ(RecordsOf(m, wmf::META_RECTANGLE).size(), 1u);
  EXPECT_EQ(Play(m).sameObjectsSelected, 0);
}

INSTANTIATE_TEST_SUITE_P(Fixtures, FixtureExportOnce,
                         testing::Values("cp1250.vez", "example675.vez", "funkcija.vez", "grid.vez",
                                         "ks_font_reversed.vez", "tocke_empty.vez", "tocke_regresija.vez"),
                         [](const testing::TestParamInfo<const char*>& i) {
                           const std::string name = i.param;
                           return name.substr(0, name.find('.'));
                         });

// A graph sampled far more densely than the page units it crosses writes
// each unit once: the line y = x over the 9 cm of the axis, at 100 000
// samples a centimetre, has no more lines than units on its way.
TEST(ExportDenseGraph, WritesEachPageUnitOnce) {
  TSlika picture(nullptr, nullptr);
  TKoordinatniS* ks = TKoordinatniS::Create(&picture, {300, 400});
  TFunkcija* f = TFunkcija::Create(&picture, ks);
  f->SetFunkcija("x");
  f->SetTockNaCm(100000);
  const TParsedWmf m = ExportParsed(picture);
  const std::size_t lines = RecordsOf(m, wmf::META_LINETO).size();
  EXPECT_GT(lines, 300u);  // the graph is there
  EXPECT_LE(lines, 2000u);
  EXPECT_LT(ExportPictureBytes(picture).size(), 40000u);
}

// ---- what the elements draw -----------------------------------------------

// Without a screen the numbers are drawn at 96 pixels per inch and zoom 1:
// a font of size 20 is 27 units (2.7 mm) tall.
TEST(ExportText, FontSizeTwentyIsTwentySevenUnits) {
  std::unique_ptr<TSlika> picture = LoadDocumentBytes(Fixture("funkcija.vez"));
  const TParsedWmf m = ExportParsed(*picture);
  const auto fonts = RecordsOf(m, wmf::META_CREATEFONTINDIRECT);
  ASSERT_FALSE(fonts.empty());
  for (const TParsedRecord* f : fonts) EXPECT_EQ(f->Short(0), -27);
  EXPECT_FALSE(RecordsOf(m, wmf::META_TEXTOUT).empty());
}

// ---- the 16-bit box ---------------------------------------------------------

struct SizeCase {
  const char* name;
  int width, height, border;
  bool exported;
};

void PrintTo(const SizeCase& c, std::ostream* os) { *os << c.name; }

class ExportSize : public testing::TestWithParam<SizeCase> {};

TEST_P(ExportSize, BoxMustFitSixteenBits) {
  const SizeCase& c = GetParam();
  SettingsGuard settings;
  RunSettings().ExportBorder = static_cast<std::int16_t>(c.border);
  TSlika picture(nullptr, nullptr);
  picture.Prostor()->SetSize(c.width, c.height);
  if (!c.exported) {
    try {
      ExportPictureBytes(picture);
      ADD_FAILURE() << "exported";
    } catch (const EExportTooLarge& e) {
      EXPECT_EQ(e.Width(), c.width + 2 * c.border);
      EXPECT_EQ(e.Height(), c.height + 2 * c.border);
      EXPECT_NE(std::string(e.what()).find("32767"), std::string::npos) << e.what();
    }
    return;
  }
  const TParsedWmf m = ParseWmf(ExportPictureBytes(picture));
  ASSERT_EQ(m.error, "");
  EXPECT_EQ(m.box[2], c.width + 2 * c.border);
  EXPECT_EQ(m.box[3], c.height + 2 * c.border);
}

const SizeCase kSizes[] = {
    {"WidestWithBorder", 32727, 1000, 20, true},
    {"OneUnitTooWide", 32728, 1000, 20, false},
    {"OneUnitTooTall", 1000, 32728, 20, false},
    {"LargestPageWithoutBorder", 32767, 32767, 0, true},
    {"BorderTooWideForPage", 1000, 1000, 16000, false},
};

INSTANTIATE_TEST_SUITE_P(Boxes, ExportSize, testing::ValuesIn(kSizes),
                         [](const testing::TestParamInfo<SizeCase>& i) { return std::string(i.param.name); });

// A document may hold a page of no size (the reader stores what it reads);
// without a border there is no picture, which the file writer refuses.
TEST(ExportEmptyPage, WithoutBorderIsAnInvalidGraphic) {
  SettingsGuard settings;
  RunSettings().ExportBorder = 0;
  TSlika picture(nullptr, nullptr);
  picture.Prostor()->StoreSize(0, 0);
  EXPECT_THROW(ExportPictureBytes(picture), EInvalidGraphic);
  RunSettings().ExportBorder = 20;
  EXPECT_EQ(ParseWmf(ExportPictureBytes(picture)).box[2], 40);
}

// ---- the file -----------------------------------------------------------------

class ExportFile : public testing::Test {
 protected:
  void SetUp() override { std::ofstream(dir_ / "GRAF1.WMF", std::ios::binary) << "older export"; }
  std::vector<std::filesystem::path> Files() const {
    std::vector<std::filesystem::path> out;
    for (const auto& e : std::filesystem::directory_iterator(dir_)) out.push_back(e.path().filename());
    return out;
  }
  std::string Text(const std::filesystem::path& p) const {
    const auto bytes = ReadWholeFile(p.string());
    return std::string(bytes.begin(), bytes.end());
  }
  TempDir temp_{"vezla-export"};
  std::filesystem::path dir_ = temp_.Path();
};

TEST_F(ExportFile, ReplacesAnOlderExportWithTheWholePicture) {
  std::unique_ptr<TSlika> picture = LoadDocumentBytes(Fixture("tocke_regresija.vez"));
  ExportPicture(*picture, (dir_ / "GRAF1.WMF").string());
  EXPECT_EQ(ReadWholeFile((dir_ / "GRAF1.WMF").string()), ExportPictureBytes(*picture));
  EXPECT_EQ(Files(), std::vector<std::filesystem::path>{"GRAF1.WMF"});
}

TEST_F(ExportFile, RefusedPictureKeepsTheOlderExport) {
  TSlika picture(nullptr, nullptr);
  picture.Prostor()->SetSize(32767, 1000);
  EXPECT_THROW(ExportPicture(picture, (dir_ / "GRAF1.WMF").string()), EExportTooLarge);
  EXPECT_EQ(Text(dir_ / "GRAF1.WMF"), "older export");
  EXPECT_EQ(Files(), std::vector<std::filesystem::path>{"GRAF1.WMF"});
}

// ---- the proposed name --------------------------------------------------------

struct NameCase {
  const char* name;
  std::string document, proposed;
};

void PrintTo(const NameCase& c, std::ostream* os) { *os << c.name; }

class ExportName : public testing::TestWithParam<NameCase> {};

TEST_P(ExportName, Proposed) { EXPECT_EQ(ProposeExportName(GetParam().document), GetParam().proposed); }

const std::string kLongDirectory = "/home/uporabnik/" + std::string(120, 'd') + ".x/";

const NameCase kNames[] = {
    {"WindowsPath", R"(C:\DATA\GRAF1.VEZ)", R"(C:\DATA\GRAF1.WMF)"},
    {"NoDotUnchanged", R"(C:\DATA\GRAF1)", R"(C:\DATA\GRAF1)"},
    {"DotOnlyInDirectory", "/home/a.b/graf", "/home/a.b/graf"},
    {"DotInDirectoryAndName", "/home/a.b/graf.vez", "/home/a.b/graf.WMF"},
    {"FromTheFirstDotOfTheName", R"(C:\DATA\GRAF.1.VEZ)", R"(C:\DATA\GRAF.WMF)"},
    {"MixedSeparators", R"(C:\a.b/c)", R"(C:\a.b/c)"},
    {"NameOnly", "graf.vez", "graf.WMF"},
    {"NameStartsWithDot", "/tmp/.vez", "/tmp/.WMF"},
    {"NoFileNamePart", R"(C:\DATA.X\)", R"(C:\DATA.X\)"},
    // Far past 79 characters, and kept whole.
    {"LongPathNotCut", kLongDirectory + "slika.vez", kLongDirectory + "slika.WMF"},
};

INSTANTIATE_TEST_SUITE_P(Paths, ExportName, testing::ValuesIn(kNames),
                         [](const testing::TestParamInfo<NameCase>& i) { return std::string(i.param.name); });

}  // namespace
