#pragma once
// A sequence of strings that takes one out of or puts one into the middle of a
// long list without moving the rest: the strings are kept in runs of a few
// hundred, and a run's first place is found by a binary search over the runs.
#include <string>
#include <vector>

class TItemSequence {
 public:
  int Count() const { return count_; }
  const std::string& Item(int index) const;
  void Clear();
  void Add(const std::string& item) { Insert(count_, item); }
  // Before the item at index, or at the end for index = Count().
  void Insert(int index, const std::string& item);
  void Delete(int index);

  template <typename F>
  void ForEach(F&& f) const {
    for (const auto& run : runs_)
      for (const std::string& item : run) f(item);
  }

 private:
  // The run that holds index (the last run for index = Count()).
  std::size_t RunOf(int index) const;
  void Renumber(std::size_t from);

  static constexpr std::size_t kRun = 256;
  std::vector<std::vector<std::string>> runs_;
  // The place of each run's first item.
  std::vector<int> starts_;
  int count_ = 0;
};
