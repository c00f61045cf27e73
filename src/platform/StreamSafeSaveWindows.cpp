// The safe save of WriteFileAtomically, Windows form: the new bytes go to a
// new file beside the target, flushed to the disk, which then replaces the
// target through the system's replace call (keeping the old file's
// attributes and security), or is moved into its place when there is none.
// Until that last step the target is untouched; on any failure the new file
// is removed. Every call to the operating system that a save makes sits in
// this file; the POSIX form is StreamSafeSave.cpp.
#include "platform/Stream.h"

#include <fcntl.h>
#include <io.h>

#include <cstdio>
#include <random>
#include <string>

#include "platform/Exceptions.h"

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
// The system's header names its own message call FormatMessage.
#undef FormatMessage

namespace {
[[noreturn]] void CannotCreate(const std::string& path) {
  throw EFOpenError(FormatMessage("Cannot create file %s", path));
}

// The program's paths are UTF-8; the system's wide calls take UTF-16.
std::wstring Wide(const std::string& text, const std::string& path) {
  if (text.empty()) return {};
  const int n = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text.data(), static_cast<int>(text.size()),
                                    nullptr, 0);
  if (n <= 0) CannotCreate(path);
  std::wstring wide(static_cast<std::size_t>(n), L'\0');
  MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text.data(), static_cast<int>(text.size()), wide.data(), n);
  return wide;
}

std::wstring FolderOf(const std::wstring& path) {
  const std::size_t slash = path.find_last_of(L"\\/");
  if (slash == std::wstring::npos) return path.size() >= 2 && path[1] == L':' ? path.substr(0, 2) : L".";
  if (slash == 0 || (slash == 2 && path[1] == L':')) return path.substr(0, slash + 1);
  return path.substr(0, slash);
}

// True for the errors that mean the folder takes no new file (no right to
// write there, a write-protected medium, no room), as opposed to a missing
// folder.
bool FolderRefusesNewFiles(DWORD error) {
  return error == ERROR_ACCESS_DENIED || error == ERROR_WRITE_PROTECT || error == ERROR_DISK_FULL ||
         error == ERROR_HANDLE_DISK_FULL;
}

// A new file in the folder under a short name of its own. Returns the handle
// and fills name; INVALID_HANDLE_VALUE with the error when none can be made.
HANDLE CreateNewFile(const std::wstring& folder, std::wstring& name, DWORD& error) {
  std::random_device random;
  const std::wstring base = folder.empty() || folder.back() == L'\\' || folder.back() == L'/' || folder.back() == L':'
                                ? folder
                                : folder + L"\\";
  for (int attempt = 0; attempt < 16; ++attempt) {
    name = base + L".vezla-" + std::to_wstring(random() % 1000000) + L".tmp";
    const HANDLE h = CreateFileW(name.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h != INVALID_HANDLE_VALUE) return h;
    error = GetLastError();
    if (error != ERROR_FILE_EXISTS && error != ERROR_ALREADY_EXISTS) break;
  }
  return INVALID_HANDLE_VALUE;
}
}  // namespace

void WriteFileAtomically(const std::string& path, void (*writer)(TStream&, void*), void* context) {
  const std::wstring target = Wide(path, path);
  const DWORD attributes = GetFileAttributesW(target.c_str());
  const bool replacing = attributes != INVALID_FILE_ATTRIBUTES;
  if (replacing && (attributes & FILE_ATTRIBUTE_DIRECTORY)) CannotCreate(path);
  const bool readOnly = replacing && (attributes & FILE_ATTRIBUTE_READONLY);
  if (readOnly) ConfirmReplacingWriteProtected(path);

  std::wstring temp;
  DWORD error = 0;
  const HANDLE h = CreateNewFile(FolderOf(target), temp, error);
  if (h == INVALID_HANDLE_VALUE) {
    if (FolderRefusesNewFiles(error)) throw EFOpenError(FolderRefusesMessage(path));
    CannotCreate(path);
  }
  const int fd = _open_osfhandle(reinterpret_cast<intptr_t>(h), _O_WRONLY | _O_BINARY);
  std::FILE* f = fd >= 0 ? _fdopen(fd, "wb") : nullptr;
  try {
    if (!f) throw EWriteError("Stream write error");
    TFileHandleStream stream(f);
    writer(stream, context);
    if (std::fflush(f) != 0 || !FlushFileBuffers(h)) throw EWriteError("Stream write error");
  } catch (...) {
    if (f)
      std::fclose(f);
    else if (fd >= 0)
      _close(fd);
    else
      CloseHandle(h);
    DeleteFileW(temp.c_str());
    throw;
  }
  if (std::fclose(f) != 0) {
    DeleteFileW(temp.c_str());
    throw EWriteError("Stream write error");
  }
  // Replacing keeps the old file's attributes and security; where the system
  // cannot (another file system, no old file), the new file is moved over it.
  // A read-only file the user chose to replace is made writable for that
  // step alone and is read-only again afterwards, whatever the outcome.
  if (readOnly) SetFileAttributesW(target.c_str(), attributes & ~DWORD(FILE_ATTRIBUTE_READONLY));
  const bool replaced =
      replacing && ReplaceFileW(target.c_str(), temp.c_str(), nullptr, REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr, nullptr);
  const bool moved = replaced || MoveFileExW(temp.c_str(), target.c_str(),
                                             MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
  if (readOnly) SetFileAttributesW(target.c_str(), attributes);
  if (!moved) {
    DeleteFileW(temp.c_str());
    CannotCreate(path);
  }
}
