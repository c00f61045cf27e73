#include "formula/MathFunctions.h"

#include <charconv>
#include <cmath>
#include <cstdint>

#include "formula/Real48Ops.h"

const TMathFunctionName* MatchFunctionName(std::string_view text) {
  for (const TMathFunctionName& f : kMathFunctionNames)
    if (text.starts_with(f.name)) return &f;
  return nullptr;
}

namespace quiet {
double ApplyFunction(TMathFunction f, double a) {
  switch (f) {
    case TMathFunction::Abs:
      return std::fabs(a);
    case TMathFunction::Sqrt:
      return Sqrt48(a);
    case TMathFunction::Sqr:
      return Mul48(a, a);
    case TMathFunction::Sin:
      return Sin48(a);
    case TMathFunction::Cos:
      return Cos48(a);
    case TMathFunction::Arctan:
      return Arctan48(a);
    case TMathFunction::Ln:
      return Ln48(a);
    case TMathFunction::Exp:
      return Exp48(a);
    case TMathFunction::Fact:
      return Fact48(a);
  }
  return a;
}
}  // namespace quiet

namespace math_detail {
double SinSlow(double a) { return quiet::Round48(sinl(a)); }
double CosSlow(double a) { return quiet::Round48(cosl(a)); }
double ArctanSlow(double a) { return quiet::Round48(atanl(a)); }
double ExpSlow(double a) { return quiet::Round48(expl(a)); }
double LnSlow(double a) { return quiet::Round48(logl(a)); }
}  // namespace math_detail

namespace {
// |b|^e for b != 0. The long double definition differs from the exact power
// by the roundings of logl and of the product, |e ln b| · 2^-63 relative,
// which stays below a quarter of a 53-bit unit wherever the result is in or
// near the range. The double estimate is within one unit for the library's
// pow, within half a unit for a square root, and within |e| units for a whole
// |e| <= 8 by repeated multiplication (an overflow or underflow on the way
// still lands on the right side of the range); the margin covers all three.
double MagnitudePower(double magnitude, double e) {
  double r;
  if (e == 0.5) {
    r = std::sqrt(magnitude);
  } else if (e == std::trunc(e) && std::fabs(e) <= 8) {
    unsigned n = static_cast<unsigned>(std::fabs(e));
    double p = 1, base = magnitude;
    for (;;) {
      if (n & 1) p *= base;
      n >>= 1;
      if (n == 0) break;
      base *= base;
    }
    r = e < 0 ? 1 / p : p;
  } else {
    // A NaN exponent (its fault recorded) stays NaN: pow(1, NaN) is 1.
    r = std::isnan(e) ? e : std::pow(magnitude, e);
  }
  if (math_detail::ClearOfHalfway(r)) [[likely]]
    return real48_detail::Finish(std::bit_cast<std::uint64_t>(r));
  return quiet::Round48(expl(e * logl(magnitude)));
}
}  // namespace

namespace quiet {
// An operand without a value (NaN, its fault recorded) gives none, also
// where the result would not depend on it: 0^e, 1^e and b^0.
double Power48(double b, double e) {
  if (b > 0) return MagnitudePower(b, e);
  if (b == 0) return std::isnan(e) ? real48_detail::Fault(TMathFault::InvalidOp) : 0.0;
  if (std::isnan(b)) return real48_detail::Fault(TMathFault::InvalidOp);
  if (e != std::trunc(e)) return real48_detail::Fault(TMathFault::NegativePower);
  const double r = MagnitudePower(-b, e);
  return std::fmod(e, 2.0) != 0 ? Neg48(r) : r;
}

double Fact48(double a) {
  if (a < 0) return real48_detail::Fault(TMathFault::NegativeFact);
  if (std::isnan(a)) return a;  // its fault is recorded
  const double n = std::trunc(a);
  double p = 1.0;
  // The overflow at 34 ends the loop however large a is.
  for (double i = 2; i <= n && !std::isnan(p); ++i) p = Mul48(p, i);
  return p;
}
}  // namespace quiet

std::size_t NumberRunLength(std::string_view text) {
  std::size_t n = 0;
  while (n < text.size() && ((text[n] >= '0' && text[n] <= '9') || text[n] == '.' || text[n] == 'X'))
    ++n;
  return n;
}

namespace {
// Powers of ten that a long double holds exactly (5^27 < 2^64).
constexpr int kExactPowers = 28;
constexpr auto kPowersOfTen = [] {
  struct Table {
    long double v[kExactPowers];
  } t{};
  long double p = 1;
  for (int i = 0; i < kExactPowers; ++i, p *= 10) t.v[i] = p;
  return t;
}();
}  // namespace

double quiet::NumberRunValue(std::string_view run) {
  std::uint64_t mantissa = 0;
  int fractionDigits = 0;
  bool point = false, exact = true;
  for (char c : run) {
    if (c == '.') {
      if (point) return 0.0;
      point = true;
    } else if (c == 'X') {
      return 0.0;
    } else {
      const unsigned digit = static_cast<unsigned>(c - '0');
      if (mantissa > (UINT64_MAX - digit) / 10) exact = false;
      mantissa = mantissa * 10 + digit;
      if (point) ++fractionDigits;
    }
  }
  if (run.size() == (point ? 1u : 0u)) return 0.0;  // "." alone
  // A mantissa and a power of ten that long double holds exactly give a
  // correctly rounded quotient, the same value as a full decimal conversion.
  if (exact && fractionDigits < kExactPowers)
    return quiet::Round48(static_cast<long double>(mantissa) / kPowersOfTen.v[fractionDigits]);
  long double value = 0;
  const auto result = std::from_chars(run.data(), run.data() + run.size(), value);
  if (result.ec == std::errc::result_out_of_range) {
    // Not reachable within 255 characters; kept for texts of any length. A
    // first significant digit before the point means the number is huge.
    const std::size_t first = run.find_first_of("123456789");
    if (first < run.find('.')) return real48_detail::Fault(TMathFault::Overflow);
    return 0.0;
  }
  return quiet::Round48(value);
}
