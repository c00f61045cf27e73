#pragma once
// The values the formula language computes, shared by the text reader and the
// compiled program so that both give the same bits and the same errors. All
// arguments and results are 6-byte reals held in doubles.
#include <cmath>
#include <cstddef>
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

// The value of a function; raises EInvalidOp (SQRT of a negative, LN of 0 or
// less), ENegativeFact, EOverflow.
double ApplyFunction(TMathFunction f, double a);

// The elementary functions, each computed in long double and rounded once.
inline double Sin48(double a) { return Round48(sinl(a)); }
inline double Cos48(double a) { return Round48(cosl(a)); }
inline double Arctan48(double a) { return Round48(atanl(a)); }
inline double Exp48(double a) { return Round48(expl(a)); }
// a <= 0 raises EInvalidOp.
inline double Ln48(double a) {
  if (a <= 0) [[unlikely]]
    real48_detail::ThrowInvalid();
  return Round48(logl(a));
}

// b^e: exp(e ln b) for b > 0; 0 for b = 0; for b < 0 the same with |b|,
// negated for an odd e, and ENegativePower when e is not whole.
double Power48(double b, double e);

// 1 · 2 · ... · trunc(a), each partial product rounded; ENegativeFact for
// a < 0, EOverflow from 34 on.
double Fact48(double a);

// Length of the number run at the start of text: digits, "." and "X".
std::size_t NumberRunLength(std::string_view text);
// The value of a number run: a decimal with at most one point (either side
// may be empty, "." is 0) rounded to the 6-byte real; any other run is 0.
// Raises EOverflow for a number beyond the range.
double NumberRunValue(std::string_view run);
