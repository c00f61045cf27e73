/*
 * Fills message templates in one pass from left to right, both overloads sharing Substitute.
 * Inserted text is not scanned again, so a percent sign within an argument stays as it is.
 */
#include "platform/Exceptions.h"

namespace {
// Replaces the %s placeholders in order; "%%" stands for one "%".
std::string Substitute(const char* pattern, const std::string* args, int count) {
  std::string out;
  int next = 0;
  for (const char* p = pattern; *p; ++p) {
    if (p[0] == '%' && p[1] == 's') {
      // A placeholder beyond the last argument yields nothing.
      if (next < count) out += args[next++];
      ++p;
    } else if (p[0] == '%' && p[1] == '%') {
      out += '%';
      ++p;
    } else {
      out += *p;
    }
  }
  return out;
}
}  // namespace

std::string FormatMessage(const char* pattern, const std::string& a) {
  return Substitute(pattern, &a, 1);
}

std::string FormatMessage(const char* pattern, const std::string& a, const std::string& b,
                          const std::string& c) {
  const std::string args[3] = {a, b, c};
  return Substitute(pattern, args, 3);
}
