#pragma once
// The compiled form of a prepared formula: a flat program for a small stack
// machine whose top of stack lives in a register. It computes with the same
// operations as the text reader, in the same order, so every value and every
// error is the same; only constant parts are computed ahead, by those very
// operations, and only where that raised no error.
#include <cstdint>
#include <string_view>
#include <vector>

class TFormulaProgram {
 public:
  // Compiles a prepared text. Returns false, leaving the program empty, when
  // the text is not a well-formed formula (the text reader handles those).
  bool Compile(std::string_view prepared);
  bool IsEmpty() const { return code_.empty(); }
  void Clear() { code_.clear(); }

  // The value at x (a 6-byte real); raises the same math errors as the text.
  double Run(double x) const;

  enum class TOpcode : std::uint8_t;
  struct TInstruction {
    TOpcode op;
    double k;  // the constant operand, where the opcode has one
  };
  const std::vector<TInstruction>& Code() const { return code_; }

 private:
  std::vector<TInstruction> code_;
};

// acc is the top of the stack; "K" is the instruction's constant and "X" the
// variable; a plain binary opcode takes its left operand from the stack.
// KSub means acc := k - acc, XSub acc := x - acc, and so on.
enum class TFormulaProgram::TOpcode : std::uint8_t {
  End, LoadX, LoadK, PushX, PushK, Push, RaiseOverflow,
  Neg, Abs, Sqrt, Sqr, Sin, Cos, Arctan, Ln, Exp, Fact,
  Add, AddK, AddX,
  Sub, SubK, SubX, KSub, XSub,
  Mul, MulK, MulX,
  Div, DivK, DivX, KDiv, XDiv,
  Pow, PowK, PowX, KPow, XPow,
};
