#include "platform/NameIndex.h"

#include "platform/Component.h"
#include "platform/Text.h"

namespace {
constexpr std::size_t kSmallest = 16;

char UpperChar(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// At most three quarters full.
std::size_t CapacityFor(std::size_t count) {
  std::size_t capacity = kSmallest;
  while (capacity / 4 * 3 < count) capacity *= 2;
  return capacity;
}
}  // namespace

std::uint64_t TNameIndex::Hash(std::string_view name) {
  // FNV-1a over the letters in upper case, then mixed so that the low bits,
  // which pick the slot, depend on every character.
  std::uint64_t h = 0xcbf29ce484222325ull;
  for (char c : name) h = (h ^ static_cast<unsigned char>(UpperChar(c))) * 0x100000001b3ull;
  h ^= h >> 33;
  h *= 0xff51afd7ed558ccdull;
  h ^= h >> 33;
  return h;
}

std::size_t TNameIndex::Probe(std::string_view name, std::uint64_t hash) const {
  for (std::size_t i = hash & Mask();; i = (i + 1) & Mask()) {
    const Slot& s = slots_[i];
    if (!s.component || (s.hash == hash && SameTextAscii(s.component->Name(), name))) return i;
  }
}

TComponent* TNameIndex::Find(std::string_view name, std::uint64_t hash) const {
  if (slots_.empty()) return nullptr;
  return slots_[Probe(name, hash)].component;
}

void TNameIndex::Insert(TComponent* component, std::uint64_t hash) {
  if (slots_.empty() || (size_ + 1) > slots_.size() / 4 * 3) Grow(CapacityFor(size_ + 1));
  Slot& s = slots_[Probe(component->Name(), hash)];
  if (!s.component) ++size_;
  s = {hash, component};
}

void TNameIndex::Erase(const TComponent* component, std::uint64_t hash) {
  if (slots_.empty()) return;
  std::size_t i = Probe(component->Name(), hash);
  if (slots_[i].component != component) return;
  // Later slots of the run move up into the hole where their own probe
  // would pass it, so that no search stops early at it.
  for (std::size_t j = (i + 1) & Mask(); slots_[j].component; j = (j + 1) & Mask()) {
    const std::size_t home = slots_[j].hash & Mask();
    const bool homeBetween = i <= j ? (i < home && home <= j) : (i < home || home <= j);
    if (homeBetween) continue;
    slots_[i] = slots_[j];
    i = j;
  }
  slots_[i] = {0, nullptr};
  --size_;
}

void TNameIndex::Reserve(std::size_t count) {
  if (CapacityFor(count) > slots_.size()) Grow(CapacityFor(count));
}

void TNameIndex::Release() {
  std::vector<Slot>().swap(slots_);
  size_ = 0;
}

void TNameIndex::Grow(std::size_t capacity) {
  std::vector<Slot> old(capacity, Slot{0, nullptr});
  old.swap(slots_);
  for (const Slot& s : old)
    if (s.component) Place(s.component, s.hash);
}

// A name known to be absent: the first empty slot of its run.
void TNameIndex::Place(TComponent* component, std::uint64_t hash) {
  std::size_t i = hash & Mask();
  while (slots_[i].component) i = (i + 1) & Mask();
  slots_[i] = {hash, component};
}
