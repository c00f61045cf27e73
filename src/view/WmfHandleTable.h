#pragma once
// The object table of a metafile player, kept by the writer: a created object
// takes the lowest free index, a deleted one frees it. The peak is what the
// metafile header must declare as its object count.
#include <cstdint>
#include <vector>

namespace wmf {

class TWmfHandleTable {
 public:
  // Takes the lowest free index.
  std::uint16_t Add();
  // Frees an index that Add gave.
  void Remove(std::uint16_t index);
  // The most objects that were alive at once.
  std::uint16_t Peak() const { return peak_; }
  std::uint16_t Alive() const { return alive_; }

 private:
  std::vector<bool> used_;
  std::uint16_t alive_ = 0;
  std::uint16_t peak_ = 0;
};

}  // namespace wmf
