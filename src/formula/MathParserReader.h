#pragma once
// The text reader: evaluates a prepared formula by recursive descent over its
// text, computing each value as it is read. It is the reference behaviour of
// the evaluator, and the evaluator's way for texts that do not compile.
#include <string_view>

// The value of the prepared text at x (a 6-byte real). Raises EMathParser
// "Napaka v formuli" when the text is not a well-formed formula, at the point
// where the reading fails (math errors met before that point come first).
double ReadFormula(std::string_view prepared, double x);
