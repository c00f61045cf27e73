#pragma once
// TMathParser: a formula in x, prepared once from its text and then evaluated
// at many values of x. Values are 6-byte reals held in doubles.
#include <string>
#include <string_view>

#include "formula/MathErrors.h"
#include "formula/MathParserProgram.h"
#include "formula/Real48Ops.h"

class TMathParser {
 public:
  // Makes the normalised text (at most 255 characters) the prepared formula
  // and compiles it. Raises EMathParser "Manjka zaklepaj", "Manjka oklepaj"
  // or "Napaka v funkciji"; after a failure the parser is empty.
  void Prepare(const std::string& text);

  // The value at x, rounded first to the 6-byte real. Raises Exception
  // "Function not prepared!" when the prepared text is empty, EMathParser
  // "Napaka v formuli" for a text that is not a formula, and the math errors
  // (EMathError and its kinds) where the value does not exist.
  double Evaluate(double x) const {
    if (!program_.IsEmpty()) [[likely]]
      return program_.Run(Fit48(x));
    return EvaluateText(x);
  }

  const std::string& Prepared() const { return prepared_; }
  bool IsEmpty() const { return prepared_.empty(); }
  // True when evaluation runs the compiled program rather than the text.
  bool IsCompiled() const { return !program_.IsEmpty(); }
  const TFormulaProgram& Program() const { return program_; }

 private:
  double EvaluateText(double x) const;

  std::string prepared_;
  TFormulaProgram program_;
};

// The normalisation of Prepare on its own: blanks removed, brackets counted,
// operator pairs refused, letters upper-cased, a leading "+" dropped, PI and
// E written out, the result cut to 255 characters. Raises as Prepare does.
// text is read in full before out is written (they may be the same string).
void NormaliseFormula(std::string_view text, std::string& out);
