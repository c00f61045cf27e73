#pragma once
// The two families of formula failures. EMathParser: the text is not a
// formula. EMathError and its kinds: arithmetic that has no value at this x.
#include <cstdint>

#include "platform/Exceptions.h"

// The same failures as values, for the paths that report them without
// raising (a graph's samples). Each kind stands for one exception below, or
// for the formula errors and the plain "Function not prepared!".
enum class TMathFault : std::uint8_t {
  None,
  ZeroDivide,
  InvalidOp,
  Overflow,
  NegativeFact,
  NegativePower,
  BadFormula,   // EMathParser "Napaka v formuli"
  TooDeep,      // EMathParser, brackets or names nested too deeply
  NotPrepared,  // Exception "Function not prepared!"
};

// True for the kinds of the EMathError family.
constexpr bool IsMathError(TMathFault f) { return f >= TMathFault::ZeroDivide && f <= TMathFault::NegativePower; }

// The message that the exception of a fault carries, in the user's language.
std::string MathFaultMessage(TMathFault f);
// The same as written.
const char* MathFaultText(TMathFault f);

// Raises the exception of a fault; None, a value lost without a recorded
// cause, is raised as EInvalidOp.
[[noreturn]] void RaiseMathFault(TMathFault f);

namespace math_fault_detail {
// The first fault since the last TakeMathFault. Touched only where a value
// fails, never on the way of a good one.
constinit inline thread_local TMathFault recorded = TMathFault::None;
}  // namespace math_fault_detail

// The quiet operations give NaN where a value does not exist and record
// why: the first fault since the last take, so that a later fault in the
// same evaluation does not hide the one that came first. This returns the
// recorded fault (None if there is none) and forgets it.
inline TMathFault TakeMathFault() {
  const TMathFault f = math_fault_detail::recorded;
  math_fault_detail::recorded = TMathFault::None;
  return f;
}

class EMathParser : public Exception {
 public:
  using Exception::Exception;
};

class EMathError : public Exception {
 public:
  using Exception::Exception;
};
class EZeroDivide : public EMathError {
 public:
  EZeroDivide() : EMathError(MathFaultMessage(TMathFault::ZeroDivide)) {}
};
class EInvalidOp : public EMathError {
 public:
  EInvalidOp() : EMathError(MathFaultMessage(TMathFault::InvalidOp)) {}
};
class EOverflow : public EMathError {
 public:
  EOverflow() : EMathError(MathFaultMessage(TMathFault::Overflow)) {}
};
class ENegativeFact : public EMathError {
 public:
  ENegativeFact() : EMathError(MathFaultMessage(TMathFault::NegativeFact)) {}
};
class ENegativePower : public EMathError {
 public:
  ENegativePower() : EMathError(MathFaultMessage(TMathFault::NegativePower)) {}
};
