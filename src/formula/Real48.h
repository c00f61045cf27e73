#pragma once
// The 6-byte real: sign, 39-bit mantissa with a hidden leading 1, exponent
// biased by 129. A 6-byte value fits exactly in a double, so the program keeps
// such values in doubles that always hold an already rounded value. Each
// operation is computed in long double and rounded back with Round48.
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "formula/MathErrors.h"

// The largest 6-byte magnitude, (2 - 2^-39) · 2^126, and the smallest, 2^-128.
inline constexpr double kReal48Max = 0x1.fffffffffep+126;
inline constexpr double kReal48Min = 0x1p-128;

namespace real48_detail {
[[noreturn]] void ThrowOverflow();
[[noreturn]] void ThrowInvalid();
double FixHalfway(long double x, double hi, std::uint64_t bits);
}  // namespace real48_detail

// Rounds to 40 significant bits, to the nearest value, halfway cases away
// from zero. A result beyond the range raises EOverflow, NaN raises
// EInvalidOp, a magnitude below the smallest becomes 0.
//
// The long double is first rounded to a double (53 bits, ties to even); the
// 13 low bits are then rounded away with integer arithmetic. That double
// rounding can only go wrong when the double lands exactly on a 40-bit
// halfway point; only then is the long double consulted again.
inline double Round48(long double x) {
  const double hi = static_cast<double>(x);
  std::uint64_t bits = std::bit_cast<std::uint64_t>(hi);
  const std::uint64_t low = bits & 0x1FFFu;
  if (low == 0x1000u) [[unlikely]]
    return real48_detail::FixHalfway(x, hi, bits);
  bits = (bits + 0x1000u) & ~std::uint64_t(0x1FFF);
  const double r = std::bit_cast<double>(bits);
  const double a = std::fabs(r);
  if (a >= kReal48Min && a <= kReal48Max) [[likely]]
    return r;
  if (a < kReal48Min) return 0.0;
  if (std::isnan(r)) real48_detail::ThrowInvalid();
  real48_detail::ThrowOverflow();
}

// As Round48, but a value beyond the range becomes the largest 6-byte value
// of its sign instead of raising; for places that must not fail.
double Round48Saturate(long double x);

// True when the double holds a 6-byte value exactly.
bool IsReal48(double v);

// The 6 bytes of the stored form (lowest byte first) and back.
void Real48ToBytes(double v, std::uint8_t out[6]);
double Real48FromBytes(const std::uint8_t in[6]);
