/*
 * Converts text between UTF-8 and code page 1250, where a character that does not fit is refused,
 * or replaced in the lossy form. Also looks up named colours, folds the case of ASCII letters and
 * joins the messages of one command. The tests share no state.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Colors.h"
#include "platform/Messages.h"
#include "platform/Text.h"

TEST(Cp1250, EveryByteSurvivesTheRoundTrip) {
  std::string all;
  for (int b = 1; b < 256; ++b) all += static_cast<char>(b);
  std::string back;
  ASSERT_TRUE(Utf8ToCp1250(Cp1250ToUtf8(all), back));
  EXPECT_EQ(back, all);
}

TEST(Cp1250, SlovenianLettersAndUndefinedBytes) {
  struct Row {
    const char* utf8;
    const char* bytes;
  } rows[] = {
      {"Točke", "To\xE8ke"},
      {"Šumnik Čž", "\x8Aumnik \xC8\x9E"},
      {"\u20AC", "\x80"},
      {"\u0081", "\x81"},  // undefined in the code page, kept as itself
      {"\u0098", "\x98"},
  };
  for (const Row& r : rows) {
    EXPECT_EQ(Cp1250ToUtf8(r.bytes), r.utf8);
    std::string out;
    EXPECT_TRUE(Utf8ToCp1250(r.utf8, out));
    EXPECT_EQ(out, r.bytes);
  }
}

TEST(Cp1250, CharactersOutsideTheCodePageAreRefused) {
  std::string out;
  EXPECT_FALSE(Utf8ToCp1250("a\u4E2Db", out));  // a CJK character
  // 0xC3 opens a two-byte character whose second byte is missing.
  EXPECT_FALSE(FitsCp1250("\xC3"));                // malformed UTF-8
  EXPECT_EQ(Utf8ToCp1250Lossy("a\u4E2Db"), "a?b");
  // Lengths count code page bytes: čžš takes six bytes in UTF-8 but three here, and the cut at 2
  // below keeps two whole letters.
  EXPECT_EQ(Cp1250Length("čžš"), 3u);
  EXPECT_EQ(TruncateCp1250("ččč", 2), "čč");
}

TEST(Colors, NamesAndValues) {
  int count = 0;
  ColorNames(&count);
  EXPECT_EQ(count, 37);
  EXPECT_EQ(ColorToIdent(0x0000FF), "clRed");
  EXPECT_EQ(ColorToIdent(-21), "clBtnHighlight");
  EXPECT_FALSE(ColorToIdent(0x123456).has_value());
  EXPECT_EQ(IdentToColor("CLRED"), 0x0000FF);
  EXPECT_FALSE(IdentToColor("clPink").has_value());
}

TEST(Text, AsciiCaseFoldingOnly) {
  EXPECT_TRUE(SameTextAscii("Koordinatni sistem", "KOORDINATNI SISTEM"));
  // č and Č lie outside ASCII and are not folded, so the two texts differ.
  EXPECT_FALSE(SameTextAscii("Točke", "TOČKE"));
  EXPECT_EQ(UpperAscii("točke"), "TOčKE");
}

TEST(Messages, OneBoxForTheMessagesOfOneCommand) {
  const struct {
    std::vector<std::string> raised;
    std::string shown;
  } cases[] = {
      {{}, ""},
      {{"Manjka zaklepaj"}, "Manjka zaklepaj"},
      {{"Manjka zaklepaj", "Manjka oklepaj", "Manjka zaklepaj"}, "Manjka zaklepaj (2×)\nManjka oklepaj"},
      {{"a", "a", "a"}, "a (3×)"},
  };
  // Equal messages merge into the place of the first, with the count shown from two up; different
  // ones stand on lines of their own.
  for (const auto& c : cases) EXPECT_EQ(CombineMessages(c.raised), c.shown);
}
