// The memory of a large metafile export: the peak resident memory of
// `vezla --export OUT.WMF IN.VEZ` for a document whose metafile is about
// 166 MB (the grid on a 300 × 200 mm page and 1000 graphs sampled so densely
// that nearly every sample is a point of its own), against the same program
// exporting the same page without the graphs as its base. Measured as whole
// processes, each run's peak taken from the system's account of the child.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "model/Document.h"
#include "model/Elementi.h"

extern char** environ;

namespace {

std::string Temp(const std::string& name) {
  return (std::filesystem::temp_directory_path() / ("vezla_memory_" + std::to_string(getpid()) + name)).string();
}

std::string WriteDocument(int graphs, const std::string& name) {
  RegisterElementClasses();
  TSlika picture(nullptr, nullptr);
  picture.Prostor()->SetSize(3000, 2000);
  picture.Prostor()->SetVezlaVidna(true);
  auto* ks = TKoordinatniS::Create(&picture, {1500, 1000});
  for (int i = 0; i < graphs; ++i) {
    auto* f = TFunkcija::Create(&picture, ks);
    f->SetName("f" + std::to_string(i));  // the class's own names run out at 200
    f->SetFunkcija("sin(x*" + std::to_string(50 + i) + ")*3");
    f->SetTockNaCm(575);
  }
  const std::string path = Temp(name);
  SaveDocumentFile(picture, path);
  return path;
}

// The peak resident memory of one export, in bytes; -1 when it failed.
double PeakOfExport(const std::string& document, const std::string& output) {
  // VEZLA_BENCH_PROGRAM runs another build of the program instead, to compare.
  const char* other = std::getenv("VEZLA_BENCH_PROGRAM");
  std::string program = other ? other : VEZLA_PROGRAM, flag = "--export";
  std::vector<char*> argv{program.data(), flag.data(), const_cast<char*>(output.c_str()),
                          const_cast<char*>(document.c_str()), nullptr};
  pid_t pid = 0;
  if (posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ) != 0) return -1;
  int status = 0;
  rusage usage{};
  if (wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
  return static_cast<double>(usage.ru_maxrss) * 1024.0;  // the system counts kilobytes
}

void LargeMetafileExport(benchmark::State& state) {
  const std::string large = WriteDocument(1000, "_large.VEZ"), base = WriteDocument(0, "_base.VEZ");
  const std::string output = Temp(".WMF");
  std::vector<double> peaks, bases;
  for (auto _ : state) {
    const double peak = PeakOfExport(large, output), start = PeakOfExport(base, output);
    if (peak < 0 || start < 0) {
      state.SkipWithError("the export failed");
      break;
    }
    peaks.push_back(peak);
    bases.push_back(start);
  }
  if (peaks.empty()) return;
  PeakOfExport(large, output);
  const auto bytes = std::filesystem::file_size(output);
  std::filesystem::remove(output);
  std::filesystem::remove(large);
  std::filesystem::remove(base);
  const auto median = [](std::vector<double> v) {
    std::nth_element(v.begin(), v.begin() + v.size() / 2, v.end());
    return v[v.size() / 2];
  };
  constexpr double kMB = 1e6;
  state.counters["file_MB"] = static_cast<double>(bytes) / kMB;
  state.counters["peak_MB"] = median(peaks) / kMB;
  state.counters["base_MB"] = median(bases) / kMB;
  state.counters["growth_MB"] = (median(peaks) - median(bases)) / kMB;
}
BENCHMARK(LargeMetafileExport)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
