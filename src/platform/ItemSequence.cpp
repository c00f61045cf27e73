/*
 * Keeps a long list as short vectors, with the list index of each one's first item held beside it
 * in starts_. A lookup finds the run through those starts, then indexes inside it. An insertion or
 * removal changes one run and renumbers the starts behind it, so runs_, starts_ and count_ must
 * change together.
 */
#include "platform/ItemSequence.h"

#include <algorithm>
#include <stdexcept>

// The last run that starts at or before index: with starts 0, 256 and 400, index 256 gives after =
// 2, so run 1. Needs at least one run, or the subtraction wraps around.
std::size_t TItemSequence::RunOf(int index) const {
  const auto after = std::upper_bound(starts_.begin(), starts_.end(), index);
  return static_cast<std::size_t>(after - starts_.begin()) - 1;
}

const std::string& TItemSequence::Item(int index) const {
  if (index < 0 || index >= count_) throw std::out_of_range("TItemSequence::Item");
  const std::size_t run = RunOf(index);
  return runs_[run][static_cast<std::size_t>(index - starts_[run])];
}

void TItemSequence::Clear() {
  runs_.clear();
  starts_.clear();
  count_ = 0;
}

void TItemSequence::Renumber(std::size_t from) {
  for (std::size_t r = from; r < runs_.size(); ++r)
    starts_[r] = r == 0 ? 0 : starts_[r - 1] + static_cast<int>(runs_[r - 1].size());
}

void TItemSequence::Insert(int index, const std::string& item) {
  if (index < 0 || index > count_) throw std::out_of_range("TItemSequence::Insert");
  if (runs_.empty()) {
    runs_.emplace_back();
    starts_.push_back(0);
  }
  // An index at a run's start goes to the end of the run before it, so that
  // adding at the end fills the last run.
  std::size_t run = RunOf(index);
  if (run > 0 && index == starts_[run]) --run;
  auto& items = runs_[run];
  items.insert(items.begin() + (index - starts_[run]), item);
  ++count_;
  if (items.size() >= 2 * kRun) {
    // A full run is cut in two halves.
    std::vector<std::string> back(std::make_move_iterator(items.begin() + kRun),
                                  std::make_move_iterator(items.end()));
    items.resize(kRun);
    // This can reallocate runs_, so items must not be used after it.
    runs_.insert(runs_.begin() + static_cast<std::ptrdiff_t>(run) + 1, std::move(back));
    // The 0 only holds the place until Renumber sets the real start.
    starts_.insert(starts_.begin() + static_cast<std::ptrdiff_t>(run) + 1, 0);
  }
  Renumber(run + 1);
}

void TItemSequence::Delete(int index) {
  if (index < 0 || index >= count_) throw std::out_of_range("TItemSequence::Delete");
  const std::size_t run = RunOf(index);
  auto& items = runs_[run];
  items.erase(items.begin() + (index - starts_[run]));
  --count_;
  if (items.empty()) {
    runs_.erase(runs_.begin() + static_cast<std::ptrdiff_t>(run));
    starts_.erase(starts_.begin() + static_cast<std::ptrdiff_t>(run));
  }
  // If the run was dropped, this position now holds the one that followed it.
  Renumber(run);
}
