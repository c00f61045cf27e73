// The safe save of WriteFileAtomically: a new file beside the target, filled
// and synced, then renamed over the target. Every call to the operating
// system that a save makes sits in this file: the POSIX form below; a Windows
// form would give the same function with the Win32 file calls.
#include "platform/Stream.h"

#if defined(_WIN32)
#error "The safe save has no Windows form yet: write WriteFileAtomically with the Win32 file calls."
#else

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <random>
#include <vector>

#include "platform/Exceptions.h"
#include "platform/Translate.h"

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

// A new file in the folder under a short name of its own (a name built from
// the target's could pass the system's limit on name length). Returns the
// descriptor and fills name; -1 with errno set when none can be made.
int CreateNewFile(const std::string& folder, std::string& name) {
  std::random_device random;
  for (int attempt = 0; attempt < 16; ++attempt) {
    name = folder + "/.vezla-" + std::to_string(random() % 1000000) + ".tmp";
    // Never an existing file; the mode is the usual one for a new file.
    const int fd = open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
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
  const bool replacing = stat(target.c_str(), &old) == 0 && S_ISREG(old.st_mode);

  std::string temp;
  const int fd = CreateNewFile(folder, temp);
  if (fd < 0) {
    if (FolderRefusesNewFiles(errno))
      throw EFOpenError(FillIn(
          Translate("StreamSafeSave", "Datoteke %1 ni mogoče shraniti: v njeni mapi ni mogoče ustvariti nove datoteke!"),
          {path}));
    CannotCreate(path);
  }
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
  } catch (...) {
    if (f)
      std::fclose(f);
    else
      close(fd);
    unlink(temp.c_str());
    throw;
  }
  if (std::fclose(f) != 0) {
    unlink(temp.c_str());
    throw EWriteError("Stream write error");
  }
  if (rename(temp.c_str(), target.c_str()) != 0) {
    unlink(temp.c_str());
    CannotCreate(path);
  }
  SyncFolder(folder);
}

#endif
