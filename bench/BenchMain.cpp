// The main function of the picture benchmarks: a message stops the run.
#include <benchmark/benchmark.h>

#include <string>

#include "BenchChecks.h"
#include "platform/Messages.h"

int main(int argc, char** argv) {
  // A message means a refused element: the run stops (BenchChecks.h).
  SetMessageFunction(StopOnMessage);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
