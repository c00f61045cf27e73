// The records the metafile canvas writes for each drawing call, read back
// from the exported file by an independent reader.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "WmfTestReader.h"
#include "model/Napis.h"
#include "view/Meta3.h"

namespace {

// Closing the canvas ends its recording, and the picture goes through the bytes of a placeable
// file before it is parsed. So a test that calls this checks the headers as well as the records,
// and has to set the bounds before its first drawing call.
TParsedWmf Export(TMetafileCanvas& c) { return ParseWmf(PlaceableMetafileBytes(c.Close())); }

// What a drawing on a 100 x 100 mm page, with no border, records.
template <typename Draw>
TParsedWmf Recorded(const Draw& draw) {
  // A unit is a tenth of a millimetre here, 1000 units to 100 mm. The bounds are set before draw
  // runs because a recording takes them when it begins.
  TMetafileCanvas c;
  c.Bounds = {0, 0, 1000, 1000};
  draw(c);
  return Export(c);
}

// The records between the two window records and the end record.
std::vector<std::string> Drawing(const TParsedWmf& m) {
  std::vector<std::string> out;
  // The loop starts at 2 to skip the window origin and extent, and i + 1 < size leaves out the end
  // record. Adding to i instead of subtracting from the unsigned size keeps a list of no records
  // from wrapping round, so it gives an empty result.
  for (std::size_t i = 2; i + 1 < m.records.size(); ++i) out.push_back(Dump(m.records[i]));
  return out;
}

// One row of a record table. The name becomes part of the test's name, so it has to be letters and
// digits and unique within its suite. The records are in file order as Dump prints them,
// parameters as signed decimal words. Most calls store their parameters last first, so MoveTo(10,
// 20) reads "MOVETO 20 10", while polyline points keep x before y.
struct DrawCase {
  const char* name;
  std::function<void(TMetafileCanvas&)> draw;
  std::vector<std::string> records;
};

std::string CaseName(const testing::TestParamInfo<DrawCase>& info) { return info.param.name; }
// GoogleTest finds this by argument type when it prints a parameter; a failure then shows the
// row's name instead of the raw bytes of a struct that holds a std::function.
void PrintTo(const DrawCase& c, std::ostream* os) { *os << c.name; }

// Shared by the four tables Shapes, RepeatedPoints, Text and Clamped, which differ only in their
// rows.
class MetafileRecords : public testing::TestWithParam<DrawCase> {};

// The parse error is asserted first, since the record list means little for a file that did not
// parse. CheckObjects then looks at the use of the object table, and an empty string means it
// found nothing to report.
TEST_P(MetafileRecords, RecordsMatch) {
  const TParsedWmf m = Recorded(GetParam().draw);
  ASSERT_EQ(m.error, "");
  EXPECT_EQ(CheckObjects(m), "");
  EXPECT_EQ(Drawing(m), GetParam().records);
}

// Pens, brushes, lines, rectangles and polylines. Colours are two words, low
// first: white 0x00FFFFFF is "-1 255", red 0x000000FF is "255 0".
const DrawCase kShapes[] = {
    {"LineWithDefaultPen",
     [](TMetafileCanvas& c) {
       // The move is only remembered. LineTo first brings the pen up to date, then writes the
       // waiting move and the line, so the pen records come before MOVETO.
       c.MoveTo(10, 20);
       c.LineTo(30, 40);
     },
     {"CREATEPENINDIRECT 0 1 0 0 0", "SELECTOBJECT 0", "MOVETO 20 10", "LINETO 40 30"}},
    {"ZeroWidthPenIsThinnestLine",
     [](TMetafileCanvas& c) {
       // With no MoveTo before it the line gets no MOVETO record and starts at the player's own
       // initial position. Width 0 goes out as 0, which a player draws as thin as it can.
       c.Pen.Width = 0;
       c.Pen.Color = clRed;
       c.LineTo(5, 5);
     },
     {"CREATEPENINDIRECT 0 0 0 255 0", "SELECTOBJECT 0", "LINETO 5 5"}},
    {"NegativeWidthPenIsThinnestLine",
     [](TMetafileCanvas& c) {
       // A negative width is written as 0, so it gives the same record as the thinnest pen.
       c.Pen.Width = -3;
       c.LineTo(5, 5);
     },
     {"CREATEPENINDIRECT 0 0 0 0 0", "SELECTOBJECT 0", "LINETO 5 5"}},
    {"ThinnestAndOneUnitPensDiffer",
     [](TMetafileCanvas& c) {
       // Width 0 must not be merged with width 1, which is a real tenth of a millimetre on the
       // page. The change also shows the order of an exchange: create the new pen in slot 1,
       // select it, and only then delete slot 0, so that the selected object is never the one
       // deleted.
       c.Pen.Width = 0;
       c.LineTo(1, 1);
       c.Pen.Width = 1;
       c.LineTo(2, 2);
     },
     {"CREATEPENINDIRECT 0 0 0 0 0", "SELECTOBJECT 0", "LINETO 1 1", "CREATEPENINDIRECT 0 1 0 0 0",
      "SELECTOBJECT 1", "DELETEOBJECT 0", "LINETO 2 2"}},
    {"WidePen",
     [](TMetafileCanvas& c) {
       c.Pen.Width = 5;
       c.LineTo(5, 5);
     },
     {"CREATEPENINDIRECT 0 5 0 0 0", "SELECTOBJECT 0", "LINETO 5 5"}},
    {"ClearPenIsNullPen",
     [](TMetafileCanvas& c) {
       // A clear pen is style 5 with width and colour written as 0. The red set here does not
       // reach the file, so a colour that cannot be seen does not make a different pen.
       c.Pen.Style = TPenStyle::Clear;
       c.Pen.Color = clRed;
       c.LineTo(5, 5);
     },
     {"CREATEPENINDIRECT 5 0 0 0 0", "SELECTOBJECT 0", "LINETO 5 5"}},
    {"RunOfMovesKeepsTheLast",
     [](TMetafileCanvas& c) {
       // Each move replaces the one waiting, so (1, 1) is lost and (2, 2) is written when the line
       // needs it. The last move has no line after it and leaves no record.
       c.MoveTo(1, 1);
       c.MoveTo(2, 2);
       c.LineTo(3, 3);
       c.MoveTo(9, 9);  // nothing follows it
     },
     {"CREATEPENINDIRECT 0 1 0 0 0", "SELECTOBJECT 0", "MOVETO 2 2", "LINETO 3 3"}},
    {"PenChangeGoesBeforeTheMove",
     [](TMetafileCanvas& c) {
       // The second move waits until LineTo has written the red pen, so "MOVETO 10 0" follows the
       // three pen records even though the colour was set before the move was called.
       c.MoveTo(0, 0);
       c.LineTo(10, 0);
       c.Pen.Color = clRed;
       c.MoveTo(0, 10);
       c.LineTo(10, 10);
     },
     {"CREATEPENINDIRECT 0 1 0 0 0", "SELECTOBJECT 0", "MOVETO 0 0", "LINETO 0 10",
      "CREATEPENINDIRECT 0 1 0 255 0", "SELECTOBJECT 1", "DELETEOBJECT 0", "MOVETO 10 0",
      "LINETO 10 10"}},
    {"UnchangedPenIsKept",
     [](TMetafileCanvas& c) {
       // Setting a pen property writes nothing. The pen is compared with the selected one when
       // something is drawn, so going to red and back to black between two lines leaves no trace.
       c.LineTo(1, 1);
       c.Pen.Color = clRed;
       c.Pen.Color = clBlack;  // back to what is selected
       c.LineTo(2, 2);
     },
     {"CREATEPENINDIRECT 0 1 0 0 0", "SELECTOBJECT 0", "LINETO 1 1", "LINETO 2 2"}},
    {"XorModeSetsRop2WithoutNewPen",
     [](TMetafileCanvas& c) {
       // The mode is not part of the pen record, so a change writes SETROP2 alone, once, before
       // the next line. Copy is what a player starts with, which is why no SETROP2 precedes the
       // first line.
       c.LineTo(1, 1);
       c.Pen.Mode = TPenMode::Xor;
       c.LineTo(2, 2);
       c.LineTo(3, 3);
       c.Pen.Mode = TPenMode::Copy;
       c.LineTo(4, 4);
     },
     {"CREATEPENINDIRECT 0 1 0 0 0", "SELECTOBJECT 0", "LINETO 1 1", "SETROP2 7", "LINETO 2 2",
      "LINETO 3 3", "SETROP2 13", "LINETO 4 4"}},
    {"PageRectangleWithClearPen",
     [](TMetafileCanvas& c) {
       // Pen and brush share one table, so the brush gets index 1 after the pen's 0. Nothing is
       // deleted, as no earlier brush was selected. The corners are written as bottom, right, top,
       // left.
       c.Pen.Style = TPenStyle::Clear;
       c.Brush.Color = clWhite;
       c.Rectangle(0, 0, 1000, 1000);
     },
     {"CREATEPENINDIRECT 5 0 0 0 0", "SELECTOBJECT 0", "CREATEBRUSHINDIRECT 0 -1 255 0",
      "SELECTOBJECT 1", "RECTANGLE 1000 1000 0 0"}},
    {"RectangleWithClearBrush",
     [](TMetafileCanvas& c) {
       // A clear brush is style 1 with its colour written as 0. Setting red therefore changes
       // nothing in the record, and the second rectangle needs no new brush.
       c.Brush.Style = TBrushStyle::Clear;
       c.Rectangle(10, 20, 30, 40);
       c.Brush.Color = clRed;  // means nothing for a clear brush
       c.Rectangle(10, 20, 30, 40);
     },
     {"CREATEPENINDIRECT 0 1 0 0 0", "SELECTOBJECT 0", "CREATEBRUSHINDIRECT 1 0 0 0",
      "SELECTOBJECT 1", "RECTANGLE 40 30 20 10", "RECTANGLE 40 30 20 10"}},
    {"Polyline",
     [](TMetafileCanvas& c) { c.Polyline({{1, 2}, {3, 4}, {5, 6}}); },
     {"CREATEPENINDIRECT 0 1 0 0 0", "SELECTOBJECT 0", "POLYLINE 3 1 2 3 4 5 6"}},
    {"PolylineOfOnePointDrawsNothing", [](TMetafileCanvas& c) { c.Polyline({{1, 2}}); }, {}},
    {"MoveBeforePolylineStaysForTheLine",
     [](TMetafileCanvas& c) {
       // A polyline neither uses nor moves the current position. The waiting move is passed over,
       // not spent, and comes out after the polyline, just before the line that starts from it.
       c.MoveTo(7, 8);
       c.Polyline({{1, 2}, {3, 4}});
       c.LineTo(9, 9);
     },
     {"CREATEPENINDIRECT 0 1 0 0 0", "SELECTOBJECT 0", "POLYLINE 2 1 2 3 4", "MOVETO 8 7",
      "LINETO 9 9"}},
};
INSTANTIATE_TEST_SUITE_P(Shapes, MetafileRecords, testing::ValuesIn(kShapes), CaseName);

// Points that fall on the page unit of the point before them go out once;
// a line to the same point after a move or a new pen still goes out.
const DrawCase kRepeatedPoints[] = {
    {"LineRunOnOnePoint",
     [](TMetafileCanvas& c) {
       // Only the point directly before counts. The second and third lines to (5, 5) are dropped,
       // but the last one goes out because (6, 6) lies between.
       c.MoveTo(0, 0);
       c.LineTo(5, 5);
       c.LineTo(5, 5);
       c.LineTo(5, 5);
       c.LineTo(6, 6);
       c.LineTo(5, 5);
     },
     {"CREATEPENINDIRECT 0 1 0 0 0", "SELECTOBJECT 0", "MOVETO 0 0", "LINETO 5 5", "LINETO 6 6",
      "LINETO 5 5"}},
    {"LineAfterAMoveToThatPoint",
     [](TMetafileCanvas& c) {
       // The written move breaks the run, so the line of no length after it is kept; dropping it
       // would lose a dot drawn on that spot.
       c.LineTo(5, 5);
       c.MoveTo(5, 5);
       c.LineTo(5, 5);
     },
     {"CREATEPENINDIRECT 0 1 0 0 0", "SELECTOBJECT 0", "LINETO 5 5", "MOVETO 5 5", "LINETO 5 5"}},
    {"LineWithANewPen",
     [](TMetafileCanvas& c) {
       // The new pen may be wider or of another colour, so the repeated point has to be drawn
       // again with it.
       c.LineTo(5, 5);
       c.Pen.Color = clRed;
       c.LineTo(5, 5);
     },
     {"CREATEPENINDIRECT 0 1 0 0 0", "SELECTOBJECT 0", "LINETO 5 5", "CREATEPENINDIRECT 0 1 0 255 0",
      "SELECTOBJECT 1", "DELETEOBJECT 0", "LINETO 5 5"}},
    {"LineAfterOtherDrawing",
     [](TMetafileCanvas& c) {
       // A polyline in between also ends the run, and the second line to (5, 5) is written
       // although neither pen nor position has changed.
       c.LineTo(5, 5);
       c.Polyline({{1, 1}, {2, 2}});
       c.LineTo(5, 5);
     },
     {"CREATEPENINDIRECT 0 1 0 0 0", "SELECTOBJECT 0", "LINETO 5 5", "POLYLINE 2 1 1 2 2", "LINETO 5 5"}},
    {"LinesClampedToOnePoint",
     [](TMetafileCanvas& c) {
       // Points are compared after clamping: 40000 and 50000 both become 32767, so the second line
       // is a repeat and is left out.
       c.LineTo(40000, 0);
       c.LineTo(50000, 0);
     },
     {"CREATEPENINDIRECT 0 1 0 0 0", "SELECTOBJECT 0", "LINETO 0 32767"}},
    {"PolylineRuns",
     [](TMetafileCanvas& c) { c.Polyline({{1, 1}, {1, 1}, {2, 2}, {2, 2}, {2, 2}, {1, 1}, {1, 1}}); },
     {"CREATEPENINDIRECT 0 1 0 0 0", "SELECTOBJECT 0", "POLYLINE 3 1 1 2 2 1 1"}},
    {"PolylineClampedToOnePoint",
     [](TMetafileCanvas& c) { c.Polyline({{-40000, 3}, {-50000, 3}, {1, 1}}); },
     {"CREATEPENINDIRECT 0 1 0 0 0", "SELECTOBJECT 0", "POLYLINE 2 -32768 3 1 1"}},
    // A line on one unit keeps two points, so readers draw it as before.
    {"PolylineOnOnePoint",
     [](TMetafileCanvas& c) { c.Polyline({{3, 3}, {3, 3}, {3, 3}}); },
     {"CREATEPENINDIRECT 0 1 0 0 0", "SELECTOBJECT 0", "POLYLINE 2 3 3 3 3"}},
};
INSTANTIATE_TEST_SUITE_P(RepeatedPoints, MetafileRecords, testing::ValuesIn(kRepeatedPoints), CaseName);

// Text state: alignment, colour and background, written before the first
// text and then only when it changes. The font record is checked by
// MetafileFont below.
const DrawCase kText[] = {
    {"FirstTextWritesItsState",
     [](TMetafileCanvas& c) { c.TextOut(100, 200, "A"); },
     {"CREATEFONTINDIRECT", "SELECTOBJECT 0", "SETTEXTALIGN 0", "SETTEXTCOLOR 0 0", "SETBKMODE 2",
      "SETBKCOLOR -1 255", "TEXTOUT 1 65 200 100"}},
    {"ClearBrushMakesTextTransparent",
     [](TMetafileCanvas& c) {
       // The brush decides the background of a text. When clear it gives SETBKMODE 1 and no
       // SETBKCOLOR, as the colour would not be used. TEXTOUT holds the byte count, the text in
       // words with the first character low, then y and x: "AB" is 65 + 66 * 256 = 16961.
       c.Brush.Style = TBrushStyle::Clear;
       c.Font.Color = clRed;
       c.TextOut(1, 2, "AB");
     },
     {"CREATEFONTINDIRECT", "SELECTOBJECT 0", "SETTEXTALIGN 0", "SETTEXTCOLOR 255 0", "SETBKMODE 1",
      "TEXTOUT 2 16961 2 1"}},
    {"StateOnlyWhenChanged",
     [](TMetafileCanvas& c) {
       // Each piece of text state is compared on its own. TA_CENTER | TA_BASELINE is 6 + 24 = 30
       // and TA_RIGHT | TA_TOP is 2 + 0 = 2. The second text repeats no state, the third writes
       // only alignment and colour, and the fourth writes only the background mode and colour.
       c.Brush.Style = TBrushStyle::Clear;
       c.SetTextAlign(TA_CENTER | TA_BASELINE);
       c.TextOut(1, 1, "A");
       c.TextOut(2, 2, "A");
       c.SetTextAlign(TA_RIGHT | TA_TOP);
       c.Font.Color = clRed;  // a colour change is no new font
       c.TextOut(3, 3, "A");
       c.Brush.Style = TBrushStyle::Solid;
       c.Brush.Color = clBlack;
       c.TextOut(4, 4, "A");
     },
     {"CREATEFONTINDIRECT", "SELECTOBJECT 0", "SETTEXTALIGN 30", "SETTEXTCOLOR 0 0", "SETBKMODE 1",
      "TEXTOUT 1 65 1 1", "TEXTOUT 1 65 2 2", "SETTEXTALIGN 2", "SETTEXTCOLOR 255 0",
      "TEXTOUT 1 65 3 3", "SETBKMODE 2", "SETBKCOLOR 0 0", "TEXTOUT 1 65 4 4"}},
    {"FontChangeMakesNewFont",
     [](TMetafileCanvas& c) {
       // The new size goes through the same exchange as a pen, with slot 1 created and selected
       // before slot 0 is deleted. Alignment, colour and background mode belong to the player and
       // not to the font, so they are not written again.
       c.Brush.Style = TBrushStyle::Clear;
       c.TextOut(1, 1, "A");
       c.Font.Size = 20;
       c.TextOut(2, 2, "A");
     },
     {"CREATEFONTINDIRECT", "SELECTOBJECT 0", "SETTEXTALIGN 0", "SETTEXTCOLOR 0 0", "SETBKMODE 1",
      "TEXTOUT 1 65 1 1", "CREATEFONTINDIRECT", "SELECTOBJECT 1", "DELETEOBJECT 0",
      "TEXTOUT 1 65 2 2"}},
    {"EmptyTextWritesNothing", [](TMetafileCanvas& c) { c.TextOut(1, 1, ""); }, {}},
};
INSTANTIATE_TEST_SUITE_P(Text, MetafileRecords, testing::ValuesIn(kText), CaseName);

// Coordinates and sizes beyond the 16-bit range are clamped, never wrapped.
const DrawCase kClamped[] = {
    {"Line",
     [](TMetafileCanvas& c) {
       // Both ends pass the range on both axes. Wrapped to 16 bits, 40000 would become -25536 and
       // the line would jump to the other side of the page; clamped to 32767 it keeps its side.
       c.MoveTo(-40000, 40000);
       c.LineTo(70000, -70000);
     },
     {"CREATEPENINDIRECT 0 1 0 0 0", "SELECTOBJECT 0", "MOVETO 32767 -32768", "LINETO -32768 32767"}},
    {"Rectangle",
     [](TMetafileCanvas& c) { c.Rectangle(-32769, 32768, 100000, -100000); },
     {"CREATEPENINDIRECT 0 1 0 0 0", "SELECTOBJECT 0", "CREATEBRUSHINDIRECT 0 -1 255 0",
      "SELECTOBJECT 1", "RECTANGLE -32768 32767 32767 -32768"}},
    {"Polyline",
     [](TMetafileCanvas& c) { c.Polyline({{32768, -32769}, {-1, 1}}); },
     {"CREATEPENINDIRECT 0 1 0 0 0", "SELECTOBJECT 0", "POLYLINE 2 32767 -32768 -1 1"}},
    {"TextPosition",
     [](TMetafileCanvas& c) { c.TextOut(1 << 20, -(1 << 20), "A"); },
     {"CREATEFONTINDIRECT", "SELECTOBJECT 0", "SETTEXTALIGN 0", "SETTEXTCOLOR 0 0", "SETBKMODE 2",
      "SETBKCOLOR -1 255", "TEXTOUT 1 65 -32768 32767"}},
    {"PenWidth",
     [](TMetafileCanvas& c) {
       // 1 << 20 has sixteen zero low bits, so cutting it to a word would give width 0, the
       // thinnest pen, instead of the widest.
       c.Pen.Width = 1 << 20;
       c.LineTo(0, 0);
     },
     {"CREATEPENINDIRECT 0 32767 0 0 0", "SELECTOBJECT 0", "LINETO 0 0"}},
};
INSTANTIATE_TEST_SUITE_P(Clamped, MetafileRecords, testing::ValuesIn(kClamped), CaseName);

// A polyline's count is a signed 16-bit word, so one record holds at most 32767 points. The second
// record repeats the last point of the first, or the segment between them would be missing.
TEST(MetafilePolyline, LongPolylineIsSplitIntoJoinedRecords) {
  TMetafileCanvas c;
  c.Bounds = {0, 0, 1000, 1000};
  std::vector<TPoint> points;
  // x changes with every step, so no two neighbouring points are equal and none is dropped as a
  // repeat. All 40000 reach the records, and the counts below depend on that.
  for (int i = 0; i < 40000; ++i) points.push_back({i % 1000, i / 40});
  c.Polyline(points);
  const TParsedWmf m = Export(c);
  ASSERT_EQ(m.error, "");  // the reader also checks the header's largest record
  const auto lines = RecordsOf(m, 0x0325);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0]->Word(0), 32767);
  // 40000 - 32767 = 7233 points are left, and the shared one makes 7234.
  EXPECT_EQ(lines[1]->Word(0), 40000 - 32767 + 1);
  // The second record starts where the first ends.
  EXPECT_EQ(lines[1]->Short(1), points[32766].x);
  EXPECT_EQ(lines[1]->Short(2), points[32766].y);
  // Word 0 is the count and point k has its x at word 2k + 1, so the last of 7234 points has x at
  // 2 * 7233 + 1 = 2 * 7234 - 1.
  EXPECT_EQ(lines[1]->Short(2 * 7234 - 1), points.back().x);
  // Three words of size and function, one of count and two for each point: 65538 words, more than
  // 16 bits can hold.
  EXPECT_EQ(m.maxRecordWords, 4u + 2 * 32767);
}

// The font record's fields, from the canvas's font.
struct FontCase {
  // The rows fill these members by position, so their order matters to the whole of kFonts.
  // Escapement stands last with a default, so that rows for level text can leave it out.
  const char* name;
  std::function<void(TFont&)> set;
  std::int16_t height;
  std::int16_t weight;
  std::uint8_t italic, underline, strikeOut, pitch;  // pitch and family
  std::string face;  // Windows-1250 bytes
  std::int16_t escapement = 0;  // and orientation, tenths of a degree
};

void PrintTo(const FontCase& c, std::ostream* os) { *os << c.name; }

class MetafileFont : public testing::TestWithParam<FontCase> {};

// Drawing a text is what makes the canvas write its font, so the one-letter TextOut is needed.
// Words 0 to 4 are the first ten bytes; single-byte fields follow from byte 10, and the face name
// takes the 32 bytes from byte 18.
TEST_P(MetafileFont, FieldsMatch) {
  const FontCase& f = GetParam();
  TMetafileCanvas c;
  c.Bounds = {0, 0, 1000, 1000};
  f.set(c.Font);
  c.TextOut(0, 0, "x");
  const TParsedWmf m = Export(c);
  ASSERT_EQ(m.error, "");
  const auto fonts = RecordsOf(m, 0x02FB);
  ASSERT_EQ(fonts.size(), 1u);
  const TParsedRecord& r = *fonts[0];
  ASSERT_EQ(r.params.size(), 18u + 32u);
  EXPECT_EQ(r.Short(0), f.height);
  EXPECT_EQ(r.Short(1), 0);  // width
  EXPECT_EQ(r.Short(2), f.escapement);
  EXPECT_EQ(r.Short(3), f.escapement);  // orientation
  EXPECT_EQ(r.Short(4), f.weight);
  EXPECT_EQ(r.params[10], f.italic);
  EXPECT_EQ(r.params[11], f.underline);
  EXPECT_EQ(r.params[12], f.strikeOut);
  EXPECT_EQ(r.params[13], 238);  // East European character set
  EXPECT_EQ(r.params[17], f.pitch);
  const std::string face(r.params.begin() + 18, r.params.end());
  // The name is compared up to its first zero byte. The last byte has to be zero as well, which
  // limits a name to 31 bytes.
  EXPECT_EQ(face.substr(0, face.find('\0')), f.face);
  EXPECT_EQ(face.back(), '\0');
}

// Heights are negative, which in a font record means the height of the characters without the
// leading. They come from size * pixels per inch / 72, rounded: 8 * 96 / 72 gives 11, 20 * 96 / 72
// gives 27 and 8 * 120 / 72 gives 13. The low bits of the pitch byte are the pitch, and a face
// name that is not recognised, such as the row of n's, has family 0.
const FontCase kFonts[] = {
    {"Defaults", [](TFont&) {}, -11, 400, 0, 0, 0, 0x20, "MS Sans Serif"},
    {"Size20At96PixelsPerInch", [](TFont& f) { f.Size = 20; }, -27, 400, 0, 0, 0, 0x20, "MS Sans Serif"},
    {"Size8At120PixelsPerInch",
     [](TFont& f) { f.PixelsPerInch = 120; },
     -13, 400, 0, 0, 0, 0x20, "MS Sans Serif"},
    {"BoldItalic", [](TFont& f) { f.Style = fsBold | fsItalic; }, -11, 700, 1, 0, 0, 0x20, "MS Sans Serif"},
    {"UnderlineStrikeOut",
     [](TFont& f) { f.Style = fsUnderline | fsStrikeOut; },
     -11, 400, 0, 1, 1, 0x20, "MS Sans Serif"},
    {"FixedPitch", [](TFont& f) { f.Pitch = TFontPitch::Fixed; }, -11, 400, 0, 0, 0, 0x21, "MS Sans Serif"},
    {"VariablePitch",
     [](TFont& f) { f.Pitch = TFontPitch::Variable; },
     -11, 400, 0, 0, 0, 0x22, "MS Sans Serif"},
    {"FaceNameInWindows1250",
     [](TFont& f) { f.Name = "Arial CE \xc4\x8d"; },  // "č"
     -11, 400, 0, 0, 0, 0x20, "Arial CE \xe8"},
    {"LongFaceNameCutTo31Bytes",
     [](TFont& f) { f.Name = std::string(40, 'n'); },
     -11, 400, 0, 0, 0, 0, std::string(31, 'n')},
    {"HeightInPageUnitsWhateverTheScreen",
     [](TFont& f) {
       // A Height set directly is in page units and is written as -50; the 120 pixels per inch
       // would matter only for a size in points.
       f.Height = 50;
       f.PixelsPerInch = 120;
     },
     -50, 400, 0, 0, 0, 0x20, "MS Sans Serif"},
    {"TurnedUpwards", [](TFont& f) { f.Escapement = 900; }, -11, 400, 0, 0, 0, 0x20, "MS Sans Serif", 900},
    {"TurnedDownwards", [](TFont& f) { f.Escapement = -900; }, -11, 400, 0, 0, 0, 0x20, "MS Sans Serif", -900},
    // The family in the high four bits, by the face's name.
    {"SerifFace", [](TFont& f) { f.Name = "Times New Roman CE"; }, -11, 400, 0, 0, 0, 0x10, "Times New Roman CE"},
    {"MonospacedFaceWithFixedPitch",
     [](TFont& f) {
       // Family and pitch are set apart from each other: the name gives 0x30, the fixed pitch adds
       // 1, and the byte is 0x31.
       f.Name = "Courier New";
       f.Pitch = TFontPitch::Fixed;
     },
     -11, 400, 0, 0, 0, 0x31, "Courier New"},
};
INSTANTIATE_TEST_SUITE_P(Fonts, MetafileFont, testing::ValuesIn(kFonts),
                         [](const testing::TestParamInfo<FontCase>& i) { return std::string(i.param.name); });

// Texts go out in Windows-1250, padded to whole words.
struct TextCase {
  const char* name;
  std::string utf8;
  std::vector<std::uint8_t> bytes;
};

void PrintTo(const TextCase& c, std::ostream* os) { *os << c.name; }

class MetafileText : public testing::TestWithParam<TextCase> {};

// The count word holds the real length and the padding comes on top of it. Five bytes are stored
// as six, so with two bytes of count and four of position the parameters take 12 bytes. The extra
// byte must be zero.
TEST_P(MetafileText, Windows1250) {
  TMetafileCanvas c;
  c.Bounds = {0, 0, 1000, 1000};
  c.TextOut(0, 0, GetParam().utf8);
  const TParsedWmf m = Export(c);
  ASSERT_EQ(m.error, "");
  const auto texts = RecordsOf(m, 0x0521);
  ASSERT_EQ(texts.size(), 1u);
  const TParsedRecord& r = *texts[0];
  const auto& want = GetParam().bytes;
  ASSERT_EQ(r.Word(0), want.size());
  const std::size_t padded = (want.size() + 1) / 2 * 2;
  ASSERT_EQ(r.params.size(), 2 + padded + 4);
  EXPECT_EQ(std::vector<std::uint8_t>(r.params.begin() + 2, r.params.begin() + 2 + static_cast<long>(want.size())), want);
  if (padded > want.size()) {
    EXPECT_EQ(r.params[2 + want.size()], 0);
  }
}

// The split literals are needed: a hex escape takes every hex digit after it, so the "e" or "b"
// would be read as part of the escape if it stood in the same literal. A character outside the
// code page becomes one question mark, not one for each of its UTF-8 bytes.
const TextCase kTexts[] = {
    {"SmallCWithCaron", "\xc4\x8d", {0xE8}},
    {"SlovenianWord", "\xc5\xa0" "ele\xc5\xbe", {0x8A, 'e', 'l', 'e', 0x9E}},  // "Šelež"
    {"EuroSign", "\xe2\x82\xac", {0x80}},
    {"CharacterOutsideCodePage", "a\xd0\xb6" "b", {'a', '?', 'b'}},  // Cyrillic zhe
    {"EvenLength", "ab", {'a', 'b'}},
};
INSTANTIATE_TEST_SUITE_P(Texts, MetafileText, testing::ValuesIn(kTexts),
                         [](const testing::TestParamInfo<TextCase>& i) { return std::string(i.param.name); });

// However long the drawing, the object table stays as small as the kinds of
// object in use allow, and a player's table never overflows.
struct ObjectCase {
  // The header's count is the size of table a player has to reserve, the most slots in use at one
  // time, while created counts every create record in the file. A long drawing may raise the
  // second but not the first.
  const char* name;
  std::function<void(TMetafileCanvas&)> draw;
  std::uint16_t objects;  // the header's object count
  std::size_t created;    // objects created in all
};

void PrintTo(const ObjectCase& c, std::ostream* os) { *os << c.name; }

class MetafileObjects : public testing::TestWithParam<ObjectCase> {};

TEST_P(MetafileObjects, StaysSmall) {
  const TParsedWmf m = Recorded(GetParam().draw);
  ASSERT_EQ(m.error, "");
  EXPECT_EQ(CheckObjects(m), "");
  EXPECT_EQ(m.objects, GetParam().objects);
  // The three functions are the create records for pens, fonts and brushes, in that order.
  EXPECT_EQ(RecordsOf(m, 0x02FA).size() + RecordsOf(m, 0x02FB).size() + RecordsOf(m, 0x02FC).size(),
            GetParam().created);
}

const ObjectCase kObjects[] = {
    {"EmptyPicture", [](TMetafileCanvas&) {}, 0, 0},
    {"ThousandPenColours",
     [](TMetafileCanvas& c) {
       // Every colour differs from the last, so each line makes a pen. Two slots are enough
       // because the old pen is deleted right after the new one is selected, and its index is free
       // for the next.
       for (int i = 0; i < 1000; ++i) {
         c.Pen.Color = i;
         c.MoveTo(i, 0);
         c.LineTo(i, 1000);
       }
     },
     2, 1000},
    {"PenBrushAndFontAllChanging",
     [](TMetafileCanvas& c) {
       // Width i % 7 and size 6 + i % 20 never equal the value before them, also where they start
       // again. One point is 1.33 units of height at 96 pixels per inch, so the rounded heights
       // differ too. Three objects stay selected and the fourth slot holds the new one during an
       // exchange.
       for (int i = 0; i < 300; ++i) {
         c.Pen.Width = i % 7;
         c.LineTo(i, i);
         c.Brush.Color = i;
         c.Rectangle(0, 0, i, i);
         c.Font.Size = 6 + i % 20;
         c.TextOut(i, i, "x");
       }
     },
     // Every pen, brush and font differs from the one before it.
     4, 300 + 300 + 300},
    {"SameStateThroughout",
     [](TMetafileCanvas& c) {
       // One pen, one brush and one font serve all 300 rounds, and with no exchange there is no
       // need for a spare slot.
       for (int i = 0; i < 300; ++i) {
         c.LineTo(i, i);
         c.Rectangle(0, 0, i, i);
         c.TextOut(i, i, "x");
       }
     },
     3, 3},
};
INSTANTIATE_TEST_SUITE_P(Objects, MetafileObjects, testing::ValuesIn(kObjects),
                         [](const testing::TestParamInfo<ObjectCase>& i) { return std::string(i.param.name); });

// Drawing after Close starts a recording that holds the earlier drawing.
TEST(MetafileRecording, DrawingAfterCloseKeepsTheEarlierDrawing) {
  TMetafileCanvas c;
  c.Bounds = {0, 0, 1000, 1000};
  c.MoveTo(1, 1);
  c.LineTo(2, 2);
  const TMetafilePict first = c.Close();
  EXPECT_FALSE(c.Recording());
  // The bytes are taken before any further drawing, so the comparison at the end would show it if
  // the second recording had changed the first picture.
  const std::vector<std::uint8_t> firstBytes = PlaceableMetafileBytes(first);

  c.Pen.Color = clRed;
  // The first drawing call after Close begins the new recording, and the earlier records are
  // played into it first.
  c.MoveTo(3, 3);
  c.LineTo(4, 4);
  EXPECT_TRUE(c.Recording());
  const TMetafilePict second = c.Close();
  EXPECT_EQ(c.Metafile(), second.Metafile);

  const TParsedWmf m = ParseWmf(PlaceableMetafileBytes(second));
  ASSERT_EQ(m.error, "");
  EXPECT_EQ(CheckObjects(m), "");
  // y is printed before x. The origin is the top edge at y = 1000 and the vertical extent is
  // negative, so y grows upwards on the page.
  EXPECT_EQ(Dump(m.records[0]), "SETWINDOWORG 1000 0");
  EXPECT_EQ(Dump(m.records[1]), "SETWINDOWEXT -1000 1000");
  // Old and new records share one object table. The replayed pen keeps index 0 and is still
  // selected, so the red one takes index 1 and replaces it just as it would within a single
  // recording.
  EXPECT_EQ(Drawing(m), (std::vector<std::string>{
                            "CREATEPENINDIRECT 0 1 0 0 0", "SELECTOBJECT 0", "MOVETO 1 1", "LINETO 2 2",
                            "CREATEPENINDIRECT 0 1 0 255 0", "SELECTOBJECT 1", "DELETEOBJECT 0",
                            "MOVETO 3 3", "LINETO 4 4"}));
  EXPECT_EQ(m.objects, 2);
  // The first picture is its own and stays as it was.
  EXPECT_EQ(PlaceableMetafileBytes(first), firstBytes);
  EXPECT_EQ(Drawing(ParseWmf(firstBytes)).size(), 4u);
}

TEST(MetafileRecording, NewRecordingTakesTheNewBounds) {
  TMetafileCanvas c;
  c.Bounds = {0, 0, 1000, 1000};
  c.LineTo(2, 2);
  c.Close();
  // The new box adds 20 units on every side, so its width is 1020 - (-20) = 1040 and its top left
  // corner is x = -20, y = 1020.
  c.Bounds = {-20, -20, 1020, 1020};
  c.LineTo(3, 3);
  const TMetafilePict d = c.Close();
  EXPECT_EQ(d.XExt, 1040);
  const TParsedWmf m = ParseWmf(PlaceableMetafileBytes(d));
  ASSERT_EQ(m.error, "");
  EXPECT_EQ(Dump(m.records[0]), "SETWINDOWORG 1020 -20");
  EXPECT_EQ(Dump(m.records[1]), "SETWINDOWEXT -1040 1040");
  EXPECT_EQ(RecordsOf(m, 0x020B).size(), 1u);  // the earlier window records are not replayed
  EXPECT_EQ(RecordsOf(m, 0x020C).size(), 1u);
  // The second line goes on from the replayed one, with the same pen and no move between them.
  EXPECT_EQ(Drawing(m), (std::vector<std::string>{"CREATEPENINDIRECT 0 1 0 0 0", "SELECTOBJECT 0",
                                                  "LINETO 2 2", "LINETO 3 3"}));
}

// The window records stand at the start of the file and are made from the bounds at the first
// drawing call. A later change of Bounds must leave both the extents of the picture and those
// records as they were.
TEST(MetafileRecording, BoundsAreTakenWhenRecordingBegins) {
  TMetafileCanvas c;
  c.Bounds = {0, 0, 1000, 1000};
  c.LineTo(2, 2);
  c.Bounds = {0, 0, 500, 500};  // too late for this recording
  const TMetafilePict d = c.Close();
  EXPECT_EQ(d.XExt, 1000);
  EXPECT_EQ(d.YExt, 1000);
  EXPECT_EQ(Dump(ParseWmf(PlaceableMetafileBytes(d)).records[1]), "SETWINDOWEXT -1000 1000");
}

// The second Close has no new recording to end and must give the same picture again, not an empty
// one. The comparison is of file bytes, so it covers the headers too.
TEST(MetafileRecording, CloseWithoutDrawingRepeatsThePicture) {
  TMetafileCanvas c;
  c.Bounds = {0, 0, 1000, 1000};
  c.LineTo(2, 2);
  const auto a = PlaceableMetafileBytes(c.Close());
  const auto b = PlaceableMetafileBytes(c.Close());
  EXPECT_EQ(a, b);
}

}  // namespace

namespace {

// The writer's object table: the lowest free index is taken, and removing an
// index that is not in use (never given, beyond the table, already removed)
// changes nothing, so a stray delete cannot free another object's slot.
TEST(MetafileHandleTable, RemovingAnUnknownHandleChangesNothing) {
  // After Remove(1) only index 0 is in use. The three values are an index never given, one already
  // removed and one far beyond the table. The peak stays at 2 because it records the most ever in
  // use, and the next two indices must be 1 and 2, showing that slot 1 was not freed twice.
  for (const std::uint16_t unknown : {std::uint16_t{2}, std::uint16_t{1}, std::uint16_t{0xFFFF}}) {
    wmf::TWmfHandleTable t;
    EXPECT_EQ(t.Add(), 0);
    EXPECT_EQ(t.Add(), 1);
    t.Remove(1);
    t.Remove(unknown);  // 1 was removed already
    EXPECT_EQ(t.Alive(), 1) << unknown;
    EXPECT_EQ(t.Peak(), 2) << unknown;
    EXPECT_EQ(t.Add(), 1) << unknown;
    EXPECT_EQ(t.Add(), 2) << unknown;
    EXPECT_EQ(t.Alive(), 3) << unknown;
  }
}

}  // namespace

// A recording sent to a stream as it is made gives the bytes of the closed
// picture, whether the records fit in one block or take many; the header's
// counts are written at the end, in memory and in a file alike.
TEST(MetafileStreaming, StreamedBytesAreThoseOfTheClosedPicture) {
  struct Row {
    const char* name;
    std::function<void(TMetafileCanvas&)> draw;
  } rows[] = {
      {"nothing drawn", [](TMetafileCanvas&) {}},
      {"a line and a text",
       [](TMetafileCanvas& c) {
         c.MoveTo(1, 1);
         c.LineTo(200, 300);
         c.TextOut(10, 10, "Točke");
       }},
      {"records over many blocks, pens and fonts between them",
       [](TMetafileCanvas& c) {
         // A line record is five words, so 400000 of them make about 4 MB. A new pen, font and
         // text come in every 50000 lines, eight times in all, so object and text records fall
         // between the long runs.
         for (int i = 0; i < 400000; ++i) {
           if (i % 50000 == 0) {
             c.Pen.Color = static_cast<TColor>(i);
             c.Font.Size = 8 + i / 50000;
             c.TextOut(i % 1000, 5, "x");
           }
           c.LineTo(i % 1000, (i / 1000) % 1000);
         }
       }},
      {"a polyline longer than one record",
       [](TMetafileCanvas& c) {
         std::vector<TPoint> points;
         // Neighbouring points always differ in x, so none is dropped. Each record after the first
         // adds 32766 new points, which makes ten joined records.
         for (int i = 0; i < 300000; ++i) points.push_back({i % 997, i % 991});
         c.Polyline(points);
       }},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    TMetafileCanvas closed;
    closed.Bounds = {-20, -20, 1020, 720};
    r.draw(closed);
    const std::vector<std::uint8_t> expected = PlaceableMetafileBytes(closed.Close());

    TMemoryStream memory;
    TMetafileCanvas streamed;
    streamed.Bounds = {-20, -20, 1020, 720};
    // StreamTo is called after the bounds are set and before anything is drawn, and EndStream
    // takes the place of Close. The bytes are complete only after EndStream, which fills in the
    // counts of the header.
    streamed.StreamTo(memory);
    r.draw(streamed);
    streamed.EndStream();
    EXPECT_EQ(memory.Bytes(), expected);

    std::FILE* f = std::tmpfile();
    ASSERT_NE(f, nullptr);
    TFileHandleStream file(f);
    TMetafileCanvas toFile;
    toFile.Bounds = {-20, -20, 1020, 720};
    toFile.StreamTo(file);
    r.draw(toFile);
    toFile.EndStream();
    // C requires a change of position between writing to a stream and reading from it; rewind does
    // that and goes back to the first byte.
    std::rewind(f);
    // The buffer has one byte more than expected, so a file that is too long gives a longer vector
    // and fails the comparison instead of passing on its first bytes.
    std::vector<std::uint8_t> written(expected.size() + 1);
    written.resize(std::fread(written.data(), 1, written.size(), f));
    std::fclose(f);
    EXPECT_EQ(written, expected);
  }
}

// A box below one unit is refused before anything reaches the stream.
TEST(MetafileStreaming, EmptyBoxIsRefusedBeforeAnyByte) {
  // One box has no width and the other no height. StreamTo itself accepts them; the exception
  // comes from the first drawing call, when the recording would begin, and the stream must still
  // be empty then.
  for (const TBoundsRect bounds : {TBoundsRect{0, 0, 0, 100}, TBoundsRect{0, 0, 100, 0}}) {
    TMemoryStream memory;
    TMetafileCanvas c;
    c.Bounds = bounds;
    c.StreamTo(memory);
    EXPECT_THROW(c.LineTo(1, 1), EInvalidGraphic);
    EXPECT_TRUE(memory.Bytes().empty());
  }
}

// A label turned upwards writes its font with the escapement and orientation
// of 90°, at its height in page units, whatever the screen's resolution.
TEST(MetafileLabel, ATurnedLabelsFontCarriesItsEscapement) {
  for (const bool turned : {false, true}) {
    SCOPED_TRACE(turned);
    TNapis label(nullptr);
    label.SetX(300);
    label.SetY(300);
    label.SetNapis("s [m]");
    label.SetZasukan(turned);
    const TParsedWmf m = Recorded([&](TMetafileCanvas& c) {
      // At 120 pixels per inch a height worked out from a size in points would come out larger.
      // Both labels must still give -50, which is 5 mm on the page.
      c.Font.PixelsPerInch = 120;
      label.Draw(c);
    });
    ASSERT_EQ(m.error, "");
    const auto fonts = RecordsOf(m, 0x02FB);
    ASSERT_EQ(fonts.size(), 1u);
    EXPECT_EQ(fonts[0]->Short(0), -50);
    // Escapement is in tenths of a degree, so 900 is 90°. The record must hold the same value as
    // its orientation, and a level label must hold 0 in both.
    EXPECT_EQ(fonts[0]->Short(2), turned ? 900 : 0);
    EXPECT_EQ(fonts[0]->Short(3), turned ? 900 : 0);
  }
}
