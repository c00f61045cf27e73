#include "formula/MathParser.h"

#include <algorithm>

#include "formula/MathErrors.h"
#include "formula/MathParserErrors.h"
#include "formula/MathParserReader.h"
#include "formula/Real48Ops.h"
#include "platform/Translate.h"

namespace {
constexpr std::size_t kMaxLength = 255;
constexpr std::string_view kPiText = "3.1415926535897932385";
constexpr std::string_view kEText = "2.718281828";

bool IsOperatorChar(char c) { return c == '*' || c == '+' || c == '-' || c == '.' || c == '/'; }

// A text of at most kMaxLength characters with room for one replacement past
// the limit before it is cut.
struct TBuffer {
  char text[kMaxLength + 32];
  std::size_t size = 0;
};

// Writes src into out, left to right, with each place where Match holds
// written as `with`. The text is cut to kMaxLength after every replacement,
// so only the characters of src still inside the limit take part in a match:
// `visible` counts them.
template <class Match>
void ReplaceWithin(const TBuffer& src, std::string_view with, TBuffer& out, Match match) {
  std::size_t i = 0, n = 0;
  while (i < src.size && n < kMaxLength) {
    const std::size_t visible = std::min(src.size - i, kMaxLength - n);
    if (const std::size_t used = match(src.text + i, visible)) {
      with.copy(out.text + n, with.size());
      n += with.size();
      i += used;
    } else {
      out.text[n++] = src.text[i++];
    }
  }
  out.size = std::min(n, kMaxLength);
}
}  // namespace

void NormaliseFormula(std::string_view text, std::string& out) {
  TBuffer upper;
  int brackets = 0;
  for (char c : text.substr(0, kMaxLength)) {
    if (c == ' ') continue;
    brackets += (c == '(') - (c == ')');
    upper.text[upper.size++] = c;
  }
  // Only the totals count: ")x(" passes here and fails when evaluated.
  if (brackets > 0) throw EMathParser(Translate("Formula", kMissingClose));
  if (brackets < 0) throw EMathParser(Translate("Formula", kMissingOpen));
  for (std::size_t i = 1; i < upper.size; ++i)
    if (IsOperatorChar(upper.text[i - 1]) && IsOperatorChar(upper.text[i])) throw EMathParser(Translate("Formula", kBadFunction));
  for (std::size_t i = 0; i < upper.size; ++i)
    if (upper.text[i] >= 'a' && upper.text[i] <= 'z') upper.text[i] = static_cast<char>(upper.text[i] - 'a' + 'A');
  if (upper.size > 0 && upper.text[0] == '+') {
    std::copy(upper.text + 1, upper.text + upper.size, upper.text);
    --upper.size;
  }

  // The replacement texts hold no P, I or E, so one pass from the left finds
  // exactly the places that repeated searches from the start would.
  TBuffer withPi, withE;
  ReplaceWithin(upper, kPiText, withPi, [](const char* s, std::size_t visible) -> std::size_t {
    return visible >= 2 && s[0] == 'P' && s[1] == 'I' ? 2 : 0;
  });
  ReplaceWithin(withPi, kEText, withE, [](const char* s, std::size_t visible) -> std::size_t {
    return s[0] == 'E' && !(visible >= 2 && s[1] == 'X') ? 1 : 0;
  });
  out.assign(withE.text, withE.size);
}

void TMathParser::Prepare(const std::string& text) {
  program_.Clear();
  // The text is read in full before the prepared formula is written, so
  // preparing the parser's own prepared text again is safe.
  try {
    NormaliseFormula(text, prepared_);
  } catch (...) {
    prepared_.clear();
    throw;
  }
  program_.Compile(prepared_);
}

// The rest: x of no normal 6-byte value (values that round to 0, overflow
// or are NaN), and texts that did not compile (empty, or not well-formed
// formulas). An empty text is reported before a fault of x.
TMathFault TMathParser::EvaluateOther(double x, double& y) const {
  const double at = quiet::Fit48(x);
  const TMathFault xFault = std::isnan(at) ? TakeMathFault() : TMathFault::None;
  if (prepared_.empty()) return TMathFault::NotPrepared;
  if (xFault != TMathFault::None) return xFault;
  const double v = program_.IsEmpty() ? quiet::ReadFormula(prepared_, at) : program_.Run(at);
  if (std::isnan(v)) return FaultOfNaN();
  y = v;
  return TMathFault::None;
}
