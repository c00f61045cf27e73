// Two columns of numbers pasted or imported as points, and the quality of a
// point set's line.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "formula/Real48.h"
#include "model/PointData.h"

namespace {

struct PasteCase {
  const char* name;
  std::string text;
  std::vector<TRealPoint> points;
  // Line numbers in the pasted text, counted from 1 and including the header.
  std::vector<int> badLines;
  bool header;
};

class PointPaste : public testing::TestWithParam<PasteCase> {};

TEST_P(PointPaste, KeepsTheGoodRowsAndListsTheBadOnes) {
  const PasteCase& c = GetParam();
  const TPointColumns r = ParsePointColumns(c.text);
  // The sizes must agree before the loop indexes both vectors.
  ASSERT_EQ(r.points.size(), c.points.size());
  for (std::size_t i = 0; i < c.points.size(); ++i) {
    // Parsed numbers are rounded to the 48-bit format, so 0.1 equals the expected value only after
    // the same rounding.
    EXPECT_EQ(r.points[i].x, Round48(c.points[i].x)) << "point " << i;
    EXPECT_EQ(r.points[i].y, Round48(c.points[i].y)) << "point " << i;
  }
  std::vector<int> lines;
  for (const TBadPointRow& b : r.bad) lines.push_back(b.line);
  EXPECT_EQ(lines, c.badLines);
  EXPECT_EQ(r.headerSkipped, c.header);
}

INSTANTIATE_TEST_SUITE_P(
    Separators, PointPaste,
    testing::Values(
        PasteCase{"SpreadsheetTabsDecimalComma", "x\ty\n1,5\t2,25\n-3\t4,0\r\n", {{1.5, 2.25}, {-3, 4}}, {}, true},
        PasteCase{"SemicolonFullStop", "1.5;2.5\n3;4\n", {{1.5, 2.5}, {3, 4}}, {}, false},
        PasteCase{"SemicolonDecimalComma", "čas;pot\n0,1;0,2\n", {{0.1, 0.2}}, {}, true},
        PasteCase{"BlanksAnyNumber", "  1   2\n3 4e2  \n\n5\t6", {{1, 2}, {3, 400}, {5, 6}}, {}, false},
        PasteCase{"CommaSeparatedFullStops", "x,y\n1.5,2\n0.25,-1\n", {{1.5, 2}, {0.25, -1}}, {}, true},
        PasteCase{"BadRowsListedGoodKept",
                  "1 2\nthree 4\n5\n6 7 8\n9;\n1e999 1\n10 11\n",
                  {{1, 2}, {10, 11}}, {2, 3, 4, 5, 6}, false},
        PasteCase{"OnlyTheFirstRowMayBeAHeader", "a b\n1 2\nc d\n", {{1, 2}}, {3}, true},
        PasteCase{"LoneCommaSeparatesTheColumns", "1,5\n", {{1, 5}}, {}, false},
        PasteCase{"BeyondTheDocumentRange", "2e38 1\n", {}, {1}, false},
        PasteCase{"RoundedAsTheDocumentHoldsThem", "0.1 2.1\n", {{0.1, 2.1}}, {}, false},
        PasteCase{"Empty", "\n\n", {}, {}, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PointPaste, MessageListsTheRowsOnce) {
  const TPointColumns r = ParsePointColumns("1 2\nx\n3\n");
  EXPECT_EQ(BadRowsMessage(r.bad), "Te vrstice niso pari števil in so izpuščene:\n2: x\n3: 3");
  std::string many;
  for (int i = 0; i < 12; ++i) many += "bad\n";
  const std::string m = BadRowsMessage(ParsePointColumns("1 2\n" + many).bad);
  EXPECT_NE(m.find("\n11: bad"), std::string::npos);
  EXPECT_EQ(m.find("\n12: bad"), std::string::npos);
  EXPECT_NE(m.find("in še 2"), std::string::npos);
}

TEST(LineQuality, RSquaredAndCount) {
  const std::vector<TRealPoint> exact{{0, 1}, {1, 3}, {2, 5}};
  // The arguments after the flag are slope and intercept: y = 2x + 1 meets all three points, so R²
  // is 1.
  TLineQuality q = LineQuality(exact, true, 2, 1);
  EXPECT_TRUE(q.ok);
  EXPECT_EQ(q.count, 3);
  ASSERT_TRUE(q.hasR2);
  EXPECT_DOUBLE_EQ(q.r2, 1.0);

  // y = x through (0,0), (1,2), (2,1): SSres = 0 + 1 + 1, SStot = 1 + 1 + 0.
  q = LineQuality({{0, 0}, {1, 2}, {2, 1}}, true, 0.5, 0.5);
  ASSERT_TRUE(q.hasR2);
  // With slope and intercept 0.5 the residuals are -0.5, 1 and -0.5, whose squares add up to 1.5.
  // The squares about the mean 1 add up to 2, so R² is 0.25.
  EXPECT_NEAR(q.r2, 1 - 1.5 / 2.0, 1e-15);

  q = LineQuality({{0, 4}, {1, 4}}, true, 0, 4);
  EXPECT_TRUE(q.ok);
  EXPECT_FALSE(q.hasR2);  // all y equal: R² does not exist

  // The flag says that no line exists. The result is then not ok, but the points are still
  // counted.
  q = LineQuality({{1, 1}}, false, 0, 0);
  EXPECT_FALSE(q.ok);
  EXPECT_EQ(q.count, 1);
}

}  // namespace
