#include "formula/MathParserReader.h"

#include "formula/MathErrors.h"
#include "formula/MathFunctions.h"
#include "formula/MathParserErrors.h"
#include "formula/Real48Ops.h"

namespace {
// Past the last character the reader sees kEnd, which no byte of the text
// can equal: a carriage return inside the text is a stray character, not the
// end of the formula. After a formula error it sees kStop, which nothing in
// the grammar matches, so every rule returns at once.
constexpr int kEnd = -1;
constexpr int kStop = -2;

// A math error does not stop the reading: its NaN passes through the rest of
// the arithmetic, and a formula error found later does not replace it, as
// the first fault recorded is the one reported.
class TTextReader {
 public:
  TTextReader(std::string_view text, double x) : text_(text), x_(x) {
    ch_ = text_.empty() ? kEnd : static_cast<unsigned char>(text_[0]);
  }

  double Read() {
    const double v = Expression();
    if (ch_ != kEnd) return Fail(TMathFault::BadFormula);
    return v;
  }

 private:
  double Fail(TMathFault fault) {
    ch_ = kStop;
    return real48_detail::Fault(fault);
  }

  void Advance() {
    ++pos_;
    ch_ = pos_ < text_.size() ? static_cast<unsigned char>(text_[pos_]) : kEnd;
  }

  // expression = term { ("+" | "-") term }
  double Expression() {
    double v = Term();
    while (ch_ == '+' || ch_ == '-') {
      const bool add = ch_ == '+';
      Advance();
      const double r = Term();
      v = add ? quiet::Add48(v, r) : quiet::Sub48(v, r);
    }
    return v;
  }

  // term = power { ("*" | "/") power }
  double Term() {
    double v = Power();
    while (ch_ == '*' || ch_ == '/') {
      const bool mul = ch_ == '*';
      Advance();
      const double r = Power();
      v = mul ? quiet::Mul48(v, r) : quiet::Div48(v, r);
    }
    return v;
  }

  // power = signed { "^" signed }, left to right
  double Power() {
    double v = Signed();
    while (ch_ == '^') {
      Advance();
      v = quiet::Power48(v, Signed());
    }
    return v;
  }

  // signed = "-" factor | factor
  double Signed() {
    if (ch_ != '-') return Factor();
    Advance();
    return Neg48(Factor());
  }

  // factor = number | "X" | "(" expression ")" | name factor
  double Factor() {
    if (ch_ == 'X') {
      Advance();
      return x_;
    }
    if ((ch_ >= '0' && ch_ <= '9') || ch_ == '.') {
      const std::size_t n = NumberRunLength(text_.substr(pos_));
      const double v = quiet::NumberRunValue(text_.substr(pos_, n));
      for (std::size_t i = 0; i < n; ++i) Advance();
      return v;
    }
    if (ch_ == '(') {
      if (depth_ == kMaxNesting) return Fail(TMathFault::TooDeep);
      Advance();
      ++depth_;
      const double v = Expression();
      --depth_;
      // Without ")" nothing is consumed; the character left in place ends
      // the reading with an error.
      if (ch_ == ')') Advance();
      return v;
    }
    const TMathFunctionName* f = ch_ < 0 ? nullptr : MatchFunctionName(text_.substr(pos_));
    if (!f) return Fail(TMathFault::BadFormula);
    if (depth_ == kMaxNesting) return Fail(TMathFault::TooDeep);
    for (std::size_t i = 0; i < f->name.size(); ++i) Advance();
    ++depth_;
    const double a = Factor();
    --depth_;
    return quiet::ApplyFunction(f->function, a);
  }

  std::string_view text_;
  double x_;
  std::size_t pos_ = 0;
  int ch_;
  int depth_ = 0;  // brackets and function names open around the current factor
};
}  // namespace

double quiet::ReadFormula(std::string_view prepared, double x) { return TTextReader(prepared, x).Read(); }

double ReadFormula(std::string_view prepared, double x) { return Raising(quiet::ReadFormula(prepared, x)); }
