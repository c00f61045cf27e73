// The vezla program: the command line first; without command-line work the
// window would start.
#include <iostream>
#include <string>
#include <vector>

#include "app/CommandLine.h"

namespace {

// The window's entry point. The window is not built yet, so for now a start
// without arguments only says so; this is where it will be created and its
// event loop run.
int RunWindow(int /*argc*/, char** /*argv*/) {
  std::cout << "vezla: the window is not built yet; see 'vezla --help' for the command line.\n";
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (WantsCommandLine(args)) return RunCommandLine(args, std::cout, std::cerr);
  return RunWindow(argc, argv);
}
