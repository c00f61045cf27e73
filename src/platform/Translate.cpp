/*
 * Looks texts up through one replaceable function and fills values into numbered patterns. The
 * lookup starts empty, which makes Translate return its text unchanged.
 */
#include "platform/Translate.h"

#include <utility>
#include <vector>

namespace {
TranslateFunction& Current() {
  static TranslateFunction f;
  return f;
}
}  // namespace

std::string Translate(const char* context, const char* text) {
  const TranslateFunction& f = Current();
  return f ? f(context, text) : std::string(text);
}

TranslateFunction SetTranslateFunction(TranslateFunction f) {
  TranslateFunction old = std::move(Current());
  Current() = std::move(f);
  return old;
}

std::string FillIn(const std::string& pattern, std::initializer_list<std::string> values) {
  const std::vector<std::string> v(values);
  std::string out;
  out.reserve(pattern.size());
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    const char c = pattern[i];
    // Just one digit is read, so "%12" is the first value followed by "2".
    if (c == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' && pattern[i + 1] <= '9') {
      const std::size_t n = static_cast<std::size_t>(pattern[i + 1] - '1');
      // A number without a value falls through and stays as written: "%3" with two values remains
      // "%3".
      if (n < v.size()) {
        out += v[n];
        // Skips the digit; the loop's own step passes the percent sign.
        ++i;
        continue;
      }
    }
    out += c;
  }
  return out;
}
