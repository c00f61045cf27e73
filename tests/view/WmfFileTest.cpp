// The placeable metafile file: headers, window records, the refusal of empty
// pictures and the atomic save.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "WmfTestReader.h"
#include "platform/Stream.h"
#include "support/TempDir.h"
#include "view/Meta3.h"

namespace {

// The whole file of an empty picture of the default page (100 x 100 mm with
// a 2 mm border), worked out by hand from the record format.
TEST(PlaceableMetafile, EmptyDefaultPageBytes) {
  // The canvas is closed with nothing drawn on it, so the file holds only the two window records
  // and the end record.
  TMetafileCanvas c;
  c.Bounds = {-20, -20, 1020, 1020};
  // Words are stored low byte first, so D7 CD C6 9A reads as 0x9AC6CDD7. The box is the bounds
  // moved to start at zero: 1020 - (-20) = 1040. The checksum is the XOR of the ten words before
  // it: 0xCDD7 ^ 0x9AC6 = 0x5711, the two 0x0410 cancel out, and ^ 0x00FE gives 0x57EF. The 22
  // words are the 9-word header plus records of 5, 5 and 3 words; the placement header is not
  // counted.
  const std::vector<std::uint8_t> expected = {
      0xD7, 0xCD, 0xC6, 0x9A,  // key
      0x00, 0x00,              // handle
      0x00, 0x00, 0x00, 0x00, 0x10, 0x04, 0x10, 0x04,  // box 0, 0, 1040, 1040
      0xFE, 0x00,              // 254 units per inch
      0x00, 0x00, 0x00, 0x00,  // reserved
      0xEF, 0x57,              // checksum
      0x01, 0x00, 0x09, 0x00, 0x00, 0x03,  // memory metafile, 9-word header, version 3.0
      0x16, 0x00, 0x00, 0x00,  // 22 words in all
      0x00, 0x00,              // no objects
      0x05, 0x00, 0x00, 0x00,  // largest record
      0x00, 0x00,
      0x05, 0x00, 0x00, 0x00, 0x0B, 0x02, 0xFC, 0x03, 0xEC, 0xFF,  // window origin (-20, 1020)
      0x05, 0x00, 0x00, 0x00, 0x0C, 0x02, 0xF0, 0xFB, 0x10, 0x04,  // window extent (1040, -1040)
      0x03, 0x00, 0x00, 0x00, 0x00, 0x00,  // end
  };
  EXPECT_EQ(PlaceableMetafileBytes(c.Close()), expected);
}

// One page size with the box and window records it must produce. Extents are last corner minus
// first corner, limited to the signed 16-bit range: -30000 to 30000 is 60000 wide and becomes
// 32767, while the origin keeps its own values.
struct PageCase {
  const char* name;
  TBoundsRect bounds;
  std::int16_t width, height;  // the box and the description's extents
  // Both are in the text form of Dump. The origin is the left edge with the upper y, and the y
  // extent is negative, so y grows upwards on the page: 1020 - 1040 = -20 is the bottom edge.
  std::string origin, extent;  // the first two records
};

// Found by the test framework through the argument's namespace; without it a failing case would be
// printed as raw bytes instead of its name.
void PrintTo(const PageCase& c, std::ostream* os) { *os << c.name; }

class PlaceableMetafilePage : public testing::TestWithParam<PageCase> {};

TEST_P(PlaceableMetafilePage, BoxAndWindow) {
  const PageCase& p = GetParam();
  TMetafileCanvas c;
  c.Bounds = p.bounds;
  // Drawing a line brings a pen into the file, which is why one object and an 8-word largest
  // record are expected below, against no objects and 5 words in the empty picture.
  c.MoveTo(0, 0);
  c.LineTo(100, 100);
  const TMetafilePict d = c.Close();
  EXPECT_EQ(d.MappingMode, 2);
  EXPECT_EQ(d.XExt, p.width);
  EXPECT_EQ(d.YExt, p.height);
  EXPECT_EQ(d.Metafile, c.Metafile());

  const std::vector<std::uint8_t> bytes = PlaceableMetafileBytes(d);
  const TParsedWmf m = ParseWmf(bytes);
  // Fatal on purpose: after a parse error the record list may be incomplete, and the checks on it
  // would mislead.
  ASSERT_EQ(m.error, "");
  EXPECT_EQ(m.key, 0x9AC6CDD7u);
  EXPECT_EQ(m.handle, 0);
  EXPECT_EQ(m.box[0], 0);
  EXPECT_EQ(m.box[1], 0);
  EXPECT_EQ(m.box[2], p.width);
  EXPECT_EQ(m.box[3], p.height);
  EXPECT_EQ(m.inch, 254);
  EXPECT_EQ(m.reserved, 0u);
  EXPECT_EQ(m.checksum, m.computedChecksum);
  EXPECT_EQ(m.type, 1);
  EXPECT_EQ(m.headerWords, 9);
  EXPECT_EQ(m.version, 0x0300);
  // The size field counts 16-bit words from the metafile header on, so the 22 bytes of the
  // placement header are taken off.
  EXPECT_EQ(m.sizeWords * 2u, bytes.size() - 22);
  EXPECT_EQ(m.objects, 1);
  EXPECT_EQ(m.maxRecordWords, 8u);  // the pen record
  EXPECT_EQ(m.members, 0);
  // Two window records and the end record are the least there can be; stopping here keeps the
  // indexing below within the list.
  ASSERT_GE(m.records.size(), 3u);
  EXPECT_EQ(Dump(m.records[0]), p.origin);
  EXPECT_EQ(Dump(m.records[1]), p.extent);
  EXPECT_EQ(Dump(m.records.back()), "EOF");
}

// Record parameters are y first: "SETWINDOWORG 1020 -20" is the origin (-20, 1020).
const PageCase kPages[] = {
    {"DefaultBorder", {-20, -20, 1020, 1020}, 1040, 1040, "SETWINDOWORG 1020 -20", "SETWINDOWEXT -1040 1040"},
    {"NoBorder", {0, 0, 1000, 1000}, 1000, 1000, "SETWINDOWORG 1000 0", "SETWINDOWEXT -1000 1000"},
    {"A4LandscapeWithBorder", {-20, -20, 2990, 2120}, 3010, 2140, "SETWINDOWORG 2120 -20",
     "SETWINDOWEXT -2140 3010"},
    {"ExtentsBeyondRangeAreClamped", {-30000, -30000, 30000, 30000}, 32767, 32767,
     "SETWINDOWORG 30000 -30000", "SETWINDOWEXT -32767 32767"},
};
// The case name becomes part of the test name, so it has to be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Pages, PlaceableMetafilePage, testing::ValuesIn(kPages),
                         [](const testing::TestParamInfo<PageCase>& i) { return std::string(i.param.name); });

// Pictures that cannot become a file.
struct InvalidCase {
  const char* name;
  // Called inside the test body, so no picture is built while the table itself is being set up.
  std::function<TMetafilePict()> make;
};

// The canvas is destroyed on return, so the picture must stay usable without it.
TMetafilePict Closed(TBoundsRect bounds) {
  TMetafileCanvas c;
  c.Bounds = bounds;
  return c.Close();
}

void PrintTo(const InvalidCase& c, std::ostream* os) { *os << c.name; }

class PlaceableMetafileInvalid : public testing::TestWithParam<InvalidCase> {};

TEST_P(PlaceableMetafileInvalid, IsRefused) {
  // Built outside the try block: an exception from making the picture fails the test instead of
  // passing for the expected refusal.
  const TMetafilePict d = GetParam().make();
  try {
    PlaceableMetafileBytes(d);
    // Reached only when nothing was thrown. An exception of another type is not caught below and
    // fails the test as well.
    FAIL() << "no exception";
  } catch (const EInvalidGraphic& e) {
    EXPECT_EQ(e.Message(), "Invalid graphic format");
  }
}

const InvalidCase kInvalid[] = {
    {"ZeroWidth", [] { return Closed({0, 0, 0, 1000}); }},
    {"ZeroHeight", [] { return Closed({0, 0, 1000, 0}); }},
    {"NegativeWidth", [] { return Closed({1000, 0, 0, 1000}); }},
    {"UpsideDown", [] { return Closed({0, 1000, 1000, 0}); }},
    {"NeverClosed", [] { return TMetafilePict{}; }},
    {"OtherMappingMode",
     [] {
       // Starts from a picture with valid bounds, so the mapping mode alone can be the reason for
       // the refusal.
       TMetafilePict d = Closed({0, 0, 1000, 1000});
       d.MappingMode = 8;
       return d;
     }},
};
INSTANTIATE_TEST_SUITE_P(Pictures, PlaceableMetafileInvalid, testing::ValuesIn(kInvalid),
                         [](const testing::TestParamInfo<InvalidCase>& i) { return std::string(i.param.name); });

// A fresh directory for one test, removed afterwards.
class PlaceableMetafileSave : public testing::Test {
 protected:
  // Counts the direct entries of the directory, so a temporary file left beside the target by a
  // save shows up as one too many.
  std::size_t FilesInDir() const {
    return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(dir_),
                                                  std::filesystem::directory_iterator()));
  }
  // The stream is a temporary: it is flushed and closed at the end of the statement, before the
  // save under test touches the file. Binary mode keeps the bytes as given.
  static void WriteText(const std::filesystem::path& p, const std::string& text) {
    std::ofstream(p, std::ios::binary) << text;
  }

  // Must stay declared before dir_, which is initialised from it; members are initialised in
  // declaration order.
  TempDir temp_{"vezla-wmf"};
  std::filesystem::path dir_ = temp_.Path();
};

// A picture with both a line and text, the text using bytes outside ASCII, so a save covers more
// than the window records.
TMetafilePict SmallPicture() {
  TMetafileCanvas c;
  c.Bounds = {-20, -20, 1020, 1020};
  c.LineTo(500, 500);
  c.TextOut(10, 10, "\xc4\x8d");
  return c.Close();
}

TEST_F(PlaceableMetafileSave, WritesTheBytesAndReplacesAnOlderFile) {
  const auto path = dir_ / "GRAF1.WMF";
  WriteText(path, "older export");
  const TMetafilePict d = SmallPicture();
  SavePlaceableMetafile(path.string(), d);
  // The picture is turned into bytes a second time for comparison, so this also relies on the
  // conversion giving the same result on each call.
  EXPECT_EQ(ReadWholeFile(path.string()), PlaceableMetafileBytes(d));
  EXPECT_EQ(FilesInDir(), 1u);
}

TEST_F(PlaceableMetafileSave, InvalidPictureLeavesTheOlderFileAlone) {
  const auto path = dir_ / "GRAF1.WMF";
  WriteText(path, "older export");
  // The zero-sized picture has to be refused before the target is replaced; the old text and the
  // single directory entry below show that nothing was written.
  EXPECT_THROW(SavePlaceableMetafile(path.string(), Closed({0, 0, 0, 0})), EInvalidGraphic);
  const auto kept = ReadWholeFile(path.string());
  EXPECT_EQ(std::string(kept.begin(), kept.end()), "older export");
  EXPECT_EQ(FilesInDir(), 1u);
}

TEST_F(PlaceableMetafileSave, MissingDirectoryRaisesAndLeavesNothing) {
  const auto path = dir_ / "missing" / "GRAF1.WMF";
  EXPECT_THROW(SavePlaceableMetafile(path.string(), SmallPicture()), EFOpenError);
  // The save must not create the missing parent directory, nor drop a temporary file into the
  // existing one above it.
  EXPECT_FALSE(std::filesystem::exists(dir_ / "missing"));
  EXPECT_EQ(FilesInDir(), 0u);
}

}  // namespace
