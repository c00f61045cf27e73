#pragma once
// The command line of the vezla program: converting a document to a metafile
// or to a document again without a window, plus --help and --version.
#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

class TSlika;

// Exit statuses of RunCommandLine.
constexpr int kExitOk = 0;
constexpr int kExitFailure = 1;  // the export itself failed; nothing was written
constexpr int kExitUsage = 2;    // the arguments were wrong; nothing was written

// True when the arguments (without the program name) ask for work without a
// window; false for none at all, which starts the window.
bool WantsCommandLine(const std::vector<std::string>& args);

// Runs the command line: results and help go to out, warnings and errors to
// err. Returns the exit status. The run settings and the message function
// are set for the run only and restored before it returns.
int RunCommandLine(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// The help text of --help.
std::string CommandLineHelp();

// An output format that a layer above the core writes (the window's painter
// gives PDF, SVG and PNG), chosen by its extension like the built-in ones.
struct TOutputFormat {
  std::string extension;    // without the dot, in capitals: "PDF"
  std::string description;  // one line of --help
  bool takesDpi = false;    // --dpi applies to it
  // Writes the picture to path whole or not at all; raises on failure.
  std::function<void(TSlika& picture, const std::string& path, int dpi)> write;
};
void RegisterOutputFormat(TOutputFormat format);

// The resolution of an output that takes --dpi when none is given.
constexpr int kDefaultDpi = 300;
