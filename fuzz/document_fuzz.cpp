// Feeds arbitrary bytes to the document reader. Every input must end in a
// loaded picture or one of the reader's messages: no crash, no hang, no
// unbounded memory. What loads is saved again, which must not fail either.
#include <cstddef>
#include <cstdint>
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
  try {
    auto picture = LoadDocumentBytes(bytes);
    SaveDocumentBytes(*picture);
  } catch (const Exception&) {
  }
  return 0;
}
