// Feeds arbitrary bytes to the document reader. Every input must end in a
// loaded picture or one of the reader's messages: no crash, no hang, no
// unbounded memory. What loads must survive a save and a second load, and
// saving that second picture must give the very same bytes: a document the
// program writes always reopens as it was written.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "model/Document.h"
#include "platform/Exceptions.h"
#include "platform/Messages.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  SetMessageFunction([](const std::string&) {});
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<std::uint8_t> bytes(data, data + size);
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
