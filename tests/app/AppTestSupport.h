#pragma once
// Shared helpers of the command-line tests: a private directory, fixture
// paths, documents built for the case, and a run of the command line with
// its two output streams.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "model/Document.h"
#include "model/Elementi.h"
#include "platform/Messages.h"
#include "support/TempDir.h"

inline std::string FixturePath(const std::string& name) { return std::string(VEZLA_FIXTURES) + "/" + name; }

inline std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& p) {
  std::ifstream f(p, std::ios::binary);
  return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(f), {});
}

inline void WriteBytes(const std::filesystem::path& p, const std::string& bytes) {
  std::ofstream(p, std::ios::binary) << bytes;
}

// A document with one coordinate system and one function of the formula,
// saved at path. A formula that fails to prepare shows its message while
// being set; that message is swallowed here.
inline void SaveFunctionsDocument(const std::filesystem::path& path, const std::vector<std::string>& formulas) {
  const MessageFunction old = SetMessageFunction([](const std::string&) {});
  TSlika picture(nullptr, nullptr);
  TKoordinatniS* ks = TKoordinatniS::Create(&picture, {300, 400});
  for (const std::string& formula : formulas) TFunkcija::Create(&picture, ks)->SetFunkcija(formula);
  SaveDocumentFile(picture, path.string());
  SetMessageFunction(old);
}
inline void SaveFunctionDocument(const std::filesystem::path& path, const std::string& formula) {
  SaveFunctionsDocument(path, {formula});
}

struct RunResult {
  int status = -1;
  std::string out, err;
};

class CommandLineTest : public testing::Test {
 protected:
  static RunResult Run(const std::vector<std::string>& args) {
    std::ostringstream out, err;
    RunResult r;
    r.status = RunCommandLine(args, out, err);
    r.out = out.str();
    r.err = err.str();
    return r;
  }

  // The names in the directory, to see that a failure left nothing behind.
  std::set<std::string> Files() const { return temp_.Files(); }
  std::string Path(const std::string& name) const { return (dir_ / name).string(); }

  TempDir temp_{"vezla-cli"};
  std::filesystem::path dir_ = temp_.Path();
};
