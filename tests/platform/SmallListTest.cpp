#include <gtest/gtest.h>

#include <vector>

#include "platform/SmallList.h"

namespace {
struct TPair {
  int a;
  long b;
};

template <typename L>
std::vector<long> Contents(const L& list) {
  std::vector<long> out;
  for (const TPair& p : list) out.push_back(p.a * 1000 + p.b);
  return out;
}
}  // namespace

// Grown past its own room and back, with removals at the front, middle and
// end and an element of the list itself appended while it moves to the heap:
// it holds what a vector given the same steps holds.
TEST(SmallList, HoldsWhatAVectorHoldsThroughGrowthAndRemovals) {
  const struct {
    const char* name;
    int pushes;
    std::vector<int> erases;  // places, taken in turn, each modulo the size
    int keep;                 // shrink_to at the end, -1: not
  } rows[] = {
      {"within its room", 2, {}, -1},
      {"one past its room", 3, {0}, -1},
      {"far past it, from the middle", 40, {20, 5, 0, 17}, -1},
      {"to the last one", 5, {4, 3, 2, 1}, -1},
      {"kept short", 9, {1}, 3},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    TSmallList<TPair, 2> list;
    std::vector<TPair> expected;
    for (int i = 0; i < row.pushes; ++i) {
      list.push_back({i, i * 7L});
      expected.push_back({i, i * 7L});
      if (i == 1 || i == 3 || i == 7) {  // the list's own first element, just as it grows
        list.push_back(list[0]);
        expected.push_back(expected[0]);
      }
    }
    for (int at : row.erases) {
      const std::size_t i = static_cast<std::size_t>(at) % expected.size();
      list.erase(i);
      expected.erase(expected.begin() + static_cast<std::ptrdiff_t>(i));
    }
    if (row.keep >= 0) {
      list.shrink_to(static_cast<std::size_t>(row.keep));
      expected.resize(static_cast<std::size_t>(row.keep));
    }
    ASSERT_EQ(list.size(), expected.size());
    EXPECT_EQ(list.empty(), expected.empty());
    EXPECT_EQ(Contents(list), Contents(expected));
  }
}
