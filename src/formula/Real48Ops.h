#pragma once
// Arithmetic on 6-byte reals held in doubles. Each function returns exactly
// what Round48 gives for the same operation carried out in long double
// (Add48(a, b) == Round48((long double)a + b), and so on), with the same
// errors, but computes it in double precision.
//
// Why that is exact: the 40-bit values and the points halfway between them
// are representable in 53 bits and in 64 bits, so rounding the exact result
// to either width never crosses one of them. The double result and the long
// double result therefore round to the same 6-byte value unless the double
// lands exactly on a halfway point; only then is the operation repeated in
// long double. (Builds must not contract a*b+c into a fused multiply-add.)
// Each comes in the quiet form and the raising form described in Real48.h.
#include <cmath>

#include "formula/Real48.h"

namespace real48_detail {
double AddSlow(double a, double b);
double SubSlow(double a, double b);
double MulSlow(double a, double b);
double DivSlow(double a, double b);
double SqrtSlow(double a);
// An invalid operation for 0/0, a division by zero for any other dividend.
inline double ZeroDivisor(double dividend) {
  return Fault(dividend == 0 ? TMathFault::InvalidOp : TMathFault::ZeroDivide);
}

inline double Finish(double s) { return Finish(std::bit_cast<std::uint64_t>(s)); }
}  // namespace real48_detail

namespace quiet {
// A double rounded to the 6-byte real: Round48 without the detour through
// long double (a double has no wider value behind it, so no double rounding).
inline double Fit48(double v) { return real48_detail::Finish(std::bit_cast<std::uint64_t>(v)); }

inline double Add48(double a, double b) {
  const double s = a + b;
  if (real48_detail::OnHalfway(std::bit_cast<std::uint64_t>(s))) [[unlikely]]
    return real48_detail::AddSlow(a, b);
  return real48_detail::Finish(s);
}

inline double Sub48(double a, double b) {
  const double s = a - b;
  if (real48_detail::OnHalfway(std::bit_cast<std::uint64_t>(s))) [[unlikely]]
    return real48_detail::SubSlow(a, b);
  return real48_detail::Finish(s);
}

inline double Mul48(double a, double b) {
  const double s = a * b;
  if (real48_detail::OnHalfway(std::bit_cast<std::uint64_t>(s))) [[unlikely]]
    return real48_detail::MulSlow(a, b);
  return real48_detail::Finish(s);
}

// A zero divisor is a division by zero, 0/0 an invalid operation.
inline double Div48(double a, double b) {
  if (b == 0) [[unlikely]]
    return real48_detail::ZeroDivisor(a);
  const double s = a / b;
  if (real48_detail::OnHalfway(std::bit_cast<std::uint64_t>(s))) [[unlikely]]
    return real48_detail::DivSlow(a, b);
  return real48_detail::Finish(s);
}

// A negative argument is an invalid operation.
inline double Sqrt48(double a) {
  if (a < 0) [[unlikely]]
    return real48_detail::Fault(TMathFault::InvalidOp);
  const double s = std::sqrt(a);
  if (real48_detail::OnHalfway(std::bit_cast<std::uint64_t>(s))) [[unlikely]]
    return real48_detail::SqrtSlow(a);
  return real48_detail::Finish(s);
}
}  // namespace quiet

// The raising forms: EOverflow, EInvalidOp, EZeroDivide.
inline double Fit48(double v) { return Raising(quiet::Fit48(v)); }
inline double Add48(double a, double b) { return Raising(quiet::Add48(a, b)); }
inline double Sub48(double a, double b) { return Raising(quiet::Sub48(a, b)); }
inline double Mul48(double a, double b) { return Raising(quiet::Mul48(a, b)); }
inline double Div48(double a, double b) { return Raising(quiet::Div48(a, b)); }
inline double Sqrt48(double a) { return Raising(quiet::Sqrt48(a)); }

// Negation; zero stays +0, as the 6-byte format has no signed zero to keep.
// It cannot fail, so it has one form.
inline double Neg48(double a) { return 0.0 - a; }
