/*
 * Fixes the behaviour of small helpers for texts, numbers and points, mostly by running tables of
 * inputs against expected results. The rows dwell on the borders, such as empty texts, inverted
 * ranges, signed zeros and coordinates beyond 16 bits, where callers could easily assume something
 * else. The tests share no state and can run in any order.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "formula/Real48.h"
#include "formula/Utils.h"

// Leading blanks are accepted but trailing ones and tabs are not. A lone point counts as a number,
// with or without an exponent, while a lone sign does not.
TEST(Utils, IsNumber) {
  struct Row {
    const char* text;
    bool number;
  } rows[] = {
      {"1.5", true},   {" -2", true},   {"3e2", true},    {".5", true},     {".", true},
      {"+7", true},    {"1E-3", true},  {"2.e+5", true},  {"   0", true},   {"1,5", false},
      {"1.5 ", false}, {"1.2.3", false}, {"+", false},    {"", false},      {"-", false},
      {"1e", false},   {"1e+", false},  {"e5", false},    {"- 1", false},   {"1x", false},
      {".e1", true},   {"1 2", false},  {"\t1", false},
  };
  for (const Row& r : rows) EXPECT_EQ(IsNumber(r.text), r.number) << '"' << r.text << '"';
}

TEST(Utils, TrimAndSplit) {
  EXPECT_EQ(TrimBlanks("   "), "");
  EXPECT_EQ(TrimBlanks(" a b "), "a b");
  EXPECT_EQ(TrimBlanks(""), "");
  EXPECT_EQ(TrimChar("xxaxbxx", 'x'), "axb");
  EXPECT_EQ(TrimChar("xxx", 'x'), "");

  struct Row {
    const char* rest;
    const char* head;
    const char* restAfter;
  } rows[] = {
      {"ab;cd;e", "ab", "cd;e"},
      {"abc", "abc", ""},
      {";x", "", "x"},
      {"x;", "x", ""},
      {"", "", ""},
  };
  for (const Row& r : rows) {
    // head starts with old text to show that it is overwritten even when the part before the
    // separator is empty. Only the first separator splits, and without one the whole text moves to
    // head.
    std::string head = "old", rest = r.rest;
    SplitAt(head, ';', rest);
    EXPECT_EQ(head, r.head) << r.rest;
    EXPECT_EQ(rest, r.restAfter) << r.rest;
  }
}

TEST(Utils, AllCharsIn) {
  EXPECT_TRUE(AllCharsIn("ab", "abc"));
  EXPECT_FALSE(AllCharsIn("ad", "abc"));
  EXPECT_TRUE(AllCharsIn("", "abc"));
  EXPECT_TRUE(AllCharsIn("aaa", "a"));
  EXPECT_FALSE(AllCharsIn("a", ""));
  // Characters, not bytes, of UTF-8 texts.
  struct Row {
    // In UTF-8 č is C4 8D, while Č is C4 8C and Í is C3 8D, so a search byte by byte would wrongly
    // find č in the first set.
    const char* text;
    const char* set;
    bool all;
  } rows[] = {
      {"č", "ČÍ", false},  // each byte of č occurs in the set, the character does not
      {"čšž", "abčdšž", true},
      {"aač", "ač", true},
      {"Í", "č", false},
      {"\x8d", "č", false},  // a stray byte matches no byte inside a character
      {"\x8d", "a\x8d", true},
      {"\xc4", "č", false},  // a cut character is not the whole one
  };
  for (const Row& r : rows) EXPECT_EQ(AllCharsIn(r.text, r.set), r.all) << r.text << " in " << r.set;
}

TEST(Utils, NumbersAndTies) {
  double a = 0.1, b = 0.2;
  SwapReals(a, b);
  EXPECT_EQ(a, 0.2);
  EXPECT_EQ(b, 0.1);

  // With lo above hi the result is hi from either side: 2 in the range 4 to 3 gives 3, not 4.
  struct ClampRow {
    const char* name;
    double v, lo, hi, expected;
  } clamps[] = {
      {"above", 5, 0, 3, 3},
      {"below", -1, 0, 3, 0},
      {"inside", 2, 0, 3, 2},
      {"hi wins over lo", 2, 4, 3, 3},
      {"below an inverted range", 5, 4, 3, 3},
  };
  for (const ClampRow& r : clamps) {
    double v = r.v;
    Clamp(v, r.lo, r.hi);
    EXPECT_EQ(v, r.expected) << r.name;
  }

  // On a tie the second argument comes back: visible with +0 and -0.
  EXPECT_TRUE(std::signbit(RMax(0.0, -0.0)));
  // signbit is needed because +0 and -0 compare equal.
  EXPECT_FALSE(std::signbit(RMax(-0.0, 0.0)));
  EXPECT_TRUE(std::signbit(RMin(0.0, -0.0)));
  EXPECT_EQ(RMax(1, 2), 2);
  EXPECT_EQ(RMax(3, 2), 3);
  EXPECT_EQ(RMin(1, 2), 1);
  EXPECT_EQ(RMin(3, 2), 2);
  EXPECT_EQ(IMax(-1, -2), -1);
  EXPECT_EQ(IMax(4, 7), 7);
}

TEST(Utils, Points) {
  struct Row {
    const char* name;
    TRealPoint in;
    int x, y;
  } rows[] = {
      {"truncation toward zero", {2.9, -2.9}, 2, -2},
      {"exact", {-7, 12}, -7, 12},
      {"beyond 16 bits is limited", {40000.5, -40000.5}, 32767, -32768},
      {"NaN is 0", {std::nan(""), 1}, 0, 1},
  };
  for (const Row& r : rows) {
    const TPoint p = RealPointToPoint(r.in);
    EXPECT_EQ(p.x, r.x) << r.name;
    EXPECT_EQ(p.y, r.y) << r.name;
  }

  const TRealPoint rp = PointToRealPoint({-3, 4});
  EXPECT_EQ(rp.x, -3);
  EXPECT_EQ(rp.y, 4);
  EXPECT_TRUE(RealPointsEqual(RealPoint(1, 2), RealPoint(1, 2)));
  // The comparison has no tolerance: a difference of 1e-7 is enough.
  EXPECT_FALSE(RealPointsEqual(RealPoint(1, 2), RealPoint(1, 2.0000001)));
  const TPoint d = PointDiff({5, 1}, {2, 7});
  EXPECT_EQ(d.x, 3);
  EXPECT_EQ(d.y, -6);
  EXPECT_EQ(PointDistance({0, 0}, {3, 4}), 5);
  // The distance comes back rounded to a 6-byte value, so the expected root is rounded too.
  EXPECT_EQ(PointDistance({0, 0}, {1, 1}), Round48(std::sqrt(2.0L)));
  // Opposite corners of the 16-bit range differ by 65535 on each axis, and the squares add up to
  // 8589672450, more than 32 bits hold.
  EXPECT_TRUE(IsReal48(PointDistance({-32768, -32768}, {32767, 32767})));
}
