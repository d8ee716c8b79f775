/*
 * Tests the workspace's export and import commands. The communication book makes a round trip
 * through a file and remembers that file's name. An import that cannot read its file leaves the
 * book, the name and the modified mark as they were. The production file export must tell an
 * encoder failure from a write failure. A configuration the encoder refuses leaves an existing
 * file untouched and creates no new one.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "app/workspace.h"
#include "files/commu_book_file.h"
#include "files/epm_export.h"
#include "platform/file_io.h"
#include "support/file_bytes.h"
#include "support/scripted_prompter.h"
#include "support/temp_folder.h"

namespace hvt {
namespace {

class WorkspaceExportsTest : public testing::Test {
 protected:
  // folder_ and prompter_ are declared before context_ and workspace_, so they are built before
  // these initialisers use them.
  WorkspaceExportsTest()
      : context_(AppContext::Start({folder_.Path(), folder_.Path()}, "en_US")),
        workspace_(context_, prompter_) {}

  void TearDown() override { EXPECT_TRUE(prompter_.ScriptUsedUp()); }

  void SetEntry(int index, std::string_view code, std::string_view name) {
    // Writes straight into the current configuration's book rather than through a workspace edit.
    CommuBookEntry& entry = workspace_.Current().Book.Entries[static_cast<std::size_t>(index)];
    entry.Code = code;
    entry.Name = name;
  }

  // at throws when the message is missing, instead of reading past the end.
  std::string Text(std::size_t message) const { return prompter_.Messages.at(message).Text; }

  TempFolder folder_;
  ScriptedPrompter prompter_;
  AppContext context_;
  Workspace workspace_;
};

TEST_F(WorkspaceExportsTest, BookExportedAndImportedComesBackWithItsFileName) {
  SetEntry(0, "123", "HOME");
  SetEntry(127, "98765", "LASTONE");
  const CommuBook exported = workspace_.Current().Book;
  const auto path = folder_ / "mine.cb";
  ASSERT_EQ(workspace_.ExportBook(path), FileCommandResult::Done);
  // A successful export makes that path the book's file name.
  EXPECT_EQ(workspace_.BookFileName(), path);

  // A new configuration replaces the book, so the import alone must bring the entries back.
  workspace_.NewConfiguration();
  ASSERT_EQ(workspace_.ImportBook(path), FileCommandResult::Done);
  EXPECT_EQ(workspace_.Current().Book, exported);
  EXPECT_EQ(workspace_.BookFileName(), path);
  EXPECT_TRUE(prompter_.Messages.empty());
}

TEST_F(WorkspaceExportsTest, ImportThatCannotReadItsFileKeepsEverything) {
  // "too short" is 9 bytes, the count that the second case's reason quotes. folder.cb is a
  // directory that only looks like a book file.
  std::ofstream(folder_ / "short.cb") << "too short";
  std::filesystem::create_directories(folder_ / "folder.cb");
  const struct {
    std::string Name;
    std::string ReasonInDetail;
  } cases[] = {
      {"missing.cb", "missing.cb"}, {"short.cb", "9 bytes, expected 1792"}, {"folder.cb", "folder.cb"}};
  SetEntry(5, "555", "KEPT");
  const CommuBook before = workspace_.Current().Book;
  const bool modifiedBefore = workspace_.IsModified();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    prompter_.Messages.clear();
    EXPECT_EQ(workspace_.ImportBook(folder_ / c.Name), FileCommandResult::FileFailed);
    ASSERT_EQ(prompter_.Messages.size(), 1u);
    EXPECT_EQ(Text(0).rfind("file error.\n", 0), 0u) << Text(0);
    EXPECT_NE(Text(0).find(c.ReasonInDetail), std::string::npos) << Text(0);
    EXPECT_EQ(workspace_.Current().Book, before);
    // No book was ever exported or imported here, so the name stays the untitled one.
    EXPECT_EQ(workspace_.BookFileName(), kUntitledBookFileName);
    EXPECT_EQ(workspace_.IsModified(), modifiedBefore);
  }
}

TEST_F(WorkspaceExportsTest, BookExportThatCannotWriteSaysWhereAndKeepsTheName) {
  const auto path = folder_ / "no such folder" / "book.cb";
  EXPECT_EQ(workspace_.ExportBook(path), FileCommandResult::FileFailed);
  ASSERT_EQ(prompter_.Messages.size(), 1u);
  EXPECT_EQ(Text(0).rfind("file error.\n", 0), 0u);
  EXPECT_NE(Text(0).find(path.string()), std::string::npos) << Text(0);
  EXPECT_EQ(workspace_.BookFileName(), kUntitledBookFileName);
}

TEST_F(WorkspaceExportsTest, ProductionFileReportsEncoderAndWriteFailures) {
  // Only the first group is set; aggregate initialisation leaves the rest false.
  constexpr std::array<bool, kAutoTestGroupCount> kGroups{true};
  const auto good = folder_ / "good.EPM";
  EXPECT_EQ(workspace_.ExportProductionFile(kGroups, good), FileCommandResult::Done);
  EXPECT_TRUE(prompter_.Messages.empty());
  // The written file holds more than a bare radio image.
  EXPECT_TRUE(std::filesystem::file_size(good) > RadioImage::kSize);
  const auto goodBytes = FileBytes(good);

  // A power the image cannot hold: the encoder's message, and the file at the path kept.
  workspace_.Current().Channels.Entries[0].Power = 40;
  // A power of 40 is more than the image can hold, so encoding fails and the existing file keeps
  // its bytes.
  EXPECT_EQ(workspace_.ExportProductionFile(kGroups, good), FileCommandResult::EncoderFailed);
  ASSERT_EQ(prompter_.Messages.size(), 1u);
  EXPECT_EQ(Text(0).rfind("SetCommDataByFrequencyError: ", 0), 0u) << Text(0);
  // The encoder's message is shown as it is, with nothing about a file.
  EXPECT_EQ(Text(0).find("file"), std::string::npos) << "no word of a file that was not written";
  EXPECT_EQ(FileBytes(good), goodBytes);
  const auto fresh = folder_ / "fresh.EPM";
  // A path with no file yet stays absent, so nothing is written when encoding fails.
  EXPECT_EQ(workspace_.ExportProductionFile(kGroups, fresh), FileCommandResult::EncoderFailed);
  EXPECT_FALSE(std::filesystem::exists(fresh));

  // A file that cannot be written.
  workspace_.Current().Channels.Entries[0].Power = 0;
  // The power was set back to 0 above, so encoding succeeds and only the write can fail.
  prompter_.Messages.clear();
  const auto unwritable = folder_ / "no such folder" / "x.EPM";
  EXPECT_EQ(workspace_.ExportProductionFile(kGroups, unwritable), FileCommandResult::FileFailed);
  ASSERT_EQ(prompter_.Messages.size(), 1u);
  EXPECT_EQ(Text(0).rfind(std::string(kEpmWriteError) + "\n", 0), 0u) << Text(0);
  EXPECT_NE(Text(0).find(unwritable.string()), std::string::npos);
}

}  // namespace
}  // namespace hvt
