#include <gtest/gtest.h>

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
