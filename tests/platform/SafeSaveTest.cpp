// The safe save: the bytes reach the file a path names (through links too),
// the file keeps its permission bits, and a save that fails leaves the old
// file as it was and nothing beside it.
#include <gtest/gtest.h>

#include <sys/stat.h>

#if !defined(_WIN32)
#include <sched.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "platform/Exceptions.h"
#include "platform/Messages.h"
#include "platform/Stream.h"
#include "support/PlainUser.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;

namespace {
std::string Text(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), {});
}

void Put(const fs::path& p, const std::string& text) { std::ofstream(p, std::ios::binary) << text; }

void Save(const fs::path& p, const std::string& text) {
  WriteFileAtomically(p.string(), [&](TStream& s) { s.Write(text.data(), text.size()); });
}

unsigned ModeOf(const fs::path& p) {
  struct stat info;
  if (stat(p.string().c_str(), &info) != 0) return ~0u;
  return info.st_mode & 0777;
}
}  // namespace

TEST(SafeSave, ANewFileIsMadeAndAnOldOneReplaced) {
  struct Row {
    const char* name;
    const char* old;  // nullptr: no file there yet
    const char* saved;
  } rows[] = {{"new file", nullptr, "new bytes"},
              {"longer old file", "a much longer old document", "short"},
              {"shorter old file", "old", "the new, longer document"},
              {"empty save", "old", ""}};
  for (const Row& r : rows) {
    TempDir dir("vezla-save");
    if (r.old) Put(dir / "doc.vez", r.old);
    Save(dir / "doc.vez", r.saved);
    EXPECT_EQ(Text(dir / "doc.vez"), r.saved) << r.name;
    EXPECT_EQ(dir.Files(), std::set<std::string>{"doc.vez"}) << r.name;
  }
}

#if !defined(_WIN32)

TEST(SafeSave, ThroughALinkWritesTheFileItNames) {
  struct Row {
    const char* name;
    std::function<fs::path(const TempDir&)> setUp;  // returns the path to save to
    const char* file;                               // what must hold the new bytes
    std::set<std::string> after;                    // the folder's names afterwards
  } rows[] = {
      {"absolute link",
       [](const TempDir& d) {
         Put(d / "real.vez", "old");
         fs::create_symlink(d / "real.vez", d / "link.vez");
         return d / "link.vez";
       },
       "real.vez", {"link.vez", "real.vez"}},
      {"relative link into a subfolder",
       [](const TempDir& d) {
         fs::create_directory(d / "sub");
         Put(d / "sub" / "real.vez", "old");
         fs::create_symlink("sub/real.vez", d / "link.vez");
         return d / "link.vez";
       },
       "sub/real.vez", {"link.vez", "sub"}},
      {"chain of two links",
       [](const TempDir& d) {
         Put(d / "real.vez", "old");
         fs::create_symlink("real.vez", d / "second.vez");
         fs::create_symlink(d / "second.vez", d / "first.vez");
         return d / "first.vez";
       },
       "real.vez", {"first.vez", "real.vez", "second.vez"}},
      {"link to a file not made yet",
       [](const TempDir& d) {
         fs::create_symlink("new.vez", d / "link.vez");
         return d / "link.vez";
       },
       "new.vez", {"link.vez", "new.vez"}},
      {"plain file", [](const TempDir& d) {
         Put(d / "real.vez", "old");
         return d / "real.vez";
       },
       "real.vez", {"real.vez"}},
  };
  for (const Row& r : rows) {
    TempDir dir("vezla-save");
    const fs::path path = r.setUp(dir);
    const bool wasLink = fs::is_symlink(path);
    Save(path, "new bytes");
    EXPECT_EQ(Text(dir / r.file), "new bytes") << r.name;
    EXPECT_EQ(fs::is_symlink(path), wasLink) << r.name;
    EXPECT_EQ(dir.Files(), r.after) << r.name;
  }
}

TEST(SafeSave, TheFileKeepsItsPermissionBits) {
  for (const unsigned mode : {0600u, 0640u, 0664u, 0750u, 0604u}) {
    TempDir dir("vezla-save");
    Put(dir / "doc.vez", "old");
    fs::permissions(dir / "doc.vez", static_cast<fs::perms>(mode));
    Save(dir / "doc.vez", "new");
    EXPECT_EQ(ModeOf(dir / "doc.vez"), mode) << std::oct << mode;
    // Through a link, the file it names keeps its bits.
    fs::create_symlink("doc.vez", dir / "link.vez");
    Save(dir / "link.vez", "newer");
    EXPECT_EQ(ModeOf(dir / "doc.vez"), mode) << std::oct << mode;
    EXPECT_EQ(Text(dir / "doc.vez"), "newer");
  }
  // A new file gets the usual mode of new files.
  TempDir dir("vezla-save");
  const mode_t mask = umask(022);
  umask(mask);
  Save(dir / "fresh.vez", "x");
  EXPECT_EQ(ModeOf(dir / "fresh.vez"), 0666u & ~static_cast<unsigned>(mask));
}

TEST(SafeSave, TheFileKeepsItsOwnerAndGroupWhereTheSystemAllows) {
  if (geteuid() != 0) GTEST_SKIP() << "only the superuser may give a file to another user";
  TempDir dir("vezla-save");
  Put(dir / "doc.vez", "old");
  ASSERT_EQ(chown((dir / "doc.vez").c_str(), 65534, 65534), 0);
  Save(dir / "doc.vez", "new");
  struct stat info;
  ASSERT_EQ(stat((dir / "doc.vez").c_str(), &info), 0);
  EXPECT_EQ(info.st_uid, 65534u);
  EXPECT_EQ(info.st_gid, 65534u);
}

#endif

TEST(SafeSave, AFailedSaveLeavesTheOldFileAndNothingBesideIt) {
  struct Row {
    const char* name;
    std::size_t written;  // bytes written before the writer fails
  } rows[] = {{"fails before any byte", 0}, {"fails after a few bytes", 4}, {"fails after 100 000 bytes", 100000}};
  for (const Row& r : rows) {
    TempDir dir("vezla-save");
    Put(dir / "doc.vez", "the old document");
    const unsigned mode = ModeOf(dir / "doc.vez");
    const std::string junk(r.written, 'x');
    EXPECT_THROW(WriteFileAtomically((dir / "doc.vez").string(),
                                     [&](TStream& s) {
                                       s.Write(junk.data(), junk.size());
                                       throw EWriteError("Stream write error");
                                     }),
                 EWriteError)
        << r.name;
    EXPECT_EQ(Text(dir / "doc.vez"), "the old document") << r.name;
    EXPECT_EQ(ModeOf(dir / "doc.vez"), mode) << r.name;
    EXPECT_EQ(dir.Files(), std::set<std::string>{"doc.vez"}) << r.name;
  }
}

#if !defined(_WIN32)
// (A name this long passes the Windows limit on the length of a whole path.)
TEST(SafeSave, ALongFileNameStillGetsANewFileBesideIt) {
  TempDir dir("vezla-save");
  const std::string name = std::string(250, 'a') + ".vez";  // 254 bytes: room for no suffix
  Save(dir / name, "long");
  EXPECT_EQ(Text(dir / name), "long");
  EXPECT_EQ(dir.Files(), std::set<std::string>{name});
}

#endif

TEST(SafeSave, MissingFolderOrFolderAsTargetIsCannotCreate) {
  TempDir dir("vezla-save");
  fs::create_directory(dir / "folder.vez");
  for (const fs::path& p : {dir / "missing" / "doc.vez", dir / "folder.vez"}) {
    try {
      Save(p, "x");
      ADD_FAILURE() << p << ": saved";
    } catch (const EFOpenError& e) {
      EXPECT_EQ(e.Message(), "Cannot create file " + p.string());
    }
  }
  EXPECT_EQ(dir.Files(), std::set<std::string>{"folder.vez"});
}

#if !defined(_WIN32)
// What stands in the target's place and is no file (a named pipe here, as a
// device would be) is refused and stays what it was, named directly or
// through a link.
TEST(SafeSave, ATargetThatIsNoFileIsRefusedAndStays) {
  TempDir dir("vezla-save");
  const fs::path pipe = dir / "pipe.vez";
  ASSERT_EQ(mkfifo(pipe.string().c_str(), 0644), 0);
  fs::create_symlink("pipe.vez", dir / "link.vez");
  for (const fs::path& p : {pipe, dir / "link.vez"}) {
    try {
      Save(p, "x");
      ADD_FAILURE() << p << ": saved";
    } catch (const EFOpenError& e) {
      EXPECT_EQ(e.Message(), "Cannot create file " + p.string());
    }
    EXPECT_TRUE(fs::is_fifo(pipe)) << p;
  }
  EXPECT_EQ(dir.Files(), (std::set<std::string>{"link.vez", "pipe.vez"}));
}
#endif

#if !defined(_WIN32)
// A folder that takes no new file, while the file in it could be written in
// place: the save refuses with a clear message instead. Permission bits do not
// stop the superuser, so the save runs in a child process that gives up those
// rights first.
TEST(SafeSave, AFolderThatTakesNoNewFileRefusesTheSaveClearly) {
  TempDir dir("vezla-save");
  const fs::path doc = dir / "doc.vez";
  Put(doc, "the old document");
  fs::permissions(doc, static_cast<fs::perms>(0666));
  fs::permissions(dir.Path(), static_cast<fs::perms>(0555));
  const std::string expected =
      "Datoteke " + doc.string() + " ni mogoče shraniti: v njeni mapi ni mogoče ustvariti nove datoteke!";
  EXPECT_EXIT(
      {
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) std::_Exit(3);
        int status = 1;
        try {
          Save(doc, "new");
        } catch (const EFOpenError& e) {
          status = e.Message() == expected ? 0 : 2;
        }
        std::_Exit(status);
      },
      testing::ExitedWithCode(0), "");
  EXPECT_EQ(Text(doc), "the old document");
  EXPECT_EQ(dir.Files(), std::set<std::string>{"doc.vez"});
}

// A save killed in the middle leaves nothing to clean: while it writes, the
// folder shows only what was there before, and after the kill the old file
// is whole (or, for a new file, there is none).
TEST(SafeSave, AKilledSaveLeavesNothingBehind) {
  struct Row {
    const char* name;
    bool oldFile;
    std::size_t written;  // bytes written before the save is killed
  } rows[] = {{"over a file, at once", true, 0},
              {"over a file, after 1 MB", true, 1 << 20},
              {"a new file, after 1 MB", false, 1 << 20}};
  for (const Row& r : rows) {
    TempDir dir("vezla-save");
    const fs::path doc = dir / "doc.vez";
    if (r.oldFile) Put(doc, "the old document");
    const std::set<std::string> before = dir.Files();
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // The save writes its bytes, says so, and waits to be killed.
      close(ready[0]);
      const std::string junk(r.written, 'x');
      try {
        WriteFileAtomically(doc.string(), [&](TStream& s) {
          s.Write(junk.data(), junk.size());
          if (write(ready[1], "w", 1) != 1) std::_Exit(2);
          for (;;) pause();
        });
      } catch (...) {
      }
      std::_Exit(1);
    }
    close(ready[1]);
    char note = 0;
    const bool writing = read(ready[0], &note, 1) == 1;
    close(ready[0]);
    EXPECT_TRUE(writing) << r.name;
    EXPECT_EQ(dir.Files(), before) << r.name << ", while writing";
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status)) << r.name;
    EXPECT_EQ(dir.Files(), before) << r.name << ", after the kill";
    if (r.oldFile) {
      EXPECT_EQ(Text(doc), "the old document") << r.name;
    }
  }
}

// Where the system cannot link an unnamed file in (no /proc here: a mount
// namespace of its own hides it), the save takes a named file beside the
// target, and that file is gone again after a save that succeeds and after
// one that fails. Needs the superuser, for the mount namespace.
TEST(SafeSave, WithoutUnnamedFilesANamedOneIsUsedAndNeverLeft) {
  if (geteuid() != 0) GTEST_SKIP() << "a mount namespace needs the superuser";
  TempDir dir("vezla-save");
  const fs::path doc = dir / "doc.vez";
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    if (unshare(CLONE_NEWNS) != 0 || mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        mount("none", "/proc", "tmpfs", 0, nullptr) != 0)
      std::_Exit(5);
    // 1: a save that succeeds; 2: one whose writer fails after 100 000 bytes.
    Put(doc, "the old document");
    Save(doc, "new bytes");
    if (Text(doc) != "new bytes" || dir.Files() != std::set<std::string>{"doc.vez"}) std::_Exit(1);
    // While it writes, the named file stands beside the target.
    const std::string junk(100000, 'x');
    bool named = false;
    try {
      WriteFileAtomically(doc.string(), [&](TStream& s) {
        s.Write(junk.data(), junk.size());
        named = dir.Files().size() == 2;
        throw EWriteError("Stream write error");
      });
      std::_Exit(2);
    } catch (const EWriteError&) {
    }
    if (!named || Text(doc) != "new bytes" || dir.Files() != std::set<std::string>{"doc.vez"}) std::_Exit(2);
    std::_Exit(0);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  if (WEXITSTATUS(status) == 5) GTEST_SKIP() << "no mount namespace to be had here";
  EXPECT_EQ(WEXITSTATUS(status), 0) << "1: the save that succeeds, 2: the one that fails (or used no named file)";
  EXPECT_EQ(dir.Files(), std::set<std::string>{"doc.vez"});
}
#endif

// A file that the user may not write is replaced only when the user says so:
// the save asks, names the file, and on No refuses with a message and leaves
// the file and its folder as they were; on Yes the file gets the new bytes
// and stays write-protected. The same through a link to the file.
TEST(SafeSave, AWriteProtectedFileIsReplacedOnlyWhenTheUserSaysSo) {
  struct Row {
    const char* name;
    unsigned mode;
    bool throughLink;
    bool yes;  // the user's answer
  } rows[] = {{"read-only for all, No", 0444, false, false},
              {"readable by its owner only, No", 0400, false, false},
              {"no permission at all, No", 0000, false, false},
              {"read-only for all, Yes", 0444, false, true},
              {"readable by its owner only, Yes", 0400, false, true},
#if !defined(_WIN32)
              {"through a link, No", 0444, true, false},
              {"through a link, Yes", 0444, true, true},
#endif
  };
  for (const Row& r : rows) {
    TempDir dir("vezla-save");
    const fs::path doc = dir / "doc.vez";
    Put(doc, "the old document");
    if (r.throughLink) fs::create_symlink("doc.vez", dir / "link.vez");
    const fs::path path = r.throughLink ? dir / "link.vez" : doc;
    // A folder anyone may write: only the file's own bits protect it.
    fs::permissions(dir.Path(), static_cast<fs::perms>(0777));
    fs::permissions(doc, static_cast<fs::perms>(r.mode));
    const std::set<std::string> before = dir.Files();
    const std::string question =
        "Datoteka " + path.string() + " je zaščitena pred pisanjem. Jo želiš vseeno zamenjati?";
    const std::string refusal = "Datoteke " + path.string() + " ni mogoče shraniti: zaščitena je pred pisanjem!";
    ExpectAsPlainUser([&] {
      std::vector<std::string> asked;
      const QuestionFunction previous = SetQuestionFunction([&](const std::string& text) {
        asked.push_back(text);
        return r.yes;
      });
      bool outcome = false;
      try {
        Save(path, "new");
        outcome = r.yes;
      } catch (const EWriteProtected& e) {
        outcome = !r.yes && e.Message() == refusal;
      } catch (...) {
      }
      SetQuestionFunction(previous);
      return outcome && asked == std::vector<std::string>{question};
    });
    EXPECT_EQ(Text(doc), r.yes ? "new" : "the old document") << r.name;
    EXPECT_EQ(fs::status(doc).permissions() & fs::perms::owner_write, fs::perms::none) << r.name;
#if !defined(_WIN32)
    EXPECT_EQ(ModeOf(doc), r.mode) << r.name;
#endif
    EXPECT_EQ(dir.Files(), before) << r.name;
    fs::permissions(doc, static_cast<fs::perms>(0600));
  }
}
