#pragma once
// The component base: an owner, an ordered list of owned components (which
// the owner destroys), a Name that is an identifier unique among the owner's
// components (letter case ignored), a Tag and the state flags of streaming.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/NameIndex.h"
#include "platform/SmallList.h"

enum TComponentStateFlag : unsigned {
  csLoading = 1,
  csReading = 2,
  csWriting = 4,
  csDestroying = 8,
};

enum class TOperation { Insert, Remove };

class TComponent {
 public:
  explicit TComponent(TComponent* owner);
  TComponent(const TComponent&) = delete;
  TComponent& operator=(const TComponent&) = delete;
  virtual ~TComponent();

  // The registered class name ("TSlika").
  virtual const char* ClassName() const = 0;

  TComponent* Owner() const { return owner_; }
  int ComponentCount() const {
    return owned_ ? static_cast<int>(owned_->list.size() - owned_->holes.size()) : 0;
  }
  TComponent* Components(int index) const {
    return owned_->list[owned_->holes.empty() ? static_cast<std::size_t>(index) : SlotOf(index)];
  }
  // Index in the owner's list, -1 without an owner.
  int ComponentIndex() const { return owner_ ? owner_->IndexOf(this) : -1; }
  // The owned component of that name, letter case ignored, or none (always
  // none once the owner is being destroyed).
  TComponent* FindComponent(const std::string& name) const;

  // Starts fetching the place where the name index files that name, for a
  // FindComponent or an owned component's SetName of it that follows soon:
  // in a large index that place is far from anything used just before.
  void PrefetchName(std::string_view name) const {
    if (owned_) owned_->names.Prefetch(TNameIndex::Hash(name));
  }

  // Room for that many owned components and their names, so that a reader
  // that expects many does not grow the list and the name index again and
  // again as they come.
  void ReserveComponents(std::size_t count);

  const std::string& Name() const { return name_; }
  // Validates and sets the name: "''%s'' is not a valid component name" for
  // anything but an identifier of at most 63 characters (empty is allowed),
  // "A component named %s already exists" for a name a sibling holds.
  void SetName(const std::string& name);

  std::int32_t Tag = 0;

  unsigned ComponentState() const { return state_; }
  bool HasState(unsigned flags) const { return (state_ & flags) != 0; }
  void SetState(unsigned flags) { state_ |= flags; }
  void ClearState(unsigned flags) { state_ &= ~flags; }

  // Called after the component and its siblings have been read; clears the
  // loading mark.
  virtual void Loaded();

  // Sent to the owner when a component joins or leaves its list, so that
  // references to a destroyed component can be dropped. The base passes it on
  // to everything the owner holds; an owner of many components passes it on
  // with NotifyReferrers only to those that refer to the component. Overrides
  // call the base or NotifyReferrers.
  virtual void Notification(TComponent* component, TOperation operation);

  // Removes an owned component from the list without destroying it.
  void RemoveComponent(TComponent* component);

  // Records that this component refers to other, so that NotifyReferrers
  // reaches it when other joins or leaves. The record ends when either of the
  // two is destroyed; recording it twice records it once.
  void FreeNotification(TComponent* other);
  // Stores a reference to a component and records it with FreeNotification.
  template <typename T>
  void SetReference(T*& field, T* target) {
    if (target) FreeNotification(target);
    field = target;
  }

 protected:
  // Passes the notification on to every component that refers to the one
  // that joins or leaves, in the order they first referred to it.
  void NotifyReferrers(TComponent* component, TOperation operation);
  // Told by RemoveComponent where an owned component stood, just before it
  // leaves the list, so that an owner can keep what it knows of the list's
  // positions without a walk over the list. The base does nothing.
  virtual void ComponentLeaving(TComponent* component, int index);

 private:
  void InsertComponent(TComponent* component);
  void IndexName(TComponent* component);
  void UnindexName(TComponent* component);

  // The place of an owned component in the list, found from its slot.
  int IndexOf(const TComponent* component) const;
  // The slot of the owned component at that place.
  std::size_t SlotOf(int index) const;
  // Closes the holes: the components move up in their order and learn their
  // new slots.
  void CloseHoles();
  // Leaves a hole where a referrer that goes stood in referrers_, and closes
  // the holes once they are half the list.
  void DropReferrer(std::size_t place);

  TComponent* owner_ = nullptr;
  // The slot in the owner's list. A component that leaves from anywhere but
  // the end leaves a hole in its slot, so that a removal from a long list
  // moves none of the others; the holes are closed once there are many (a
  // share of the list, so that closing them costs each removal the same
  // whatever the list's length). A component's place is its slot less the
  // holes before it.
  int index_ = -1;
  static constexpr std::size_t kFewestHolesClosed = 256;
  static constexpr std::size_t kSlotsPerHole = 128;
  // What an owner keeps of what it owns, made as the first component comes:
  // most components own nothing and carry only the pointer.
  struct TOwned {
    // The owned components in their order, nullptr for a hole; never a hole
    // at the end.
    std::vector<TComponent*> list;
    // The slots of the holes, in order.
    std::vector<int> holes;
    // The owned components by their names, for the lookups and the
    // uniqueness test of a name.
    TNameIndex names;
  };
  TOwned& Owned();
  std::unique_ptr<TOwned> owned_;
  // The components that refer to this one, in the order they came, with
  // holes (nullptr) where some have gone; and those this one refers to, each
  // with its place in that one's referrers_. A referrer that goes thus leaves
  // its target's list without a search or a shift of a long list (a
  // coordinate system may have every graph of a large picture as referrer).
  struct TReferred {
    TComponent* target;
    std::size_t place;
  };
  TSmallList<TComponent*, 2> referrers_;
  std::size_t referrerHoles_ = 0;
  TSmallList<TReferred, 2> referred_;
  std::string name_;
  unsigned state_ = 0;
};

// True for an identifier: a letter or "_", then letters, digits or "_".
bool IsValidIdent(const std::string& name);

// The class registry through which the document reader creates components.
using ComponentFactory = TComponent* (*)(TComponent* owner);
void RegisterComponentClass(const std::string& name, ComponentFactory factory);
// The factory of a registered name, letter case ignored; nullptr if none.
ComponentFactory FindComponentClass(const std::string& name);
