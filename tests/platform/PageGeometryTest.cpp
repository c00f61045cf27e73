/*
 * Checks that page coordinates are cut to whole numbers and held within the signed 16-bit range.
 */
#include <gtest/gtest.h>

#include <limits>

#include "platform/PageGeometry.h"

// Toward zero means that -0.9 gives 0, not the -1 of rounding down.
TEST(PageGeometry, TruncationIsTowardZeroWithinSixteenBits) {
  constexpr long double inf = std::numeric_limits<long double>::infinity();
  struct Row {
    long double v;
    int page;
  } rows[] = {
      {0.9L, 0},        {-0.9L, 0},          {2.999L, 2},      {-2.999L, -2},
      {32767.9L, 32767}, {-32768.9L, -32768}, {32766.9L, 32766}, {-32767.9L, -32767},
      {1e30L, 32767},   {-1e30L, -32768},    {inf, 32767},     {-inf, -32768},
  };
  for (const Row& r : rows) EXPECT_EQ(TruncToPage(r.v), r.page) << static_cast<double>(r.v);
  // NaN compares false with both limits, so a range check alone would not catch it.
  EXPECT_EQ(TruncToPage(std::numeric_limits<long double>::quiet_NaN()), 0);
  EXPECT_EQ(ClampToPage(std::numeric_limits<long long>::max()), kPageMax);
  EXPECT_EQ(ClampToPage(std::numeric_limits<long long>::min()), kPageMin);
}
