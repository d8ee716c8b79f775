/*
 * Tests the presenter that lists the differences between a chosen comparison source and the
 * configuration being edited. It groups the differences by record, filters them in any case with a
 * shown-of-total count, leads each difference to its editor, recomputes on Refresh after edits,
 * and produces a listing, CSV text and export, and paged printouts. Each test starts from a
 * fixture whose current configuration differs in exactly two fields from a file written in SetUp.
 * The scripted prompter hands out queued file answers in order and records the messages shown.
 * TearDown checks that every queued answer was consumed, so a test may not script more than the
 * code asks.
 */
#include "compare/comparison_presenter.h"

#include <gtest/gtest.h>

#include "files/configuration_file.h"
#include "support/file_bytes.h"
#include "support/scripted_prompter.h"
#include "support/temp_folder.h"

namespace hvt {
namespace {

// The configuration being edited differs from the file "before.dat" in channel 5's receive
// frequency and in the squelch level.
class ComparisonPresenterTest : public testing::Test {
 protected:
  TempFolder folder_;
  // Members initialise in declaration order, so folder_ must stay above context_ and before_, and
  // context_ and prompter_ must stay above workspace_, which is built from both.
  AppContext context_ = AppContext::Start({HVT_DATA_DIR, folder_.Path()}, "en_US");
  ScriptedPrompter prompter_;
  Workspace workspace_{context_, prompter_};
  std::filesystem::path before_ = folder_.Path() / "before.dat";

  // Writes channels 5 and 6 to before.dat first and only then edits the configuration in memory,
  // so the file keeps the old values and exactly two differences exist.
  void SetUp() override {
    Configuration& records = workspace_.Current();
    // Cleared so that the file and the configuration hold only the two channels added here.
    records.Channels = {};
    ASSERT_TRUE(AddChannel(records.Channels, CreateChannel(5, "446.06875")));
    ASSERT_TRUE(AddChannel(records.Channels, CreateChannel(6, "446.08125")));
    ASSERT_EQ(WriteConfigurationFile(before_, records), FileCheck::Ok);
    // A fresh channel serves only to get 446.10625 in the form RxFreq stores it.
    records.Channels.Find(5)->RxFreq = CreateChannel(5, "446.10625").RxFreq;
    records.Options.SquelchLevelA = 7;
  }

  void TearDown() override {
    // An answer left in the queue means the code asked for fewer files than the test expected.
    EXPECT_TRUE(prompter_.ScriptUsedUp()) << "the test scripted more than was asked";
  }

  // Queues before_ as the next file answer, which ChooseComparisonFile consumes to build the
  // source the presenter compares against the workspace.
  ComparisonPresenter ComparedWithBefore() {
    prompter_.Files.push_back(before_);
    std::optional<ComparisonSource> source = ChooseComparisonFile(context_, prompter_);
    EXPECT_TRUE(source.has_value());
    return ComparisonPresenter(context_, workspace_, std::move(*source), prompter_);
  }

  // Flattens the state into rows: a one-cell row per group name, then one four-cell row per line
  // (entry, field, file value, current value), so headings and rows are checked in one vector.
  static std::vector<std::vector<std::string>> Lines(const ComparisonPresenter& presenter) {
    std::vector<std::vector<std::string>> lines;
    for (const auto& group : presenter.State().Groups) {
      lines.push_back({group.Name});
      for (const auto& line : group.Lines) lines.push_back({line.Entry, line.Field, line.A, line.B});
    }
    return lines;
  }
};

TEST_F(ComparisonPresenterTest, ListsWhatChangesFromTheFileToTheConfigurationBeingEdited) {
  ComparisonPresenter presenter = ComparedWithBefore();
  const auto& state = presenter.State();
  EXPECT_EQ(state.Title, "Compare before.dat with this configuration");
  EXPECT_EQ(state.Headers, (std::vector<std::string>{"Entry", "Field", "before.dat", "this configuration"}));
  // Channels come before function settings. A squelch of 0 shows as "Off", and a record without
  // entries leaves the Entry cell empty.
  EXPECT_EQ(Lines(presenter),
            (std::vector<std::vector<std::string>>{{"Channel list"},
                                                   {"5", "RX Freq (MHz)", "446.06875", "446.10625"},
                                                   {"Function Settings"},
                                                   {"", "Squelch Level A", "Off", "7"}}));
  EXPECT_EQ(state.Summary, "2 differences");
  EXPECT_EQ(presenter.ListingText(),
            "Channel list\n  5  RX Freq (MHz): 446.06875 -> 446.10625\n"
            "Function Settings\n  Squelch Level A: Off -> 7\n\n2 differences\n");
}

TEST_F(ComparisonPresenterTest, FilterNarrowsInAnyCaseAndSaysHowManyAreShown) {
  ComparisonPresenter presenter = ComparedWithBefore();
  // Upper-case "SQUELCH" still matches "Squelch Level A". The summary counts shown lines against
  // the total, while the listing counts only the shown line, in the singular.
  presenter.SetFilter("SQUELCH");
  EXPECT_EQ(Lines(presenter), (std::vector<std::vector<std::string>>{{"Function Settings"},
                                                                     {"", "Squelch Level A", "Off", "7"}}));
  EXPECT_EQ(presenter.State().Summary, "1 of 2 differences shown");
  EXPECT_EQ(presenter.ListingText(), "Function Settings\n  Squelch Level A: Off -> 7\n\n1 difference\n");
  // A record's name finds its every line; a value finds its line.
  presenter.SetFilter("channel");
  // "channel" matches the group name, so the whole group shows: its heading plus its one line
  // makes 2 rows.
  EXPECT_EQ(Lines(presenter).size(), 2U);
  // Matches the current receive value 446.10625, giving again one heading and one line.
  presenter.SetFilter("446.106");
  EXPECT_EQ(Lines(presenter).size(), 2U);
  presenter.SetFilter("nothing like it");
  EXPECT_TRUE(presenter.State().Groups.empty());
  EXPECT_EQ(presenter.State().Summary, "0 of 2 differences shown");
  presenter.SetFilter("");
  EXPECT_EQ(presenter.State().Summary, "2 differences");
}

TEST_F(ComparisonPresenterTest, DifferenceLeadsToTheEditorOfItsEntryAndRefreshFollowsTheEdit) {
  ComparisonPresenter presenter = ComparedWithBefore();
  const auto& lines = presenter.State().Groups;
  // EditorFor takes a difference's number. The channel line leads to that channel's editor and the
  // squelch line to the options editor with 0, and an unknown number such as 99 gives nullopt.
  EXPECT_EQ(presenter.EditorFor(lines[0].Lines[0].Difference), (EditorTarget{Command::EditChannel, 5}));
  EXPECT_EQ(presenter.EditorFor(lines[1].Lines[0].Difference), (EditorTarget{Command::Options, 0}));
  EXPECT_EQ(presenter.EditorFor(99), std::nullopt);

  // The user puts the squelch back in the editor the window opened.
  workspace_.Current().Options.SquelchLevelA = 0;
  presenter.SetFilter("squelch");
  // The presenter does not follow the workspace by itself; Refresh recomputes. With the squelch
  // restored the total drops to 1, so the filtered summary reads "0 of 1".
  presenter.Refresh();
  EXPECT_TRUE(presenter.State().Groups.empty());
  EXPECT_EQ(presenter.State().Summary, "0 of 1 differences shown");
  workspace_.Current().Channels.Find(5)->RxFreq = CreateChannel(5, "446.06875").RxFreq;
  presenter.Refresh();
  presenter.SetFilter("");
  // With nothing left to show, the summary says "No differences." rather than a count.
  EXPECT_EQ(presenter.State().Summary, "No differences.");
  EXPECT_EQ(presenter.ListingText(), "No differences.\n");
}

TEST_F(ComparisonPresenterTest, ChannelOnOneSideOnlyShowsADashOnTheOtherAndAnEmptyCsvCell) {
  // Channel 6 now exists only in before.dat.
  DeleteChannel(workspace_.Current().Channels, 6);
  ComparisonPresenter presenter = ComparedWithBefore();
  presenter.SetFilter("446.081");
  // The missing side shows an em dash on screen, but its CSV cell stays empty; CSV rows end in
  // CRLF and carry an extra leading Record column.
  EXPECT_EQ(Lines(presenter), (std::vector<std::vector<std::string>>{
                                  {"Channel list"}, {"6", "RX Freq (MHz)", "446.08125", "\u2014"}}));
  EXPECT_EQ(
      presenter.CsvText(),
      "Record,Entry,Field,before.dat,this configuration\r\nChannel list,6,RX Freq (MHz),446.08125,\r\n");
}

TEST_F(ComparisonPresenterTest, CsvIsExportedAtomicallyAndAFailureIsTold) {
  ComparisonPresenter presenter = ComparedWithBefore();
  const std::filesystem::path csv = folder_.Path() / "changes.csv";
  prompter_.Files.push_back(csv);
  // The first queued path is a writable file, and what lands there equals CsvText exactly.
  EXPECT_TRUE(presenter.ExportCsv());
  EXPECT_EQ(FileText(csv), presenter.CsvText());
  EXPECT_NE(presenter.CsvText().find("Function Settings,,Squelch Level A,Off,7\r\n"), std::string::npos);

  // A path inside a folder that does not exist makes the export fail with one message starting
  // with "file error.".
  prompter_.Files.push_back(folder_.Path() / "no such folder" / "changes.csv");
  EXPECT_FALSE(presenter.ExportCsv());
  ASSERT_EQ(prompter_.Messages.size(), 1U);
  EXPECT_EQ(prompter_.Messages[0].Text.rfind("file error.\n", 0), 0U) << prompter_.Messages[0].Text;

  // nullopt stands for a cancelled file choice: the export returns false and adds no message.
  prompter_.Files.push_back(std::nullopt);
  EXPECT_FALSE(presenter.ExportCsv());
  EXPECT_EQ(prompter_.Messages.size(), 1U);
}

TEST_F(ComparisonPresenterTest, RefusedOrCancelledFileGivesNoComparison) {
  // A file that is not a configuration is refused with a single critical message and no source.
  WriteFileBytes(folder_.Path() / "short.dat", std::string_view("not a configuration"));
  prompter_.Files.push_back(folder_.Path() / "short.dat");
  EXPECT_EQ(ChooseComparisonFile(context_, prompter_), std::nullopt);
  ASSERT_EQ(prompter_.Messages.size(), 1U);
  EXPECT_EQ(prompter_.Messages[0].Icon, PromptIcon::Critical);

  prompter_.Files.push_back(std::nullopt);
  EXPECT_EQ(ChooseComparisonFile(context_, prompter_), std::nullopt);
  EXPECT_EQ(prompter_.Messages.size(), 1U);
}

TEST_F(ComparisonPresenterTest, BackupAndRadioAreNamedAsTheUserKnowsThem) {
  // The source's name is built from the backup's second and third fields.
  const Backup backup{before_, "2024030500000001", "2026-12-11 01:02:03"};
  const auto source = BackupComparisonSource(backup, context_, prompter_);
  ASSERT_TRUE(source.has_value());
  EXPECT_EQ(source->Name, "the read of 2024030500000001 at 2026-12-11 01:02:03");
  EXPECT_EQ(RadioComparisonSource({}, context_.Texts()).Name, "the radio");

  // Once the workspace is saved, the title names its file instead of "this configuration".
  ASSERT_EQ(workspace_.SaveFile(folder_.Path() / "edited.dat"), FileCheck::Ok);
  ComparisonPresenter presenter(context_, workspace_, *source, prompter_);
  EXPECT_EQ(presenter.State().Title,
            "Compare the read of 2024030500000001 at 2026-12-11 01:02:03 with edited.dat");
}

TEST_F(ComparisonPresenterTest, PrintoutHasTheListingAsATableUnderRecordTitles) {
  ComparisonPresenter presenter = ComparedWithBefore();
  const std::chrono::year_month_day date{std::chrono::year{2026}, std::chrono::December,
                                         std::chrono::day{13}};
  // At 60 lines per page everything fits on one page. The blocks follow the listing: a header of
  // the four column names, a section title per record and a row per difference.
  const std::vector<PrintPage> pages = presenter.Printout(60, date);
  ASSERT_EQ(pages.size(), 1U);
  EXPECT_EQ(pages[0].TitleLeft, "HVT7300 - Compare before.dat with this configuration");
  EXPECT_EQ(pages[0].TitleRight, "Date: 2026-12-13");
  EXPECT_EQ(pages[0].InfoLeft, "2 differences");
  EXPECT_EQ(pages[0].Number, "1 / 1");
  const std::vector<PrintBlock> expected = {
      {PrintBlockKind::GridHeader, {"Entry", "Field", "before.dat", "this configuration"}},
      {PrintBlockKind::SectionTitle, {"Channel list"}},
      {PrintBlockKind::ChannelRow, {"5", "RX Freq (MHz)", "446.06875", "446.10625"}},
      {PrintBlockKind::SectionTitle, {"Function Settings"}},
      {PrintBlockKind::ChannelRow, {"", "Squelch Level A", "Off", "7"}, true}};
  EXPECT_EQ(pages[0].Blocks, expected);

  // A page of a few lines repeats the table's header on every page.
  const std::vector<PrintPage> small = presenter.Printout(kPrintMinimumLines, date);
  ASSERT_GT(small.size(), 1U);
  for (const PrintPage& page : small) EXPECT_EQ(page.Blocks.front().Kind, PrintBlockKind::GridHeader);

  // Reading the file back into the workspace makes both sides equal, so after Refresh the printout
  // ends in a "No differences." title.
  ASSERT_EQ(ReadConfigurationFile(before_, workspace_.Current()), FileCheck::Ok);
  presenter.Refresh();
  const std::vector<PrintPage> none = presenter.Printout(60, date);
  ASSERT_EQ(none.size(), 1U);
  EXPECT_EQ(none[0].Blocks.back(), (PrintBlock{PrintBlockKind::SectionTitle, {"No differences."}}));
}

}  // namespace
}  // namespace hvt
