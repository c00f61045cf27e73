#include "platform/Translate.h"

#include <utility>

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
