/*
 * Tests the Workspace that holds the configuration being edited; a ScriptedPrompter supplies every
 * answer and file-dialog result. It covers where a new configuration comes from: the default
 * channels, a band template taken as it is, or a fallback template stamped with the current band.
 * It also covers open and save keeping bytes intact and reporting failures without changing
 * anything, and the questions asked before save, new, initialise and open. The last tests cover
 * accepting an image read from a radio, and the announcements and undo steps each kind of change
 * produces. Each test makes its own AppContext on a temporary folder and hands it to the
 * workspace.
 */
#include "app/workspace.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

#include "files/snapshot.h"
#include "model/codec_chain.h"
#include "model/frequency.h"
#include "model/new_configuration.h"
#include "support/file_bytes.h"
#include "support/record_printer.h"
#include "support/rich_configuration.h"
#include "support/scripted_prompter.h"
#include "support/temp_folder.h"

namespace hvt {
namespace {

class WorkspaceTest : public testing::Test {
 protected:
  // Gives the English language file one message, whose text is the save question that the New and
  // Initialise cases expect.
  void SetUp() override {
    std::filesystem::create_directories(folder_ / "language");
    WriteFileBytes(folder_ / "language" / "english.ini", "[MSG]\n9001=Save the changes?\n");
  }

  // The context starts on the temporary folder and is switched to the given band before any
  // workspace is made on it.
  AppContext StartContext(BandVariant band = BandVariant::Full) {
    AppContext context = AppContext::Start({folder_.Path(), folder_.Path()}, "en_US");
    context.ApplyBandVariant(band);
    return context;
  }

  // A template file holding the rich configuration's channels under the given header band.
  void WriteTemplate(const std::string& name, int band, std::initializer_list<int> channels) {
    // The channels are cleared first, so the template holds only the listed numbers, each at
    // 438.125. FACTORY shows whether the template's model name reaches the context.
    std::filesystem::create_directories(folder_ / "Init");
    Configuration configuration = RichConfiguration();
    configuration.BandVariant = static_cast<std::int16_t>(band);
    configuration.ModelName = "FACTORY";
    configuration.Channels = {};
    for (int n : channels) AddChannel(configuration.Channels, CreateChannel(n, "438.125"));
    ASSERT_EQ(WriteConfigurationFile(folder_ / "Init" / name, configuration), FileCheck::Ok);
  }

  // Collects each channel's number and receive frequency in the order Channels() yields, so the
  // comparisons below check that order too.
  static std::vector<std::pair<int, std::string>> ChannelsOf(const Workspace& workspace) {
    std::vector<std::pair<int, std::string>> channels;
    for (const ChannelRecord& c : workspace.Current().Channels.Channels()) {
      channels.emplace_back(c.ChannelNumber, FreqRecordToText(c.RxFreq.Raw()).Text);
    }
    return channels;
  }

  void TearDown() override {
    EXPECT_TRUE(prompter_.ScriptUsedUp()) << "the test scripted more than was asked";
  }

  TempFolder folder_;
  ScriptedPrompter prompter_;
};

TEST_F(WorkspaceTest, NewConfigurationWithoutTemplatesHoldsTheDefaultChannels) {
  AppContext context = StartContext();
  Workspace workspace(context, prompter_);
  // The defaults put channels 201 to 203 ahead of channels 1 and 2.
  EXPECT_EQ(
      ChannelsOf(workspace),
      (std::vector<std::pair<int, std::string>>{
          {201, "445.50000"}, {202, "155.50000"}, {203, "445.50000"}, {1, "445.50000"}, {2, "155.50000"}}));
  const ChannelRecord& rt = *workspace.Current().Channels.Find(203);
  // Channel 203 receives on 445.5 and shows a transmit frequency of 446.5, derived from its offset
  // direction and transmit field.
  EXPECT_EQ(TxDisplayText(rt.RxFreq.Raw(), rt.OffsetDir, rt.TxFreq.Raw()).Text, "446.50000");
  EXPECT_EQ(workspace.Current().Aux[99].Value.Raw(), "01000000");
  EXPECT_EQ(workspace.Current().ToneTips.Sets[0].RecycleTimes, 1);
  EXPECT_EQ(workspace.FileName(), "new.dat");
  EXPECT_TRUE(workspace.Untitled());
  EXPECT_FALSE(workspace.IsModified());
  EXPECT_TRUE(prompter_.Messages.empty());
}

// Under the Restricted band the _0 template is the band's own, so it is used whole: only its
// channels 7 and 8, its options and its model name.
TEST_F(WorkspaceTest, BandTemplateIsTakenAsItIs) {
  WriteTemplate("HVT7300_0.dat", 0, {7, 8});
  AppContext context = StartContext(BandVariant::Restricted);
  Workspace workspace(context, prompter_);
  EXPECT_EQ(ChannelsOf(workspace),
            (std::vector<std::pair<int, std::string>>{{7, "438.12500"}, {8, "438.12500"}}));
  EXPECT_EQ(workspace.Current().Options, RichOptions());
  EXPECT_EQ(context.ModelName(), "FACTORY");
  EXPECT_FALSE(workspace.IsModified());
}

// With only the _1 template present, it is used as a fallback. Its band is rewritten to 0, its
// channels 7 and 1 stay first with the template's frequency, and the missing defaults follow. The
// context keeps the HVT7300 model name rather than FACTORY.
TEST_F(WorkspaceTest, FallbackTemplateIsStampedWithTheCurrentBandAndGetsTheDefaultChannels) {
  WriteTemplate("HVT7300_1.dat", 1, {7, 1});
  AppContext context = StartContext(BandVariant::Restricted);
  Workspace workspace(context, prompter_);
  EXPECT_EQ(ChannelsOf(workspace), (std::vector<std::pair<int, std::string>>{{7, "438.12500"},
                                                                             {1, "438.12500"},
                                                                             {201, "445.50000"},
                                                                             {202, "155.50000"},
                                                                             {203, "445.50000"},
                                                                             {2, "155.50000"}}))
      << "a channel the template holds keeps its place";
  EXPECT_EQ(workspace.Current().BandVariant, 0);
  EXPECT_EQ(context.Band(), BandVariant::Restricted);
  EXPECT_EQ(context.ModelName(), "HVT7300");
  EXPECT_FALSE(workspace.IsModified());
}

// A template too short to read is ignored, leaving the five default channels.
TEST_F(WorkspaceTest, UnreadableTemplateLeavesTheDefaults) {
  std::filesystem::create_directories(folder_ / "Init");
  WriteFileBytes(folder_ / "Init" / "HVT7300_1.dat", "too short");
  AppContext context = StartContext();
  Workspace workspace(context, prompter_);
  EXPECT_EQ(workspace.Current().Channels.Count, 5);
  EXPECT_FALSE(workspace.IsModified());
}

TEST_F(WorkspaceTest, OpenAndSaveGiveIdenticalBytes) {
  AppContext context = StartContext();
  Workspace workspace(context, prompter_);
  Configuration saved = RichConfiguration();
  saved.BandVariant = 0;
  ASSERT_EQ(WriteConfigurationFile(folder_ / "a.dat", saved), FileCheck::Ok);

  // Opening a file whose band is 0 switches the context to Restricted and leaves the workspace
  // titled and unmodified.
  ASSERT_EQ(workspace.OpenFile(folder_ / "a.dat"), FileCheck::Ok);
  EXPECT_EQ(context.Band(), BandVariant::Restricted);
  EXPECT_FALSE(workspace.IsModified());
  EXPECT_FALSE(workspace.Untitled());
  ASSERT_EQ(workspace.SaveFile(folder_ / "b.dat"), FileCheck::Ok);
  Configuration a;
  Configuration b;
  ASSERT_EQ(ReadConfigurationFile(folder_ / "a.dat", a), FileCheck::Ok);
  ASSERT_EQ(ReadConfigurationFile(folder_ / "b.dat", b), FileCheck::Ok);
  // Both files are read back and re-encoded, so the comparison is of what each one holds in file
  // form.
  EXPECT_EQ(ToFileBytes(a), ToFileBytes(b));
}

TEST_F(WorkspaceTest, RefusedOpenChangesNothing) {
  AppContext context = StartContext();
  Workspace workspace(context, prompter_);
  // This change makes the workspace modified, which a refused open must not undo.
  workspace.Current().Options.KeyBeep = 3;
  const Configuration before = workspace.Current();
  const Configuration snapshotBefore = workspace.Snapshot();
  Configuration other = RichConfiguration();
  other.ModelName = "HVT730";
  ASSERT_EQ(WriteConfigurationFile(folder_ / "other.dat", other), FileCheck::Ok);

  EXPECT_EQ(workspace.OpenFile(folder_ / "other.dat"), FileCheck::ModelError);
  EXPECT_EQ(workspace.OpenFile(folder_ / "missing.dat"), FileCheck::FileError);
  // The system's text stays as it is; what was found and where follows on its own line.
  EXPECT_EQ(
      prompter_.Texts(),
      (std::vector<std::string>{
          "Model Error!\n" + (folder_ / "other.dat").string() + ": model \"HVT730\", expected \"HVT7300\"",
          "file error.\n" + (folder_ / "missing.dat").string() + ": No such file or directory"}));
  // The model refusal is shown with the critical icon.
  EXPECT_EQ(prompter_.Messages.at(0).Icon, PromptIcon::Critical);
  // Neither refusal touches the configuration, the saved snapshot, the name or the modified mark.
  EXPECT_EQ(workspace.Current(), before);
  EXPECT_EQ(workspace.Snapshot(), snapshotBefore);
  EXPECT_EQ(workspace.FileName(), "new.dat");
  EXPECT_TRUE(workspace.IsModified());
}

TEST_F(WorkspaceTest, FailedSaveStillCountsAsUnsaved) {
  AppContext context = StartContext();
  Workspace workspace(context, prompter_);
  workspace.Current().Options.KeyBeep = 3;
  EXPECT_EQ(workspace.SaveFile(folder_ / "missing" / "x.dat"), FileCheck::FileError);
  EXPECT_EQ(prompter_.Texts(),
            (std::vector<std::string>{"file error.\n" + (folder_ / "missing" / "x.dat").string() +
                                      ": No such file or directory"}));
  EXPECT_EQ(prompter_.Messages.at(0).Icon, PromptIcon::Critical);
  // A save that wrote nothing keeps the changes unsaved and the workspace untitled under its old
  // name.
  EXPECT_TRUE(workspace.IsModified());
  EXPECT_EQ(workspace.FileName(), "new.dat");
  EXPECT_TRUE(workspace.Untitled());
}

TEST_F(WorkspaceTest, SaveAsksBeforeOverwritingAndSaveAsAsksForAName) {
  AppContext context = StartContext();
  Workspace workspace(context, prompter_);
  workspace.Current().Options.KeyBeep = 3;

  // An untitled save opens the file dialog first. nullopt is a cancelled dialog, so nothing is
  // saved.
  prompter_.Files = {std::nullopt};
  EXPECT_FALSE(workspace.Save()) << "untitled: the file dialog, cancelled";
  prompter_.Files = {folder_ / "mine.dat"};
  EXPECT_TRUE(workspace.Save());
  EXPECT_FALSE(workspace.IsModified());
  EXPECT_EQ(workspace.FileName(), folder_ / "mine.dat");

  workspace.Current().Options.KeyBeep = 4;
  // The file now has a name, so Save asks before overwriting it: Cancel leaves the change unsaved,
  // and OK goes ahead. Choosing the name in the dialog earlier asked nothing, so both texts come
  // from these two saves.
  prompter_.Answers = {PromptAnswer::Cancel};
  EXPECT_FALSE(workspace.Save());
  EXPECT_TRUE(workspace.IsModified());
  prompter_.Answers = {PromptAnswer::Ok};
  EXPECT_TRUE(workspace.Save());
  EXPECT_EQ(prompter_.Texts(), (std::vector<std::string>{"\"mine.dat\"file will be Overwrite,Continue?",
                                                         "\"mine.dat\"file will be Overwrite,Continue?"}));
  EXPECT_EQ(prompter_.Messages[0].Icon, PromptIcon::Question);
}

TEST_F(WorkspaceTest, NewAsksAboutUnsavedChangesThenTheReset) {
  struct Case {
    const char* What;
    std::deque<PromptAnswer> Answers;
    std::deque<std::optional<std::filesystem::path>> Files;
    bool Initialise;
    bool Renewed;
    std::vector<std::string> Texts;
  };
  const std::string save = "Save the changes?";
  const std::string reset = "All data will be reset.";
  // New asks the save question and then the reset question; Initialise asks only the first. Yes
  // opens the file dialog, and a cancelled dialog ends everything. Renewed means KeyBeep went back
  // to 0.
  const Case cases[] = {
      {"no, then OK", {PromptAnswer::No, PromptAnswer::Ok}, {}, false, true, {save, reset}},
      {"no, then cancel", {PromptAnswer::No, PromptAnswer::Cancel}, {}, false, false, {save, reset}},
      {"cancel keeps the changes", {PromptAnswer::Cancel}, {}, false, false, {save}},
      {"yes but the save is cancelled", {PromptAnswer::Yes}, {std::nullopt}, false, false, {save}},
      {"yes and saved", {PromptAnswer::Yes, PromptAnswer::Ok}, {"saved.dat"}, false, true, {save, reset}},
      {"initialise skips the reset question", {PromptAnswer::No}, {}, true, true, {save}},
      {"initialise cancelled", {PromptAnswer::Cancel}, {}, true, false, {save}},
  };
  for (const Case& c : cases) {
    AppContext context = StartContext();
    Workspace workspace(context, prompter_);
    workspace.Current().Options.KeyBeep = 3;
    // All cases share one prompter, so its messages, answers and files are reset for each case.
    prompter_.Messages.clear();
    prompter_.Answers = c.Answers;
    prompter_.Files.clear();
    for (const auto& file : c.Files)
      prompter_.Files.push_back(file ? std::optional(folder_ / *file) : std::nullopt);

    EXPECT_EQ(c.Initialise ? workspace.Initialise() : workspace.New(), c.Renewed) << c.What;
    EXPECT_EQ(workspace.Current().Options.KeyBeep, c.Renewed ? 0 : 3) << c.What;
    EXPECT_EQ(prompter_.Texts(), c.Texts) << c.What;
  }
}

TEST_F(WorkspaceTest, OpenOffersToSaveFirst) {
  AppContext context = StartContext();
  Workspace workspace(context, prompter_);
  ASSERT_EQ(WriteConfigurationFile(folder_ / "a.dat", RichConfiguration()), FileCheck::Ok);
  workspace.Current().Options.KeyBeep = 3;

  // Cancel at the save question ends Open before its file dialog. No skips saving and goes on to
  // the dialog, which gives a.dat.
  prompter_.Answers = {PromptAnswer::Cancel};
  EXPECT_FALSE(workspace.Open());
  prompter_.Answers = {PromptAnswer::No};
  prompter_.Files = {folder_ / "a.dat"};
  EXPECT_TRUE(workspace.Open());
  EXPECT_EQ(workspace.Current().Options, RichOptions());
  // Open's question has its own text, unlike the one New asks.
  EXPECT_EQ(prompter_.Texts(), (std::vector<std::string>{"File has been modify,save it now?",
                                                         "File has been modify,save it now?"}));
}

TEST_F(WorkspaceTest, AcceptingAReadDecodesTheImageAsSaved) {
  AppContext context = StartContext();
  Workspace workspace(context, prompter_);
  // Saving first gives the workspace a file name, which accepting the image must reset.
  ASSERT_EQ(workspace.SaveFile(folder_ / "a.dat"), FileCheck::Ok);
  Configuration radio = RichConfiguration();
  RadioImage image;
  // EncodeAll returns a value only when encoding fails, so an empty result means the image is
  // complete.
  ASSERT_FALSE(EncodeAll(radio, image).has_value());

  // The image decodes as the new configuration, and the band becomes Restricted. The workspace is
  // left untitled under new.dat, yet unmodified.
  workspace.AcceptImage(image, BandVariant::Restricted);
  EXPECT_EQ(workspace.Current().Options, RichOptions());
  EXPECT_EQ(workspace.Current().Channels.Count, radio.Channels.Count);
  EXPECT_EQ(context.Band(), BandVariant::Restricted);
  EXPECT_EQ(workspace.FileName(), "new.dat");
  EXPECT_TRUE(workspace.Untitled());
  EXPECT_FALSE(workspace.IsModified());
}

// Every change reaches the windows once, as what it touched, and an edit is one undo step; what
// changed nothing or failed announces nothing. One workspace walks through the steps in order.
TEST_F(WorkspaceTest, EveryChangeIsAnnouncedOnceAndEveryEditIsOneUndoStep) {
  AppContext context = StartContext();
  Workspace workspace(context, prompter_);
  std::vector<WorkspaceChange> heard;
  const auto subscription =
      workspace.Changes().Subscribe([&heard](const WorkspaceChange& change) { heard.push_back(change); });
  Configuration rich = RichConfiguration();
  ASSERT_EQ(WriteConfigurationFile(folder_ / "rich.dat", rich), FileCheck::Ok);
  RadioImage image;
  ASSERT_FALSE(EncodeAll(rich, image).has_value());
  // Change returns false and announces nothing when the function leaves the configuration as it
  // was.
  const auto setBeep = [&workspace](std::int16_t beep) {
    return workspace.Change("Beep", {.Part = ChangedPart::Records},
                            [beep](Configuration& configuration) { configuration.Options.KeyBeep = beep; });
  };

  struct Step {
    const char* Name;
    std::function<void()> Run;
    std::vector<std::pair<ChangeCause, ChangedPart>> Heard;
    std::size_t UndoSteps;
  };
  using enum ChangeCause;
  // The undo history runs as follows. The edit gives 1 step and the row delete makes 2, while undo
  // and redo move between 1 and 2 and announce everything. Saves and refused opens keep 2, and a
  // successful open clears it to 0. A read leaves 1, and a new configuration or an opened backup
  // clears it again.
  const std::vector<Step> steps = {
      {"an edit", [&] { EXPECT_TRUE(setBeep(3)); }, {{Edit, ChangedPart::Records}}, 1},
      {"an edit that changes nothing", [&] { EXPECT_FALSE(setBeep(3)); }, {}, 1},
      {"an edit of channel rows",
       [&] {
         EXPECT_TRUE(workspace.Change("Delete", {.Part = ChangedPart::ChannelRows, .Rows = {1, 2}},
                                      [](Configuration& configuration) {
                                        DeleteChannel(configuration.Channels, 1);
                                        DeleteChannel(configuration.Channels, 2);
                                      }));
       },
       {{Edit, ChangedPart::ChannelRows}},
       2},
      {"undo", [&] { EXPECT_TRUE(workspace.Undo()); }, {{Undo, ChangedPart::Everything}}, 1},
      {"redo", [&] { EXPECT_TRUE(workspace.Redo()); }, {{Redo, ChangedPart::Everything}}, 2},
      {"a failed save",
       [&] { EXPECT_NE(workspace.SaveFile(folder_ / "missing" / "x.dat"), FileCheck::Ok); },
       {},
       2},
      {"a save",
       [&] { EXPECT_EQ(workspace.SaveFile(folder_ / "a.dat"), FileCheck::Ok); },
       {{Save, ChangedPart::FileState}},
       2},
      {"a refused open", [&] { EXPECT_NE(workspace.OpenFile(folder_ / "none.dat"), FileCheck::Ok); }, {}, 2},
      {"an open",
       [&] { EXPECT_EQ(workspace.OpenFile(folder_ / "rich.dat"), FileCheck::Ok); },
       {{Open, ChangedPart::Everything}},
       0},
      {"a read",
       [&] { workspace.AcceptImage(image, BandVariant::Full); },
       {{Read, ChangedPart::Everything}},
       1},
      {"a new configuration", [&] { workspace.NewConfiguration(); }, {{New, ChangedPart::Everything}}, 0},
      {"a backup opened",
       [&] { EXPECT_TRUE(workspace.OpenBackup(folder_ / "rich.dat")); },
       {{Open, ChangedPart::Everything}},
       0},
  };
  // The steps run in order on one workspace, so each expected count follows from the steps before
  // it.
  for (const Step& step : steps) {
    heard.clear();
    prompter_.Messages.clear();
    step.Run();
    std::vector<std::pair<ChangeCause, ChangedPart>> got;
    for (const WorkspaceChange& change : heard) got.emplace_back(change.Cause, change.Part);
    EXPECT_EQ(got, step.Heard) << step.Name;
    std::size_t undoSteps = 0;
    // The count works on a copy of the history and a scratch configuration, so the workspace's own
    // history and configuration are left as they were.
    for (UndoHistory history = workspace.History(); history.CanUndo(); ++undoSteps) {
      Configuration scratch = workspace.Current();
      ASSERT_TRUE(history.Undo(scratch));
    }
    EXPECT_EQ(undoSteps, step.UndoSteps) << step.Name;
  }
  // The rows an edit names travel with it.
  heard.clear();
  // The listener gets the Rows the caller passed, 7, even though channel 1 is the one deleted, so
  // rows are carried as given.
  ASSERT_TRUE(
      workspace.Change("Delete", {.Part = ChangedPart::ChannelRows, .Rows = {7}},
                       [](Configuration& configuration) { DeleteChannel(configuration.Channels, 1); }));
  ASSERT_EQ(heard.size(), 1U);
  EXPECT_EQ(heard[0].Rows, std::vector<int>{7});
}

}  // namespace
}  // namespace hvt
