/*
 * Checks AutoTestPresenter, which lets the user tick data groups and exports them through a save
 * dialog to a file the test reads back. The fixture empties the workspace's channel table and adds
 * channels 5, 9 and 12. ExportedLines answers the save dialog with path_, exports, converts the
 * file from GBK to UTF-8 and splits it into CRLF lines.
 */
#include "editors/auto_test_presenter.h"

#include <gtest/gtest.h>

#include "model/channel_table.h"
#include "model/gbk_text.h"
#include "support/file_bytes.h"
#include "support/scripted_prompter.h"
#include "support/temp_folder.h"

namespace hvt {
namespace {

// Only text ended by CRLF becomes a line. A tail without one is dropped, and empty text yields no
// lines.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  for (std::size_t start = 0; start < text.size();) {
    const auto end = text.find("\r\n", start);
    if (end == std::string::npos) break;
    lines.push_back(text.substr(start, end - start));
    start = end + 2;
  }
  return lines;
}

class AutoTestPresenterTest : public testing::Test {
 protected:
  AutoTestPresenterTest() {
    ChannelTable& channels = workspace_.Current().Channels;
    // Setting Count to 0 empties the table so only the three channels below are exported.
    channels.Count = 0;
    for (const auto& channel :
         {CreateChannel(5, "462.5625"), CreateChannel(9, "146"), CreateChannel(12, "438")}) {
      EXPECT_TRUE(AddChannel(channels, channel));
    }
  }
  void TearDown() override { EXPECT_TRUE(prompter_.ScriptUsedUp()); }

  std::vector<std::string> ExportedLines(AutoTestPresenter& presenter) {
    prompter_.Files = {path_};
    EXPECT_TRUE(presenter.Export());
    return Lines(GbkToUtf8(FileBytes(path_)));
  }

  TempFolder folder_;
  ScriptedPrompter prompter_;
  AppContext context_ = AppContext::Start({HVT_DATA_DIR, folder_.Path()}, "en_US");
  Workspace workspace_{context_, prompter_};
  std::filesystem::path path_ = folder_ / "out.EPM";
};

TEST_F(AutoTestPresenterTest, OpensWithTheChannelGroupAloneAndSummarisesEveryChannel) {
  AutoTestPresenter presenter(context_, workspace_, prompter_);
  for (int i = 0; i < kAutoTestGroupCount; ++i)
    EXPECT_EQ(presenter.State().Groups[static_cast<std::size_t>(i)].Checked, i == 0) << i;
  EXPECT_EQ(presenter.State().GroupCaptions[0], "信道");
  EXPECT_EQ(presenter.State().GroupCaptions[11], "信道扫描信息");

  const auto lines = ExportedLines(presenter);
  // A header line comes first, then 27 lines added by the channel group. The 810 block lines and
  // the 12960 lines after them follow, as the book-group test also sees.
  ASSERT_EQ(lines.size(), 1u + 27 + 810 + 12960);
  EXPECT_EQ(lines[0], "3,9");
  // These are channel 5's lines: the shown ID 5, then the communication ID 4, one lower.
  EXPECT_EQ(lines[1], "\"显示信道ID|5\"");
  EXPECT_EQ(lines[2], "\"通信信道ID|4\"");
  EXPECT_TRUE(prompter_.Messages.empty());
}

TEST_F(AutoTestPresenterTest, TheBookGroupAloneMarksExactlyItsBlocks) {
  AutoTestPresenter presenter(context_, workspace_, prompter_);
  presenter.ToggleGroup(0, false);
  presenter.ToggleGroup(10, true);
  const auto lines = ExportedLines(presenter);
  ASSERT_EQ(lines.size(), 1u + 810 + 12960);
  EXPECT_EQ(lines[0], "0,9");
  for (int block = 0; block < 810; ++block) {
    // Only blocks 654 through 781, 128 of them, are marked 1.
    ASSERT_EQ(lines[static_cast<std::size_t>(1 + block)], block >= 654 && block <= 781 ? "1" : "0") << block;
  }
}

TEST_F(AutoTestPresenterTest, StaysOpenWithoutAFileWhenCancelledOrAnEncoderRefuses) {
  AutoTestPresenter presenter(context_, workspace_, prompter_);
  prompter_.Files = {std::nullopt};
  EXPECT_FALSE(presenter.Export());
  EXPECT_TRUE(prompter_.Messages.empty());

  // BusyLock 999 does not fit its 8-bit field, so the encoder refuses. One message names the
  // channel, and no file is left behind.
  workspace_.Current().Channels.Entries[1].BusyLock = 999;
  prompter_.Files = {path_};
  EXPECT_FALSE(presenter.Export());
  ASSERT_EQ(prompter_.Messages.size(), 1u);
  EXPECT_EQ(prompter_.Messages[0].Text,
            "SetCommDataByFrequencyError: channel 9: BusyLock 999 does not fit 8 bits (0-255)");
  EXPECT_FALSE(std::filesystem::exists(path_));

  workspace_.Current().Channels.Entries[1].BusyLock = 0;
  prompter_.Messages.clear();
  // Restoring BusyLock leaves the unwritable folder as the only failure. rfind at position 0
  // checks that the message starts with the fixed text.
  prompter_.Files = {folder_ / "no such folder" / "x.EPM"};
  EXPECT_FALSE(presenter.Export());
  ASSERT_EQ(prompter_.Messages.size(), 1u);
  EXPECT_EQ(prompter_.Messages[0].Text.rfind("错误！文件无法操作！\n", 0), 0u);
}

}  // namespace
}  // namespace hvt
