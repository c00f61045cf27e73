#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "platform/Component.h"
#include "platform/Exceptions.h"

namespace {
class TThing : public TComponent {
 public:
  using TComponent::TComponent;
  const char* ClassName() const override { return "TThing"; }
  TComponent* seenRemoved = nullptr;
  void Notification(TComponent* c, TOperation op) override {
    if (op == TOperation::Remove) seenRemoved = c;
    TComponent::Notification(c, op);
  }
};
}  // namespace

TEST(Component, OwnerKeepsCreationOrderAndDestroysWhatItOwns) {
  auto* root = new TThing(nullptr);
  auto* a = new TThing(root);
  auto* b = new TThing(root);
  ASSERT_EQ(root->ComponentCount(), 2);
  EXPECT_EQ(root->Components(0), a);
  EXPECT_EQ(b->ComponentIndex(), 1);
  delete a;
  EXPECT_EQ(root->ComponentCount(), 1);
  EXPECT_EQ(b->seenRemoved, a);  // siblings hear of the removal
  delete root;
}

TEST(Component, NamesAreIdentifiersUniqueWithoutRegardToCase) {
  TThing root(nullptr);
  auto* a = new TThing(&root);
  auto* b = new TThing(&root);
  a->SetName("Funkcija");
  EXPECT_EQ(root.FindComponent("FUNKCIJA"), a);
  try {
    b->SetName("funkcija");
    FAIL();
  } catch (const EComponentError& e) {
    EXPECT_STREQ(e.what(), "A component named funkcija already exists");
  }
  const char* invalid[] = {"1abc", "a b", "a-b", "č"};
  for (const char* name : invalid) {
    try {
      b->SetName(name);
      FAIL() << name;
    } catch (const EComponentError& e) {
      EXPECT_EQ(e.Message(), std::string("''") + name + "'' is not a valid component name");
    }
  }
  EXPECT_THROW(b->SetName(std::string(64, 'a')), EComponentError);
  b->SetName(std::string(63, 'a'));
  b->SetName("");  // an empty name is allowed
}

TEST(Component, NameLookupFollowsRenamesRemovalsAndDestruction) {
  TThing root(nullptr);
  auto* a = new TThing(&root);
  auto* b = new TThing(&root);
  a->SetName("Os");
  a->SetName("OS");  // the same component in other letter case
  EXPECT_EQ(root.FindComponent("os"), a);
  a->SetName("Tocke");
  EXPECT_EQ(root.FindComponent("Os"), nullptr);  // the old name is free again
  b->SetName("os");
  EXPECT_EQ(root.FindComponent("OS"), b);
  root.RemoveComponent(a);
  EXPECT_EQ(root.FindComponent("Tocke"), nullptr);
  EXPECT_EQ(a->ComponentIndex(), -1);
  EXPECT_EQ(b->ComponentIndex(), 0);
  a->SetName("os");  // outside the owner no sibling holds it
  delete a;
  delete b;
  EXPECT_EQ(root.FindComponent("os"), nullptr);
  EXPECT_EQ(root.FindComponent(""), nullptr);
  EXPECT_EQ(root.FindComponent("no such name"), nullptr);
}

TEST(Component, IndexesFollowARemovalFromTheMiddle) {
  TThing root(nullptr);
  std::vector<TThing*> items;
  for (int i = 0; i < 5; ++i) items.push_back(new TThing(&root));
  delete items[1];
  items.erase(items.begin() + 1);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(items[i]->ComponentIndex(), i);
    EXPECT_EQ(root.Components(i), items[i]);
  }
}

// Long runs of removals from anywhere in a long list, with components coming
// at the end between them, asked for their places in every order: each place
// is the component's place in the list, and the list's component at each
// place is the one that stands there, whether or not they were asked between
// the removals, and whether the removals were many or few.
TEST(Component, IndexesFollowLongRunsOfRemovals) {
  struct Row {
    const char* name;
    int removals;
    int (*where)(int step, int count);  // the place of the next removal
    bool askBetween;
  } rows[] = {
      {"one from the front", 1, [](int, int) { return 0; }, false},
      {"a few from the middle, asked between", 10, [](int, int n) { return n / 2; }, true},
      {"many from the middle", 200, [](int, int n) { return n / 2; }, false},
      {"many, spread, asked between", 150, [](int k, int n) { return (k * 37) % n; }, true},
      {"many from the back", 150, [](int, int n) { return n - 1; }, false},
      {"many moving forward", 150, [](int k, int n) { return std::min(k * 2, n - 1); }, true},
      {"very many, spread, with new ones", 390, [](int k, int n) { return (k * 53) % n; }, true},
      {"very many from the front", 390, [](int, int) { return 0; }, false},
      {"the back and the middle by turns, asked between", 300, [](int k, int n) { return k % 2 ? n - 1 : n / 3; }, true},
      {"the back and the middle by turns", 300, [](int k, int n) { return k % 3 ? n - 1 : n / 3; }, false},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    TThing root(nullptr);
    std::vector<TThing*> items;
    for (int i = 0; i < 400; ++i) items.push_back(new TThing(&root));
    for (int k = 0; k < r.removals; ++k) {
      const int at = r.where(k, static_cast<int>(items.size()));
      delete items[static_cast<std::size_t>(at)];
      items.erase(items.begin() + at);
      if (k % 3 == 0) items.push_back(new TThing(&root));
      if (r.askBetween) {
        const std::size_t asked = static_cast<std::size_t>(at) % items.size();
        ASSERT_EQ(items[asked]->ComponentIndex(), static_cast<int>(asked));
        ASSERT_EQ(root.Components(static_cast<int>(asked)), items[asked]);
        ASSERT_EQ(root.Components(static_cast<int>(items.size()) - 1), items.back());
      }
    }
    ASSERT_EQ(root.ComponentCount(), static_cast<int>(items.size()));
    for (int i = static_cast<int>(items.size()) - 1; i >= 0; --i) {
      ASSERT_EQ(items[static_cast<std::size_t>(i)]->ComponentIndex(), i);
      ASSERT_EQ(root.Components(i), items[static_cast<std::size_t>(i)]);
    }
  }
}

namespace {
// An owner of many components: it tells only those that refer to the
// component that comes or goes.
class TCrowd : public TThing {
 public:
  using TThing::TThing;
  std::vector<TComponent*> removed;
  void Notification(TComponent* c, TOperation op) override {
    if (op == TOperation::Remove) removed.push_back(c);
    NotifyReferrers(c, op);
  }
};

class TPointer : public TThing {
 public:
  using TThing::TThing;
  TComponent* target = nullptr;
  int removals = 0;
  void Notification(TComponent* c, TOperation op) override {
    if (op == TOperation::Remove) ++removals;
    if (op == TOperation::Remove && c == target) target = nullptr;
    TThing::Notification(c, op);
  }
};
}  // namespace

TEST(Component, OwnerThatTellsOnlyReferrersReachesEveryReferrerOnce) {
  TCrowd root(nullptr);
  auto* target = new TThing(&root);
  auto* bystander = new TPointer(&root);
  auto* first = new TPointer(&root);
  auto* second = new TPointer(&root);
  first->SetReference(first->target, static_cast<TComponent*>(target));
  first->SetReference(first->target, static_cast<TComponent*>(target));  // recorded once
  second->SetReference(second->target, static_cast<TComponent*>(target));
  delete target;
  EXPECT_EQ(root.removed, std::vector<TComponent*>{target});
  EXPECT_EQ(first->target, nullptr);
  EXPECT_EQ(second->target, nullptr);
  EXPECT_EQ(first->removals, 1);
  EXPECT_EQ(bystander->removals, 0);
  EXPECT_EQ(bystander->seenRemoved, nullptr);
}

TEST(Component, ReferencesEndWithEitherSide) {
  // A referrer that goes first leaves nothing behind in its target, and a
  // target that goes first leaves nothing in its referrer: each side may then
  // go in any order without touching the other.
  for (bool referrerFirst : {true, false}) {
    SCOPED_TRACE(referrerFirst ? "referrer first" : "target first");
    TCrowd root(nullptr);
    auto* target = new TThing(&root);
    auto* referrer = new TPointer(&root);
    referrer->SetReference(referrer->target, static_cast<TComponent*>(target));
    if (referrerFirst) {
      delete referrer;
      delete target;
    } else {
      delete target;
      EXPECT_EQ(referrer->target, nullptr);
      auto* next = new TThing(&root);
      delete referrer;
      delete next;
    }
    EXPECT_EQ(root.ComponentCount(), 0);
  }
}

namespace {
// Refers to two targets and logs its number when told that one of them goes.
class TWatcher : public TThing {
 public:
  TWatcher(TComponent* owner, int number, std::vector<int>& log) : TThing(owner), number_(number), log_(log) {}
  TComponent* a = nullptr;
  TComponent* b = nullptr;
  void Notification(TComponent* c, TOperation op) override {
    if (op == TOperation::Remove && (c == a || c == b)) {
      log_.push_back(number_);
      (c == a ? a : b) = nullptr;
    }
    TThing::Notification(c, op);
  }

 private:
  int number_;
  std::vector<int>& log_;
};
}  // namespace

TEST(Component, ManyReferrersLeavingInAnyOrderLeaveTheOthersToldInTheirOrder) {
  // Referrers of two targets go forwards, backwards and from the middle, new
  // ones come between; when a target goes, exactly those left are told, in
  // the order they first referred to it.
  struct Case {
    const char* name;
    bool (*goes)(int);
    bool backwards;
  };
  const Case cases[] = {
      {"two of three, forwards", [](int i) { return i % 3 != 0; }, false},
      {"two of three, backwards", [](int i) { return i % 3 != 0; }, true},
      {"all but the last", [](int i) { return i != 599; }, false},
      {"the first half", [](int i) { return i < 300; }, true},
      {"none", [](int) { return false; }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<int> log;
    TCrowd root(nullptr);
    auto* first = new TThing(&root);
    auto* second = new TThing(&root);
    std::vector<TWatcher*> watchers;
    for (int i = 0; i < 600; ++i) {
      auto* w = new TWatcher(&root, i, log);
      // Half refer to the second target first, so the two lists differ.
      if (i % 2) w->SetReference(w->b, static_cast<TComponent*>(second));
      w->SetReference(w->a, static_cast<TComponent*>(first));
      if (i % 2 == 0) w->SetReference(w->b, static_cast<TComponent*>(second));
      watchers.push_back(w);
    }
    std::vector<int> order(600);
    for (int i = 0; i < 600; ++i) order[i] = c.backwards ? 599 - i : i;
    std::vector<int> expected;
    for (int i : order)
      if (c.goes(i)) {
        delete watchers[i];
        watchers[i] = nullptr;
      }
    for (int i = 0; i < 600; ++i)
      if (watchers[i]) expected.push_back(i);
    for (int i = 600; i < 610; ++i) {
      auto* w = new TWatcher(&root, i, log);
      w->SetReference(w->a, static_cast<TComponent*>(first));
      w->SetReference(w->b, static_cast<TComponent*>(second));
      watchers.push_back(w);
      expected.push_back(i);
    }
    delete first;
    EXPECT_EQ(log, expected);
    log.clear();
    delete second;
    EXPECT_EQ(log, expected);
    for (TWatcher* w : watchers) {
      if (w) {
        EXPECT_TRUE(w->a == nullptr && w->b == nullptr);
      }
    }
  }
}

namespace {
// Writes its label into a shared log when destroyed.
class TLogged : public TThing {
 public:
  TLogged(TComponent* owner, std::string label, std::vector<std::string>& log)
      : TThing(owner), label_(std::move(label)), log_(log) {}
  ~TLogged() override { log_.push_back(label_); }

 private:
  std::string label_;
  std::vector<std::string>& log_;
};
}  // namespace

TEST(Component, OwnerFreesEverythingItOwnsLastToFirst) {
  std::vector<std::string> log;
  auto* root = new TLogged(nullptr, "root", log);
  auto* a = new TLogged(root, "a", log);
  new TLogged(a, "a1", log);
  new TLogged(a, "a2", log);
  new TLogged(root, "b", log);
  delete root;
  // Each component's own destructor runs before the base frees what it owns.
  EXPECT_EQ(log, (std::vector<std::string>{"root", "b", "a", "a2", "a1"}));
}

// Many siblings renamed, cleared, removed and destroyed at random, with names
// from a small set in mixed letter case so that names are refused, runs of
// the index grow long and gaps open in them: after every step each name of
// the set finds exactly the component a plain table of the names holds.
TEST(Component, NameLookupAgreesWithAPlainTableThroughManyChanges) {
  std::vector<std::string> pool;
  for (int i = 0; i < 300; ++i) pool.push_back((i % 2 ? "Os" : "f") + std::to_string(i));
  auto mixedCase = [](std::string name, unsigned bits) {
    for (char& c : name)
      if ((bits >>= 1) & 1) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return name;
  };
  std::minstd_rand random(7);
  TThing root(nullptr);
  std::vector<TThing*> alive;
  std::map<std::string, TComponent*> expected;  // by the name in upper case
  auto upper = [](std::string s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
  };
  auto forget = [&](TThing* t) {
    if (!t->Name().empty()) expected.erase(upper(t->Name()));
  };
  for (int step = 0; step < 6000; ++step) {
    const unsigned r = random();
    if (alive.size() < 50 || r % 10 < 4) {
      alive.push_back(new TThing(&root));
    } else if (r % 10 < 8) {
      TThing* t = alive[random() % alive.size()];
      const std::string name = r % 10 == 7 ? std::string() : mixedCase(pool[random() % pool.size()], random());
      const auto held = name.empty() ? expected.end() : expected.find(upper(name));
      if (held != expected.end() && held->second != t) {
        EXPECT_THROW(t->SetName(name), EComponentError);
      } else {
        forget(t);
        t->SetName(name);
        if (!name.empty()) expected[upper(name)] = t;
      }
    } else {
      const std::size_t at = random() % alive.size();
      TThing* t = alive[at];
      forget(t);
      alive.erase(alive.begin() + static_cast<std::ptrdiff_t>(at));
      if (r % 10 == 8) {
        root.RemoveComponent(t);
        EXPECT_EQ(t->Name().empty() ? nullptr : root.FindComponent(t->Name()), nullptr);
      }
      delete t;
    }
    if (step % 50 == 0 || step > 5900)
      for (const std::string& name : pool) {
        const auto it = expected.find(upper(name));
        ASSERT_EQ(root.FindComponent(mixedCase(name, step)), it == expected.end() ? nullptr : it->second)
            << name << " at step " << step;
      }
  }
}
