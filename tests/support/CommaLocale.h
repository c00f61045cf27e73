#pragma once
// The C library's locale switched to one with a decimal comma for a scope,
// and put back when the scope ends: what printf-style formatting and
// streams follow in a program that took its locale from the environment.
#include <clocale>
#include <string>

class CommaLocale {
 public:
  CommaLocale() {
    const char* old = std::setlocale(LC_ALL, nullptr);
    old_ = old ? old : "C";
    // The first names are the POSIX ones, the last Windows's.
    for (const char* name : {"sl_SI.UTF-8", "sl_SI.utf8", "de_DE.UTF-8", "Slovenian_Slovenia.1250", "sl-SI"})
      if (std::setlocale(LC_ALL, name)) {
        active_ = *std::localeconv()->decimal_point == ',';
        if (active_) return;
      }
    std::setlocale(LC_ALL, old_.c_str());
  }
  CommaLocale(const CommaLocale&) = delete;
  CommaLocale& operator=(const CommaLocale&) = delete;
  ~CommaLocale() { std::setlocale(LC_ALL, old_.c_str()); }

  // False when the system has no comma locale (generate sl_SI.UTF-8).
  bool Active() const { return active_; }

 private:
  std::string old_;
  bool active_ = false;
};
