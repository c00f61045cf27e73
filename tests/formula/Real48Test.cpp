/*
 * Checks the rounding to 6-byte reals and the arithmetic built on it, to the bit, by turning
 * values and errors into text and comparing the texts. Round48 is held against a hand-made table
 * and against ReferenceRound48, which reaches its result by another route and has to pass the same
 * table. The arithmetic tests then take Round48 of a long double result as the expected value, so
 * a fault in Round48 shows up there too. Random inputs come from generators with fixed seeds,
 * which makes a failure repeatable. All of this needs a long double with more mantissa bits than a
 * double.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>

#include "Outcome.h"
#include "formula/Real48.h"
#include "formula/Real48Ops.h"

namespace {
// An independent rounding: scale the magnitude so that 40 bits lie before the
// binary point, round the fraction by looking at it, and scale back. All of
// it is exact in long double.
double ReferenceRound48(long double x) {
  // NaN and infinity have to leave before frexp, which gives no usable exponent for them.
  if (std::isnan(x)) throw EInvalidOp();
  if (std::isinf(x)) throw EOverflow();
  // Minus zero compares equal to 0, so it leaves here as +0.
  if (x == 0) return 0;
  int e;
  // With m in this range, m × 2^40 has 40 bits before the point. For x = 1 + 2^-40, e is 1 and the
  // product is 2^39 + 0.5; the half takes whole to 2^39 + 1, and scaling by 2^(1 - 40) gives 1 +
  // 2^-39.
  const long double m = std::frexp(std::fabs(x), &e);  // [0.5, 1)
  long double whole = std::floor(std::ldexp(m, 40));
  if (std::ldexp(m, 40) - whole >= 0.5L) whole += 1;
  const long double r = std::ldexp(whole, e - 40);
  // The range is judged after rounding, because rounding can cross either end: 2^-128 × (1 -
  // 2^-41) is below the smallest value, yet whole becomes 2^40 and the result is 2^-128 itself.
  if (r > kReal48Max) throw EOverflow();
  if (r < kReal48Min) return 0;
  // The sign comes back last, so a half moves away from zero on both sides.
  return static_cast<double>(x < 0 ? -r : r);
}

// 1 + k/2^40, scaled by 2^e: k odd is a halfway point between two 6-byte values.
long double Grid41(long long k, int e) { return std::ldexp(1.0L + std::ldexp(static_cast<long double>(k), -40), e); }
// Steps toward plus infinity, not away from zero, so for a negative v the magnitude shrinks.
long double Ulp64Up(long double v) { return std::nextafter(v, std::numeric_limits<long double>::infinity()); }
long double Ulp64Down(long double v) { return std::nextafter(v, -std::numeric_limits<long double>::infinity()); }

// One input with the text that both roundings must produce for it.
struct RoundRow {
  const char* name;
  long double in;
  std::string expected;  // ValueOutcome or "Class: message"
};

// The expected values passed in here fit a double exactly, so the cast does not round them.
std::string V(long double v) { return ValueOutcome(static_cast<double>(v)); }
// Class and message as Outcome joins them, so a changed message fails a row just as a changed
// class does.
const std::string kOverflow = "EOverflow: Floating point overflow";
const std::string kInvalid = "EInvalidOp: Invalid floating point operation";
}  // namespace

// Every row runs through Round48 and through the reference, so the table also vouches for the
// reference that the random test leans on.
TEST(Round48, RangeEndsAndHalfwayCases) {
  const long double h = Grid41(1, 0);  // 1 + 2^-40, halfway between 1 and 1 + 2^-39
  const long double up = Grid41(2, 0);
  // The long double just below the halfway point rounds to a double that is
  // the halfway point itself: the double-rounding trap.
  const long double justBelow = Ulp64Down(h);
  // Shows that the trap is really set. With a long double no wider than a double the two values
  // would differ, and the trap rows would test nothing.
  ASSERT_EQ(static_cast<double>(justBelow), static_cast<double>(h));
  const long double top = kReal48Max;
  // The largest value is (2 - 2^-39) × 2^126, and half a step more, 2^-40 × 2^126, gives this one.
  // Rounding it away from zero would need 2^127, which is out of range.
  const long double aboveTop = std::ldexp(2.0L - std::ldexp(1.0L, -40), 126);  // halfway past max
  const RoundRow rows[] = {
      {"one", 1.0L, V(1)},
      {"exact value stays", Grid41(6, 3), V(Grid41(6, 3))},
      {"halfway goes away from zero", h, V(up)},
      {"negative halfway goes away from zero", -h, V(-up)},
      {"halfway to an even neighbour still goes up", Grid41(3, 0), V(Grid41(4, 0))},
      {"just below halfway, double lands on halfway", justBelow, V(1)},
      {"negative just below halfway", -justBelow, V(-1)},
      {"just above halfway, double lands on halfway", Ulp64Up(h), V(up)},
      {"well below halfway", h - std::ldexp(1.0L, -45), V(1)},
      {"well above halfway", h + std::ldexp(1.0L, -45), V(up)},
      {"largest value", top, V(top)},
      {"just below the halfway point past the top", Ulp64Down(aboveTop), V(top)},
      {"halfway past the top overflows", aboveTop, kOverflow},
      {"negative halfway past the top overflows", -aboveTop, kOverflow},
      {"2^127 overflows", std::ldexp(1.0L, 127), kOverflow},
      {"beyond the double range overflows", std::ldexp(1.0L, 2000), kOverflow},
      {"infinity overflows", std::numeric_limits<long double>::infinity(), kOverflow},
      {"minus infinity overflows", -std::numeric_limits<long double>::infinity(), kOverflow},
      {"NaN is invalid", std::numeric_limits<long double>::quiet_NaN(), kInvalid},
      {"smallest value", std::ldexp(1.0L, -128), V(std::ldexp(1.0L, -128))},
      {"halfway below the smallest rounds up to it", std::ldexp(1.0L - std::ldexp(1.0L, -41), -128),
       V(std::ldexp(1.0L, -128))},
      {"just below that halfway becomes 0",
       Ulp64Down(std::ldexp(1.0L - std::ldexp(1.0L, -41), -128)), V(0)},
      {"2^-129 becomes 0", std::ldexp(1.0L, -129), V(0)},
      {"negative tiny becomes +0", -std::ldexp(1.0L, -140), V(0)},
      {"minus zero becomes +0", -0.0L, V(0)},
      {"below the double range becomes 0", std::ldexp(1.0L, -5000), V(0)},
  };
  for (const RoundRow& r : rows) {
    SCOPED_TRACE(r.name);
    EXPECT_EQ(Outcome([&] { return Round48(r.in); }), r.expected);
    EXPECT_EQ(Outcome([&] { return ReferenceRound48(r.in); }), r.expected);
  }
}

// Even rounds try arbitrary mantissas, odd rounds crowd the halfway points, which arbitrary
// mantissas would hardly ever hit.
TEST(Round48, AgreesWithTheReferenceOnRandomValuesAndNearHalfwayPoints) {
  std::mt19937_64 random(48);
  for (int i = 0; i < 200000; ++i) {
    long double x;
    if (i % 2 == 0) {  // any 64-bit mantissa
      // The forced top bit puts the integer in [2^63, 2^64), so all 64 mantissa bits count. The
      // exponents run from -200 to 99, giving magnitudes from 2^-137 to below 2^163, past both
      // ends of the 6-byte range.
      x = std::ldexp(static_cast<long double>(random() | (1ull << 63)), static_cast<int>(random() % 300) - 200);
    } else {  // a halfway point nudged by a few units of the last place
      // Setting the lowest bit makes k odd, which is what Grid41 needs for a halfway point.
      const long long k = static_cast<long long>(random() % (1ull << 40)) | 1;
      x = Grid41(k, static_cast<int>(random() % 260) - 130);
      // n starts between -2 and 2 and moves toward 0; a start at 0 keeps the exact halfway point.
      for (int n = static_cast<int>(random() % 5) - 2; n != 0; n += n > 0 ? -1 : 1)
        x = n > 0 ? Ulp64Up(x) : Ulp64Down(x);
    }
    if (random() & 1) x = -x;
    ASSERT_EQ(Outcome([&] { return Round48(x); }), Outcome([&] { return ReferenceRound48(x); }))
        << std::hexfloat << x;
  }
}

// Writing and reading are each compared with fixed bytes, so a mistake made alike in both
// directions cannot cancel out.
TEST(Real48, StoredBytes) {
  struct Row {
    const char* name;
    double value;
    std::uint8_t bytes[6];
  } rows[] = {
      {"zero", 0, {0, 0, 0, 0, 0, 0}},
      {"one", 1, {0x81, 0, 0, 0, 0, 0}},
      {"minus one", -1, {0x81, 0, 0, 0, 0, 0x80}},
      {"ten", 10, {0x84, 0, 0, 0, 0, 0x20}},
      {"one half", 0.5, {0x80, 0, 0, 0, 0, 0}},
      {"largest", kReal48Max, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F}},
      {"smallest", kReal48Min, {0x01, 0, 0, 0, 0, 0}},
      {"lowest mantissa bit", 1 + std::ldexp(1.0, -39), {0x81, 0x01, 0, 0, 0, 0}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    std::uint8_t out[6];
    Real48ToBytes(r.value, out);
    // Built-in arrays would compare by address; vectors compare by content.
    EXPECT_EQ(std::vector<std::uint8_t>(out, out + 6), std::vector<std::uint8_t>(r.bytes, r.bytes + 6));
    EXPECT_EQ(Real48FromBytes(r.bytes), r.value);
  }
}

// Where Round48 raises an error, the saturating form returns a value: the largest one with the
// sign of the input, or 0 for NaN. Inside the range the two agree.
TEST(Real48, SaturationAndMembership) {
  EXPECT_EQ(Round48Saturate(1e300L), kReal48Max);
  EXPECT_EQ(Round48Saturate(-1e300L), -kReal48Max);
  EXPECT_EQ(Round48Saturate(std::ldexp(2.0L - std::ldexp(1.0L, -40), 126)), kReal48Max);
  EXPECT_EQ(Round48Saturate(std::numeric_limits<long double>::quiet_NaN()), 0);
  EXPECT_EQ(Round48Saturate(0.1L), Round48(0.1L));
  EXPECT_TRUE(IsReal48(0));
  EXPECT_TRUE(IsReal48(Round48(0.1L)));
  // The double nearest 0.1 uses more than 40 mantissa bits; the next three are outside the range
  // altogether.
  EXPECT_FALSE(IsReal48(0.1));
  EXPECT_FALSE(IsReal48(1e39));
  EXPECT_FALSE(IsReal48(1e-39));
  EXPECT_FALSE(IsReal48(std::numeric_limits<double>::infinity()));
}

// The double-precision operations must give what long double and Round48
// give, to the bit, errors included.
TEST(Real48Ops, MatchLongDoubleArithmetic) {
  std::mt19937_64 random(40);
  auto random48 = [&] {
    const int e = static_cast<int>(random() % 80) - 40;
    // The shift leaves 39 random bits, so 1 plus that fraction has 40 bits and v is a 6-byte value
    // without rounding.
    const double v = std::ldexp(1.0 + std::ldexp(static_cast<double>(random() >> 25), -39), e);
    return random() & 1 ? -v : v;
  };
  for (int i = 0; i < 300000; ++i) {
    double a = random48(), b = random48();
    // Cases 0 and 4 keep two independent values; the others build pairs that chance would seldom
    // give.
    switch (i % 5) {
      // b gets the mantissa of a with another exponent, so the quotient is a power of two.
      case 1: b = Round48(std::ldexp(static_cast<long double>(a), static_cast<int>(random() % 70) - 35)); break;
      // The sum a + b is left with about a × 2^-n. With n = 0, b becomes 0, which is why the
      // division below is guarded.
      case 2: b = Fit48(-a + std::ldexp(a, -static_cast<int>(random() % 60))); break;  // cancellation
      // A short integer, sometimes 0, scaled by a power of two, so many results are exact.
      case 3: a = std::ldexp(static_cast<double>(random() % 8192), static_cast<int>(random() % 40) - 20); break;
      default: break;
    }
    // A product of two 40-bit mantissas can need 80 bits, so the long double may round as well.
    // The operations have to match that result, not the infinitely precise one.
    const long double la = a, lb = b;
    ASSERT_EQ(Outcome([&] { return Add48(a, b); }), Outcome([&] { return Round48(la + lb); })) << a << " " << b;
    ASSERT_EQ(Outcome([&] { return Sub48(a, b); }), Outcome([&] { return Round48(la - lb); })) << a << " " << b;
    ASSERT_EQ(Outcome([&] { return Mul48(a, b); }), Outcome([&] { return Round48(la * lb); })) << a << " " << b;
    if (b != 0) {  // a zero divisor has errors of its own, tested below
      ASSERT_EQ(Outcome([&] { return Div48(a, b); }), Outcome([&] { return Round48(la / lb); })) << a << " " << b;
    }
    const double s = std::fabs(a);
    ASSERT_EQ(Outcome([&] { return Sqrt48(s); }), Outcome([&] { return Round48(std::sqrt(static_cast<long double>(s))); }));
  }
}

TEST(Real48Ops, HalfwayResultsAndRangeEdges) {
  // Since u × u = h, (1 + u)^2 is 1 + 2u + h, exactly halfway, and goes up to 1 + 2u + 2h.
  const double one = 1, h = std::ldexp(1.0, -40), u = std::ldexp(1.0, -20);
  const double big = kReal48Max, small = kReal48Min;
  // In each trap the double result is exactly a halfway point while the long
  // double result lies just below it in magnitude.
  const double nearH = h - std::ldexp(1.0, -60);
  // In the product trap the exact result is 1 + 2u - h - 2^-59. A double drops the last term and
  // lands on the halfway point, which would go up to 1 + 2u; the right answer is 1 + 2u - 2h.
  struct Row {
    const char* name;
    // Rows that expect a value compute it directly while the table is built; rows that expect an
    // error need Outcome to catch it.
    std::string got, expected;
  } rows[] = {
      {"sum exactly halfway goes away", ValueOutcome(Add48(one, h)), V(1 + 2 * h)},
      {"sum trap", ValueOutcome(Add48(one, nearH)), V(1)},
      {"difference trap", ValueOutcome(Sub48(1 + 2 * h, h + std::ldexp(1.0, -60))), V(1)},
      {"negative sum trap", ValueOutcome(Add48(-one, -nearH)), V(-1)},
      {"product exactly halfway goes away", ValueOutcome(Mul48(1 + u, 1 + u)), V(1 + 2 * u + 2 * h)},
      {"product trap", ValueOutcome(Mul48(1 + u, 1 + u - 2 * h)), V(1 + 2 * u - 2 * h)},
      {"quotient trap", ValueOutcome(Div48(0x1.bda1cb9ec2p+0, 0x1.63de6ce66ep+0)), V(0x1.409294a6e8p+0)},
      {"product past the top", Outcome([&] { return Mul48(big, 2); }), kOverflow},
      {"sum past the top", Outcome([&] { return Add48(big, big); }), kOverflow},
      {"product below the bottom", ValueOutcome(Mul48(small, 0.5)), V(0)},
      {"quotient below the bottom", ValueOutcome(Div48(small, 3)), V(0)},
      {"division by zero", Outcome([&] { return Div48(1, 0); }), "EZeroDivide: Floating point division by zero"},
      {"zero by zero", Outcome([&] { return Div48(0, 0); }), kInvalid},
      {"negative zero quotient is +0", ValueOutcome(Div48(0, -2)), V(0)},
      {"square root of a negative", Outcome([&] { return Sqrt48(-1); }), kInvalid},
      {"negation of zero is +0", ValueOutcome(Neg48(0)), V(0)},
      {"Fit48 of a double halfway goes away", ValueOutcome(Fit48(1 + h)), V(1 + 2 * h)},
      {"Fit48 of NaN", Outcome([] { return Fit48(std::numeric_limits<double>::quiet_NaN()); }), kInvalid},
      {"Fit48 of infinity", Outcome([] { return Fit48(std::numeric_limits<double>::infinity()); }), kOverflow},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    EXPECT_EQ(r.got, r.expected);
  }
}

// Sums and products of short values are often exact in a double and land on
// a halfway point; they must go away from zero exactly as in long double.
TEST(Real48Ops, ExactHalfwayResults) {
  std::mt19937_64 random(41);
  int halfway = 0;
  for (int i = 0; i < 100000; ++i) {
    // With 20-bit fractions a and b have 21 bits each, so their product has at most 42 and is
    // exact in a double. Below 2 it is a halfway point when k and j are both odd.
    const double k = static_cast<double>(random() % (1u << 20)), j = static_cast<double>(random() % (1u << 20));
    const double sign = random() & 1 ? -1 : 1;
    const double a = sign * (1 + std::ldexp(k, -20)), b = 1 + std::ldexp(j, -20);
    // An odd multiple of 2^-40, below 2^-29. As a is a multiple of 2^-20, a + c and a - c are
    // halfway points while their magnitude stays in [1, 2).
    const double c = std::ldexp(static_cast<double>(2 * (random() % 1024) + 1), -40);
    const long double la = a, lb = b, lc = c;
    // Only products are counted, since they land halfway by chance, while the sums do so by the
    // choice of c.
    halfway += real48_detail::OnHalfway(std::bit_cast<std::uint64_t>(a * b));
    ASSERT_EQ(ValueOutcome(Mul48(a, b)), ValueOutcome(Round48(la * lb))) << a << " * " << b;
    ASSERT_EQ(ValueOutcome(Add48(a, c)), ValueOutcome(Round48(la + lc))) << a << " + " << c;
    ASSERT_EQ(ValueOutcome(Sub48(a, c)), ValueOutcome(Round48(la - lc))) << a << " - " << c;
  }
  EXPECT_GT(halfway, 10000);  // the construction does reach the case it is for
}
