#pragma once
// A stream that hands out at most a given number of bytes per read, as a
// pipe or a slow device may.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

#include "platform/Exceptions.h"
#include "platform/Stream.h"

class PieceStream : public TStream {
 public:
  PieceStream(std::vector<std::uint8_t> bytes, std::size_t piece) : bytes_(std::move(bytes)), piece_(piece) {}
  std::size_t Read(void* buffer, std::size_t count) override {
    const std::size_t n = std::min({count, piece_, bytes_.size() - pos_});
    std::memcpy(buffer, bytes_.data() + pos_, n);
    pos_ += n;
    return n;
  }
  void Write(const void*, std::size_t) override { throw EWriteError("Stream write error"); }

 private:
  std::vector<std::uint8_t> bytes_;
  std::size_t piece_, pos_ = 0;
};
