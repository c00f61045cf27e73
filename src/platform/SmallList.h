#pragma once
// A list of plain values that keeps its first N in place and takes the heap
// only when it grows beyond them. Most components refer to one or two others
// and are referred to by as few: their lists then cost no allocation, and
// are read where the component itself is.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <new>
#include <type_traits>

template <typename T, std::uint32_t N>
class TSmallList {
  static_assert(std::is_trivially_copyable_v<T> && N > 0);

 public:
  TSmallList() {}
  TSmallList(const TSmallList&) = delete;
  TSmallList& operator=(const TSmallList&) = delete;
  ~TSmallList() {
    if (OnHeap()) ::operator delete(heap_);
  }

  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  T* begin() { return OnHeap() ? heap_ : inline_; }
  T* end() { return begin() + size_; }
  const T* begin() const { return OnHeap() ? heap_ : inline_; }
  const T* end() const { return begin() + size_; }
  T& operator[](std::size_t i) { return begin()[i]; }
  const T& operator[](std::size_t i) const { return begin()[i]; }

  void push_back(const T& value) {
    const T copy = value;  // value may stand in the list itself
    if (size_ == capacity_) Grow();
    begin()[size_++] = copy;
  }
  // Removes the value at i; those after it move up.
  void erase(std::size_t i) {
    T* d = begin();
    std::memmove(d + i, d + i + 1, (size_ - i - 1) * sizeof(T));
    --size_;
  }
  // Keeps the first n values (n at most the size); the room stays.
  void shrink_to(std::size_t n) { size_ = static_cast<std::uint32_t>(n); }

 private:
  bool OnHeap() const { return capacity_ > N; }
  void Grow() {
    const std::uint32_t capacity = capacity_ * 2;
    T* grown = static_cast<T*>(::operator new(capacity * sizeof(T)));
    std::memcpy(grown, begin(), size_ * sizeof(T));
    if (OnHeap()) ::operator delete(heap_);
    heap_ = grown;
    capacity_ = capacity;
  }

  union {
    T inline_[N];
    T* heap_;
  };
  std::uint32_t size_ = 0;
  std::uint32_t capacity_ = N;
};
