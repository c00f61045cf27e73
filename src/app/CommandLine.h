#pragma once
// The command line of the vezla program: converting a document to a metafile
// or to a document again without a window, plus --help and --version.
#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

#include "view/OutputFormats.h"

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

// The resolution of an output that takes --dpi when none is given.
constexpr int kDefaultDpi = 300;
