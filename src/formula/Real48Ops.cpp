#include "formula/Real48Ops.h"

#include <bit>

// The rare paths: the double result sits on a halfway point. When it is the
// exact result, the halfway case goes away from zero, which Finish does;
// otherwise the long double result decides which way it goes. Exact halfway
// results are common (a sum or product of short values fits in a double), so
// exactness is tested cheaply first.
namespace real48_detail {
namespace {
// a + b == s exactly (the error term of Knuth's two-sum is zero).
bool SumIsExact(double a, double b, double s) {
  const double bv = s - a;
  const double av = s - bv;
  return (a - av) + (b - bv) == 0;
}

// The odd part of a finite nonzero double's significand.
std::uint64_t OddSignificand(double v) {
  const std::uint64_t bits = std::bit_cast<std::uint64_t>(v);
  const std::uint64_t m = (bits & ((std::uint64_t(1) << 52) - 1)) | (std::uint64_t(1) << 52);
  return m >> std::countr_zero(m);
}

// a * b fits in 53 bits: the product of the odd significands does. Only for
// normal operands whose product is normal, which is all that reaches here
// from 6-byte values; anything else takes the long double path.
bool ProductIsExact(double a, double b, double s) {
  const double sa = std::fabs(s);
  if (!(sa >= 0x1p-1022 && sa <= 0x1p1023) || !std::isnormal(a) || !std::isnormal(b)) return false;
  const std::uint64_t ma = OddSignificand(a), mb = OddSignificand(b);
  if (std::bit_width(ma) + std::bit_width(mb) > 54) return false;
  return ma * mb < (std::uint64_t(1) << 53);
}
}  // namespace

double AddSlow(double a, double b) {
  const double s = a + b;
  if (SumIsExact(a, b, s)) return Finish(s);
  return quiet::Round48(static_cast<long double>(a) + b);
}
double SubSlow(double a, double b) {
  const double s = a - b;
  if (SumIsExact(a, -b, s)) return Finish(s);
  return quiet::Round48(static_cast<long double>(a) - b);
}
double MulSlow(double a, double b) {
  const double s = a * b;
  if (ProductIsExact(a, b, s)) return Finish(s);
  return quiet::Round48(static_cast<long double>(a) * b);
}
double DivSlow(double a, double b) { return quiet::Round48(static_cast<long double>(a) / b); }
double SqrtSlow(double a) { return quiet::Round48(std::sqrt(static_cast<long double>(a))); }

}  // namespace real48_detail
