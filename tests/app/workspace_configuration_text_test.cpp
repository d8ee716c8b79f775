// File > Import / Export Configuration Text: the whole configuration as JSON, through the workspace.

#include <gtest/gtest.h>

#include "app/workspace.h"
#include "files/configuration_json.h"
#include "support/file_bytes.h"
#include "support/scripted_prompter.h"
#include "support/temp_folder.h"

namespace hvt {
namespace {

// This is the start of the message shown when imported text is refused; the reason follows it.
constexpr std::string_view kRefused = "The configuration text cannot be taken; nothing has been changed:\n";

class WorkspaceConfigurationTextTest : public testing::Test {
 protected:
  // Members are initialised in declaration order whatever this list says. So folder_ and prompter_
  // exist before the context and workspace use them, and causes_ exists before the subscription
  // fills it. Only each change's Cause is kept.
  WorkspaceConfigurationTextTest()
      : context_(AppContext::Start({folder_.Path(), folder_.Path()}, "en_US")),
        workspace_(context_, prompter_),
        heard_(workspace_.Changes().Subscribe(
            [this](const WorkspaceChange& change) { causes_.push_back(change.Cause); })) {}

  void TearDown() override { EXPECT_TRUE(prompter_.ScriptUsedUp()); }

  void Edit() {
    // Changes the first channel's power through the workspace, so the workspace counts as modified
    // and holds one undo step.
    ASSERT_TRUE(workspace_.Change("edit", {}, [](Configuration& c) { c.Channels.Entries[0].Power = 2; }));
  }

  TempFolder folder_;
  ScriptedPrompter prompter_;
  AppContext context_;
  Workspace workspace_;
  std::vector<ChangeCause> causes_;
  // Declared last, so it is destroyed first, before causes_ and the workspace that its listener
  // refers to.
  Announcer<WorkspaceChange>::Subscription heard_;
};

TEST_F(WorkspaceConfigurationTextTest, ExportWritesWhatASaveWouldAndChangesNothing) {
  ASSERT_EQ(workspace_.SaveFile(folder_ / "saved.dat"), FileCheck::Ok);
  workspace_.Current().Channels.Entries[150].Name = "STALE";  // a slot beyond the count: a save keeps its own
  Edit();
  // Clearing here means only what the export itself announces is checked.
  causes_.clear();
  // Answers the export's file dialog with this path.
  prompter_.Files.push_back(folder_ / "text.json");
  workspace_.ExportConfigurationText();

  EXPECT_TRUE(prompter_.Messages.empty());
  EXPECT_TRUE(workspace_.IsModified()) << "an export is no save";
  EXPECT_EQ(workspace_.FileName(), folder_ / "saved.dat");
  EXPECT_TRUE(causes_.empty());
  // The text is read back, re-encoded and compared with a save made just after the export. So the
  // text must carry everything a save writes, including the stale slot beyond the channel count.
  ASSERT_EQ(workspace_.SaveFile(folder_ / "now.dat"), FileCheck::Ok);
  Configuration fromText;
  ASSERT_TRUE(ReadConfigurationTextFile(folder_ / "text.json", fromText));
  EXPECT_EQ(ToFileBytes(fromText), FileBytes(folder_ / "now.dat"));
}

TEST_F(WorkspaceConfigurationTextTest, ImportOffersToSaveThenOpensTheTextUntitledAsSaved) {
  Configuration other = workspace_.Current();
  other.Channels.Entries[0].Power = 1;
  other.Options.KeyBeep = 1;
  ASSERT_TRUE(WriteConfigurationTextFile(folder_ / "site.json", other));
  Edit();
  causes_.clear();
  // No answers the unsaved-changes question, and the file dialog then gives site.json.
  prompter_.Answers.push_back(PromptAnswer::No);
  prompter_.Files.push_back(folder_ / "site.json");
  EXPECT_TRUE(workspace_.ImportConfigurationText());

  ASSERT_EQ(prompter_.Messages.size(), 1U);
  EXPECT_EQ(prompter_.Messages[0].Buttons, PromptButtons::YesNoCancel) << "unsaved changes come first";
  EXPECT_EQ(ToFileBytes(workspace_.Snapshot()), ToFileBytes(other));
  EXPECT_EQ(workspace_.Current().Options.KeyBeep, 1);
  EXPECT_FALSE(workspace_.IsModified());
  // The imported configuration is untitled, with a name taken from the text file's stem: site.json
  // becomes site.dat.
  EXPECT_TRUE(workspace_.Untitled()) << "a save asks where the .dat goes";
  EXPECT_EQ(workspace_.FileName(), folder_ / "site.dat");
  EXPECT_FALSE(workspace_.History().CanUndo());
  // There is a single Open announcement; the edit's undo step is gone with the rest of the
  // history.
  EXPECT_EQ(causes_, std::vector<ChangeCause>{ChangeCause::Open});
}

TEST_F(WorkspaceConfigurationTextTest, ImportCancelledAtTheSaveQuestionChoosesNoFile) {
  Edit();
  prompter_.Answers.push_back(PromptAnswer::Cancel);
  // Cancel at the unsaved-changes question stops the import before any file is asked for, and the
  // edit stays.
  EXPECT_FALSE(workspace_.ImportConfigurationText());
  EXPECT_TRUE(workspace_.IsModified());
}

TEST_F(WorkspaceConfigurationTextTest, RefusedTextIsShownWithItsFieldAndChangesNothing) {
  std::string text = ConfigurationToJson(workspace_.Current());
  // "Power": 0 is exactly 10 characters. The first one found becomes 7, which the two-bit field
  // cannot hold.
  text.replace(text.find("\"Power\": 0"), 10, "\"Power\": 7");
  WriteFileBytes(folder_ / "bad.json", text);
  Edit();
  const Configuration before = workspace_.Current();
  const auto name = workspace_.FileName();
  causes_.clear();

  EXPECT_EQ(workspace_.OpenConfigurationText(folder_ / "bad.json"), FileCommandResult::FileFailed);
  ASSERT_EQ(prompter_.Messages.size(), 1U);
  const std::string& message = prompter_.Messages[0].Text;
  // An rfind at position 0 is a starts-with test; the text after "(line " is not checked.
  EXPECT_EQ(message.rfind(
                std::string(kRefused) + "bad.json: Channels[0].Power: 7 does not fit 2 bits (0-3) (line ", 0),
            0U)
      << message;
  EXPECT_EQ(workspace_.Current(), before);
  EXPECT_EQ(workspace_.FileName(), name);
  EXPECT_TRUE(workspace_.IsModified());
  EXPECT_TRUE(causes_.empty());

  prompter_.Messages.clear();
  // A missing file is reported as a file error that names the path, and again nothing changes.
  EXPECT_EQ(workspace_.OpenConfigurationText(folder_ / "none.json"), FileCommandResult::FileFailed);
  ASSERT_EQ(prompter_.Messages.size(), 1U);
  EXPECT_EQ(prompter_.Messages[0].Text.rfind("file error.\n" + (folder_ / "none.json").string() + ": ", 0),
            0U);
  EXPECT_EQ(workspace_.Current(), before);
}

TEST_F(WorkspaceConfigurationTextTest, ExportThatCannotWriteSaysWhere) {
  WriteFileBytes(folder_ / "plain", std::string_view("a file, not a folder"));
  const auto path = folder_ / "plain" / "text.json";
  // The path lies under a regular file, so it cannot be written. The message names the path, and
  // the file in the way keeps its bytes.
  EXPECT_EQ(workspace_.SaveConfigurationText(path), FileCommandResult::FileFailed);
  ASSERT_EQ(prompter_.Messages.size(), 1U);
  EXPECT_EQ(prompter_.Messages[0].Text.rfind("file error.\n" + path.string() + ": ", 0), 0U)
      << prompter_.Messages[0].Text;
  EXPECT_EQ(FileText(folder_ / "plain"), "a file, not a folder");
}

}  // namespace
}  // namespace hvt
