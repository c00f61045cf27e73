// Time from starting `vezla FILE.VEZ` to its first painted page, measured
// as whole processes: the program quits right after its first paint when
// VEZLA_QUIT_AFTER_FIRST_PAINT is set. The document is a 300 × 200 mm page
// with the grid on, one coordinate system and 20 functions. The window runs
// on Qt's offscreen platform unless QT_QPA_PLATFORM says otherwise.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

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

void StartToFirstPaint(benchmark::State& state) {
  const std::string document = WriteDocument();
  std::vector<std::string> env{"VEZLA_QUIT_AFTER_FIRST_PAINT=1"};
  if (!std::getenv("QT_QPA_PLATFORM")) env.emplace_back("QT_QPA_PLATFORM=offscreen");
  // The window's settings and recent documents go beside the document, not
  // into the user's.
  const std::string config = document + ".config";
  env.emplace_back("XDG_CONFIG_HOME=" + config);
  for (char** e = environ; *e; ++e)
    if (std::string_view(*e).rfind("XDG_CONFIG_HOME=", 0) != 0) env.emplace_back(*e);
  std::vector<char*> envp;
  for (std::string& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  std::string program = VEZLA_PROGRAM;
  std::vector<char*> argv{program.data(), const_cast<char*>(document.c_str()), nullptr};

  for (auto _ : state) {
    pid_t pid = 0;
    if (posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv.data(), envp.data()) != 0) {
      state.SkipWithError("cannot start vezla");
      break;
    }
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      state.SkipWithError("vezla did not end normally");
      break;
    }
  }
  std::filesystem::remove(document);
  std::filesystem::remove_all(config);
}
BENCHMARK(StartToFirstPaint)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);

}  // namespace

BENCHMARK_MAIN();
