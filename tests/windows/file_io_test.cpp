#include "platform/file_io.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <set>
#include <string>
#include <system_error>

#include "platform/path_text.h"
#include "support/file_bytes.h"
#include "support/temp_folder.h"

namespace hvt {
namespace {

namespace fs = std::filesystem;

std::set<std::string> NamesIn(const fs::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.insert(PathText(entry.path().filename()));
  return names;
}

// Windows' words for an error, as a message shows them: without the closing period.
std::string SystemWords(DWORD error) {
  std::string text = std::system_category().message(static_cast<int>(error));
  while (!text.empty() &&
         (text.back() == '.' || text.back() == ' ' || text.back() == '\n' || text.back() == '\r'))
    text.pop_back();
  return text;
}

// Windows has its own ways to keep a file from being replaced; each is told, the file stays as it
// was, and no hidden file is left beside it.
class WindowsFileIoTest : public testing::Test {
 protected:
  fs::path File() const { return folder_ / "radio.dat"; }
  std::set<std::string> Names() const { return NamesIn(folder_.Path()); }

  TempFolder folder_;
};

TEST_F(WindowsFileIoTest, AReadOnlyFileIsNotReplaced) {
  WriteFileBytes(File(), "old");
  ASSERT_NE(SetFileAttributesW(File().c_str(), FILE_ATTRIBUTE_READONLY), 0);
  const FileWriteResult result = WriteFileAtomically(File(), std::string("new"));
  EXPECT_EQ(result.Detail(), PathText(File()) + ": Permission denied");
  EXPECT_EQ(FileText(File()), "old");
  EXPECT_EQ(Names(), std::set<std::string>{"radio.dat"});
  EXPECT_NE(GetFileAttributesW(File().c_str()) & FILE_ATTRIBUTE_READONLY, 0U);
  SetFileAttributesW(File().c_str(), FILE_ATTRIBUTE_NORMAL);
}

TEST_F(WindowsFileIoTest, AFileAnotherProgramHoldsIsNotReplacedUntilItLetsGo) {
  WriteFileBytes(File(), "old");
  HANDLE other =
      CreateFileW(File().c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(other, INVALID_HANDLE_VALUE);
  const std::string expected = PathText(File()) + ": " + SystemWords(ERROR_SHARING_VIOLATION);
  EXPECT_EQ(WriteFileAtomically(File(), std::string("new")).Detail(), expected);
  EXPECT_EQ(ReadWholeFile(File(), 100).Detail(), expected);
  EXPECT_EQ(Names(), std::set<std::string>{"radio.dat"});
  CloseHandle(other);
  EXPECT_EQ(FileText(File()), "old");
  ASSERT_TRUE(WriteFileAtomically(File(), std::string("new")));
  EXPECT_EQ(FileText(File()), "new");
}

// Windows would drop the dot and replace "radio", a file the user did not name.
TEST_F(WindowsFileIoTest, ANameEndingInADotOrSpaceIsRefusedRatherThanSavedAsAnother) {
  WriteFileBytes(folder_ / "radio", "another file");
  for (const char* name : {"radio.", "radio ", "radio. ."}) {
    const FileWriteResult result = WriteFileAtomically(folder_ / name, std::string("new"));
    EXPECT_EQ(result.Detail(), PathText(folder_ / name) + ": " + std::string(kNameEndsInDotOrSpace)) << name;
  }
  EXPECT_EQ(FileText(folder_ / "radio"), "another file");
  EXPECT_EQ(Names(), std::set<std::string>{"radio"});
}

// The hidden file a save writes through must not leave the saved file hidden; a file the user hid
// stays hidden.
TEST_F(WindowsFileIoTest, ASavedFileKeepsTheAttributesOfTheFileItReplaces) {
  ASSERT_TRUE(WriteFileAtomically(File(), std::string("first")));
  EXPECT_EQ(GetFileAttributesW(File().c_str()) & FILE_ATTRIBUTE_HIDDEN, 0U) << "a new file";
  ASSERT_TRUE(WriteFileAtomically(File(), std::string("second")));
  EXPECT_EQ(GetFileAttributesW(File().c_str()) & FILE_ATTRIBUTE_HIDDEN, 0U) << "a replaced visible file";
  ASSERT_NE(SetFileAttributesW(File().c_str(), FILE_ATTRIBUTE_HIDDEN), 0);
  ASSERT_TRUE(WriteFileAtomically(File(), std::string("third")));
  EXPECT_NE(GetFileAttributesW(File().c_str()) & FILE_ATTRIBUTE_HIDDEN, 0U) << "a replaced hidden file";
  EXPECT_EQ(FileText(File()), "third");
  EXPECT_EQ(Names(), std::set<std::string>{"radio.dat"});
}

}  // namespace
}  // namespace hvt
