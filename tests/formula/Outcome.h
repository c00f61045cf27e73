#pragma once
// The outcome of one evaluation as text: the value's exact bits, or the most
// specific error class with its message. Two outcomes are equal exactly when
// the value is the same to the bit, or the same error was raised.
#include <bit>
#include <cstdint>
#include <cstdio>
#include <string>

#include "formula/MathErrors.h"
#include "formula/MathParser.h"

inline std::string ValueOutcome(double v) {
  char text[64];
  std::snprintf(text, sizeof text, "%.17g (%016llx)", v,
                static_cast<unsigned long long>(std::bit_cast<std::uint64_t>(v)));
  return text;
}

inline std::string ErrorClass(const Exception& e) {
  if (dynamic_cast<const EZeroDivide*>(&e)) return "EZeroDivide";
  if (dynamic_cast<const EInvalidOp*>(&e)) return "EInvalidOp";
  if (dynamic_cast<const EOverflow*>(&e)) return "EOverflow";
  if (dynamic_cast<const ENegativeFact*>(&e)) return "ENegativeFact";
  if (dynamic_cast<const ENegativePower*>(&e)) return "ENegativePower";
  if (dynamic_cast<const EMathError*>(&e)) return "EMathError";
  if (dynamic_cast<const EMathParser*>(&e)) return "EMathParser";
  return "Exception";
}

template <class F>
std::string Outcome(F&& f) {
  try {
    return ValueOutcome(f());
  } catch (const Exception& e) {
    return ErrorClass(e) + ": " + e.what();
  }
}

// The outcome of TryEvaluate, written as Outcome writes the error that
// Evaluate raises, so that the two compare. A failure must leave y as it was,
// and no evaluation may leave a fault recorded behind it.
inline std::string TryOutcome(const TMathParser& p, double x) {
  constexpr double kUntouched = 12345.5;
  double y = kUntouched;
  const TMathFault fault = p.TryEvaluate(x, y);
  if (const TMathFault left = TakeMathFault(); left != TMathFault::None)
    return std::string("a fault left recorded: ") + MathFaultMessage(left);
  if (fault == TMathFault::None) return ValueOutcome(y);
  if (y != kUntouched) return "y changed by a failure";
  return Outcome([&]() -> double { RaiseMathFault(fault); });
}
