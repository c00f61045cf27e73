/*
 * Implements the streams over memory and C files, the reading of a whole file, and the texts and
 * question of a refused save. Writes add at the end, while Overwrite patches bytes already written
 * and leaves the stream ready to append again. Failures leave as exceptions, which FileFailureText
 * can turn into a message that names the file.
 */
#include "platform/Stream.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "platform/Exceptions.h"
#include "platform/Messages.h"
#include "platform/Translate.h"

std::size_t TMemoryStream::Read(void* buffer, std::size_t count) {
  // pos_ never passes the size, so the difference cannot wrap; at the end it is 0, and so is the
  // result.
  const std::size_t n = std::min(count, bytes_.size() - pos_);
  // An empty vector may have a null data pointer, which memcpy must not get even for 0 bytes.
  if (n) std::memcpy(buffer, bytes_.data() + pos_, n);
  pos_ += n;
  return n;
}

void TMemoryStream::Write(const void* buffer, std::size_t count) {
  const auto* p = static_cast<const std::uint8_t*>(buffer);
  bytes_.insert(bytes_.end(), p, p + count);
}

void TStream::Overwrite(std::uint64_t, const void*, std::size_t) { throw EWriteError("Stream write error"); }

void TMemoryStream::Overwrite(std::uint64_t position, const void* buffer, std::size_t count) {
  // Subtracting, rather than adding position and count, avoids overflow: with 10 bytes held,
  // position 8 takes a count of 2 but refuses 3.
  if (position > bytes_.size() || count > bytes_.size() - position) throw EWriteError("Stream write error");
  if (count) std::memcpy(bytes_.data() + position, buffer, count);
}

std::size_t TFileHandleStream::Read(void* buffer, std::size_t count) {
  return std::fread(buffer, 1, count, file_);
}

void TFileHandleStream::Write(const void* buffer, std::size_t count) {
  if (std::fwrite(buffer, 1, count, file_) != count) throw EWriteError("Stream write error");
}

namespace {
// 64-bit positions in a C file, in each system's own spelling.
long long FileTell(std::FILE* f) {
#if defined(_WIN32)
  return _ftelli64(f);
#else
  return ftello(f);
#endif
}

bool FileSeek(std::FILE* f, long long position, int origin) {
#if defined(_WIN32)
  return _fseeki64(f, position, origin) == 0;
#else
  return fseeko(f, static_cast<off_t>(position), origin) == 0;
#endif
}
}  // namespace

void TFileHandleStream::Overwrite(std::uint64_t position, const void* buffer, std::size_t count) {
  // The current position is taken as the end of the file, so the handle must stand there when this
  // is called.
  const long long end = std::fflush(file_) == 0 ? FileTell(file_) : -1;
  if (end < 0 || position > static_cast<std::uint64_t>(end) || count > static_cast<std::uint64_t>(end) - position ||
      !FileSeek(file_, static_cast<long long>(position), SEEK_SET))
    throw EWriteError("Stream write error");
  const bool written = std::fwrite(buffer, 1, count, file_) == count;
  // The seek comes first in the test so that the position returns to the end even after a short
  // write.
  if (!FileSeek(file_, 0, SEEK_END) || !written) throw EWriteError("Stream write error");
}

std::vector<std::uint8_t> ReadWholeFile(const std::string& path) {
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) throw EFOpenError(FormatMessage("Cannot open file %s", path));
  std::vector<std::uint8_t> bytes;
  std::uint8_t block[65536];
  std::size_t n;
  while ((n = std::fread(block, 1, sizeof block, f)) > 0) bytes.insert(bytes.end(), block, block + n);
  // Both the end of the file and an error stop the loop, and only the flag tells them apart; it
  // must be read before the file is closed.
  const bool failed = std::ferror(f) != 0;
  std::fclose(f);
  if (failed) throw EReadError("Stream read error");
  return bytes;
}

TFileReadStream::TFileReadStream(const std::string& path) : file_(std::fopen(path.c_str(), "rb")) {
  // A constructor that throws runs no destructor, so fclose never sees a null file.
  if (!file_) throw EFOpenError(FormatMessage("Cannot open file %s", path));
}

TFileReadStream::~TFileReadStream() { std::fclose(file_); }

std::size_t TFileReadStream::Read(void* buffer, std::size_t count) {
  const std::size_t n = std::fread(buffer, 1, count, file_);
  // Bytes that arrived before an error are still handed over; only a read that yields none raises
  // it.
  if (n == 0 && std::ferror(file_)) throw EReadError("Stream read error");
  return n;
}

void TFileReadStream::Write(const void*, std::size_t) { throw EWriteError("Stream write error"); }

std::string FileFailureText(const std::string& path, const std::exception& e) {
  // The text of an open error already holds the path; others get it in front, as in "a.dat: Stream
  // read error".
  if (dynamic_cast<const EFOpenError*>(&e)) return e.what();
  return path + ": " + e.what();
}

std::string WriteProtectedMessage(const std::string& path) {
  return FillIn(Translate("StreamSafeSave", "Datoteke %1 ni mogoče shraniti: zaščitena je pred pisanjem!"), {path});
}

std::string FolderRefusesMessage(const std::string& path) {
  return FillIn(
      Translate("StreamSafeSave", "Datoteke %1 ni mogoče shraniti: v njeni mapi ni mogoče ustvariti nove datoteke!"),
      {path});
}

void ConfirmReplacingWriteProtected(const std::string& path) {
  const std::string question =
      FillIn(Translate("StreamSafeSave", "Datoteka %1 je zaščitena pred pisanjem. Jo želiš vseeno zamenjati?"), {path});
  // Returning normally means Yes. With the default question handler the answer is No, so this then
  // raises.
  if (!AskYesNo(question)) throw EWriteProtected(WriteProtectedMessage(path));
}
