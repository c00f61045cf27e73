// The 10-byte extended reals of the document: doubles go in exactly and come
// back, subnormal ones included; a 10-byte value read into a 6-byte real is
// rounded once, at the edges of that range too.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <string>

#include "platform/Extended.h"

namespace {
std::string Hex(const std::uint8_t b[10]) {
  char out[21];
  // Each call writes two digits and a terminator that the next call overwrites; the last
  // terminator lands in out[20].
  for (int i = 0; i < 10; ++i) std::snprintf(out + 2 * i, 3, "%02X", b[i]);
  return out;
}

// The ten bytes of mantissa × 2^(field - 16383 - 63), with the sign.
struct Ten {
  std::uint8_t b[10];
  Ten(std::uint64_t mantissa, unsigned field, bool negative = false) {
    // The mantissa goes in lowest byte first, then 15 bits of exponent, with the sign as the top
    // bit of the last byte. Ten(kLead, 16383) gives 0000000000000080FF3F, which is 1.0.
    for (int i = 0; i < 8; ++i) b[i] = static_cast<std::uint8_t>(mantissa >> (8 * i));
    const unsigned top = field | (negative ? 0x8000u : 0u);
    b[8] = static_cast<std::uint8_t>(top & 0xFF);
    b[9] = static_cast<std::uint8_t>(top >> 8);
  }
};

// The leading bit of the mantissa is stored, not implied. With this bit alone the value is
// 2^(field - 16383).
constexpr std::uint64_t kLead = std::uint64_t(1) << 63;

// Ten bytes and what reading them gives: refused, or the value.
struct TenRow {
  const char* name;
  Ten ten;
  bool refused;
  double value;
};
}  // namespace

// -300 is -1.171875 × 2^8: the mantissa starts with 0x96 and the exponent field is 16383 + 8 =
// 0x4007, or 0xC007 with the sign, so the bytes end in 96 07 C0. Subnormal doubles get a leading
// bit here, as the exponent range is wider: 2^-1074 has the field 0x3BCD.
TEST(Extended, DoublesConvertExactlyBothWays) {
  struct Row {
    const char* name;
    double value;
    const char* bytes;  // lowest byte first
  } rows[] = {
      {"one", 1.0, "0000000000000080FF3F"},
      {"minus 300", -300.0, "000000000000009607C0"},
      {"the nearest double to 0.01", 0.01, "00D8A3703D0AD7A3F83F"},
      {"largest double", std::numeric_limits<double>::max(), "00F8FFFFFFFFFFFFFE43"},
      {"smallest normal double", std::numeric_limits<double>::min(), "0000000000000080013C"},
      {"largest subnormal double", std::nextafter(std::numeric_limits<double>::min(), 0.0),
       "00F0FFFFFFFFFFFF003C"},
      {"smallest subnormal double", std::numeric_limits<double>::denorm_min(), "0000000000000080CD3B"},
      {"negative subnormal", -3 * std::numeric_limits<double>::denorm_min(), "00000000000000C0CEBB"},
      {"subnormal with a spread of bits", 0x123456789 * std::numeric_limits<double>::denorm_min(),
       "00000080C4B3A291ED3B"},
      {"negative zero", -0.0, "00000000000000000080"},
  };
  for (const Row& r : rows) {
    std::uint8_t ext[10];
    DoubleToExtended(r.value, ext);
    EXPECT_EQ(Hex(ext), r.bytes) << r.name;
    const auto back = ExtendedToDouble(ext);
    ASSERT_TRUE(back) << r.name;
    EXPECT_EQ(*back, r.value) << r.name;
    // -0.0 equals 0.0, so the comparison above cannot see a lost sign.
    EXPECT_EQ(std::signbit(*back), std::signbit(r.value)) << r.name;
  }
}

// The small rows round to the nearest multiple of 2^-1074, ties to even: mantissa
// 0xB000000000000000 with field 16383 - 1073 is 1.375 × 2^-1073, or 2.75 units, and gives 3. Too
// small becomes 0, while too large, infinite or not a number gives no value.
TEST(Extended, TenByteValuesOutsideTheDoublesRoundOrAreRefused) {
  const double tiny = std::numeric_limits<double>::denorm_min();
  const TenRow rows[] = {
      {"half the smallest subnormal: ties to even, 0", Ten(kLead, 16383 - 1075), false, 0.0},
      {"three quarters of it: up to the smallest", Ten(kLead | (kLead >> 1), 16383 - 1075), false, tiny},
      {"a quarter of it: 0", Ten(kLead, 16383 - 1076), false, 0.0},
      {"below every double", Ten(kLead, 1), false, 0.0},
      {"between two subnormals, nearer the upper", Ten(0xB000000000000000, 16383 - 1073), false, 3 * tiny},
      {"a mantissa without its leading bit", Ten(std::uint64_t(1) << 62, 16383), false, 0.5},
      {"zero exponent field, leading bit set", Ten(kLead, 0), false, 0.0},
      {"beyond the largest double", Ten(kLead, 16383 + 1024), true, 0},
      {"infinity", Ten(kLead, 0x7FFF), true, 0},
      {"not a number", Ten(kLead | 1, 0x7FFF), true, 0},
  };
  for (const TenRow& r : rows) {
    const auto v = ExtendedToDouble(r.ten.b);
    EXPECT_EQ(!v, r.refused) << r.name;
    if (v && !r.refused) {
      EXPECT_EQ(*v, r.value) << r.name;
    }
  }
}

// A 6-byte real keeps 40 mantissa bits, so the low 24 of 64 are dropped and halfway is 0x800000.
// 0x7FFFFF lies below that, but a 53-bit double would first round it up to halfway and then on to
// the next value, so the rounding must start from the ten bytes. At the bottom the range counts
// after rounding: all ones with field 16383 - 129 carry up to 2^-128, while 1.5 × 2^-129 gives 0.
TEST(Extended, ReadIntoASixByteRealItIsRoundedOnce) {
  // Forty bits, all set, at the highest exponent; rounding up from here would give 2^127, which is
  // refused.
  const double max48 = 0x1.fffffffffep+126;
  const TenRow rows[] = {
      {"one", Ten(kLead, 16383), false, 1.0},
      {"below halfway, though a double would round it onto halfway", Ten(kLead | 0x7FFFFF, 16383), false, 1.0},
      {"halfway: away from zero", Ten(kLead | 0x800000, 16383), false, 1 + 0x1p-39},
      {"halfway, negative: away from zero", Ten(kLead | 0x800000, 16383, true), false, -(1 + 0x1p-39)},
      {"carry into the exponent", Ten(~std::uint64_t(0), 16383), false, 2.0},
      {"the largest 6-byte value", Ten(0xFFFFFFFFFF000000, 16383 + 126), false, max48},
      {"rounds past the largest: refused", Ten(0xFFFFFFFFFF800000, 16383 + 126), true, 0},
      {"2^127: refused", Ten(kLead, 16383 + 127), true, 0},
      {"the smallest 6-byte value", Ten(kLead, 16383 - 128), false, 0x1p-128},
      {"just below it, rounding up to it", Ten(~std::uint64_t(0), 16383 - 129), false, 0x1p-128},
      {"below the range: 0", Ten(kLead | (kLead >> 1), 16383 - 129), false, 0.0},
      {"a double subnormal: 0", Ten(kLead, 16383 - 1074), false, 0.0},
      {"negative zero: plain 0", Ten(0, 0, true), false, 0.0},
      {"infinity", Ten(kLead, 0x7FFF), true, 0},
      {"not a number", Ten(kLead | 1, 0x7FFF, true), true, 0},
  };
  for (const TenRow& r : rows) {
    double v = 12345;
    const bool ok = ExtendedToReal48(r.ten.b, v);
    EXPECT_EQ(!ok, r.refused) << r.name;
    if (r.refused) {
      EXPECT_EQ(v, 12345) << r.name << ": the value is left alone";
    } else {
      EXPECT_EQ(v, r.value) << r.name;
      // Zero must come back without a sign, and == alone would take -0.0 for 0.
      EXPECT_FALSE(std::signbit(v) && v == 0) << r.name;
    }
  }
}
