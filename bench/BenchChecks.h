#pragma once
// A benchmark measures the picture it means to only when every element of
// it is drawn: a refused formula or any message stops the run loudly.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "model/Funkcija.h"

// The message function of the picture benchmarks: a message means that an
// element was refused, and the figures would be too low.
[[noreturn]] inline void StopOnMessage(const std::string& text) {
  std::fprintf(stderr, "benchmark picture refused: %s\n", text.c_str());
  std::exit(3);
}

inline void RequireDrawable(const TFunkcija& f) {
  if (!f.funkcijaOk()) StopOnMessage("graph " + f.Name() + " '" + f.funkcija() + "' is not drawn");
}
