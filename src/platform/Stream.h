#pragma once
// Byte streams for documents and metafiles.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <string>
#include <utility>
#include <vector>

class TStream {
 public:
  virtual ~TStream() = default;
  // Reads up to count bytes; returns how many were read.
  virtual std::size_t Read(void* buffer, std::size_t count) = 0;
  // Writes all bytes or raises EWriteError "Stream write error".
  virtual void Write(const void* buffer, std::size_t count) = 0;
  // Writes count bytes again over bytes already written at position (from
  // the stream's start), and goes on writing at the end; for a header whose
  // sizes are known only at the end. Raises EWriteError "Stream write error"
  // where the stream cannot (the base) or the bytes are not there.
  virtual void Overwrite(std::uint64_t position, const void* buffer, std::size_t count);
};

// A stream over bytes in memory: reads from the start, writes append.
class TMemoryStream : public TStream {
 public:
  TMemoryStream() = default;
  explicit TMemoryStream(std::vector<std::uint8_t> bytes) : bytes_(std::move(bytes)) {}
  std::size_t Read(void* buffer, std::size_t count) override;
  void Write(const void* buffer, std::size_t count) override;
  void Overwrite(std::uint64_t position, const void* buffer, std::size_t count) override;
  const std::vector<std::uint8_t>& Bytes() const { return bytes_; }
  // Hands the bytes over and leaves the stream empty.
  std::vector<std::uint8_t> Release() {
    pos_ = 0;
    return std::move(bytes_);
  }
  // Room for that many bytes in all, so that a large write grows the buffer once.
  void Reserve(std::size_t total) { bytes_.reserve(total); }
  std::size_t Position() const { return pos_; }

 private:
  std::vector<std::uint8_t> bytes_;
  std::size_t pos_ = 0;
};

// A stream on an open C file; it does not close the file.
class TFileHandleStream : public TStream {
 public:
  explicit TFileHandleStream(std::FILE* file) : file_(file) {}
  std::size_t Read(void* buffer, std::size_t count) override;
  void Write(const void* buffer, std::size_t count) override;
  void Overwrite(std::uint64_t position, const void* buffer, std::size_t count) override;

 private:
  std::FILE* file_;
};

// A file opened for reading, closed with the stream. Opening raises
// EFOpenError "Cannot open file %s"; a failed read raises EReadError
// "Stream read error" (the end of the file is a read of 0 bytes).
class TFileReadStream : public TStream {
 public:
  explicit TFileReadStream(const std::string& path);
  ~TFileReadStream() override;
  TFileReadStream(const TFileReadStream&) = delete;
  TFileReadStream& operator=(const TFileReadStream&) = delete;
  std::size_t Read(void* buffer, std::size_t count) override;
  void Write(const void* buffer, std::size_t count) override;

 private:
  std::FILE* file_;
};

// The message of a failed read or write of a file, naming the file where the
// message does not name it already.
std::string FileFailureText(const std::string& path, const std::exception& e);

// Reads a whole file; raises EFOpenError "Cannot open file %s" when it cannot.
std::vector<std::uint8_t> ReadWholeFile(const std::string& path);

// Writes a file so that it is never left half written: the bytes go to a new
// file beside the target, which is renamed over the target only when every
// byte is on disk. On failure the target is untouched and the new file is
// removed. The writer gets a stream on the new file.
//
// A path that is a symbolic link writes the file the link points to (the
// link stays), and a file that exists keeps its permission bits. Where no new
// file can be made in the target's folder, the save is refused with a message
// that says so; the target is never written in place. Every call to the
// operating system of a save sits behind this one function (StreamSafeSave.cpp).
//
// A file that exists but may not be written by this user is replaced only
// when the user says so: the save asks through AskYesNo (a program without a
// window answers No), and on No raises EWriteProtected with a message that
// says why. A replaced file keeps its permissions, so it stays protected.
void WriteFileAtomically(const std::string& path, void (*writer)(TStream&, void*), void* context);

// The messages of a refused save, in the user's language: the file is
// write-protected; its folder takes no new file.
std::string WriteProtectedMessage(const std::string& path);
std::string FolderRefusesMessage(const std::string& path);
// Asks whether the write-protected file at path is to be replaced; raises
// EWriteProtected when the answer is No.
void ConfirmReplacingWriteProtected(const std::string& path);

template <typename F>
void WriteFileAtomically(const std::string& path, F&& f) {
  WriteFileAtomically(
      path, [](TStream& s, void* ctx) { (*static_cast<F*>(ctx))(s); }, &f);
}
