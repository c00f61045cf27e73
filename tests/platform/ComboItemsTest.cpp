/*
 * Checks how line widths, colours, font sizes and font styles map to combo box entries and back. A
 * value is turned into an item index, with a fallback where no item fits, and an item into its
 * value; font sizes are read from typed text instead. The tests share no state.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/ComboItems.h"
#include "platform/Text.h"

TEST(LineWidthItems, EachTextStandsForItsMillimetresTimesTen) {
  for (const LineWidthItem& item : LineWidthItems()) {
    const std::string text = item.text;
    ASSERT_EQ(text.size(), 3u) << text;
    EXPECT_EQ(item.width, (text[0] - '0') * 10 + (text[2] - '0')) << text;
  }
  EXPECT_EQ(LineWidthItems().size(), 13u);
}

TEST(LineWidthItems, NearestWidthFirstOfEquallyNear) {
  const struct {
    int width;
    int index;  // -1: nothing selected
  } rows[] = {
      {0, 0},    {1, 1},    {12, 10},     {13, 11},    {14, 11},
      {17, 11},  {18, 12},  {100, 12},    {-1, -1},    {-5, 0},
      {9999, 12}, {10020, 12}, {32767, 12}, {-32768, 0},
  };
  // -1 is itself the value for no selection, while -5 goes to the first item as the nearest. The
  // far rows check that the distance does not overflow: 32767 still gives the last item and -32768
  // the first.
  for (const auto& r : rows) {
    EXPECT_EQ(NearestLineWidthIndex(LineWidthItems(), r.width), r.index) << r.width;
  }
  EXPECT_EQ(NearestLineWidthIndex({}, 5), -1);
}

TEST(LineWidthItems, SamplePenIsAsThickAsThePaperLine) {
  const struct {
    int width, ppi, pixels;
  } rows[] = {
      {0, 96, 0}, {1, 96, 0},  {2, 96, 1},  {4, 96, 2},   {10, 96, 4},
      {15, 96, 6}, {20, 96, 8}, {10, 254, 10}, {5, 127, 2},  // 2.5 px: tie to even
  };
  // pixels = width × ppi ÷ 254, as 254 tenths of a millimetre make an inch: 4 at 96 ppi is 1.51,
  // rounded to 2.
  for (const auto& r : rows) {
    EXPECT_EQ(LineSamplePenPixels(r.width, r.ppi), r.pixels) << r.width << " at " << r.ppi;
  }
}

TEST(ColorItems, TableAndUnknownColours) {
  ASSERT_EQ(ColorItems().size(), 14u);
  EXPECT_EQ(ColorItems()[1].value, 0x191919);  // 90 % grey: 255 × 10 ÷ 100
  // Fractions are cut, not rounded: half of 255 is 127.5 and gives 0x7F, 178.5 gives 0xB2 and
  // 229.5 gives 0xE5.
  EXPECT_EQ(ColorItems()[5].value, 0x7F7F7F);
  EXPECT_EQ(ColorItems()[7].value, 0xB2B2B2);
  EXPECT_EQ(ColorItems()[9].value, 0xE5E5E5);
  for (std::size_t i = 0; i < ColorItems().size(); ++i) {
    const ColorItem& item = ColorItems()[i];
    EXPECT_EQ(ColorItemIndex(item.value), static_cast<int>(i)) << item.name;
    EXPECT_EQ(ColorOfItemName(item.name), item.value) << item.name;
    EXPECT_LE(Cp1250Length(item.name), 10u) << item.name;
  }
  EXPECT_EQ(ColorItemIndex(0x204060), 0);
  EXPECT_EQ(ColorItemIndex(-5), 0);  // a system colour
  EXPECT_EQ(ColorOfItemName("Rdeča"), clBlack);
  EXPECT_EQ(ColorOfItemName(""), clBlack);
  EXPECT_EQ(ColorOfItemName("rdeča"), clRed);
}

TEST(FontSizeText, ReadAndEdited) {
  const struct {
    const char* text;
    int size;                 // what reading the property gives
    std::optional<int> edit;  // what an edit leaves in the field
  } rows[] = {
      {"", 0, std::nullopt}, {"7", 7, 7},         {"007", 7, 7},
      {"100", 100, 100},     {"250", 250, 100},   {"2147483647", 2147483647, 100},
      {"2147483648", 0, 0},  {"99999999999", 0, 0}, {"12a", 0, 0},
      {"-5", -5, -5},        {"0", 0, 0},
  };
  // Reading keeps 250 but an edit caps it at 100. Text that is no number or exceeds 2147483647
  // gives 0 both ways, and an empty field stays empty on edit though it reads as 0.
  for (const auto& r : rows) {
    EXPECT_EQ(FontSizeOfText(r.text), r.size) << r.text;
    EXPECT_EQ(FontSizeAfterEdit(r.text), r.edit) << r.text;
  }
}

TEST(FontStyleItems, StyleOfItemAndItemOfStyle) {
  ASSERT_EQ(FontStyleItems().size(), 4u);
  const struct {
    TFontStyles styles;
    int index;
    TFontStyles readBack;
  } rows[] = {
      {0, 0, 0},
      {fsBold, 1, fsBold},
      {fsItalic, 2, fsItalic},
      {fsBold | fsItalic, 3, fsBold | fsItalic},
      {fsBold | fsUnderline, 0, 0},
      {fsUnderline, 0, 0},
      {fsBold | fsItalic | fsStrikeOut, 0, 0},
  };
  // Underline or strikeout fits no item, so such styles fall to item 0 and read back as plain:
  // bold with underline loses its bold too.
  for (const auto& r : rows) {
    const int index = FontStyleItemIndex(r.styles);
    EXPECT_EQ(index, r.index) << int(r.styles);
    EXPECT_EQ(FontStylesOfItem(index), r.readBack) << int(r.styles);
  }
  EXPECT_EQ(FontStylesOfItem(-1), 0);
}
