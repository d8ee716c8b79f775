/*
 * Checks the atomic save and the bounded read of whole files. Most save tests loop over kSaveWays,
 * so each check runs for WriteFileAtomically and for WriteFileAtomicallyThroughNamedFile. Each
 * FileIoTest gets a fresh TempFolder, and Names lists its entries so a test can prove that no
 * hidden temporary file stays after a success or a failure. Failures are checked through Detail,
 * which reads "<path>: <reason>". Several POSIX tests run their saves in forked children, so that
 * file size limits, mounts or a changed user never touch the test process.
 */
#include "platform/file_io.h"

#include <gtest/gtest.h>

#include "platform/temporary_name.h"

#if defined(_WIN32)
#include <windows.h>
#else
#include <fcntl.h>
#include <sched.h>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <atomic>
#include <csignal>
#include <fstream>
#include <mutex>
#include <set>
#include <thread>

#include "platform/path_text.h"
#if !defined(_WIN32)
#include "support/child_process.h"
#endif
#include "support/file_bytes.h"
#include "support/temp_folder.h"

namespace hvt {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

using SaveFunction = FileWriteResult (*)(const fs::path&, std::span<const std::uint8_t>);
// Wraps WriteFileAtomically in a function of exactly the SaveFunction type, so it can sit in
// kSaveWays.
FileWriteResult SaveAnyWay(const fs::path& path, std::span<const std::uint8_t> bytes) {
  return WriteFileAtomically(path, bytes);
}
// Both ways a save can go: through an anonymous file, and the fallback through a named one.
const std::pair<const char*, SaveFunction> kSaveWays[] = {
    {"anonymous file", SaveAnyWay},
    {"named file", WriteFileAtomicallyThroughNamedFile},
};

// Byte i is seed + 7i modulo 256, so Pattern(3, 1) is {1, 8, 15}. Different sizes or seeds give
// different contents, which lets a check tell one save's bytes from another's.
Bytes Pattern(std::size_t size, std::uint8_t seed) {
  Bytes bytes(size);
  for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<std::uint8_t>(seed + i * 7);
  return bytes;
}

// Holds a hidden file as a save still going holds its own: locked on POSIX systems, open without
// sharing deletion on Windows.
class HeldLikeASaveGoing {
 public:
  // Held reports whether the hold was taken. After a failed open the handle or descriptor stays
  // invalid, and Release does nothing.
  explicit HeldLikeASaveGoing(const fs::path& path) {
#if defined(_WIN32)
    // Sharing read and write but not delete makes any attempt to delete the file fail while this
    // handle is open.
    handle_ = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                          OPEN_EXISTING, 0, nullptr);
    held_ = handle_ != INVALID_HANDLE_VALUE;
#else
    fd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    // LOCK_EX waits until the lock is free. The file was just written by the test, so in these
    // tests the lock is taken at once.
    held_ = fd_ >= 0 && ::flock(fd_, LOCK_EX) == 0;
#endif
  }
  ~HeldLikeASaveGoing() { Release(); }
  HeldLikeASaveGoing(const HeldLikeASaveGoing&) = delete;
  HeldLikeASaveGoing& operator=(const HeldLikeASaveGoing&) = delete;

  bool Held() const { return held_; }
  // Closing drops the lock or the delete block. Resetting the member lets the destructor call
  // Release again without closing twice.
  void Release() {
#if defined(_WIN32)
    if (handle_ != INVALID_HANDLE_VALUE) CloseHandle(handle_);
    handle_ = INVALID_HANDLE_VALUE;
#else
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
#endif
  }

 private:
#if defined(_WIN32)
  HANDLE handle_ = INVALID_HANDLE_VALUE;
#else
  int fd_ = -1;
#endif
  bool held_ = false;
};

class FileIoTest : public testing::Test {
 protected:
  // Only file names are collected, as UTF-8 text from PathText, so the sets compare with plain
  // strings.
  std::set<std::string> Names() const {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder_.Path()))
      names.insert(PathText(entry.path().filename()));
    return names;
  }

  TempFolder folder_;
};

TEST_F(FileIoTest, AtomicWriteReplacesALongerFileCompletely) {
  const fs::path file = folder_ / "book.cb";
  for (const auto& [way, save] : kSaveWays) {
    ASSERT_TRUE(save(file, Pattern(100, 1))) << way;
    // The second save is shorter, so any byte left over from the first would show in the read.
    ASSERT_TRUE(save(file, Pattern(5, 2))) << way;
    EXPECT_EQ(ReadWholeFile(file, 1000), Pattern(5, 2)) << way;
    EXPECT_EQ(Names(), std::set<std::string>{"book.cb"}) << way << ": no temporary file is left behind";
  }
}

// What a killed save left is removed by the next save of that name; the hidden file of a save
// still going (it holds the lock) and the hidden files of other names stay.
TEST_F(FileIoTest, ALeftoverOfAKilledSaveIsRemovedByTheNextSave) {
  const fs::path file = folder_ / "a.dat";
  // The hidden names differ only in their token: killed and going are two hidden files for a.dat,
  // and otherName is one for b.dat.
  const std::string killed = TemporaryNameFor("a.dat", "0123456789abcdef", 255);
  const std::string going = TemporaryNameFor("a.dat", "fedcba9876543210", 255);
  const std::string otherName = TemporaryNameFor("b.dat", "0123456789abcdef", 255);
  for (const auto& [way, save] : kSaveWays) {
    WriteFileBytes(folder_ / killed, "half a save");
#if !defined(_WIN32)  // earlier versions ran on Linux only
    WriteFileBytes(folder_ / ".a.dat.hvt-tmp", "half a save of an earlier version");
#endif
    WriteFileBytes(folder_ / otherName, "half a save of another file");
    WriteFileBytes(folder_ / going, "a save still going");
    HeldLikeASaveGoing held(folder_ / going);
    ASSERT_TRUE(held.Held());
    // The save removes the unlocked leftovers of a.dat, including the ".a.dat.hvt-tmp" file on
    // POSIX systems. It keeps the locked file and the one for b.dat.
    ASSERT_TRUE(save(file, Pattern(50, 3))) << way;
    EXPECT_EQ(Names(), (std::set<std::string>{"a.dat", going, otherName})) << way;
    EXPECT_EQ(FileBytes(file), Pattern(50, 3)) << way;
    held.Release();  // the save still going ends without renaming: killed after all
    // With the lock released, the next save takes going for a leftover too and removes it.
    ASSERT_TRUE(save(file, Pattern(50, 4))) << way;
    EXPECT_EQ(Names(), (std::set<std::string>{"a.dat", otherName})) << way;
    fs::remove(folder_ / otherName);
  }
  EXPECT_TRUE(IsTemporaryNameFor(killed, "a.dat", 255));
  EXPECT_FALSE(IsTemporaryNameFor(killed, "a.da", 255));
  // A token with an 'X' in it, or one of only four characters, does not make a temporary name of
  // a.dat.
  EXPECT_FALSE(IsTemporaryNameFor(".a.dat.0123456789abcdeX.hvt-tmp", "a.dat", 255));
  EXPECT_FALSE(IsTemporaryNameFor(".a.dat.0123.hvt-tmp", "a.dat", 255));
}

// Saves of one file at the same time, from threads and from processes, all succeed; the file is
// then one of the contents whole, and no hidden file is left.
TEST_F(FileIoTest, SavesOfOneFileAtTheSameTimeAllSucceed) {
  const fs::path file = folder_ / "a.dat";
  constexpr int kSavers = 4;
  constexpr int kRounds = 25;
  std::vector<Bytes> contents;
  // Four contents of 45755 bytes with seeds 1, 32, 63 and 94, so a file mixed from two saves
  // matches none of them.
  for (int i = 0; i < kSavers; ++i) contents.push_back(Pattern(45755, static_cast<std::uint8_t>(i * 31 + 1)));
  const auto isOneWhole = [&](const Bytes& bytes) {
    return std::find(contents.begin(), contents.end(), bytes) != contents.end();
  };
  for (const auto& [way, save] : kSaveWays) {
    std::mutex mutex;
    std::vector<std::string> failures;
    std::vector<std::thread> threads;
    for (int i = 0; i < kSavers; ++i) {
      threads.emplace_back([&, i, save = save] {
        for (int round = 0; round < kRounds; ++round) {
          const FileWriteResult result = save(file, contents[static_cast<std::size_t>(i)]);
          // The saves run outside the lock so that they overlap; the lock guards only the shared
          // failures list.
          const std::lock_guard lock(mutex);
          if (!result) failures.push_back(result.Detail());
        }
      });
    }
    for (std::thread& thread : threads) thread.join();
    EXPECT_EQ(failures, std::vector<std::string>{}) << way << " in threads";
    // The file must equal one content in full, not a mix of two saves.
    EXPECT_TRUE(isOneWhole(FileBytes(file))) << way;
    EXPECT_EQ(Names(), std::set<std::string>{"a.dat"}) << way;

#if !defined(_WIN32)  // processes of one program are started by fork only on POSIX systems
    std::vector<pid_t> children;
    for (int i = 0; i < kSavers; ++i) {
      const pid_t child = ::fork();
      if (child == 0) {
        // The child ends through _exit, so none of the exit handlers or stdio flushes of the
        // copied test process run in it. Exit code 1 means at least one of its saves failed.
        int failedSaves = 0;
        for (int round = 0; round < kRounds; ++round) {
          if (!save(file, contents[static_cast<std::size_t>(i)])) ++failedSaves;
        }
        ::_exit(failedSaves == 0 ? 0 : 1);
      }
      children.push_back(child);
    }
    for (const pid_t child : children) {
      int status = 0;
      // Each child is waited for, so none is still saving when the checks below read the file.
      ASSERT_EQ(::waitpid(child, &status, 0), child);
      EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << way << " in processes";
    }
    EXPECT_TRUE(isOneWhole(FileBytes(file))) << way;
    EXPECT_EQ(Names(), std::set<std::string>{"a.dat"}) << way;
#endif
  }
}

TEST_F(FileIoTest, RefusedTargetsAreNamedWithTheReasonAndLeftAlone) {
  fs::create_directories(folder_ / "target" / "inside");
  struct Case {
    fs::path Target;
    std::string Reason;
  };
  // Reasons are the system's error texts. A 256-byte name is one byte over the 255-byte name
  // limit.
  std::vector<Case> cases = {
      {folder_ / "target", "Is a directory"},
      {folder_ / "missing" / "file", "No such file or directory"},
      {folder_ / std::string(256, 'n'), "File name too long"},
  };
#if defined(_WIN32)
  // Devices answer to these names in every folder; Windows would drop the closing dot or space
  // and write another file.
  cases.insert(cases.end(), {{"NUL", "not a regular file"},
                             {folder_ / "CON", "not a regular file"},
                             {folder_ / "a.dat.", std::string(kNameEndsInDotOrSpace)},
                             {folder_ / "a.dat ", std::string(kNameEndsInDotOrSpace)}});
#else
  ::mkfifo((folder_ / "pipe").c_str(), 0644);
  // Two links naming each other, so following loop-a never reaches a file.
  fs::create_symlink("loop-b", folder_ / "loop-a");
  fs::create_symlink("loop-a", folder_ / "loop-b");
  cases.insert(cases.end(), {{folder_ / "pipe", "not a regular file"},
                             {"/dev/null", "not a regular file"},
                             {"/dev/full", "not a regular file"},
                             {"/proc/version", "not a regular file"},
                             {folder_ / "loop-a", "Too many levels of symbolic links"}});
#endif
  // A snapshot of the folder, so the check at the end shows that no refused save created or
  // removed anything.
  const std::set<std::string> before = Names();
  for (const auto& [way, save] : kSaveWays) {
    for (const Case& c : cases) {
      const FileWriteResult result = save(c.Target, Pattern(10, 4));
      ASSERT_FALSE(result) << way << " " << c.Target;
      // The message names the target as given, followed by the reason.
      EXPECT_EQ(result.Detail(), PathText(c.Target) + ": " + c.Reason) << way;
    }
  }
  // The directory target still holds its content, so no refused save replaced it.
  EXPECT_TRUE(fs::is_directory(folder_ / "target" / "inside"));
#if !defined(_WIN32)
  EXPECT_TRUE(fs::is_fifo(folder_ / "pipe"));
  EXPECT_TRUE(fs::is_character_file("/dev/null"));
  EXPECT_TRUE(fs::is_character_file("/dev/full"));
#endif
  EXPECT_EQ(Names(), before);
}

TEST_F(FileIoTest, ReadSaysWhyItRefusesAFile) {
  const fs::path file = folder_ / "data";
  ASSERT_TRUE(WriteFileAtomically(file, std::string(10, 'x')));
  // A limit equal to the size is allowed: ten bytes are read under a limit of 10.
  EXPECT_TRUE(ReadWholeFile(file, 10).has_value());
  struct Case {
    fs::path Path;
    std::uintmax_t Limit;
    std::string Detail;
  };
  std::vector<Case> cases = {
      {file, 9, PathText(file) + ": 10 bytes, more than the 9 allowed"},
      {folder_.Path(), 100, PathText(folder_.Path()) + ": Is a directory"},
      {folder_ / "absent", 100, PathText(folder_ / "absent") + ": No such file or directory"},
  };
#if defined(_WIN32)
  cases.push_back({"NUL", 100, "NUL: not a regular file"});
#else
  ::mkfifo((folder_ / "pipe").c_str(), 0644);
  cases.push_back(
      {folder_ / "pipe", 100, PathText(folder_ / "pipe") + ": not a regular file"});  // and it does not block
  cases.push_back({"/dev/zero", 100, "/dev/zero: not a regular file"});
#endif
  for (const Case& c : cases) {
    const FileReadResult read = ReadWholeFile(c.Path, c.Limit);
    EXPECT_FALSE(read.has_value()) << c.Path;
    EXPECT_EQ(read.Detail(), c.Detail);
  }
  // The refusal also reports the size it found, 10, beyond the limit of 9.
  EXPECT_EQ(ReadWholeFile(file, 9).Failure()->SizeFound, 10U);
}

TEST_F(FileIoTest, SavedFileKeepsThePermissionsAndOwnerOfTheFileItReplaces) {
#if defined(_WIN32)
  GTEST_SKIP() << "permission bits and owners are POSIX's; Windows keeps rights in access lists, which a "
                  "saved file takes from its folder";
#else
  // Under umask 022 a brand-new file is expected at 0644, as the last case says.
  const mode_t oldMask = ::umask(022);
  struct Case {
    const char* What;
    std::optional<mode_t> Existing;  // none: a new file
    mode_t Expected;
  };
  const Case cases[] = {
      {"private", 0600, 0600},
      {"group readable", 0640, 0640},
      {"executable", 0755, 0755},
      {"read-only", 0444, 0444},
      {"new file under umask 022", std::nullopt, 0644},
  };
  for (const auto& [way, save] : kSaveWays) {
    for (const Case& c : cases) {
      const fs::path file = folder_ / "settings";
      // Removed first, so the new-file case really has no file to replace.
      fs::remove(file);
      if (c.Existing) {
        WriteFileBytes(file, "old");
        ASSERT_EQ(::chmod(file.c_str(), *c.Existing), 0);
      }
      ASSERT_TRUE(save(file, Pattern(20, 5))) << way << " " << c.What;
      struct stat status {};
      ASSERT_EQ(::stat(file.c_str(), &status), 0);
      // Masking with 07777 drops the file type bits and keeps the permission, setuid, setgid and
      // sticky bits.
      EXPECT_EQ(status.st_mode & 07777, c.Expected) << way << " " << c.What;
    }
  }
  ::umask(oldMask);

  // Root gives the new file to the old one's owner; anyone else could not have replaced it anyway.
  if (::geteuid() == 0) {
    const fs::path file = folder_ / "owned";
    WriteFileBytes(file, "old");
    ASSERT_EQ(::chown(file.c_str(), 65534, 65534), 0);
    // Saved as root, the new file must still carry the old file's owner and group.
    ASSERT_TRUE(WriteFileAtomically(file, Pattern(20, 6)));
    struct stat status {};
    ASSERT_EQ(::stat(file.c_str(), &status), 0);
    EXPECT_EQ(status.st_uid, 65534U);
    EXPECT_EQ(status.st_gid, 65534U);
  }
#endif
}

TEST_F(FileIoTest, ALinkIsFollowedToTheFileItNamesAndStaysALink) {
#if defined(_WIN32)
  GTEST_SKIP() << "symbolic links need a privilege on Windows, which ordinary users lack";
#else
  fs::create_directories(folder_ / "real");
  fs::create_directories(folder_ / "links");
  WriteFileBytes(folder_ / "real" / "a.dat", "old");
  fs::create_symlink(folder_ / "real" / "a.dat", folder_ / "absolute");  // absolute
  fs::create_symlink("../real/a.dat", folder_ / "links" / "relative");   // relative to its folder
  fs::create_symlink("links/relative", folder_ / "chained");             // a link to a link
  fs::create_symlink("real/new.dat", folder_ / "dangling");              // names a file not there yet
  // Each save gets a fresh seed, so a check cannot pass on the bytes of an earlier save.
  std::uint8_t seed = 10;
  for (const auto& [way, save] : kSaveWays) {
    for (const char* link : {"absolute", "links/relative", "chained"}) {
      ASSERT_TRUE(save(folder_ / link, Pattern(30, ++seed))) << way << " " << link;
      // Saving through any link, even a chain of them, writes the file that the chain ends at.
      EXPECT_EQ(FileBytes(folder_ / "real" / "a.dat"), Pattern(30, seed)) << way << " " << link;
    }
    // A dangling link is followed too: the save creates the file it names.
    ASSERT_TRUE(save(folder_ / "dangling", Pattern(30, ++seed))) << way;
    EXPECT_EQ(FileBytes(folder_ / "real" / "new.dat"), Pattern(30, seed)) << way;
  }
  for (const char* link : {"absolute", "links/relative", "chained", "dangling"}) {
    // The links stay links, so no save put a regular file in a link's place.
    EXPECT_TRUE(fs::is_symlink(folder_ / link)) << link;
  }
  EXPECT_EQ(fs::read_symlink(folder_ / "chained"), "links/relative");
  // The top folder holds only what the test made, so no temporary file was left beside a link.
  EXPECT_EQ(Names(), (std::set<std::string>{"real", "links", "absolute", "chained", "dangling"}));
#endif
}

// The program's texts are UTF-8; Windows' file systems name files in UTF-16. Both reach the same
// file, and a message names it as the user typed it.
TEST_F(FileIoTest, APathWithChineseCharactersSavesReadsAndIsNamedInMessages) {
  // PathFromText turns UTF-8 text into a path, and PathText turns a path back into UTF-8 text.
  const fs::path folder = folder_ / PathFromText("电台配置");
  fs::create_directories(folder);
  const fs::path file = folder / PathFromText("中文频道.dat");
  for (const auto& [way, save] : kSaveWays) {
    ASSERT_TRUE(save(file, Pattern(100, 1))) << way;
    ASSERT_TRUE(save(file, Pattern(60, 2))) << way;
    EXPECT_EQ(ReadWholeFile(file, 1000), Pattern(60, 2)) << way;
    const Bytes saved = Pattern(60, 2);
    // ReadFileStart gives only the first three bytes.
    EXPECT_EQ(ReadFileStart(file, 3), Bytes(saved.begin(), saved.begin() + 3)) << way;
  }
  // The platform's preferred separator, used to build the full paths that listings and messages
  // are expected to show.
  const std::string separator = PathText(fs::path("/").make_preferred());
  std::vector<std::string> listed;
  for (const auto& entry : fs::directory_iterator(folder)) listed.push_back(PathText(entry.path()));
  EXPECT_EQ(listed, std::vector<std::string>{PathText(folder) + separator + "中文频道.dat"})
      << "no hidden file stays";
  // A folder the saves have just written into gives no refusal.
  EXPECT_EQ(FileCreationRefusal(folder), std::nullopt);

  // A failure names the whole path in UTF-8, Chinese folder and file names included.
  EXPECT_EQ(
      ReadWholeFile(folder / PathFromText("缺失.dat"), 100).Detail(),
      PathText(folder_.Path()) + separator + "电台配置" + separator + "缺失.dat: No such file or directory");
  EXPECT_EQ(WriteFileAtomically(folder / PathFromText("缺失") / "a.dat", std::string("x")).Detail(),
            PathText(folder) + separator + "缺失" + separator + "a.dat: No such file or directory");
}

TEST_F(FileIoTest, LongNamesSaveWithAShortHiddenTemporaryName) {
  // Names at and near the 255-byte limit, where a hidden name built from '.', the name, the token
  // and the suffix would be too long and must be shortened.
  for (const std::size_t length : {240U, 246U, 247U, 255U}) {
    const std::string name(length, 'n');
    for (const auto& [way, save] : kSaveWays) {
      ASSERT_TRUE(save(folder_ / name, Pattern(40, 7))) << way << " " << length;
      ASSERT_TRUE(save(folder_ / name, Pattern(40, 8))) << way << " " << length;
      EXPECT_EQ(FileBytes(folder_ / name), Pattern(40, 8));
      EXPECT_EQ(Names(), std::set<std::string>{name}) << way << " " << length;
    }
    fs::remove(folder_ / name);
  }
  const std::string token = "0123456789abcdef";
  // For a short name the hidden name is '.', the name, '.', the token and ".hvt-tmp".
  EXPECT_EQ(TemporaryNameFor("a.dat", token, 255), ".a.dat.0123456789abcdef.hvt-tmp");
  const std::string first = TemporaryNameFor(std::string(250, 'n') + "1", token, 255);
  const std::string second = TemporaryNameFor(std::string(250, 'n') + "2", token, 255);
  EXPECT_LE(first.size(), 255U);
  EXPECT_NE(first, second) << "names that differ only at the end keep apart";
  EXPECT_EQ(first.front(), '.');
  EXPECT_TRUE(IsTemporaryNameFor(first, std::string(250, 'n') + "1", 255));
  EXPECT_FALSE(IsTemporaryNameFor(first, std::string(250, 'n') + "2", 255));
  // A shortened name never ends inside a character: "é" is two bytes.
  std::string accented;
  while (accented.size() < 300) accented += "\xC3\xA9";
  const std::string shortened = TemporaryNameFor(accented, token, 255);
  EXPECT_LE(shortened.size(), 255U);
  const std::size_t tilde = shortened.find('~');
  ASSERT_NE(tilde, std::string::npos);
  // The kept part of the name follows the leading '.', so '~' at an odd position means an even
  // count of kept bytes, which are whole two-byte characters. For example, '~' at 201 keeps 200
  // bytes, or 100 characters.
  EXPECT_EQ((tilde - 1) % 2, 0U) << shortened;
}

// A write that fails half-way, as on a full disk: the old file stays and nothing is left over.
TEST_F(FileIoTest, AWriteFailingHalfWayKeepsTheOldFile) {
#if defined(_WIN32)
  GTEST_SKIP() << "limits a file's size with setrlimit in a forked child, which only POSIX systems have";
#else
  const fs::path file = folder_ / "a.dat";
  ASSERT_TRUE(WriteFileAtomically(file, Pattern(2000, 9)));
  for (const auto& [way, save] : kSaveWays) {
    const std::string detail = RunInChild([&file, save = save] {
      // Ignoring SIGXFSZ makes a write past the size limit fail with "File too large" instead of
      // killing the child.
      std::signal(SIGXFSZ, SIG_IGN);
      // A limit of 1000 bytes is far below the 45755 bytes the save writes, so it fails part way
      // through.
      const rlimit limit{1000, 1000};
      ::setrlimit(RLIMIT_FSIZE, &limit);
      return save(file, Pattern(45755, 10)).Detail();
    });
    // The child sends back only the detail; the parent checks the file and the folder itself.
    EXPECT_EQ(detail, file.string() + ": File too large") << way;
    EXPECT_EQ(FileBytes(file), Pattern(2000, 9)) << way;
    EXPECT_EQ(Names(), std::set<std::string>{"a.dat"}) << way;
  }
#endif
}

TEST_F(FileIoTest, AFullDiskKeepsTheOldFile) {
#if defined(_WIN32)
  GTEST_SKIP() << "mounts a small tmpfs in a private namespace, which only Linux has";
#else
  const fs::path small = folder_ / "small";
  fs::create_directories(small);
  for (const auto& [way, save] : kSaveWays) {
    const std::string answer = RunInChild([&small, save = save]() -> std::string {
      // A private mount, so a failed test leaves nothing mounted behind.
      if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
          ::mount("tmpfs", small.c_str(), "tmpfs", 0, "size=64k") != 0) {
        // "skip" tells the parent that the namespace or a mount was refused in this environment.
        return "skip";
      }
      const fs::path file = small / "a.dat";
      if (!save(file, Pattern(30000, 11))) return "could not write the old file";
      // With the 30000-byte old file and 30000 bytes of filler in 64k, there is no room for 45755
      // more bytes.
      std::ofstream(small / "filler") << std::string(30000, 'f');
      const std::string detail = save(file, Pattern(45755, 12)).Detail();
      std::string names;
      for (const auto& entry : fs::directory_iterator(small)) names += entry.path().filename().string() + " ";
      const bool kept = FileBytes(file) == Pattern(30000, 11);
      // The detail, the names and whether the old bytes stayed travel back to the parent in one
      // string, separated by '|'.
      return detail + "|" + names + "|" + (kept ? "kept" : "damaged");
    });
    if (answer == "skip") GTEST_SKIP() << "no private tmpfs here";
    const std::string file = (small / "a.dat").string();
    // Directory order is not fixed, so the two names may come in either order.
    EXPECT_TRUE(answer == file + ": No space left on device|a.dat filler |kept" ||
                answer == file + ": No space left on device|filler a.dat |kept")
        << way << ": " << answer;
  }
#endif
}

// Permission checks do not apply to root, so these run as nobody.
TEST_F(FileIoTest, WithoutPermissionTheReasonIsShownAndNothingChanges) {
#if defined(_WIN32)
  GTEST_SKIP() << "becomes another user with setuid, which only POSIX systems have";
#else
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to become another user";
  const fs::path unreadable = folder_ / "unreadable.dat";
  const fs::path owned = folder_ / "owned.dat";
  WriteFileBytes(unreadable, "secret");
  ::chmod(unreadable.c_str(), 0);
  WriteFileBytes(owned, "old");
  ::chmod(folder_.Path().c_str(), 0755);  // nobody may look but not write
  // Only the child drops to nobody, so the parent keeps root to check the results. Nobody can
  // neither read the file with no permissions nor create files in the folder, so each of the three
  // calls is refused.
  const std::string answer = RunInChild([&] {
    if (!BecomeNobody()) return std::string("could not drop root");
    return ReadWholeFile(unreadable, 100).Detail() + "\n" +
           WriteFileAtomically(owned, std::string("new")).Detail() + "\n" +
           WriteFileAtomicallyThroughNamedFile(folder_ / "fresh.dat", Pattern(3, 1)).Detail();
  });
  // The three details come back in order, one per line.
  EXPECT_EQ(answer, unreadable.string() + ": Permission denied\n" + owned.string() + ": Permission denied\n" +
                        (folder_ / "fresh.dat").string() + ": Permission denied");
  EXPECT_EQ(FileBytes(owned), (Bytes{'o', 'l', 'd'}));
  // Nothing was created in the folder, and owned.dat kept its old bytes.
  EXPECT_EQ(Names(), (std::set<std::string>{"unreadable.dat", "owned.dat"}));
#endif
}

}  // namespace
}  // namespace hvt
