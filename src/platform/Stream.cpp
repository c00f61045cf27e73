#include "platform/Stream.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <random>
#include <unistd.h>

#include "platform/Exceptions.h"

std::size_t TMemoryStream::Read(void* buffer, std::size_t count) {
  const std::size_t n = std::min(count, bytes_.size() - pos_);
  if (n) std::memcpy(buffer, bytes_.data() + pos_, n);
  pos_ += n;
  return n;
}

void TMemoryStream::Write(const void* buffer, std::size_t count) {
  const auto* p = static_cast<const std::uint8_t*>(buffer);
  bytes_.insert(bytes_.end(), p, p + count);
}

std::size_t TFileHandleStream::Read(void* buffer, std::size_t count) {
  return std::fread(buffer, 1, count, file_);
}

void TFileHandleStream::Write(const void* buffer, std::size_t count) {
  if (std::fwrite(buffer, 1, count, file_) != count) throw EWriteError("Stream write error");
}

std::vector<std::uint8_t> ReadWholeFile(const std::string& path) {
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) throw EFOpenError(FormatMessage("Cannot open file %s", path));
  std::vector<std::uint8_t> bytes;
  std::uint8_t block[65536];
  std::size_t n;
  while ((n = std::fread(block, 1, sizeof block, f)) > 0) bytes.insert(bytes.end(), block, block + n);
  const bool failed = std::ferror(f) != 0;
  std::fclose(f);
  if (failed) throw EReadError("Stream read error");
  return bytes;
}

void WriteFileAtomically(const std::string& path, void (*writer)(TStream&, void*), void* context) {
  std::random_device rd;
  std::string temp;
  std::FILE* f = nullptr;
  for (int attempt = 0; attempt < 16 && !f; ++attempt) {
    temp = path + ".tmp" + std::to_string(rd() % 1000000);
    f = std::fopen(temp.c_str(), "wbx");  // never reuse an existing file
  }
  if (!f) throw EFOpenError(FormatMessage("Cannot create file %s", path));
  try {
    TFileHandleStream stream(f);
    writer(stream, context);
    if (std::fflush(f) != 0 || fsync(fileno(f)) != 0) throw EWriteError("Stream write error");
  } catch (...) {
    std::fclose(f);
    std::remove(temp.c_str());
    throw;
  }
  if (std::fclose(f) != 0) {
    std::remove(temp.c_str());
    throw EWriteError("Stream write error");
  }
  if (std::rename(temp.c_str(), path.c_str()) != 0) {
    std::remove(temp.c_str());
    throw EFOpenError(FormatMessage("Cannot create file %s", path));
  }
}
