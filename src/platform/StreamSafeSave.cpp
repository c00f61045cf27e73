// The safe save of WriteFileAtomically, POSIX form: the new bytes go to a
// file in the target's folder that has no name while it is written (Linux's
// unnamed temporary file), which is linked in and renamed over the target only
// when complete, so a save that is killed leaves nothing behind. Where the
// system or the file system has no unnamed files, a named file beside the
// target takes its place and is removed on every failure. Every call to the
// operating system that a save makes sits in this file; the Windows form is
// StreamSafeSaveWindows.cpp.
#include "platform/Stream.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <random>
#include <vector>

#include "platform/Exceptions.h"

namespace {
// Links followed before a save gives up: the limit the system itself uses.
constexpr int kMaxLinks = 40;

std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

[[noreturn]] void CannotCreate(const std::string& path) {
  throw EFOpenError(FormatMessage("Cannot create file %s", path));
}

// The file that a save of path writes: symbolic links are followed to their
// end (a relative link counts from the folder that holds it), so that the
// link stays a link and the file it names gets the new bytes. The end may be
// a file that does not exist yet.
std::string FollowLinks(const std::string& path) {
  std::string current = path;
  for (int hop = 0; hop < kMaxLinks; ++hop) {
    struct stat info;
    if (lstat(current.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return current;
    std::vector<char> text(static_cast<std::size_t>(info.st_size > 0 ? info.st_size : 255) + 1);
    const ssize_t n = readlink(current.c_str(), text.data(), text.size());
    if (n < 0 || static_cast<std::size_t>(n) >= text.size()) CannotCreate(path);
    const std::string link(text.data(), static_cast<std::size_t>(n));
    current = link.front() == '/' ? link : FolderOf(current) + "/" + link;
  }
  CannotCreate(path);  // a loop of links
}

// A short name of its own in the folder (a name built from the target's
// could pass the system's limit on name length).
std::string NameBeside(const std::string& folder, std::random_device& random) {
  return folder + "/.vezla-" + std::to_string(random() % 1000000) + ".tmp";
}

// A new named file in the folder. Returns the descriptor and fills name; -1
// with errno set when none can be made.
int CreateNamedFile(const std::string& folder, std::string& name) {
  std::random_device random;
  for (int attempt = 0; attempt < 16; ++attempt) {
    name = NameBeside(folder, random);
    // Never an existing file; the mode is the usual one for a new file.
    const int fd = open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

// The file a save writes into: unnamed where the system can link such a file
// in afterwards (through /proc), else named (name is then filled). Returns
// -1 with errno set when the folder takes no new file.
int CreateSaveFile(const std::string& folder, std::string& name) {
  name.clear();
#if defined(O_TMPFILE)
  if (access("/proc/self/fd", X_OK) == 0) {
    const int fd = open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    // Kernels without unnamed files see a folder opened for writing, file
    // systems without them say so: both take a named file.
    if (fd >= 0 || (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL)) return fd;
  }
#endif
  return CreateNamedFile(folder, name);
}

// Puts the written file in the target's place: a named one is renamed over
// it; an unnamed one is linked in as the target when there is none, else
// under a name of its own that is at once renamed over the target. False
// when the system refuses; nothing is then left of the new file but the
// descriptor.
bool PutInPlace(int fd, const std::string& name, const std::string& folder, const std::string& target) {
  if (!name.empty()) {
    if (rename(name.c_str(), target.c_str()) == 0) return true;
    unlink(name.c_str());
    return false;
  }
  const std::string self = "/proc/self/fd/" + std::to_string(fd);
  struct stat info;
  if (lstat(target.c_str(), &info) != 0 && errno == ENOENT)
    return linkat(AT_FDCWD, self.c_str(), AT_FDCWD, target.c_str(), AT_SYMLINK_FOLLOW) == 0;
  std::random_device random;
  for (int attempt = 0; attempt < 16; ++attempt) {
    const std::string beside = NameBeside(folder, random);
    if (linkat(AT_FDCWD, self.c_str(), AT_FDCWD, beside.c_str(), AT_SYMLINK_FOLLOW) != 0) {
      if (errno == EEXIST) continue;
      return false;
    }
    if (rename(beside.c_str(), target.c_str()) == 0) return true;
    unlink(beside.c_str());
    return false;
  }
  return false;
}

// True when the file exists and this process may not write it: a save over it
// is made only when the user says so, although replacing the file needs only
// the folder.
bool WriteProtected(const std::string& file) {
  return faccessat(AT_FDCWD, file.c_str(), W_OK, AT_EACCESS) != 0 && (errno == EACCES || errno == EPERM);
}

// True for the errors that mean the folder takes no new file (no right to
// write there, a read-only medium, no room), as opposed to a missing folder.
bool FolderRefusesNewFiles(int error) {
  return error == EACCES || error == EPERM || error == EROFS || error == ENOSPC || error == EDQUOT;
}

// Makes what was written durable in the folder too; a folder that cannot be
// synced (some file systems) leaves the save as complete as the rename made it.
void SyncFolder(const std::string& folder) {
  const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  fsync(fd);
  close(fd);
}
}  // namespace

void WriteFileAtomically(const std::string& path, void (*writer)(TStream&, void*), void* context) {
  const std::string target = FollowLinks(path);
  const std::string folder = FolderOf(target);
  struct stat old;
  const bool exists = stat(target.c_str(), &old) == 0;
  // Only a file is replaced: a device, a pipe or a socket in the target's
  // place would be renamed away and a plain file put where it was.
  if (exists && !S_ISREG(old.st_mode)) CannotCreate(path);
  const bool replacing = exists;
  if (replacing && WriteProtected(target)) ConfirmReplacingWriteProtected(path);

  std::string temp;  // empty for an unnamed file
  const int fd = CreateSaveFile(folder, temp);
  if (fd < 0) {
    if (FolderRefusesNewFiles(errno)) throw EFOpenError(FolderRefusesMessage(path));
    CannotCreate(path);
  }
  auto removeTemp = [&temp] {
    if (!temp.empty()) unlink(temp.c_str());
  };
  std::FILE* f = nullptr;
  try {
    if (replacing) {
      // The new file takes the old one's owner and group where the system
      // allows it (a user may give a file only to a group of their own), then
      // its permission bits, before it takes the old one's place.
      if (fchown(fd, old.st_uid, old.st_gid) != 0 && fchown(fd, static_cast<uid_t>(-1), old.st_gid) != 0) {
        // Neither: the file is the saving user's, as any new file would be.
      }
      if (fchmod(fd, old.st_mode & 0777) != 0) throw EWriteError("Stream write error");
    }
    f = fdopen(fd, "wb");
    if (!f) throw EWriteError("Stream write error");
    TFileHandleStream stream(f);
    writer(stream, context);
    if (std::fflush(f) != 0 || fsync(fd) != 0) throw EWriteError("Stream write error");
    if (!PutInPlace(fd, temp, folder, target)) {
      temp.clear();  // gone already
      CannotCreate(path);
    }
  } catch (...) {
    if (f)
      std::fclose(f);
    else
      close(fd);
    removeTemp();
    throw;
  }
  // The file is in place; a failure to close it now is a failure to write it.
  if (std::fclose(f) != 0) throw EWriteError("Stream write error");
  SyncFolder(folder);
}
