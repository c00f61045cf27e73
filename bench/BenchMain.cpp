// The main function of the picture benchmarks: no message box may stop a run.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/Messages.h"

int main(int argc, char** argv) {
  SetMessageFunction([](const std::string&) {});
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
