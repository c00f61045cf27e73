#pragma once
// The values the formula language computes, shared by the text reader and the
// compiled program so that both give the same bits and the same errors. All
// arguments and results are 6-byte reals held in doubles.
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "formula/Real48.h"

// The functions in the order their names are tried: a name is taken when it
// equals the next characters, so SQRT must come before SQR.
enum class TMathFunction : unsigned char { Abs, Sqrt, Sqr, Sin, Cos, Arctan, Ln, Exp, Fact };

struct TMathFunctionName {
  std::string_view name;
  TMathFunction function;
};
inline constexpr TMathFunctionName kMathFunctionNames[] = {
    {"ABS", TMathFunction::Abs}, {"SQRT", TMathFunction::Sqrt},    {"SQR", TMathFunction::Sqr},
    {"SIN", TMathFunction::Sin}, {"COS", TMathFunction::Cos},      {"ARCTAN", TMathFunction::Arctan},
    {"LN", TMathFunction::Ln},   {"EXP", TMathFunction::Exp},      {"FACT", TMathFunction::Fact},
};

// The first function name at the start of text, or nullptr.
const TMathFunctionName* MatchFunctionName(std::string_view text);

namespace math_detail {
// The elementary functions are defined as their long double value rounded
// once to the 6-byte real. They are computed with the double functions of
// the C library, which are within one unit of the 53-bit last place, as the
// long double ones are within a small part of it: unless the double result
// lies within kMargin such units of a 6-byte halfway point, both round to
// the same 6-byte value. Closer than that (about 1 case in 250), the long
// double function decides.
inline constexpr std::uint64_t kMargin = 16;
inline bool ClearOfHalfway(double r) {
  return (std::bit_cast<std::uint64_t>(r) & 0x1FFFu) - (0x1000u - kMargin) > 2 * kMargin;
}
double SinSlow(double a);
double CosSlow(double a);
double ArctanSlow(double a);
double ExpSlow(double a);
double LnSlow(double a);
}  // namespace math_detail

// The quiet forms (Real48.h): NaN and a recorded fault where there is no value.
namespace quiet {
// Round48(sinl(a)), Round48(cosl(a)), and so on, to the bit.
inline double Sin48(double a) {
  const double r = std::sin(a);
  if (math_detail::ClearOfHalfway(r)) [[likely]]
    return real48_detail::Finish(std::bit_cast<std::uint64_t>(r));
  return math_detail::SinSlow(a);
}
inline double Cos48(double a) {
  const double r = std::cos(a);
  if (math_detail::ClearOfHalfway(r)) [[likely]]
    return real48_detail::Finish(std::bit_cast<std::uint64_t>(r));
  return math_detail::CosSlow(a);
}
inline double Arctan48(double a) {
  const double r = std::atan(a);
  if (math_detail::ClearOfHalfway(r)) [[likely]]
    return real48_detail::Finish(std::bit_cast<std::uint64_t>(r));
  return math_detail::ArctanSlow(a);
}
inline double Exp48(double a) {
  const double r = std::exp(a);
  if (math_detail::ClearOfHalfway(r)) [[likely]]
    return real48_detail::Finish(std::bit_cast<std::uint64_t>(r));
  return math_detail::ExpSlow(a);
}
// a <= 0 is an invalid operation.
inline double Ln48(double a) {
  if (a <= 0) [[unlikely]]
    return real48_detail::Fault(TMathFault::InvalidOp);
  const double r = std::log(a);
  if (math_detail::ClearOfHalfway(r)) [[likely]]
    return real48_detail::Finish(std::bit_cast<std::uint64_t>(r));
  return math_detail::LnSlow(a);
}

// b^e: Round48(expl(e * logl(b))) for b > 0, the product kept in long
// double (computed like the functions above, from the double power); 0 for
// b = 0; for b < 0 the same with |b|, negated for an odd e, and a negative
// power fault when e is not whole.
double Power48(double b, double e);

// 1 · 2 · ... · trunc(a), each partial product rounded; a negative
// factorial fault for a < 0, an overflow from 34 on.
double Fact48(double a);

// The value of a function: an invalid operation (SQRT of a negative, LN of
// 0 or less), a negative factorial, an overflow.
double ApplyFunction(TMathFunction f, double a);

// The value of a number run: a decimal with at most one point (either side
// may be empty, "." is 0) rounded to the 6-byte real; any other run is 0.
// An overflow for a number beyond the range.
double NumberRunValue(std::string_view run);
}  // namespace quiet

// The raising forms: EInvalidOp, EOverflow, ENegativeFact, ENegativePower.
inline double Sin48(double a) { return Raising(quiet::Sin48(a)); }
inline double Cos48(double a) { return Raising(quiet::Cos48(a)); }
inline double Arctan48(double a) { return Raising(quiet::Arctan48(a)); }
inline double Exp48(double a) { return Raising(quiet::Exp48(a)); }
inline double Ln48(double a) { return Raising(quiet::Ln48(a)); }
inline double Power48(double b, double e) { return Raising(quiet::Power48(b, e)); }
inline double Fact48(double a) { return Raising(quiet::Fact48(a)); }
inline double ApplyFunction(TMathFunction f, double a) { return Raising(quiet::ApplyFunction(f, a)); }
inline double NumberRunValue(std::string_view run) { return Raising(quiet::NumberRunValue(run)); }

// Length of the number run at the start of text: digits, "." and "X".
std::size_t NumberRunLength(std::string_view text);
