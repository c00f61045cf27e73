// The main function of the benchmarks that draw with Qt: one application on
// the offscreen platform (unless another is asked for), the program's font
// substitutions, and a message (a refused element of a picture) stops the run.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <string>

#include "BenchChecks.h"
#include "platform/Messages.h"
#include "qt/Fonts.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // A message means a refused element: the run stops (BenchChecks.h).
  SetMessageFunction(StopOnMessage);
  QApplication app(argc, argv);
  InstallFontSubstitutes();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
