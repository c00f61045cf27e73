#include "formula/MathParserReader.h"

#include "formula/MathErrors.h"
#include "formula/MathFunctions.h"
#include "formula/MathParserErrors.h"
#include "formula/Real48Ops.h"

namespace {
// Past the last character the reader sees kEnd, which no byte of the text
// can equal: a carriage return inside the text is a stray character, not the
// end of the formula.
constexpr int kEnd = -1;

class TTextReader {
 public:
  TTextReader(std::string_view text, double x) : text_(text), x_(x) {
    ch_ = text_.empty() ? kEnd : static_cast<unsigned char>(text_[0]);
  }

  double Read() {
    const double v = Expression();
    if (ch_ != kEnd) Fail();
    return v;
  }

 private:
  [[noreturn]] static void Fail() { throw EMathParser(kBadFormula); }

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
      v = add ? Add48(v, r) : Sub48(v, r);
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
      v = mul ? Mul48(v, r) : Div48(v, r);
    }
    return v;
  }

  // power = signed { "^" signed }, left to right
  double Power() {
    double v = Signed();
    while (ch_ == '^') {
      Advance();
      v = Power48(v, Signed());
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
      const double v = NumberRunValue(text_.substr(pos_, n));
      for (std::size_t i = 0; i < n; ++i) Advance();
      return v;
    }
    if (ch_ == '(') {
      Advance();
      const double v = Expression();
      // Without ")" nothing is consumed; the character left in place ends
      // the reading with an error.
      if (ch_ == ')') Advance();
      return v;
    }
    const TMathFunctionName* f = ch_ == kEnd ? nullptr : MatchFunctionName(text_.substr(pos_));
    if (!f) Fail();
    for (std::size_t i = 0; i < f->name.size(); ++i) Advance();
    return ApplyFunction(f->function, Factor());
  }

  std::string_view text_;
  double x_;
  std::size_t pos_ = 0;
  int ch_;
};
}  // namespace

double ReadFormula(std::string_view prepared, double x) { return TTextReader(prepared, x).Read(); }
