/*
 * Checks TItemSequence by giving it and a plain vector the same edits and comparing the two. A
 * table of cases supplies the place of each edit, and both lists carry over from one case to the
 * next, so the order of the table matters. A second test passes places outside the list and
 * expects std::out_of_range with the contents unchanged.
 */
#include "platform/ItemSequence.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

namespace {
std::vector<std::string> All(const TItemSequence& items) {
  std::vector<std::string> all;
  items.ForEach([&](const std::string& item) { all.push_back(item); });
  return all;
}

void ExpectSame(const TItemSequence& items, const std::vector<std::string>& model) {
  // An ASSERT leaves only this helper, so a wrong count stops here, before the loop could index
  // past the end of the model.
  ASSERT_EQ(items.Count(), static_cast<int>(model.size()));
  for (int i = 0; i < items.Count(); ++i) ASSERT_EQ(items.Item(i), model[static_cast<std::size_t>(i)]) << i;
  EXPECT_EQ(All(items), model);
}
}  // namespace

TEST(ItemSequence, EditsAnywhereKeepTheOrderOfAPlainList) {
  // Long runs of edits at the front, the back, the middle and run edges,
  // mixed, against a plain vector; the lists grow past several runs and
  // shrink back to nothing.
  struct Case {
    const char* name;
    int (*place)(int step, int count);
    bool insert;
    int steps;
  };
  // The rows build on each other: four inserting rows reach 6500 items, three deleting rows leave
  // 1500, the run edges add 1000, and the last row stops after 2500 deletions.
  const Case cases[] = {
      {"add at the end", [](int, int n) { return n; }, true, 2000},
      {"insert at the front", [](int, int) { return 0; }, true, 1500},
      {"insert in the middle", [](int, int n) { return n / 2; }, true, 1500},
      {"insert scattered", [](int s, int n) { return (s * 7919) % (n + 1); }, true, 1500},
      {"delete scattered", [](int s, int n) { return (s * 104729) % n; }, false, 1000},
      {"delete from the middle", [](int, int n) { return n / 2; }, false, 2000},
      {"delete at the front", [](int, int) { return 0; }, false, 2000},
      {"insert at run edges", [](int s, int n) { return std::min(n, 256 * (s % 8)); }, true, 1000},
      {"delete from the end", [](int, int n) { return n - 1; }, false, 100000},
  };
  TItemSequence items;
  std::vector<std::string> model;
  // Numbers run on across the cases, so no two items are equal and a swapped pair cannot pass
  // unnoticed.
  int serial = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (int s = 0; s < c.steps; ++s) {
      const int n = static_cast<int>(model.size());
      // Must come before the place is computed: with n at 0, the scattered deletion would divide
      // by zero and n - 1 would give -1.
      if (!c.insert && n == 0) break;
      const int at = c.place(s, n);
      if (c.insert) {
        const std::string item = "item " + std::to_string(serial++);
        items.Insert(at, item);
        model.insert(model.begin() + at, item);
      } else {
        items.Delete(at);
        model.erase(model.begin() + at);
      }
    }
    ExpectSame(items, model);
  }
  EXPECT_TRUE(model.empty());
  items.Add("again");
  ExpectSame(items, {"again"});
  items.Clear();
  ExpectSame(items, {});
}

TEST(ItemSequence, PlacesOutsideTheListAreRefused) {
  TItemSequence items;
  items.Add("a");
  items.Add("b");
  EXPECT_THROW(items.Item(2), std::out_of_range);
  EXPECT_THROW(items.Item(-1), std::out_of_range);
  EXPECT_THROW(items.Delete(2), std::out_of_range);
  // With two items, 2 is still a valid place to insert, at the end; 3 is the first one refused.
  EXPECT_THROW(items.Insert(3, "c"), std::out_of_range);
  EXPECT_THROW(items.Insert(-1, "c"), std::out_of_range);
  ExpectSame(items, {"a", "b"});
}
