/*
 * Tests reading and writing the fixed-size binary configuration file. It covers the byte layout,
 * that a written file reads back equal and rewrites to identical bytes, and the checks that refuse
 * a file by size, model text, version, band variant or channel count without touching the target.
 * It also covers the message each failure carries, and failed writes to directories, pipes,
 * devices, links and overlong names, which must leave the folder unchanged. Platform-specific
 * cases are split on _WIN32, and FolderState snapshots a folder before and after to show that
 * nothing was touched.
 */
#include "files/configuration_file.h"

#include <gtest/gtest.h>
#if !defined(_WIN32)
#include <sys/stat.h>
#endif

#include <map>
#include <random>

#include "i18n/language.h"
#include "platform/file_io.h"
#include "platform/path_text.h"
#include "support/file_bytes.h"
#include "support/record_printer.h"
#include "support/rich_configuration.h"
#include "support/temp_folder.h"

namespace hvt {
namespace {

// The file is 45755 bytes. The first 14 hold the model text padded with a blank, a two-byte band
// variant (1 here) and the version. The channel count is at 6960 with the reserved word after it,
// low byte first, so 0x1234 is stored as 34 12. Slot 0 starts at 10636 and each slot takes 173
// bytes, so slot 1's receive frequency text starts at 10636 + 173 + 6.
TEST(ConfigurationFile, LayoutPlacesTheCountInTheHeaderAndTheSlotsAtTheEnd) {
  Configuration configuration = RichConfiguration();
  configuration.Reserved = 0x1234;
  const auto bytes = ToFileBytes(configuration);
  ASSERT_EQ(bytes.size(), 45755U);
  EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 14), std::string("HVT7300 \x01\x00V100", 14));
  EXPECT_EQ(bytes[6960], configuration.Channels.Count);
  EXPECT_EQ(bytes[6962], 0x34);
  EXPECT_EQ(bytes[6963], 0x12);
  EXPECT_EQ(bytes[8364], 0) << "the communication book's first number";
  EXPECT_EQ(bytes[10636], configuration.Channels.Entries[0].ChannelNumber) << "slot 0";
  const auto slot1Rx = bytes.begin() + 10636 + 173 + 6;
  EXPECT_EQ(std::string(slot1Rx, slot1Rx + 9), "014601250") << "slot 1's receive frequency text";
}

TEST(ConfigurationFile, SavedFilesReadBackByteForByte) {
  TempFolder folder;
  Configuration configuration = RichConfiguration();
  // Slot 150 lies above the channel count but must still round-trip, so every slot is stored
  // whatever the count.
  configuration.Channels.Entries[150].Name = "STALE";  // above the count, still kept
  configuration.Aux[3].Used = 1;
  ASSERT_EQ(WriteConfigurationFile(folder / "a.dat", configuration), FileCheck::Ok);

  Configuration read;
  ASSERT_EQ(ReadConfigurationFile(folder / "a.dat", read), FileCheck::Ok);
  EXPECT_EQ(read, configuration);
  ASSERT_EQ(WriteConfigurationFile(folder / "b.dat", read), FileCheck::Ok);
  // Identical bytes from two writes show that reading loses nothing that writing puts out.
  EXPECT_EQ(FileBytes(folder / "b.dat"), FileBytes(folder / "a.dat"));
}

// Each case patches the bytes of a default file at an offset. The model text passes when padded
// with a NUL or a blank, and the version at offset 10 must match exactly. Band variants 0 and 1
// pass but 2 does not, and a count of 203 passes while 204 fails; 30000 (0x7530) and 0xFFFF are
// refused too.
TEST(ConfigurationFile, ChecksRefuseAFileAndChangeNothing) {
  TempFolder folder;
  const auto good = ToFileBytes(Configuration{});
  // Copies the good bytes and overwrites them at the offset; the string_view literals keep
  // embedded NULs that a C string would cut short.
  const auto with = [&good](std::size_t offset, std::string_view text) {
    auto bytes = good;
    std::copy(text.begin(), text.end(), bytes.begin() + static_cast<std::ptrdiff_t>(offset));
    return bytes;
  };
  using namespace std::string_view_literals;
  struct Case {
    const char* What;
    std::vector<std::uint8_t> Bytes;
    FileCheck Expected;
  };
  const Case cases[] = {
      {"one byte short", std::vector<std::uint8_t>(good.begin(), good.end() - 1), FileCheck::FileDataError},
      {"one byte long",
       [&good] {
         auto b = good;
         b.push_back(0);
         return b;
       }(),
       FileCheck::FileDataError},
      {"empty", {}, FileCheck::FileDataError},
      {"model followed by NULs", with(0, "HVT7300\0"sv), FileCheck::Ok},
      {"model followed by a blank", with(0, "HVT7300 "sv), FileCheck::Ok},
      {"model cut short", with(0, "HVT730  "sv), FileCheck::ModelError},
      {"another model", with(0, "HVT7301 "sv), FileCheck::ModelError},
      {"another version", with(10, "V101"sv), FileCheck::VersionError},
      {"version followed by NUL", with(10, "V10\0"sv), FileCheck::VersionError},
      {"band variant 2", with(8, "\x02\x00"sv), FileCheck::FileDataError},
      {"band variant 0", with(8, "\x00\x00"sv), FileCheck::Ok},
      {"channel count 203", with(6960, "\xCB\x00"sv), FileCheck::Ok},
      {"channel count 204", with(6960, "\xCC\x00"sv), FileCheck::FileDataError},
      {"channel count 30000", with(6960, "\x30\x75"sv), FileCheck::FileDataError},
      {"channel count -1", with(6960, "\xFF\xFF"sv), FileCheck::FileDataError},
  };
  for (const Case& c : cases) {
    WriteFileBytes(folder / "f.dat", c.Bytes);
    Configuration into;
    // 77 marks the target, so a refused read that wrote into it would show.
    into.Reserved = 77;
    EXPECT_EQ(ReadConfigurationFile(folder / "f.dat", into), c.Expected) << c.What;
    // Only refusals must leave the target alone; a successful read may overwrite Reserved.
    if (c.Expected != FileCheck::Ok) {
      EXPECT_EQ(into.Reserved, 77) << c.What;
    }
  }
  Configuration into;
  EXPECT_EQ(ReadConfigurationFile(folder / "missing.dat", into), FileCheck::FileError);
  // A folder path is a file error, not a data error.
  EXPECT_EQ(ReadConfigurationFile(folder.Path(), into), FileCheck::FileError);
  WriteFileBytes(folder / "t.dat", with(0, "OTHER   "sv));
  // The template reader accepts another model text but still refuses an impossible channel count.
  EXPECT_EQ(ReadTemplateFile(folder / "t.dat", into), FileCheck::Ok) << "templates skip the model check";
  WriteFileBytes(folder / "t.dat", with(6960, "\x30\x75"sv));
  EXPECT_EQ(ReadTemplateFile(folder / "t.dat", into), FileCheck::FileDataError) << "not the channel count";
}

// Neither a missing folder nor a folder in the file's place may disturb an earlier file's bytes.
TEST(ConfigurationFile, FailedSaveKeepsTheOldFile) {
  TempFolder folder;
  const Configuration configuration = RichConfiguration();
  ASSERT_EQ(WriteConfigurationFile(folder / "keep.dat", configuration), FileCheck::Ok);
  const auto before = FileBytes(folder / "keep.dat");
  EXPECT_EQ(WriteConfigurationFile(folder / "missing" / "x.dat", configuration), FileCheck::FileError);
  std::filesystem::create_directory(folder / "dir.dat");
  EXPECT_EQ(WriteConfigurationFile(folder / "dir.dat", configuration), FileCheck::FileError);
  EXPECT_EQ(FileBytes(folder / "keep.dat"), before);
}

// Every entry of a folder with its bytes (or its kind), to show nothing was touched.
std::map<std::string, std::string> FolderState(const std::filesystem::path& folder) {
  std::map<std::string, std::string> state;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    const std::string name = PathText(entry.path().filename());
    if (entry.is_symlink()) {
      state[name] = "link to " + PathText(std::filesystem::read_symlink(entry.path()));
    } else if (entry.is_regular_file()) {
      state[name] = FileText(entry.path());
    } else {
      state[name] = "other";
    }
  }
  return state;
}

// Each path must give its FileCheck and an English message naming the path and the reason. The
// folder must look the same afterwards, and a refused read must leave the target's Reserved at 77.
TEST(ConfigurationFile, ABadFileToOpenEndsWithTheReasonAndChangesNothing) {
  TempFolder folder;
  const auto good = ToFileBytes(RichConfiguration());
  const auto withCount = [&good](std::uint8_t low, std::uint8_t high) {
    auto bytes = good;
    bytes[6960] = low;
    bytes[6961] = high;
    return bytes;
  };
  std::vector<std::uint8_t> random(good.size());
  // A fixed seed makes the random file the same on every run.
  std::mt19937 generator(5);
  for (auto& byte : random) byte = static_cast<std::uint8_t>(generator());
  random[0] = 0x01;  // makes the model field show a byte that is not printable
  WriteFileBytes(folder / "good.dat", good);
  WriteFileBytes(folder / "short.dat", std::vector<std::uint8_t>(good.begin(), good.end() - 1));
  // 100000 zero bytes give a length message rather than a model one, so the size is checked before
  // the contents.
  WriteFileBytes(folder / "long.dat", std::vector<std::uint8_t>(100000, 0));
  WriteFileBytes(folder / "random.dat", random);
  WriteFileBytes(folder / "count.dat", withCount(0xCC, 0x00));
  auto band = good;
  band[8] = 2;
  WriteFileBytes(folder / "band.dat", band);
  std::filesystem::create_directory(folder / "folder.dat");
#if !defined(_WIN32)
  ::mkfifo((folder / "pipe.dat").c_str(), 0644);
  std::filesystem::create_symlink("good.dat", folder / "link.dat");
  std::filesystem::create_symlink("gone.dat", folder / "dangling.dat");
#endif
  // 251 characters plus ".dat" make a 255-character name, which must still read normally.
  const std::string name255(251, 'n');
  WriteFileBytes(folder / (name255 + ".dat"), good);

  struct Case {
    std::filesystem::path Path;
    FileCheck Expected;
    std::string Message;  // the whole message, or its start when it ends with "..."
  };
  const auto at = [&folder](const std::filesystem::path& name) { return PathText(folder / name); };
  std::vector<Case> cases = {
      {folder / "missing.dat", FileCheck::FileError,
       "file error.\n" + at("missing.dat") + ": No such file or directory"},
      {folder / "folder.dat", FileCheck::FileError, "file error.\n" + at("folder.dat") + ": Is a directory"},
      {folder / "short.dat", FileCheck::FileDataError,
       "File Data Error!\n" + at("short.dat") + ": 45754 bytes, expected 45755"},
      {folder / "long.dat", FileCheck::FileDataError,
       "File Data Error!\n" + at("long.dat") + ": 100000 bytes, expected 45755"},
      {folder / "random.dat", FileCheck::ModelError, "Model Error!\n" + at("random.dat") + ": model \"?..."},
      {folder / "count.dat", FileCheck::FileDataError,
       "File Data Error!\n" + at("count.dat") + ": channel count 204, expected 0-203"},
      {folder / "band.dat", FileCheck::FileDataError,
       "File Data Error!\n" + at("band.dat") + ": band variant 2, expected 0 or 1"},
      {folder / (name255 + ".dat"), FileCheck::Ok, ""},
  };
#if defined(_WIN32)
  // On Windows, NUL names a device, which is refused as not a regular file.
  cases.push_back({"NUL", FileCheck::FileError, "file error.\nNUL: not a regular file"});
#else
  cases.insert(cases.end(),
               {
                   {folder / "pipe.dat", FileCheck::FileError,
                    "file error.\n" + at("pipe.dat") + ": not a regular file"},
                   {"/dev/null", FileCheck::FileError, "file error.\n/dev/null: not a regular file"},
                   {folder / "dangling.dat", FileCheck::FileError,
                    "file error.\n" + at("dangling.dat") + ": No such file or directory"},
                   {folder / "link.dat", FileCheck::Ok, ""},
               });
#endif
  const auto before = FolderState(folder.Path());
  for (const Case& c : cases) {
    Configuration into;
    into.Reserved = 77;
    const FileCheckResult result = ReadConfigurationFile(c.Path, into);
    EXPECT_EQ(result.What, c.Expected) << c.Path;
    const std::string message = FileCheckMessage(result, kEnglish);
    // A message ending in "..." is compared as a prefix, because the rest shows random bytes. The
    // random file's first byte (0x01) appears as '?', and no raw control byte may reach the
    // message.
    if (c.Message.ends_with("...")) {
      EXPECT_EQ(message.substr(0, c.Message.size() - 3), c.Message.substr(0, c.Message.size() - 3));
      EXPECT_EQ(message.find_first_of("\r\t\x01"), std::string::npos) << "shown bytes are printable";
    } else {
      EXPECT_EQ(message, c.Message);
    }
    if (c.Expected != FileCheck::Ok) {
      EXPECT_EQ(into.Reserved, 77) << c.Path;
    }
  }
  EXPECT_EQ(FolderState(folder.Path()), before);
}

// Every unsuitable target must give FileError with a detail naming the path. The Chinese message
// swaps only the heading before the newline, and the folder must end as it began.
TEST(ConfigurationFile, ABadPlaceToSaveEndsWithTheReasonAndHarmsNothing) {
  TempFolder folder;
  const Configuration configuration = RichConfiguration();
  // 45755 bytes of 1, so a write through link.dat is seen to replace them.
  WriteFileBytes(folder / "old.dat", std::vector<std::uint8_t>(45755, 1));
  std::filesystem::create_directory(folder / "folder.dat");
  const auto at = [&folder](const std::filesystem::path& name) { return PathText(folder / name); };
  struct Case {
    std::filesystem::path Path;
    std::string Message;
  };
  std::vector<Case> cases = {
      {folder / "folder.dat", "file error.\n" + at("folder.dat") + ": Is a directory"},
      {folder / "no" / "x.dat",
       "file error.\n" + at(std::filesystem::path("no") / "x.dat") + ": No such file or directory"},
      {folder / std::string(256, 'n'), "file error.\n" + at(std::string(256, 'n')) + ": File name too long"},
  };
#if defined(_WIN32)
  cases.insert(
      cases.end(),
      {
          {"NUL", "file error.\nNUL: not a regular file"},
          {"COM1", "file error.\nCOM1: not a regular file"},
          {folder / "radio.", "file error.\n" + at("radio.") + ": " + std::string(kNameEndsInDotOrSpace)},
          {folder / "radio ", "file error.\n" + at("radio ") + ": " + std::string(kNameEndsInDotOrSpace)},
      });
#else
  ::mkfifo((folder / "pipe.dat").c_str(), 0644);
  std::filesystem::create_symlink("old.dat", folder / "link.dat");
  cases.insert(cases.end(),
               {
                   {"/dev/full", "file error.\n/dev/full: not a regular file"},
                   {"/dev/null", "file error.\n/dev/null: not a regular file"},
                   {folder / "pipe.dat", "file error.\n" + at("pipe.dat") + ": not a regular file"},
               });
#endif
  const auto before = FolderState(folder.Path());
  for (const Case& c : cases) {
    const FileCheckResult result = WriteConfigurationFile(c.Path, configuration);
    EXPECT_EQ(result.What, FileCheck::FileError) << c.Path;
    EXPECT_EQ(FileCheckMessage(result, kChinese), "文件错误。" + c.Message.substr(c.Message.find('\n')));
    EXPECT_EQ(FileCheckMessage(result, kEnglish), c.Message);
  }
  EXPECT_EQ(FolderState(folder.Path()), before);
#if !defined(_WIN32)
  // /dev/full must still be a character device after the attempt.
  EXPECT_TRUE(std::filesystem::is_character_file("/dev/full"));

  // Through a link: the file it names is replaced, the link stays.
  ASSERT_EQ(WriteConfigurationFile(folder / "link.dat", configuration), FileCheck::Ok);
  EXPECT_TRUE(std::filesystem::is_symlink(folder / "link.dat"));
  // The link's target now holds the new configuration.
  EXPECT_EQ(FileBytes(folder / "old.dat"), ToFileBytes(configuration));
#endif
  // Writing each name twice covers both creating and replacing a file at 240 and 255 characters.
  for (const std::size_t length : {240U, 255U}) {
    const std::string name = std::string(length - 4, 'n') + ".dat";
    ASSERT_EQ(WriteConfigurationFile(folder / name, configuration), FileCheck::Ok) << length;
    ASSERT_EQ(WriteConfigurationFile(folder / name, configuration), FileCheck::Ok) << length;
    std::filesystem::remove(folder / name);
  }
  // The entry count must match the snapshot after the two test files are removed, so no save left
  // a temporary file behind.
  EXPECT_EQ(FolderState(folder.Path()).size(), before.size()) << "no temporary file stays";
}

// A bare FileCheck gives only its heading. ModelError gives the same English text in Chinese, a
// result with a detail adds it on a new line, and an empty result gives an empty string.
TEST(ConfigurationFile, MessagesOfTheChecks) {
  EXPECT_EQ(FileCheckMessage(FileCheck::FileDataError, kEnglish), "File Data Error!");
  EXPECT_EQ(FileCheckMessage(FileCheck::ModelError, kChinese), "Model Error!");
  EXPECT_EQ(FileCheckMessage(FileCheck::VersionError, kEnglish), "Version Error!");
  EXPECT_EQ(FileCheckMessage(FileCheck::FileError, kEnglish), "file error.");
  EXPECT_EQ(FileCheckMessage(FileCheck::FileError, kChinese), "文件错误。");
  EXPECT_EQ(FileCheckMessage(
                FileCheckResult{FileCheck::FileDataError, "/x/a.dat: 45754 bytes, expected 45755"}, kEnglish),
            "File Data Error!\n/x/a.dat: 45754 bytes, expected 45755");
  EXPECT_EQ(FileCheckMessage(FileCheckResult{}, kEnglish), "");
}

}  // namespace
}  // namespace hvt
