/*
 * Maps each fault value to its text and to its exception. The EMathError kinds fetch their message
 * through MathFaultMessage as they are constructed, so it is translated at that moment. A new
 * fault needs a case in both switches.
 */
#include "formula/MathErrors.h"

#include "formula/MathParserErrors.h"
#include "platform/Translate.h"

std::string MathFaultMessage(TMathFault f) { return Translate("Formula", MathFaultText(f)); }

const char* MathFaultText(TMathFault f) {
  switch (f) {
    case TMathFault::None:
    case TMathFault::InvalidOp: return "Invalid floating point operation";
    case TMathFault::ZeroDivide: return "Floating point division by zero";
    case TMathFault::Overflow: return "Floating point overflow";
    case TMathFault::NegativeFact: return VEZLA_NOOP("Formula", "Negativna fakulteta");
    case TMathFault::NegativePower: return VEZLA_NOOP("Formula", "Negativna osnova potence");
    case TMathFault::BadFormula: return kBadFormula;
    case TMathFault::TooDeep: return kTooDeep;
    case TMathFault::NotPrepared: return kNotPrepared;
  }
  // Reached only by a value that is none of the enumerators.
  return kBadFormula;
}

void RaiseMathFault(TMathFault f) {
  switch (f) {
    case TMathFault::None:
    case TMathFault::InvalidOp: throw EInvalidOp();
    case TMathFault::ZeroDivide: throw EZeroDivide();
    case TMathFault::Overflow: throw EOverflow();
    case TMathFault::NegativeFact: throw ENegativeFact();
    case TMathFault::NegativePower: throw ENegativePower();
    case TMathFault::BadFormula:
    // Both share one type, so only the message tells them apart.
    case TMathFault::TooDeep: throw EMathParser(MathFaultMessage(f));
    // A plain Exception: handlers for EMathParser or EMathError do not catch it.
    case TMathFault::NotPrepared: throw Exception(kNotPrepared);
  }
  throw EInvalidOp();
}
