// The label: its names and defaults, its bytes in the document, its place on
// the page or in a coordinate system, and what it draws (the recording
// canvas measures every character as half the font's height, ascent 0.8 and
// descent 0.2 of it).
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "TestSupport.h"
#include "model/Document.h"
#include "model/Elementi.h"
#include "platform/Exceptions.h"
#include "support/DocBuilder.h"

// Both operators stand in the global namespace, ahead of the unnamed one, so that googletest's
// templates can find them through the argument's type. Equality is exact, with no tolerance, so
// the page points below must come out as whole expected numbers.
static bool operator==(const TRealPoint& a, const TRealPoint& b) { return a.x == b.x && a.y == b.y; }
static std::ostream& operator<<(std::ostream& os, const TRealPoint& p) {
  return os << '(' << p.x << ", " << p.y << ')';
}

namespace {

using Op = TRecordingCanvas::Op;
using TextRun = TNapis::Run;

// Copies the calls that Texts() hands out as pointers, in drawing order, so the result stays valid
// whatever is drawn on the canvas afterwards.
std::vector<TRecordingCanvas::Call> TextCalls(const TRecordingCanvas& canvas) {
  std::vector<TRecordingCanvas::Call> out;
  for (const auto* c : canvas.Texts()) out.push_back(*c);
  return out;
}

std::vector<TRecordingCanvas::Call> Rectangles(const TRecordingCanvas& canvas) {
  std::vector<TRecordingCanvas::Call> out;
  for (const auto& c : canvas.Calls())
    if (c.op == Op::Rectangle) out.push_back(c);
  return out;
}

// The bytes of one element's record as the document holds it.
std::vector<std::uint8_t> RecordOf(TSlika& picture, const DocBuilder& head) {
  // Saves the whole document and cuts from the first place where head's bytes occur to one byte
  // before the end, that last byte closing the root's list. The cut holds just one record only if
  // the element is the last one saved, so a test must create its label after everything else.
  const auto bytes = SaveDocumentBytes(picture);
  const auto at = std::search(bytes.begin(), bytes.end(), head.bytes.begin(), head.bytes.end());
  // No match gives an empty result, which then fails the comparison with the expected bytes
  // instead of reading past the end.
  if (at == bytes.end()) return {};
  return {at, bytes.end() - 1};  // up to the end of the root's children
}

// A label at (1000, 1000) in the default 50-unit font, with its white box.
std::unique_ptr<TNapis> BoxedLabel(const std::string& text, TVodoravno horizontal, TNavpicno vertical) {
  // With no owner the label belongs to the unique_ptr alone.
  auto label = std::make_unique<TNapis>(nullptr);
  label->SetX(1000);
  label->SetY(1000);
  label->SetNapis(text);
  label->SetVodoravno(horizontal);
  label->SetNavpicno(vertical);
  // A label is transparent by default. Turning that off makes Draw paint the rectangle from which
  // the tests read the text's extent.
  label->SetProzorne(false);
  return label;
}

}  // namespace

TEST(Label, TakesTheNextFreeNameAndStartsAtItsDefaults) {
  TSlika picture(nullptr, nullptr);
  auto* first = TNapis::Create(&picture, {300, 400});
  auto* second = TNapis::Create(&picture, {0, 0});
  EXPECT_EQ(first->Name(), "Napis");
  EXPECT_EQ(first->longName(), "Napis");
  // Numbering starts at 2: the first label takes the bare name, and the long name differs only by
  // the space before the number.
  EXPECT_EQ(second->Name(), "Napis2");
  EXPECT_EQ(second->longName(), "Napis 2");
  EXPECT_EQ(first->x(), 300);
  EXPECT_EQ(first->y(), 400);
  EXPECT_EQ(first->KS(), nullptr);
  EXPECT_EQ(first->napis(), "");
  EXPECT_EQ(first->vodoravno(), TVodoravno::Levo);
  EXPECT_EQ(first->navpicno(), TNavpicno::Spodaj);
  EXPECT_FALSE(first->zasukan());
  EXPECT_EQ(first->FontSize(), 50);
  EXPECT_EQ(first->FontName(), "Times New Roman CE");
  EXPECT_EQ(first->FontStyle(), 0);
  EXPECT_EQ(first->barva(), clBlack);
  EXPECT_TRUE(first->prozorne());
  // The reader's plain construction starts at the defaults the file leaves out.
  TNapis plain(nullptr);
  // A label saved at size 50 writes no FontSize, so if plain construction began at another size
  // the label would change on loading.
  EXPECT_EQ(plain.FontSize(), 50);
  EXPECT_TRUE(plain.prozorne());
  EXPECT_EQ(plain.barva(), clBlack);
}

TEST(Label, TextKeepsAtMost255BytesOfTheDocumentsCharacterSet) {
  TNapis label(nullptr);
  label.SetNapis(std::string(300, 'a'));
  EXPECT_EQ(label.napis(), std::string(255, 'a'));
  // "č" is two bytes here and one in the file.
  std::string wide;
  for (int i = 0; i < 300; ++i) wide += "č";
  label.SetNapis(wide);
  // The limit counts bytes in the file's character set: 255 letters of one byte there are 510
  // bytes here. Cutting this string at 255 bytes would keep 127 letters and half of the next.
  EXPECT_EQ(label.napis(), wide.substr(0, 510));
}

TEST(Label, ADefaultLabelStoresOnlyItsTextPlaceAndFont) {
  TSlika picture(nullptr, nullptr);
  TNapis::Create(&picture, {300, 400})->SetNapis("t [s]");
  DocBuilder expected;
  expected.Str("TNapis").Str("Napis");
  expected.Str("longName").String("Napis");
  expected.Str("napis").String("t [s]");
  expected.Str("x").Ext(300).Str("y").Ext(400);
  // The font name is written although it equals the default, unlike size, style, colour and
  // transparency, which are left out while they are at theirs.
  expected.Str("FontName").String("Times New Roman CE");
  // The first End closes the label's properties and the second its list of children. The root's
  // own End is the byte that RecordOf drops.
  expected.End().End();
  EXPECT_EQ(RecordOf(picture, DocBuilder().Str("TNapis")), expected.bytes);
}

TEST(Label, EveryPropertyOffItsDefaultIsStoredInOrder) {
  TSlika picture(nullptr, nullptr);
  auto* ks = TKoordinatniS::Create(&picture, {300, 400});
  // With a system given, the point is in the system's values and not on the page. The system is
  // created first, which also leaves the label's record last, as RecordOf needs.
  auto* label = TNapis::Create(&picture, {2, -1.5}, ks);
  label->SetNapis("a\r\nb");
  label->SetVodoravno(TVodoravno::Sredina);
  label->SetNavpicno(TNavpicno::Zgoraj);
  label->SetZasukan(true);
  label->SetFontSize(35);
  label->SetFontName("Arial CE");
  label->SetFontStyle(fsBold);
  label->SetProzorne(false);
  label->SetBarva(clRed);
  DocBuilder expected;
  expected.Str("TNapis").Str("Napis");
  // The tie is stored as the system's name, ahead of the label's other properties, and is turned
  // back into a pointer on loading.
  expected.Str("StreamKS").Ident("KoordinatniS");
  expected.Str("longName").String("Napis");
  expected.Str("napis").String("a\r\nb");
  expected.Str("x").Ext(2).Str("y").Ext(-1.5);
  expected.Str("vodoravno").Ident("voSredina");
  expected.Str("navpicno").Ident("naZgoraj");
  expected.Str("zasukan").Bool(true);
  expected.Str("FontSize").Int8(35);
  expected.Str("FontName").String("Arial CE");
  // A set is written as its tag, the names of its members and a zero byte that closes the list.
  expected.Str("FontStyle").Tag(ValueTag::Set).Str("fsBold").Byte(0);
  expected.Str("prozorne").Bool(false);
  expected.Str("barva").Ident("clRed");
  expected.End().End();
  EXPECT_EQ(RecordOf(picture, DocBuilder().Str("TNapis")), expected.bytes);

  // And it reads back to the same values and the same bytes.
  const auto bytes = SaveDocumentBytes(picture);
  auto loaded = LoadDocumentBytes(bytes);
  EXPECT_EQ(SaveDocumentBytes(*loaded), bytes);
  auto* back = dynamic_cast<TNapis*>(loaded->FindComponent("Napis"));
  ASSERT_TRUE(back);
  // The tie must lead to the system in the loaded picture, not to the one in the picture that was
  // saved.
  EXPECT_EQ(back->KS(), loaded->FindComponent("KoordinatniS"));
  EXPECT_EQ(back->vodoravno(), TVodoravno::Sredina);
  EXPECT_EQ(back->navpicno(), TNavpicno::Zgoraj);
  EXPECT_TRUE(back->zasukan());
  EXPECT_EQ(back->FontSize(), 35);
  EXPECT_EQ(back->FontStyle(), fsBold);
  EXPECT_FALSE(back->prozorne());
  EXPECT_EQ(back->barva(), clRed);
  // From the origin (300, 400) at 100 page units to one: 300 + 2 × 100 = 500 and 400 - 1.5 × 100 =
  // 250.
  EXPECT_EQ(back->PagePoint(), (TRealPoint{500, 250}));
}

TEST(Label, AnAlignmentNameIsReadInAnyLetterCaseAndAnUnknownOneIsRefused) {
  // Builds a small document whose one label has just the alignment property, so a failure to load
  // can come only from the value passed in.
  auto doc = [](const std::string& value) {
    DocBuilder d;
    d.Head().Space().End().End();
    d.Str("TNapis").Str("Napis").Str("vodoravno").Ident(value).End().End();
    return d.End().bytes;
  };
  auto picture = LoadDocumentBytes(doc("VODESNO"));
  EXPECT_EQ(dynamic_cast<TNapis*>(picture->FindComponent("Napis"))->vodoravno(), TVodoravno::Desno);
  try {
    LoadDocumentBytes(doc("voGor"));
    // FAIL records the failure and leaves the test. Without it a load that threw nothing would
    // pass unnoticed, since the check of the message stands in the catch block.
    FAIL() << "an unknown alignment was read";
  } catch (const Exception& e) {
    EXPECT_STREQ(e.what(), "Error reading Napis.vodoravno: Invalid property value");
  }
}

TEST(Label, TiedToASystemItMovesWithItAndStaysOnThePageWhenTheSystemGoes) {
  TSlika picture(nullptr, nullptr);
  auto* ks = TKoordinatniS::Create(&picture, {300, 400});
  auto* label = TNapis::Create(&picture, {2, 2}, ks);
  EXPECT_EQ(label->PagePoint(), (TRealPoint{500, 600}));
  ks->SetOrigin({200, 300});
  // Only the origin moved. The label keeps its values (2, 2), and the page point is worked out
  // from them anew: 200 + 200 and 300 + 200.
  EXPECT_EQ(label->PagePoint(), (TRealPoint{400, 500}));
  ks->X()->SetMerilo(0.02);  // two units a centimetre: 2 is 1 cm right
  // The scale is in units of the axis per page unit, so x is now 200 + 2 / 0.02 = 300, while y
  // keeps the Y axis's own scale.
  EXPECT_EQ(label->PagePoint(), (TRealPoint{300, 500}));
  // Moving it on the page sets the system's values.
  label->MoveToPage({600, 700});
  // The way back uses each axis's scale: (600 - 200) × 0.02 = 8 and (700 - 300) × 0.01 = 4.
  EXPECT_EQ(label->x(), 8);
  EXPECT_EQ(label->y(), 4);
  delete ks;
  // As the system goes, the label must drop its pointer and turn its values into page units, 8
  // becoming 600. That has to happen while the origin and scales can still be read, or the place
  // would be lost.
  EXPECT_EQ(label->KS(), nullptr);
  EXPECT_EQ(label->PagePoint(), (TRealPoint{600, 700}));
  EXPECT_EQ(label->x(), 600);
}

TEST(Label, TyingAndUntyingKeepsThePlaceOnThePage) {
  TSlika picture(nullptr, nullptr);
  auto* ks = TKoordinatniS::Create(&picture, {300, 400});
  auto* label = TNapis::Create(&picture, {500, 600});
  // TieTo converts the place, where Create with a system takes the numbers as they are: (500 -
  // 300) × 0.01 = 2 and (600 - 400) × 0.01 = 2.
  label->TieTo(ks);
  EXPECT_EQ(label->KS(), ks);
  EXPECT_EQ(label->x(), 2);
  EXPECT_EQ(label->y(), 2);
  label->TieTo(nullptr);
  EXPECT_EQ(label->x(), 500);
  EXPECT_EQ(label->y(), 600);
}

// ---- Drawing -------------------------------------------------------------------

struct AlignmentCase {
  const char* name;
  TVodoravno horizontal;
  TNavpicno vertical;
  bool turned;
  TPoint at;  // where "ab" (50 wide, 50 high with the font's descent) is written
};

// googletest calls this to show a case in its messages; otherwise it would print the bytes of the
// struct.
void PrintTo(const AlignmentCase& c, std::ostream* os) { *os << c.name; }

class LabelAlignment : public testing::TestWithParam<AlignmentCase> {};

// A label at (1000, 1000) of the text "ab" in a 50-unit font: the baseline
// point of its one text, and its white box covering exactly the text.
TEST_P(LabelAlignment, PlacesTheTextAndItsBoxOnThePoint) {
  const AlignmentCase& c = GetParam();
  auto label = BoxedLabel("ab", c.horizontal, c.vertical);
  label->SetZasukan(c.turned);
  label->SetBarva(clBlue);
  label->SetFontStyle(fsItalic);
  TRecordingCanvas canvas;
  label->Draw(canvas);
  const auto texts = TextCalls(canvas);
  // An ASSERT leaves the test at once, so texts[0] is not read when nothing was drawn.
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].text, "ab");
  EXPECT_EQ(texts[0].points[0], c.at);
  // The label works out every alignment itself and hands the canvas a left baseline point,
  // whatever its own settings are.
  EXPECT_EQ(texts[0].align, TA_LEFT | TA_BASELINE);
  EXPECT_EQ(texts[0].font.HeightUnits(), 50);
  // Escapement counts tenths of a degree anticlockwise, so 900 is a quarter turn, with the text
  // running up the page.
  EXPECT_EQ(texts[0].font.Escapement, c.turned ? 900 : 0);
  EXPECT_EQ(texts[0].font.Name, "Times New Roman CE");
  EXPECT_EQ(texts[0].font.Color, clBlue);
  EXPECT_EQ(texts[0].font.Style, fsItalic);
  // With a clear brush the characters paint no background of their own over the box.
  EXPECT_EQ(texts[0].brush.Style, TBrushStyle::Clear);

  // The box: from the baseline point back by the descent, 50 along and 50 across.
  const auto boxes = Rectangles(canvas);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].brush, (TBrush{clWhite, TBrushStyle::Solid}));
  EXPECT_EQ(boxes[0].pen.Style, TPenStyle::Clear);
  const TPoint a = boxes[0].points[0], b = boxes[0].points[1];
  // Sorts the corners first, so the check holds whichever two opposite corners the label passes
  // for a turned box.
  const TPoint lo{std::min(a.x, b.x), std::min(a.y, b.y)}, hi{std::max(a.x, b.x), std::max(a.y, b.y)};
  if (c.turned) {
    EXPECT_EQ(lo, (TPoint{c.at.x - 40, c.at.y}));
    EXPECT_EQ(hi, (TPoint{c.at.x + 10, c.at.y + 50}));
  } else {
    EXPECT_EQ(lo, (TPoint{c.at.x, c.at.y - 10}));
    EXPECT_EQ(hi, (TPoint{c.at.x + 50, c.at.y + 40}));
  }
}

// Page y grows upwards, and the 50-unit text has 40 above its baseline and 10 below. Bottom puts
// the baseline at 1000 + 10 = 1010, middle at 1000 - 25 + 10 = 985 and top at 1000 - 40 = 960.
// Centre starts the text at 1000 - 25 = 975 and right at 1000 - 50 = 950. Turned, the same shifts
// along the text go to y, and those across it go to x with the sign reversed: bottom gives 990,
// top 1040.
const AlignmentCase kAlignments[] = {
    {"LeftBottom", TVodoravno::Levo, TNavpicno::Spodaj, false, {1000, 1010}},
    {"LeftMiddle", TVodoravno::Levo, TNavpicno::Sredina, false, {1000, 985}},
    {"LeftTop", TVodoravno::Levo, TNavpicno::Zgoraj, false, {1000, 960}},
    {"CentreBottom", TVodoravno::Sredina, TNavpicno::Spodaj, false, {975, 1010}},
    {"CentreMiddle", TVodoravno::Sredina, TNavpicno::Sredina, false, {975, 985}},
    {"CentreTop", TVodoravno::Sredina, TNavpicno::Zgoraj, false, {975, 960}},
    {"RightBottom", TVodoravno::Desno, TNavpicno::Spodaj, false, {950, 1010}},
    {"RightMiddle", TVodoravno::Desno, TNavpicno::Sredina, false, {950, 985}},
    {"RightTop", TVodoravno::Desno, TNavpicno::Zgoraj, false, {950, 960}},
    // Turned upwards: the text runs up the page, its top to the left.
    {"TurnedLeftBottom", TVodoravno::Levo, TNavpicno::Spodaj, true, {990, 1000}},
    {"TurnedLeftMiddle", TVodoravno::Levo, TNavpicno::Sredina, true, {1015, 1000}},
    {"TurnedLeftTop", TVodoravno::Levo, TNavpicno::Zgoraj, true, {1040, 1000}},
    {"TurnedCentreBottom", TVodoravno::Sredina, TNavpicno::Spodaj, true, {990, 975}},
    {"TurnedCentreMiddle", TVodoravno::Sredina, TNavpicno::Sredina, true, {1015, 975}},
    {"TurnedCentreTop", TVodoravno::Sredina, TNavpicno::Zgoraj, true, {1040, 975}},
    {"TurnedRightBottom", TVodoravno::Desno, TNavpicno::Spodaj, true, {990, 950}},
    {"TurnedRightMiddle", TVodoravno::Desno, TNavpicno::Sredina, true, {1015, 950}},
    {"TurnedRightTop", TVodoravno::Desno, TNavpicno::Zgoraj, true, {1040, 950}},
};
// The case names become part of the test names, so they must be distinct and hold only characters
// that googletest allows there.
INSTANTIATE_TEST_SUITE_P(Alignments, LabelAlignment, testing::ValuesIn(kAlignments),
                         [](const testing::TestParamInfo<AlignmentCase>& i) { return std::string(i.param.name); });

struct TextDrawn {
  std::string text;
  TPoint at;
  int height;
  // The default comparison takes in every field, so a field added later is compared too. It is
  // also what lets two vectors of drawn parts be compared as a whole.
  friend bool operator==(const TextDrawn&, const TextDrawn&) = default;
};

std::ostream& operator<<(std::ostream& os, const TextDrawn& t) {
  return os << '"' << t.text << "\" at (" << t.at.x << ", " << t.at.y << ") height " << t.height;
}

struct LayoutCase {
  const char* name;
  std::string text;
  TVodoravno horizontal;
  TNavpicno vertical;
  std::vector<TextDrawn> drawn;
  // The lower left and upper right corners of the one box around all the lines and parts.
  TPoint boxLow, boxHigh;
};

void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.name; }

class LabelLayout : public testing::TestWithParam<LayoutCase> {};

// Lines and raised or lowered parts of a label at (1000, 1000) in a 50-unit
// font; the small parts are 35 high, raised by 19 or lowered by 9.
TEST_P(LabelLayout, PlacesEveryPartAndBoxesThemAll) {
  const LayoutCase& c = GetParam();
  TRecordingCanvas canvas;
  // The label is gone at the end of this statement; the checks use only what the canvas recorded.
  BoxedLabel(c.text, c.horizontal, c.vertical)->Draw(canvas);
  std::vector<TextDrawn> drawn;
  // The parts are compared in the order they are drawn: line by line from the top, and from left
  // to right within a line.
  for (const auto& t : TextCalls(canvas)) drawn.push_back({t.text, t.points[0], t.font.HeightUnits()});
  EXPECT_EQ(drawn, c.drawn);
  const auto boxes = Rectangles(canvas);
  ASSERT_EQ(boxes.size(), 1u);
  // The corners are not sorted here, so for an upright label the box must be passed with its low
  // corner first.
  EXPECT_EQ(boxes[0].points[0], c.boxLow);
  // Small characters are 17.5 wide, and the expected numbers keep that fraction until the end,
  // where a half goes to the even number. The raised 2 ends at 1075 + 17.5 = 1092.5, giving 1092;
  // after "max" the next part starts at 1025 + 52.5 = 1077.5, giving 1078.
  EXPECT_EQ(boxes[0].points[1], c.boxHigh);
}

// Baselines lie 50 apart, and the vertical alignment applies to the block of lines, the horizontal
// one to each line. A shifted part can make its line taller. For the lowered "max" the line
// reaches 9 + 7 = 16 below its baseline, so with its bottom at 1000 the baseline is 1016 and the
// small part's 1007. The raised 2 stands at 1010 + 19 = 1029 and reaches 28 higher, to 1057.
const LayoutCase kLayouts[] = {
    {"TwoLinesCentredUnderThePoint",
     "ab\r\ncdef",
     TVodoravno::Sredina,
     TNavpicno::Zgoraj,
     {{"ab", {975, 960}, 50}, {"cdef", {950, 910}, 50}},
     {950, 900},
     {1050, 1000}},
    {"LinesEndAtAnyLineBreak",
     "a\nb\rc",
     TVodoravno::Levo,
     TNavpicno::Zgoraj,
     {{"a", {1000, 960}, 50}, {"b", {1000, 910}, 50}, {"c", {1000, 860}, 50}},
     {1000, 850},
     {1025, 1000}},
    {"RightAlignedLinesEndTogether",
     "abc\r\nd",
     TVodoravno::Desno,
     TNavpicno::Spodaj,
     {{"abc", {925, 1060}, 50}, {"d", {975, 1010}, 50}},
     {925, 1000},
     {1000, 1100}},
    {"RaisedCharacterAfterTheLine",
     "m/s^2",
     TVodoravno::Levo,
     TNavpicno::Spodaj,
     {{"m/s", {1000, 1010}, 50}, {"2", {1075, 1029}, 35}},
     {1000, 1000},  // the raised 2 reaches 47 above the baseline
     {1092, 1057}},
    {"LoweredGroupBetweenParts",
     "v_{max}=1",
     TVodoravno::Levo,
     TNavpicno::Spodaj,
     {{"v", {1000, 1016}, 50}, {"max", {1025, 1007}, 35}, {"=1", {1078, 1016}, 50}},
     {1000, 1000},  // the lowered part reaches 16 below the baseline
     {1128, 1056}},
    {"EscapedSignsAreWrittenAsThey Are",
     "a\\^b\\_c",
     TVodoravno::Levo,
     TNavpicno::Spodaj,
     {{"a^b_c", {1000, 1010}, 50}},
     {1000, 1000},
     {1125, 1050}},
};
INSTANTIATE_TEST_SUITE_P(Layouts, LabelLayout, testing::ValuesIn(kLayouts),
                         [](const testing::TestParamInfo<LayoutCase>& i) {
                           std::string n = i.param.name;
                           // One name above contains a space, which googletest does not accept in
                           // a test name.
                           std::erase(n, ' ');
                           return n;
                         });

TEST(Label, ParsesRaisedAndLoweredParts) {
  struct Case {
    std::string text;
    // The outer vector holds lines and the inner one the runs of a line; a run is its text with 1
    // for raised, -1 for lowered and 0 for neither.
    std::vector<std::vector<TextRun>> parsed;
  };
  // A sign without braces shifts one character, and a backslash is dropped only before a sign. An
  // empty group leaves no run, while empty text still gives one line, with no runs in it.
  const Case cases[] = {
      {"x^2", {{{"x", 0}, {"2", 1}}}},
      {"x_0", {{{"x", 0}, {"0", -1}}}},
      {"e^{-x}", {{{"e", 0}, {"-x", 1}}}},
      {"a^čb", {{{"a", 0}, {"č", 1}, {"b", 0}}}},  // one character, not one byte
      {"x^{ab", {{{"x", 0}, {"ab", 1}}}},            // an open group runs to the end of the line
      {"x^{a\nb", {{{"x", 0}, {"a", 1}}, {{"b", 0}}}},
      {"a^", {{{"a^", 0}}}},  // nothing to raise: the sign itself
      {"\\^2 \\_1", {{{"^2 _1", 0}}}},
      {"a\\b", {{{"a\\b", 0}}}},
      {"x^{}", {{{"x", 0}}}},
      {"", {{}}},
  };
  for (const Case& c : cases) EXPECT_EQ(TNapis::Parse(c.text), c.parsed) << c.text;
}

TEST(Label, DrawsNothingWithoutTextOrSizeAndLeavesTheCanvasAsItWas) {
  TNapis label(nullptr);
  TRecordingCanvas canvas;
  label.Draw(canvas);
  EXPECT_TRUE(canvas.Calls().empty());
  label.SetNapis("x");
  label.SetFontSize(0);
  label.Draw(canvas);
  // The same canvas is used again, so this also shows that size 0 with text present adds no call.
  EXPECT_TRUE(canvas.Calls().empty());

  label.SetFontSize(50);
  label.SetProzorne(false);
  // A box and turned text make Draw change the brush, the pen and the font, so there is something
  // to put back.
  label.SetZasukan(true);
  // These settings differ from what the label draws with, so any that Draw failed to restore would
  // show in the comparisons below.
  canvas.Font.Size = 20;
  canvas.Brush.Style = TBrushStyle::Solid;
  canvas.Pen.Width = 4;
  canvas.SetTextAlign(TA_CENTER | TA_TOP);
  const TFont font = canvas.Font;
  const TBrush brush = canvas.Brush;
  const TPen pen = canvas.Pen;
  label.Draw(canvas);
  // Shows that this call did draw; otherwise the unchanged canvas would prove nothing.
  EXPECT_FALSE(canvas.Texts().empty());
  EXPECT_EQ(canvas.Font, font);
  EXPECT_EQ(canvas.Brush, brush);
  EXPECT_EQ(canvas.Pen, pen);
  EXPECT_EQ(canvas.TextAlign(), TA_CENTER | TA_TOP);
}

TEST(Label, APictureDrawsItsLabelsInTheirSystemsValues) {
  TSlika picture(nullptr, nullptr);
  auto* ks = TKoordinatniS::Create(&picture, {300, 400});
  auto* label = TNapis::Create(&picture, {2, 2}, ks);
  label->SetNapis("P");
  TRecordingCanvas canvas;
  picture.PaintAll(canvas, false);
  std::vector<TPoint> at;
  for (const auto* t : canvas.Texts())
    if (t->text == "P") at.push_back(t->points[0]);
  // The system writes texts of its own, hence the search for "P". Its page point is (500, 600),
  // and bottom alignment lifts the baseline by the descent of 10. One entry means it was drawn
  // just once.
  EXPECT_EQ(at, (std::vector<TPoint>{{500, 610}}));
}

// An axis's name lies at its arrow, beside the axis on the side without
// numbers, in the numbers' font and colour, and moves with the system.
TEST(Label, AxisNamesLieAtTheArrowsAndMoveWithTheSystem) {
  TSlika picture(nullptr, nullptr);
  auto* ks = TKoordinatniS::Create(&picture, {300, 400});  // X 50 … 950, Y 50 … 950
  // Values unlike a label's defaults, so the checks below can tell a copied setting from an
  // untouched one.
  ks->SetFontName("Arial CE");
  ks->SetFontStyle(fsBold);
  ks->SetBarva(clNavy);
  ks->SetProzorne(false);
  auto* reversed = TKoordinatniS::Create(&picture, {500, 500});
  reversed->X()->SetObrnjena(true);
  reversed->Y()->SetObrnjena(true);
  const struct {
    const char* name;
    TKoordinatniS* ks;
    bool x;
    // The name lies 30 units from its axis, 400 + 30 = 430 for X and 300 + 30 = 330 for Y, level
    // with the arrow end at 950. A reversed axis has its arrow at 50, and the text then starts
    // there instead of ending there, so it stays within the axis.
    TRealPoint at;
    TVodoravno horizontal;
    TNavpicno vertical;
    bool turned;
  } rows[] = {
      {"X", ks, true, {950, 430}, TVodoravno::Desno, TNavpicno::Spodaj, false},
      {"Y", ks, false, {330, 950}, TVodoravno::Desno, TNavpicno::Zgoraj, true},
      {"ReversedX", reversed, true, {50, 530}, TVodoravno::Levo, TNavpicno::Spodaj, false},
      {"ReversedY", reversed, false, {530, 50}, TVodoravno::Levo, TNavpicno::Zgoraj, true},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    TNapis* name = TNapis::CreateAxisName(&picture, r.ks, r.x);
    EXPECT_EQ(name->KS(), r.ks);
    EXPECT_EQ(name->napis(), r.x ? "x" : "y");
    EXPECT_EQ(name->PagePoint(), r.at);
    EXPECT_EQ(name->vodoravno(), r.horizontal);
    EXPECT_EQ(name->navpicno(), r.vertical);
    EXPECT_EQ(name->zasukan(), r.turned);
    // 20 × 96 / 72 = 26.67, rounded to 27.
    EXPECT_EQ(name->FontSize(), 27);  // the numbers' 20 points on a 96-dpi screen
    EXPECT_EQ(name->FontName(), r.ks->FontName());
    EXPECT_EQ(name->FontStyle(), r.ks->FontStyle());
    EXPECT_EQ(name->barva(), r.ks->barva());
    EXPECT_EQ(name->prozorne(), r.ks->prozorne());
  }
  // The first row created the X name of ks, so that one got the unnumbered name; putting another
  // row first would change which label is found here.
  auto* xName = dynamic_cast<TNapis*>(picture.FindComponent("Napis"));
  ks->SetOrigin({200, 300});
  // The origin moved by -100 both ways, and the name with it, from (950, 430).
  EXPECT_EQ(xName->PagePoint(), (TRealPoint{850, 330}));
}
