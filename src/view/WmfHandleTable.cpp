#include "view/WmfHandleTable.h"

#include <algorithm>
#include <stdexcept>

namespace wmf {

std::uint16_t TWmfHandleTable::Add() {
  const auto free = std::find(used_.begin(), used_.end(), false);
  const auto index = static_cast<std::uint16_t>(free - used_.begin());
  if (free == used_.end()) {
    // The canvas keeps at most a handful of objects alive; running out of
    // 16-bit indices would mean a leak in the caller.
    if (used_.size() >= 0xFFFF) throw std::length_error("metafile object table full");
    used_.push_back(true);
  } else {
    *free = true;
  }
  ++alive_;
  peak_ = std::max(peak_, alive_);
  return index;
}

void TWmfHandleTable::Remove(std::uint16_t index) {
  if (index < used_.size() && used_[index]) {
    used_[index] = false;
    --alive_;
  }
}

}  // namespace wmf
