#include "formula/Real48.h"

namespace real48_detail {
// The value lies on or next to a halfway point: its sign relative to that
// point decides, an exact halfway goes away from zero.
double FixHalfway(long double x, double hi) {
  if (std::isnan(hi)) return Fault(TMathFault::InvalidOp);  // a NaN whose payload looks like a half
  const std::uint64_t bits = std::bit_cast<std::uint64_t>(hi);
  const long double rest = x - static_cast<long double>(hi);  // exact
  const bool up = rest == 0 || (rest > 0) == (hi > 0);
  if (up) return Finish(bits);
  const double r = std::bit_cast<double>(bits & ~std::uint64_t(0x1FFF));
  const double a = std::fabs(r);
  if (a < kReal48Min) return 0.0;
  if (a > kReal48Max) return Fault(TMathFault::Overflow);
  return r;
}

// bits are those of the double before rounding, so that infinity and NaN are
// told apart before the rounding carry could disguise them.
double OutOfRange(std::uint64_t bits) {
  if (((bits >> 52) & 0x7FFu) == 0x7FFu) {
    if (bits & ((std::uint64_t(1) << 52) - 1)) return Fault(TMathFault::InvalidOp);
    return Fault(TMathFault::Overflow);
  }
  const std::uint64_t r = (bits + 0x1000u) & ~std::uint64_t(0x1FFF);
  if (((r >> 52) & 0x7FFu) < 895u) return 0.0;
  return Fault(TMathFault::Overflow);
}
}  // namespace real48_detail

double Round48Saturate(long double x) {
  if (std::isnan(x)) return 0.0;
  if (x > kReal48Max) return kReal48Max;
  if (x < -kReal48Max) return -kReal48Max;
  const double r = quiet::Round48(x);
  if (!std::isnan(r)) return r;
  TakeMathFault();  // an overflow by the rounding itself
  return x > 0 ? kReal48Max : -kReal48Max;
}

bool IsReal48(double v) {
  if (v == 0) return true;
  if (!std::isfinite(v)) return false;
  const double a = std::fabs(v);
  if (a < kReal48Min || a > kReal48Max) return false;
  return (std::bit_cast<std::uint64_t>(v) & 0x1FFFu) == 0;
}

void Real48ToBytes(double v, std::uint8_t out[6]) {
  const double r = Round48Saturate(v);
  std::memset(out, 0, 6);
  if (r == 0) return;
  const std::uint64_t bits = std::bit_cast<std::uint64_t>(r);
  const int exp = static_cast<int>((bits >> 52) & 0x7FF) - 1023;  // unbiased
  const std::uint64_t mant39 = (bits & ((std::uint64_t(1) << 52) - 1)) >> 13;
  out[0] = static_cast<std::uint8_t>(exp + 129);
  for (int i = 0; i < 5; ++i) out[1 + i] = static_cast<std::uint8_t>(mant39 >> (8 * i));
  if (r < 0) out[5] |= 0x80;
}

double Real48FromBytes(const std::uint8_t in[6]) {
  if (in[0] == 0) return 0.0;
  std::uint64_t mant39 = 0;
  for (int i = 0; i < 5; ++i) mant39 |= std::uint64_t(in[1 + i]) << (8 * i);
  const bool negative = (mant39 >> 39) & 1;
  mant39 &= (std::uint64_t(1) << 39) - 1;
  const double v = std::ldexp(1.0 + std::ldexp(static_cast<double>(mant39), -39), in[0] - 129);
  return negative ? -v : v;
}
