// The vezla program: command-line work when the arguments ask for it,
// otherwise the window, empty or with the one document it was given (as a
// file manager starts it).
#include <iostream>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#ifdef VEZLA_WINDOW
#include "qt/window/RunWindow.h"
#endif

namespace {

// No arguments, or one that is not an option: a document to open.
bool WantsWindow(const std::vector<std::string>& args) {
  return args.empty() || (args.size() == 1 && !args[0].empty() && args[0][0] != '-');
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
#ifdef VEZLA_WINDOW
  if (WantsWindow(args)) return RunMainWindow(argc, argv, args.empty() ? std::string() : args[0]);
#else
  if (args.empty()) {
    std::cout << "vezla: built without the window; see 'vezla --help' for the command line.\n";
    return kExitOk;
  }
  (void)WantsWindow;
#endif
  return RunCommandLine(args, std::cout, std::cerr);
}
