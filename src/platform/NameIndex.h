#pragma once
// The components of one owner by their names, letter case ignored (ASCII).
// Open addressing with linear probing: each slot holds a component and the
// hash of its name, so a lookup compares names only where the hashes agree,
// a name takes no allocation of its own, and an index of many names is one
// block that is searched, filled and freed without chasing pointers.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

class TComponent;

class TNameIndex {
 public:
  // The hash the index files a name under: the same for a name in any
  // letter case.
  static std::uint64_t Hash(std::string_view name);

  // The component filed under that name, or none.
  TComponent* Find(std::string_view name, std::uint64_t hash) const;
  // Files a component under its current name, in place of any other filed
  // under the same name.
  void Insert(TComponent* component, std::uint64_t hash);
  // Takes the component out if it is the one filed under that hash and its
  // current name.
  void Erase(const TComponent* component, std::uint64_t hash);

  // Asks the processor to fetch the slot where that hash's search begins,
  // for a Find or Insert that follows soon.
  void Prefetch(std::uint64_t hash) const {
#if defined(__GNUC__) || defined(__clang__)
    if (!slots_.empty()) __builtin_prefetch(&slots_[hash & Mask()], 1);
#else
    (void)hash;
#endif
  }

  // Room for that many names without growing.
  void Reserve(std::size_t count);
  // Empties the index and gives its memory back.
  void Release();
  std::size_t Size() const { return size_; }

 private:
  struct Slot {
    std::uint64_t hash;
    TComponent* component;  // nullptr: empty
  };
  std::size_t Mask() const { return slots_.size() - 1; }
  // The slot holding that name, or the empty slot that ends its run.
  std::size_t Probe(std::string_view name, std::uint64_t hash) const;
  void Grow(std::size_t capacity);
  void Place(TComponent* component, std::uint64_t hash);

  std::vector<Slot> slots_;  // a power of two in size, or empty
  std::size_t size_ = 0;
};
