#pragma once
// The 6-byte real: sign, 39-bit mantissa with a hidden leading 1, exponent
// biased by 129. A 6-byte value fits exactly in a double, so the program keeps
// such values in doubles that always hold an already rounded value. Each
// operation is computed in long double and rounded back with Round48.
//
// The operations come in two forms. The plain ones raise a value that does
// not exist as its exception (EOverflow, EInvalidOp, ...). The quiet ones,
// in namespace quiet, give NaN instead and record the fault for
// TakeMathFault; they are what a formula is evaluated with, as raising costs
// far more than a failing sample's arithmetic. A NaN operand has its fault
// recorded already, and every quiet operation gives NaN for it, so the first
// fault of an evaluation survives to its result.
#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

#include "formula/MathErrors.h"

// Every operation is computed in long double and rounded once: with a long
// double of another width the rounding of some results, and so the pictures,
// would differ.
static_assert(LDBL_MANT_DIG == 64 && LDBL_MAX_EXP == 16384,
              "the 6-byte arithmetic needs long double to be the 80-bit extended type (x86 with GCC, Clang or MinGW)");

// The largest 6-byte magnitude, (2 - 2^-39) · 2^126, and the smallest, 2^-128.
inline constexpr double kReal48Max = 0x1.fffffffffep+126;
inline constexpr double kReal48Min = 0x1p-128;

namespace real48_detail {
// Records the fault (unless one is recorded already) and gives NaN.
// Everything in this namespace reports this way and never raises.
inline double Fault(TMathFault f) {
  if (math_fault_detail::recorded == TMathFault::None) math_fault_detail::recorded = f;
  return std::numeric_limits<double>::quiet_NaN();
}
double FixHalfway(long double x, double hi);
double OutOfRange(std::uint64_t bits);

// True when the 13 bits below the 40th significant bit of a double are
// exactly a half: the only case where rounding a double that came from a
// wider value can differ from rounding that value itself.
inline bool OnHalfway(std::uint64_t bits) { return (bits & 0x1FFFu) == 0x1000u; }

// Rounds the bits of a double to 40 significant bits, halfway away from zero
// (adding half a unit to the magnitude carries into the exponent when needed),
// into out. False when the result is out of range, a biased exponent outside
// 895..1149 (2^-128 .. 2^126): zero, tiny, huge, infinite or NaN, which
// OutOfRange decides.
inline bool FinishInRange(std::uint64_t bits, double& out) {
  const std::uint64_t r = (bits + 0x1000u) & ~std::uint64_t(0x1FFF);
  out = std::bit_cast<double>(r);
  return ((r >> 52) & 0x7FFu) - 895u <= 254u;
}

inline double Finish(std::uint64_t bits) {
  double r;
  if (FinishInRange(bits, r)) [[likely]]
    return r;
  return OutOfRange(bits);
}
}  // namespace real48_detail

// The value of a quiet operation, or the fault that it recorded raised.
// A NaN without a recorded fault (|NaN| and -NaN, which never raised) is
// returned as it is.
inline double Raising(double v) {
  if (std::isnan(v)) [[unlikely]] {
    if (const TMathFault f = TakeMathFault(); f != TMathFault::None) RaiseMathFault(f);
  }
  return v;
}

namespace quiet {
// Rounds to 40 significant bits, to the nearest value, halfway cases away
// from zero. A result beyond the range is an overflow, NaN an invalid
// operation, a magnitude below the smallest becomes 0.
//
// The long double is first rounded to a double (53 bits, ties to even); the
// 13 low bits are then rounded away with integer arithmetic. That double
// rounding can only go wrong when the double lands exactly on a 40-bit
// halfway point; only then is the long double consulted again.
inline double Round48(long double x) {
  const double hi = static_cast<double>(x);
  const std::uint64_t bits = std::bit_cast<std::uint64_t>(hi);
  if (real48_detail::OnHalfway(bits)) [[unlikely]]
    return real48_detail::FixHalfway(x, hi);
  return real48_detail::Finish(bits);
}
}  // namespace quiet

// quiet::Round48 raising EOverflow and EInvalidOp.
inline double Round48(long double x) { return Raising(quiet::Round48(x)); }

// As Round48, but a value beyond the range becomes the largest 6-byte value
// of its sign instead of raising; for places that must not fail.
double Round48Saturate(long double x);

// True when the double holds a 6-byte value exactly.
bool IsReal48(double v);

// The 6 bytes of the stored form (lowest byte first) and back.
void Real48ToBytes(double v, std::uint8_t out[6]);
double Real48FromBytes(const std::uint8_t in[6]);
