/*
 * Checks the fast 6-byte functions against references made with long double library calls and one
 * Round48. Outcome turns a returned value or a raised exception into text, so an overflow or a
 * refused negative base has to match just as a number does. The random tests use fixed seeds and
 * so meet the same arguments on each run, while the tables pin single edges.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "Outcome.h"
#include "formula/MathFunctions.h"
#include "formula/Real48.h"
#include "formula/Real48Ops.h"

// The elementary functions and the power are defined by their long double
// values rounded once; the faster computation must give exactly those.
namespace {
// A zero base gives 0 before the exponent is looked at, so 0^0 and 0^-1 are both 0. A negative
// base needs a whole exponent, since its power is computed from the logarithm of -b and gets its
// sign afterwards.
double ReferencePower(double b, double e) {
  if (b > 0) return Round48(expl(e * logl(b)));
  if (b == 0) return 0;
  if (e != std::trunc(e)) throw ENegativePower();
  const double r = Round48(expl(e * logl(-b)));
  // fmod keeps the sign of e, so -3 gives -1 and still counts as odd. 0.0 - r turns an underflowed
  // 0 into +0, where -r would give -0.
  return std::fmod(e, 2.0) != 0 ? 0.0 - r : r;
}

class TRandom48 {
 public:
  explicit TRandom48(std::uint64_t seed) : engine_(seed) {}
  // A 6-byte value with a random mantissa and an exponent in [lo, hi).
  double Value(int lo, int hi) {
    const int e = lo + static_cast<int>(engine_() % static_cast<unsigned>(hi - lo));
    // The shift leaves 39 random bits, so the sum lies in [1, 2) and fits a double exactly.
    // Value(-8, 8) gives magnitudes from 2^-8 to just below 2^8; lo must be below hi.
    const double v = std::ldexp(1.0 + std::ldexp(static_cast<double>(engine_() >> 25), -39), e);
    return engine_() & 1 ? -v : v;
  }
  unsigned Below(unsigned n) { return static_cast<unsigned>(engine_() % n); }

 private:
  std::mt19937_64 engine_;
};
}  // namespace

TEST(MathFunctions, ElementaryFunctionsMatchLongDouble) {
  TRandom48 random(1);
  for (int i = 0; i < 200000; ++i) {
    // Mostly ordinary arguments, some huge ones (argument reduction) and tiny ones.
    const double a = i % 10 == 0 ? random.Value(-130, 127) : random.Value(-8, 8);
    SCOPED_TRACE(a);
    ASSERT_EQ(Outcome([&] { return Sin48(a); }), Outcome([&] { return Round48(sinl(a)); }));
    ASSERT_EQ(Outcome([&] { return Cos48(a); }), Outcome([&] { return Round48(cosl(a)); }));
    ASSERT_EQ(Outcome([&] { return Arctan48(a); }), Outcome([&] { return Round48(atanl(a)); }));
    ASSERT_EQ(Outcome([&] { return Exp48(a); }), Outcome([&] { return Round48(expl(a)); }));
    const double p = std::fabs(a);
    ASSERT_EQ(Outcome([&] { return Ln48(p); }), Outcome([&] { return Round48(logl(p)); }));
  }
}

TEST(MathFunctions, FunctionEdges) {
  const std::string invalid = "EInvalidOp: Invalid floating point operation",
                    overflow = "EOverflow: Floating point overflow";
  // The range ends just below 2^127, whose logarithm is about 88.0297, hence the pair 88.02 and
  // 88.03. Calls that should raise are wrapped in Outcome; the others run while the table is
  // built, where an exception would end the test.
  struct Row {
    const char* name;
    std::string got, expected;
  } rows[] = {
      {"sin 0", ValueOutcome(Sin48(0)), ValueOutcome(0)},
      {"cos 0", ValueOutcome(Cos48(0)), ValueOutcome(1)},
      {"ln 1", ValueOutcome(Ln48(1)), ValueOutcome(0)},
      {"ln 0", Outcome([] { return Ln48(0); }), invalid},
      {"ln of a negative", Outcome([] { return Ln48(-2); }), invalid},
      {"exp past the top", Outcome([] { return Exp48(88.03); }), overflow},
      {"exp just inside the top", ValueOutcome(Exp48(88.02)), ValueOutcome(Round48(expl(88.02L)))},
      {"exp far past the double range", Outcome([] { return Exp48(1000); }), overflow},
      {"exp below the bottom", ValueOutcome(Exp48(-89)), ValueOutcome(0)},
      {"sin of the largest value", ValueOutcome(Sin48(kReal48Max)), ValueOutcome(Round48(sinl(kReal48Max)))},
  };
  for (const Row& r : rows) EXPECT_EQ(r.got, r.expected) << r.name;
}

TEST(MathFunctions, PowerMatchesLongDouble) {
  TRandom48 random(2);
  for (int i = 0; i < 200000; ++i) {
    double b, e;
    switch (i % 4) {
      case 0:  // anything
        b = random.Value(-20, 20);
        e = random.Value(-6, 6);
        break;
      case 1:  // whole exponents, negative bases included, and square roots
        b = random.Value(-3, 5);
        e = random.Below(8) == 0 ? 0.5 : static_cast<double>(static_cast<int>(random.Below(61)) - 30);
        if (e == 0.5) b = std::fabs(b);
        break;
      case 2: {  // squares and cubes that land on or next to halfway points
        const double k = static_cast<double>(random.Below(1u << 20));
        // b has 20 to 22 fraction bits. With 20 and an odd k the square ends in a bit worth 2^-40,
        // half the last place of a 6-byte value in [1, 2).
        b = 1 + std::ldexp(k, -20 - static_cast<int>(random.Below(3)));
        e = 2 + random.Below(2);
        break;
      }
      default:  // results near the top and bottom of the range
        b = random.Value(0, 3);
        // Solves |b|^e = exp(88.7) or exp(-88.7), about 3.3e38 and 3.0e-39, for e. A negative b
        // mostly meets a fractional e here, so the negative base error is compared too.
        e = (random.Below(2) ? 88.7 : -88.7) / std::log(std::fabs(b)) * (1 + std::ldexp(1.0, -30) * random.Below(64));
        e = Fit48(e);
        break;
    }
    SCOPED_TRACE(testing::Message() << b << " ^ " << e);
    ASSERT_EQ(Outcome([&] { return Power48(b, e); }), Outcome([&] { return ReferencePower(b, e); }));
  }
}

// 5.9e4^8 is about 1.47e38 and fits below the limit near 1.7e38; 6.1e4^8 is about 1.92e38 and does
// not. 1e5^-8 = 1e-40 is below the smallest value and becomes 0. 1e30 counts as even because a
// double that large is a multiple of 2.
TEST(MathFunctions, PowerRules) {
  const std::string negative = "ENegativePower: Negativna osnova potence";
  struct Row {
    const char* name;
    double b, e;
    std::string expected;
  } rows[] = {
      {"square", 3, 2, ValueOutcome(9)},
      {"square root", 2, 0.5, ValueOutcome(ReferencePower(2, 0.5))},
      {"power of eight near the top", 5.9e4, 8, ValueOutcome(ReferencePower(5.9e4, 8))},
      {"power of eight past the top", 6.1e4, 8, "EOverflow: Floating point overflow"},
      {"negative power of eight past the bottom", 1e5, -8, ValueOutcome(0)},
      {"power of one", 1 + std::ldexp(1.0, -39), 1, ValueOutcome(1 + std::ldexp(1.0, -39))},
      {"power zero", 123.5, 0, ValueOutcome(1)},
      {"zero base", 0, 0, ValueOutcome(0)},
      {"zero base, negative exponent", 0, -1, ValueOutcome(0)},
      {"negative base, odd exponent", -2, 3, ValueOutcome(-8)},
      {"negative base, negative odd exponent", -2, -3, ValueOutcome(-0.125)},
      {"negative base, even exponent", -2, 2, ValueOutcome(4)},
      {"negative base, huge even exponent", -1, 1e30, ValueOutcome(1)},
      {"negative base, fractional exponent", -8, Round48(1.0L / 3), negative},
      {"overflow", 10, 39, "EOverflow: Floating point overflow"},
      {"underflow", 10, -39, ValueOutcome(0)},
      // exactly halfway: (1 + 2^-20)^2 = 1 + 2^-19 + 2^-40
      {"exact halfway square", 1 + std::ldexp(1.0, -20), 2, ValueOutcome(ReferencePower(1 + std::ldexp(1.0, -20), 2))},
  };
  for (const Row& r : rows) EXPECT_EQ(Outcome([&] { return Power48(r.b, r.e); }), r.expected) << r.name;
}
