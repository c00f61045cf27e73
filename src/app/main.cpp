// The vezla program: command-line work when the arguments ask for it,
// otherwise the window, empty or with the one document it was given (as a
// file manager starts it).
#include <iostream>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#ifdef VEZLA_WINDOW
#include <QGuiApplication>
#include <QDir>
#include <QFile>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <system_error>
#include <utility>

#include "qt/Fonts.h"
#include "qt/output/Output.h"
#include "qt/output/PainterFormats.h"
#include "qt/window/RunWindow.h"
#include "qt/zoom/ZoomCanvas.h"
#endif

namespace {

// No arguments, or one that is not an option: a document to open.
bool WantsWindow(const std::vector<std::string>& args) {
  return args.empty() || (args.size() == 1 && !args[0].empty() && args[0][0] != '-');
}

#ifdef VEZLA_WINDOW
// A folder made for this run, removed with whatever it holds when it goes.
class TRunFolder {
 public:
  explicit TRunFolder(std::string path) : path_(std::move(path)) {}
  TRunFolder(const TRunFolder&) = delete;
  TRunFolder& operator=(const TRunFolder&) = delete;
  ~TRunFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }

 private:
  std::string path_;
};

// A run outside a desktop session (a script, a cron job, a container, a
// terminal reached by su) has no XDG_RUNTIME_DIR, and Qt says so on standard
// error at every start; such a run gets a private folder of its own (mode
// 0700, made by mkdtemp: Qt's temporary folder would first seed Qt's global
// random generator, a good part of a millisecond at every start), removed
// when the returned folder goes. Null where the session has one, and on
// Windows, where Qt does not look for it.
std::unique_ptr<TRunFolder> PrivateRuntimeDir() {
  if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) return nullptr;
#if defined(_WIN32)
  return nullptr;
#else
  std::string path = QFile::encodeName(QDir::tempPath()).toStdString() + "/vezla-runtime-XXXXXX";
  if (!mkdtemp(path.data())) return nullptr;
  auto runtime = std::make_unique<TRunFolder>(path);
  qputenv("XDG_RUNTIME_DIR", path.c_str());
  return runtime;
#endif
}

// PDF, SVG and PNG are drawn by Qt's painter, which needs an application
// object for its fonts; made on the first such export, on the offscreen
// platform when no platform is asked for, so that no display is needed.
// The application lives in `app`, which the caller keeps until the command
// line has run.
void RegisterPainterOutputs(int& argc, char** argv, std::unique_ptr<QGuiApplication>& app,
                            std::unique_ptr<TRunFolder>& runtime) {
  auto ensureApp = [&argc, argv, &app, &runtime] {
    if (app || QCoreApplication::instance()) return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    runtime = PrivateRuntimeDir();
    app = std::make_unique<QGuiApplication>(argc, argv);
    InstallFontSubstitutes();
  };
  // Labels are measured in the same fonts in a metafile as on the screen.
  SetTextMeasure([ensureApp](const TFont& font, const std::string& text) {
    ensureApp();
    return MeasureTextWithQt(font, text);
  });
  RegisterPainterFormats(ensureApp);
}
#endif

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
#ifdef VEZLA_WINDOW
  if (WantsWindow(args)) {
    const std::unique_ptr<TRunFolder> runtime = PrivateRuntimeDir();
    return RunMainWindow(argc, argv, args.empty() ? std::string() : args[0]);
  }
  std::unique_ptr<TRunFolder> runtime;
  std::unique_ptr<QGuiApplication> painterApp;
  RegisterPainterOutputs(argc, argv, painterApp, runtime);
  const int status = RunCommandLine(args, std::cout, std::cerr);
  painterApp.reset();
  runtime.reset();
  return status;
#else
  if (args.empty()) {
    std::cout << "vezla: built without the window; see 'vezla --help' for the command line.\n";
    return kExitOk;
  }
  (void)WantsWindow;
#endif
  return RunCommandLine(args, std::cout, std::cerr);
}
