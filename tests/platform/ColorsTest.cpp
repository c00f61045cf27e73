// The named colours of the document file: the 16 plain colours and the 21
// system colours, each name with its value, found in either direction and
// in any letter case.
#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "platform/Colors.h"

namespace {
struct Named {
  const char* name;
  TColor value;
};
// The values hold blue, green and red from the high byte down, so clRed is 0x0000FF and clBlue
// 0xFF0000; the system colours run from -1 to -21. The order counts too, as the test compares with
// the table entry by entry.
const Named kExpected[] = {
    {"clBlack", 0x000000}, {"clMaroon", 0x000080}, {"clGreen", 0x008000}, {"clOlive", 0x008080},
    {"clNavy", 0x800000}, {"clPurple", 0x800080}, {"clTeal", 0x808000}, {"clGray", 0x808080},
    {"clSilver", 0xC0C0C0}, {"clRed", 0x0000FF}, {"clLime", 0x00FF00}, {"clYellow", 0x00FFFF},
    {"clBlue", 0xFF0000}, {"clFuchsia", 0xFF00FF}, {"clAqua", 0xFFFF00}, {"clWhite", 0xFFFFFF},
    {"clScrollBar", -1}, {"clBackground", -2}, {"clActiveCaption", -3}, {"clInactiveCaption", -4},
    {"clMenu", -5}, {"clWindow", -6}, {"clWindowFrame", -7}, {"clMenuText", -8},
    {"clWindowText", -9}, {"clCaptionText", -10}, {"clActiveBorder", -11},
    {"clInactiveBorder", -12}, {"clAppWorkSpace", -13}, {"clHighlight", -14},
    {"clHighlightText", -15}, {"clBtnFace", -16}, {"clBtnShadow", -17}, {"clGrayText", -18},
    {"clBtnText", -19}, {"clInactiveCaptionText", -20}, {"clBtnHighlight", -21},
};

std::string Upper(std::string s) {
  // std::toupper is undefined for a negative char, hence the step through unsigned char.
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}
}  // namespace

TEST(Colors, EveryNamedColourHasItsNameAndValue) {
  int count = 0;
  const ColorName* table = ColorNames(&count);
  // Stops the test on a different count, since the loop could otherwise index past the end of
  // kExpected.
  ASSERT_EQ(count, static_cast<int>(std::size(kExpected)));
  for (int i = 0; i < count; ++i) {
    const Named& e = kExpected[i];
    EXPECT_STREQ(table[i].name, e.name) << i;
    EXPECT_EQ(table[i].value, e.value) << e.name;
    EXPECT_EQ(ColorToIdent(e.value), std::optional<std::string>(e.name)) << e.name;
    EXPECT_EQ(IdentToColor(e.name), std::optional<TColor>(e.value)) << e.name;
    EXPECT_EQ(IdentToColor(Upper(e.name)), std::optional<TColor>(e.value)) << e.name;
  }
}

TEST(Colors, ValuesAndNamesOutsideTheTableHaveNoCounterpart) {
  // Near misses: 0x0000FE is one below clRed, -22 one past the last system colour, and 0x02FFFFFF
  // is clWhite with a high byte set, so the whole value must match, not just its low three bytes.
  for (const TColor c : {0x123456, 0x0000FE, -22, 0x01000000, 0x02FFFFFF, -1000})
    EXPECT_EQ(ColorToIdent(c), std::nullopt) << c;
  // The whole name must match: a trailing blank, a missing cl or an extra 2 is enough to fail.
  for (const char* name : {"clPink", "clBlack ", "cl", "", "Black", "clScrollBar2"})
    EXPECT_EQ(IdentToColor(name), std::nullopt) << name;
}
