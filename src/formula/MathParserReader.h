#pragma once
// The text reader: evaluates a prepared formula by recursive descent over its
// text, computing each value as it is read. It is the reference behaviour of
// the evaluator, and the evaluator's way for texts that do not compile.
#include <string_view>

namespace quiet {
// The value of the prepared text at x (a 6-byte real), or NaN with the fault
// recorded (TakeMathFault): the first one met in reading order, a math error
// or the formula error where the reading fails ("Napaka v formuli", or
// nesting deeper than kMaxNesting).
double ReadFormula(std::string_view prepared, double x);
}  // namespace quiet

// As quiet::ReadFormula, raising the fault: EMathParser for a text that is
// not a well-formed formula, the math errors where the value does not exist.
double ReadFormula(std::string_view prepared, double x);
