// Feeds arbitrary bytes to the document reader. Every input must end in a
// loaded picture or one of the reader's messages: no crash, no hang, no
// unbounded memory, and the same outcome whether it is read from memory or
// from a stream a few bytes at a time. What loads must survive a save and a
// second load, and saving that second picture must give the very same bytes:
// a document the program writes always reopens as it was written.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "model/Document.h"
#include "model/Slika.h"
#include "platform/Exceptions.h"
#include "platform/Messages.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  SetMessageFunction([](const std::string&) {});
  return 0;
}

namespace {
// The input handed out a few bytes at a time, as a pipe may: the reader's
// stream path, which refills its window, against its path over bytes in
// memory.
class PieceStream : public TStream {
 public:
  PieceStream(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  std::size_t Read(void* buffer, std::size_t count) override {
    const std::size_t n = std::min({count, size_ - pos_, std::size_t(7)});
    if (n) std::memcpy(buffer, data_ + pos_, n);
    pos_ += n;
    return n;
  }
  void Write(const void*, std::size_t) override {}

 private:
  const std::uint8_t* data_;
  std::size_t size_, pos_ = 0;
};

// The saved bytes of what loads, or the message of why it does not.
std::string Outcome(const std::function<std::unique_ptr<TSlika>()>& load) {
  try {
    const auto saved = SaveDocumentBytes(*load());
    return "saved " + std::string(saved.begin(), saved.end());
  } catch (const Exception& e) {
    return std::string("failed ") + e.what();
  }
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<std::uint8_t> bytes(data, data + size);
  // Read from memory or from a stream, an input gives the same picture or
  // the same message.
  const std::string fromMemory = Outcome([&] { return LoadDocumentBytes(bytes); });
  const std::string fromStream = Outcome([&] {
    PieceStream stream(data, size);
    std::unique_ptr<TSlika> picture(TSlika::CreateEmpty());
    LoadDocument(stream, *picture);
    return picture;
  });
  if (fromMemory != fromStream) {
    std::fprintf(stderr, "read from memory: %s\nread from a stream: %s\n", fromMemory.substr(0, 200).c_str(),
                 fromStream.substr(0, 200).c_str());
    std::abort();
  }
  std::vector<std::uint8_t> first;
  try {
    auto picture = LoadDocumentBytes(bytes);
    first = SaveDocumentBytes(*picture);
  } catch (const Exception&) {
    return 0;
  }
  try {
    auto reopened = LoadDocumentBytes(first);
    if (SaveDocumentBytes(*reopened) != first) {
      std::fprintf(stderr, "a saved document saves to other bytes once reopened\n");
      std::abort();
    }
  } catch (const Exception& e) {
    std::fprintf(stderr, "a saved document does not reopen: %s\n", e.what());
    std::abort();
  }
  return 0;
}
