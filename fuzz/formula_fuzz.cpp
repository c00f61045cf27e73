// Feeds arbitrary texts to the formula parser and checks that the compiled
// program and the text reader agree, bit for bit, on the value or on the
// error (its class and message), at a spread of x values; and that the
// evaluation without exceptions gives the same value or the same error and
// leaves no fault recorded behind it.
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstdio>
#include <string>
#include <typeinfo>

#include "formula/MathParser.h"
#include "formula/MathParserReader.h"
#include "formula/Real48.h"

namespace {
struct Outcome {
  std::uint64_t bits = 0;
  std::string error;
};

template <typename F>
Outcome Run(F f) {
  Outcome o;
  try {
    o.bits = std::bit_cast<std::uint64_t>(f());
  } catch (const std::exception& e) {
    o.error = std::string(typeid(e).name()) + ": " + e.what();
  }
  return o;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), std::min<std::size_t>(size, 300));
  TMathParser parser;
  try {
    parser.Prepare(text);
  } catch (const std::exception&) {
    return 0;
  }
  if (parser.IsEmpty()) return 0;
  const double xs[] = {0, 1, -1, 0.5, -2.5, 3, 1e-30, -1e30, 33, 1e38};
  for (double raw : xs) {
    const double x = Round48(raw);  // the reader takes 6-byte values only
    const Outcome a = Run([&] { return parser.Evaluate(x); });
    const Outcome b = Run([&] { return ReadFormula(parser.Prepared(), x); });
    const Outcome c = Run([&] {
      double y = 0;
      const TMathFault fault = parser.TryEvaluate(x, y);
      if (fault != TMathFault::None) RaiseMathFault(fault);
      return y;
    });
    const TMathFault left = TakeMathFault();
    if (a.bits != b.bits || a.error != b.error || a.bits != c.bits || a.error != c.error ||
        left != TMathFault::None) {
      std::fprintf(stderr, "mismatch for '%s' at x=%g: %016llx '%s' vs %016llx '%s' vs %016llx '%s', left %d\n",
                   parser.Prepared().c_str(), x, static_cast<unsigned long long>(a.bits), a.error.c_str(),
                   static_cast<unsigned long long>(b.bits), b.error.c_str(),
                   static_cast<unsigned long long>(c.bits), c.error.c_str(), static_cast<int>(left));
      std::abort();
    }
  }
  return 0;
}
