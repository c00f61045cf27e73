#pragma once
// TMathParser: a formula in x, prepared once from its text and then evaluated
// at many values of x. Values are 6-byte reals held in doubles.
#include <bit>
#include <cmath>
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
  // (EMathError and its kinds) where the value does not exist. (Nesting
  // beyond kMaxNesting, EMathParser "Pregloboko gnezdena formula", needs a
  // longer text than Prepare keeps.)
  double Evaluate(double x) const {
    double y;
    const TMathFault fault = TryEvaluate(x, y);
    if (fault != TMathFault::None) [[unlikely]]
      RaiseMathFault(fault);
    return y;
  }

  // As Evaluate without raising, for the many samples of a graph: puts the
  // value into y and returns None, or returns the fault whose exception
  // Evaluate raises and leaves y as it was.
  TMathFault TryEvaluate(double x, double& y) const {
    double at;
    if (!real48_detail::FinishInRange(std::bit_cast<std::uint64_t>(x), at)) [[unlikely]] {
      // Zero, where many graphs are sampled, runs the program as well; the
      // other values outside the normal range go the long way.
      if (x != 0) return EvaluateOther(x, y);
      at = 0.0;
    }
    if (program_.IsEmpty()) [[unlikely]]
      return EvaluateOther(x, y);
    const double v = program_.Run(at);
    if (!std::isnan(v)) [[likely]] {
      y = v;
      return TMathFault::None;
    }
    return FaultOfNaN();
  }

  const std::string& Prepared() const { return prepared_; }
  bool IsEmpty() const { return prepared_.empty(); }
  // True when evaluation runs the compiled program rather than the text.
  bool IsCompiled() const { return !program_.IsEmpty(); }
  const TFormulaProgram& Program() const { return program_; }

 private:
  TMathFault EvaluateOther(double x, double& y) const;
  // The recorded fault of a result without a value; one lost without a
  // recorded cause counts as an invalid operation.
  static TMathFault FaultOfNaN() {
    const TMathFault f = TakeMathFault();
    return f == TMathFault::None ? TMathFault::InvalidOp : f;
  }

  std::string prepared_;
  TFormulaProgram program_;
};

// The normalisation of Prepare on its own: blanks removed, brackets counted,
// operator pairs refused, letters upper-cased, a leading "+" dropped, PI and
// E written out, the result cut to 255 characters. Raises as Prepare does.
// text is read in full before out is written (they may be the same string).
void NormaliseFormula(std::string_view text, std::string& out);
