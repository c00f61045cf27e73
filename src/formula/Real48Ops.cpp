#include "formula/Real48Ops.h"

// The rare paths: the double result sits on a halfway point, so the exact
// long double result decides which way it goes.
namespace real48_detail {
double AddSlow(double a, double b) { return Round48(static_cast<long double>(a) + b); }
double SubSlow(double a, double b) { return Round48(static_cast<long double>(a) - b); }
double MulSlow(double a, double b) { return Round48(static_cast<long double>(a) * b); }
double DivSlow(double a, double b) { return Round48(static_cast<long double>(a) / b); }
double SqrtSlow(double a) { return Round48(std::sqrt(static_cast<long double>(a))); }

void ThrowZeroDivisor(double dividend) {
  if (dividend == 0) throw EInvalidOp();
  throw EZeroDivide();
}
}  // namespace real48_detail
