#pragma once
// A private folder of its own under the system's temporary folder, removed
// with everything in it when the object goes.
#include <filesystem>
#include <set>
#include <string>

class TempDir {
 public:
  // prefix starts the folder's name ("vezla-cli" gives vezla-cli-XXXXXX).
  explicit TempDir(const std::string& prefix = "vezla");
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& Path() const { return path_; }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }
  // The names of the entries in the folder, to see what a run left behind.
  std::set<std::string> Files() const;

 private:
  std::filesystem::path path_;
};
