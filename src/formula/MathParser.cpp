#include "formula/MathParser.h"

#include "formula/MathErrors.h"
#include "formula/MathParserErrors.h"
#include "formula/MathParserReader.h"
#include "formula/Real48Ops.h"

namespace {
constexpr std::size_t kMaxLength = 255;
constexpr std::string_view kPiText = "3.1415926535897932385";
constexpr std::string_view kEText = "2.718281828";

bool IsOperatorChar(char c) { return c == '*' || c == '+' || c == '-' || c == '.' || c == '/'; }

// Writes src into out, left to right, with each place where replaceAt(i)
// holds written as `with`. The text is cut to kMaxLength after every
// replacement, so only the characters of src that are still inside that
// limit take part in a match: `visible` tells how many of them are.
template <class Match>
void ReplaceWithin(std::string_view src, std::string_view with, std::string& out, Match replaceAt) {
  out.clear();
  std::size_t i = 0;
  while (i < src.size() && out.size() < kMaxLength) {
    const std::size_t visible = std::min(src.size() - i, kMaxLength - out.size());
    if (const std::size_t used = replaceAt(src.substr(i, visible))) {
      out += with;
      i += used;
    } else {
      out += src[i++];
    }
  }
  if (out.size() > kMaxLength) out.resize(kMaxLength);
}
}  // namespace

void NormaliseFormula(std::string_view text, std::string& out) {
  char buffer[kMaxLength];
  std::size_t n = 0;
  int brackets = 0;
  for (char c : text.substr(0, kMaxLength)) {
    if (c == ' ') continue;
    brackets += (c == '(') - (c == ')');
    buffer[n++] = c;
  }
  // Only the totals count: ")x(" passes here and fails when evaluated.
  if (brackets > 0) throw EMathParser(kMissingClose);
  if (brackets < 0) throw EMathParser(kMissingOpen);
  for (std::size_t i = 1; i < n; ++i)
    if (IsOperatorChar(buffer[i - 1]) && IsOperatorChar(buffer[i])) throw EMathParser(kBadFunction);
  for (std::size_t i = 0; i < n; ++i)
    if (buffer[i] >= 'a' && buffer[i] <= 'z') buffer[i] = static_cast<char>(buffer[i] - 'a' + 'A');
  std::string_view upper(buffer, n);
  if (upper.starts_with('+')) upper.remove_prefix(1);

  // The replacement texts hold no P, I or E, so one pass from the left finds
  // exactly the places that repeated searches from the start would.
  std::string withPi;
  withPi.reserve(kMaxLength + kPiText.size());
  ReplaceWithin(upper, kPiText, withPi,
                [](std::string_view s) -> std::size_t { return s.starts_with("PI") ? 2 : 0; });
  out.reserve(kMaxLength + kEText.size());
  ReplaceWithin(withPi, kEText, out, [](std::string_view s) -> std::size_t {
    return s[0] == 'E' && !(s.size() > 1 && s[1] == 'X') ? 1 : 0;
  });
}

void TMathParser::Prepare(const std::string& text) {
  prepared_.clear();
  program_.Clear();
  NormaliseFormula(text, prepared_);
  program_.Compile(prepared_);
}

double TMathParser::Evaluate(double x) const {
  if (!program_.IsEmpty()) return program_.Run(Fit48(x));
  if (prepared_.empty()) throw Exception(kNotPrepared);
  return ReadFormula(prepared_, Fit48(x));
}
