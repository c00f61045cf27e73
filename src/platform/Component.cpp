#include "platform/Component.h"

#include <algorithm>
#include <iterator>
#include <map>

#include "platform/Exceptions.h"
#include "platform/Text.h"

TComponent::TComponent(TComponent* owner) {
  if (owner) owner->InsertComponent(this);
}


TComponent::~TComponent() {
  state_ |= csDestroying;
  // Owned components go last to first, each leaving the list as it goes.
  while (owned_ && !owned_->components.empty()) delete owned_->components.back();
  if (owner_) owner_->RemoveComponent(this);
  // Nothing refers to this component any more, nor it to anything. A
  // referrer's own list is short; it is searched from the end, as components
  // mostly go in the reverse order of their coming.
  for (TComponent* r : referrers_) {
    if (!r) continue;
    auto& list = r->referred_;
    for (std::size_t k = list.size(); k-- > 0;)
      if (list[k].target == this) {
        list.erase(k);
        break;
      }
  }
  for (const TReferred& e : referred_) e.target->DropReferrer(e.place);
}

void TComponent::DropReferrer(std::size_t place) {
  if (place >= referrers_.size() || !referrers_[place]) return;
  referrers_[place] = nullptr;
  // While the owner goes as a whole, this component goes soon as well: its
  // holes are left as they are rather than closed over and over.
  if (++referrerHoles_ * 2 <= referrers_.size() || (owner_ && owner_->HasState(csDestroying))) return;
  // The referrers left move up, in their order, and each learns its new place.
  std::size_t kept = 0;
  for (TComponent* r : referrers_) {
    if (!r) continue;
    for (TReferred& e : r->referred_)
      if (e.target == this) e.place = kept;
    referrers_[kept++] = r;
  }
  referrers_.shrink_to(kept);
  referrerHoles_ = 0;
}

TComponent* TComponent::FindComponent(const std::string& name) const {
  if (name.empty() || !owned_) return nullptr;
  return owned_->names.Find(name, TNameIndex::Hash(name));
}

TComponent::TOwned& TComponent::Owned() {
  if (!owned_) owned_ = std::make_unique<TOwned>();
  return *owned_;
}

int TComponent::IndexOf(const TComponent* component) const {
  if (!owned_) return -1;
  const std::vector<int>& removedAt = owned_->removedAt;
  const std::vector<TComponent*>& components = owned_->components;
  const int kept = component->index_;
  const int i = kept - static_cast<int>(std::lower_bound(removedAt.begin(), removedAt.end(), kept) - removedAt.begin());
  if (i >= 0 && i < ComponentCount() && components[static_cast<std::size_t>(i)] == component) return i;
  // Not where it must be: the list is searched as a whole.
  const auto it = std::find(components.begin(), components.end(), component);
  return it == components.end() ? -1 : static_cast<int>(it - components.begin());
}

void TComponent::ReserveComponents(std::size_t count) {
  Owned().components.reserve(count);
  owned_->names.Reserve(count);
}

void TComponent::IndexName(TComponent* component) {
  if (!component->name_.empty()) Owned().names.Insert(component, TNameIndex::Hash(component->name_));
}

void TComponent::UnindexName(TComponent* component) {
  if (component->name_.empty() || !owned_) return;
  owned_->names.Erase(component, TNameIndex::Hash(component->name_));
}

bool IsValidIdent(const std::string& name) {
  if (name.empty()) return false;
  auto alpha = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; };
  if (!alpha(name[0])) return false;
  return std::all_of(name.begin(), name.end(),
                     [&](char c) { return alpha(c) || (c >= '0' && c <= '9'); });
}

void TComponent::SetName(const std::string& name) {
  if (name == name_) return;
  if (!name.empty() && (!IsValidIdent(name) || name.size() > 63))
    throw EComponentError(FormatMessage("''%s'' is not a valid component name", name));
  if (owner_ && !name.empty()) {
    const std::uint64_t hash = TNameIndex::Hash(name);
    TComponent* holder = owner_->Owned().names.Find(name, hash);
    if (holder && holder != this)
      throw EComponentError(FormatMessage("A component named %s already exists", name));
    if (holder) {  // the same name in other letter case: filed already
      name_ = name;
      return;
    }
    owner_->UnindexName(this);
    name_ = name;
    owner_->Owned().names.Insert(this, hash);
    return;
  }
  if (owner_) owner_->UnindexName(this);
  name_ = name;
}

void TComponent::Loaded() { state_ &= ~csLoading; }

void TComponent::Notification(TComponent* component, TOperation operation) {
  // Forward to everything owned, so that siblings can drop their references.
  if (!owned_) return;
  const std::vector<TComponent*>& components = owned_->components;
  for (std::size_t i = 0; i < components.size(); ++i)
    if (components[i] != component) components[i]->Notification(component, operation);
}

void TComponent::NotifyReferrers(TComponent* component, TOperation operation) {
  // A copy: a component told of the change may record or drop references.
  // Most components have a referrer or two, copied without the heap.
  const auto& list = component->referrers_;
  auto tell = [&](TComponent* const* begin, TComponent* const* end) {
    for (; begin != end; ++begin)
      if (*begin && *begin != component) (*begin)->Notification(component, operation);
  };
  constexpr std::size_t kFew = 8;
  if (list.size() <= kFew) {
    TComponent* few[kFew];
    std::copy(list.begin(), list.end(), few);
    tell(few, few + list.size());
  } else {
    const std::vector<TComponent*> copy(list.begin(), list.end());
    tell(copy.data(), copy.data() + copy.size());
  }
}

void TComponent::ComponentLeaving(TComponent*, int) {}

void TComponent::FreeNotification(TComponent* other) {
  if (!other || other == this) return;
  for (const TReferred& e : referred_)
    if (e.target == other) return;
  referred_.push_back({other, other->referrers_.size()});
  other->referrers_.push_back(this);
}

void TComponent::InsertComponent(TComponent* component) {
  component->owner_ = this;
  TOwned& owned = Owned();
  component->index_ = static_cast<int>(owned.components.size() + owned.removedAt.size());
  owned.components.push_back(component);
  IndexName(component);
  Notification(component, TOperation::Insert);
}

void TComponent::RemoveComponent(TComponent* component) {
  if (!component || component->owner_ != this) return;
  const int index = IndexOf(component);
  ComponentLeaving(component, index);
  std::vector<int>& removedAt = owned_->removedAt;
  std::vector<TComponent*>& components = owned_->components;
  components.erase(components.begin() + index);
  // The last one leaves no one behind it to move up: it need not be
  // remembered while every remembered place lies before its own (the next
  // one to come takes its kept index, and its true place with it).
  const int kept = component->index_;
  const bool last = static_cast<std::size_t>(index) == components.size();
  if (!last || (!removedAt.empty() && removedAt.back() >= kept))
    removedAt.insert(std::upper_bound(removedAt.begin(), removedAt.end(), kept), kept);
  if (removedAt.size() > kRenumberAfter) {
    // Those before the first that left kept their places.
    for (std::size_t i = static_cast<std::size_t>(std::max(0, removedAt.front())); i < components.size(); ++i)
      components[i]->index_ = static_cast<int>(i);
    removedAt.clear();
  }
  // An owner that goes as a whole is asked for no names any more: its index
  // goes at once instead of name by name.
  if (HasState(csDestroying)) {
    owned_->names.Release();
  } else {
    UnindexName(component);
  }
  component->owner_ = nullptr;
  component->index_ = -1;
  Notification(component, TOperation::Remove);
}

namespace {
std::map<std::string, ComponentFactory>& Registry() {
  static std::map<std::string, ComponentFactory> registry;
  return registry;
}
}  // namespace

void RegisterComponentClass(const std::string& name, ComponentFactory factory) {
  Registry()[UpperAscii(name)] = factory;
}

ComponentFactory FindComponentClass(const std::string& name) {
  auto it = Registry().find(UpperAscii(name));
  return it == Registry().end() ? nullptr : it->second;
}
