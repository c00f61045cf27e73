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
  while (owned_ && !owned_->list.empty()) delete owned_->list.back();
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
  const std::vector<int>& holes = owned_->holes;
  const std::vector<TComponent*>& list = owned_->list;
  const int slot = component->index_;
  if (slot >= 0 && static_cast<std::size_t>(slot) < list.size() &&
      list[static_cast<std::size_t>(slot)] == component)
    return slot - static_cast<int>(std::lower_bound(holes.begin(), holes.end(), slot) - holes.begin());
  // Not where it must be: the list is searched as a whole.
  int place = 0;
  for (const TComponent* c : list) {
    if (c == component) return place;
    if (c) ++place;
  }
  return -1;
}

std::size_t TComponent::SlotOf(int index) const {
  // Before the hole at holes[j] stand holes[j] - j components: the slot of
  // the place is the place and the number of holes with at most that many
  // before them (the counts only grow along the holes).
  const std::vector<int>& holes = owned_->holes;
  std::size_t low = 0, high = holes.size();
  while (low < high) {
    const std::size_t mid = (low + high) / 2;
    if (holes[mid] - static_cast<int>(mid) <= index)
      low = mid + 1;
    else
      high = mid;
  }
  return static_cast<std::size_t>(index) + low;
}

void TComponent::CloseHoles() {
  std::vector<TComponent*>& list = owned_->list;
  std::vector<int>& holes = owned_->holes;
  if (holes.empty()) return;
  // Those before the first hole keep their slots.
  std::size_t kept = static_cast<std::size_t>(holes.front());
  for (std::size_t i = kept; i < list.size(); ++i) {
    if (!list[i]) continue;
    list[i]->index_ = static_cast<int>(kept);
    list[kept++] = list[i];
  }
  list.resize(kept);
  holes.clear();
}

void TComponent::ReserveComponents(std::size_t count) {
  Owned().list.reserve(count);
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
  const std::vector<TComponent*>& list = owned_->list;
  for (std::size_t i = 0; i < list.size(); ++i)
    if (list[i] && list[i] != component) list[i]->Notification(component, operation);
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
  component->index_ = static_cast<int>(owned.list.size());
  owned.list.push_back(component);
  IndexName(component);
  Notification(component, TOperation::Insert);
}

void TComponent::RemoveComponent(TComponent* component) {
  if (!component || component->owner_ != this) return;
  const int index = IndexOf(component);
  ComponentLeaving(component, index);
  std::vector<TComponent*>& list = owned_->list;
  std::vector<int>& holes = owned_->holes;
  std::size_t slot = static_cast<std::size_t>(component->index_);
  if (slot >= list.size() || list[slot] != component)
    slot = static_cast<std::size_t>(std::find(list.begin(), list.end(), component) - list.begin());
  if (slot + 1 == list.size()) {
    // The last one leaves no hole, nor do the holes just before it.
    list.pop_back();
    while (!list.empty() && !list.back()) {
      list.pop_back();
      holes.pop_back();
    }
  } else {
    list[slot] = nullptr;
    const int hole = static_cast<int>(slot);
    holes.insert(std::upper_bound(holes.begin(), holes.end(), hole), hole);
    if (holes.size() > std::max(kFewestHolesClosed, list.size() / kSlotsPerHole)) CloseHoles();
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
