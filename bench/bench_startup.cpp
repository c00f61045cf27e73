// Time from starting `vezla FILE.VEZ` to its first painted page, measured
// as whole processes against a minimal Qt Widgets program in the same run:
// the program quits right after its first paint when
// VEZLA_QUIT_AFTER_FIRST_PAINT is set. The document is a 300 × 200 mm page
// with the grid on, one coordinate system and 20 functions. The window runs
// on Qt's offscreen platform unless QT_QPA_PLATFORM says otherwise.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "model/Document.h"
#include "model/Elementi.h"

extern char** environ;

namespace {

std::string WriteDocument() {
  RegisterElementClasses();
  TSlika picture(nullptr, nullptr);
  picture.Prostor()->SetSize(3000, 2000);
  picture.Prostor()->SetVezlaVidna(true);
  auto* ks = TKoordinatniS::Create(&picture, {1500, 1000});
  for (int i = 0; i < 20; ++i) {
    auto* f = TFunkcija::Create(&picture, ks);
    f->SetFunkcija("sin(x*" + std::to_string(i + 1) + "/4)*3+" + std::to_string(i % 5) + "-2");
  }
  const std::string path =
      (std::filesystem::temp_directory_path() / ("vezla_startup_" + std::to_string(getpid()) + ".VEZ")).string();
  SaveDocumentFile(picture, path);
  return path;
}

// The environment of every run: quit after the first paint, Qt's offscreen
// platform unless another is asked for, and the window's settings and recent
// documents beside the document, not in the user's.
std::vector<std::string> RunEnvironment(const std::string& config) {
  std::vector<std::string> env{"VEZLA_QUIT_AFTER_FIRST_PAINT=1"};
  if (!std::getenv("QT_QPA_PLATFORM")) env.emplace_back("QT_QPA_PLATFORM=offscreen");
  env.emplace_back("XDG_CONFIG_HOME=" + config);
  for (char** e = environ; *e; ++e)
    if (std::string_view(*e).rfind("XDG_CONFIG_HOME=", 0) != 0) env.emplace_back(*e);
  return env;
}

// One run of a program to its end; its CPU time (user and system) in
// seconds, or -1 when it could not start or did not end normally.
double CpuSecondsOfRun(std::vector<std::string> args, std::vector<std::string>& env) {
  std::vector<char*> argv, envp;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  for (std::string& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  pid_t pid = 0;
  if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), envp.data()) != 0) return -1;
  int status = 0;
  rusage usage{};
  if (wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
  const auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

double Median(std::vector<double> v) {
  std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2), v.end());
  return v[v.size() / 2];
}

// Each iteration starts the program with the document and then the
// reference, a plain Qt Widgets program that shows a window of the same
// size and quits after its first paint; the counters are the medians of
// their CPU times and the ratio of the two. The time of the benchmark itself
// is the wall time of the program's run.
void StartToFirstPaint(benchmark::State& state) {
  const std::string document = WriteDocument();
  const std::string config = document + ".config";
  std::vector<std::string> env = RunEnvironment(config);
  std::vector<double> program, reference;
  for (auto _ : state) {
    const double p = CpuSecondsOfRun({VEZLA_PROGRAM, document}, env);
    state.PauseTiming();
    const double r = CpuSecondsOfRun({VEZLA_STARTUP_REFERENCE, "731", "488"}, env);
    state.ResumeTiming();
    if (p < 0 || r < 0) {
      state.SkipWithError(p < 0 ? "vezla did not end normally" : "the reference did not end normally");
      break;
    }
    program.push_back(p);
    reference.push_back(r);
  }
  std::filesystem::remove(document);
  std::filesystem::remove_all(config);
  if (program.empty()) return;
  state.counters["vezla_cpu_ms"] = Median(program) * 1e3;
  state.counters["reference_cpu_ms"] = Median(reference) * 1e3;
  state.counters["ratio"] = Median(program) / Median(reference);
}
BENCHMARK(StartToFirstPaint)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);

}  // namespace

BENCHMARK_MAIN();
