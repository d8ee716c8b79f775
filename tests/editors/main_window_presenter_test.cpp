/*
 * Tests MainWindowPresenter against a Workspace built on the shipped data files, with a
 * ScriptedPrompter answering every dialog. Each test sets up the current configuration's channel
 * table directly, builds a presenter, and checks what the presenter derives: the window title,
 * grid rows and labels, command visibility, the navigation tree, menus and toolbar, status text
 * and redraw notifications. The presenter follows the workspace, so changes made through the
 * workspace, such as save, open or undo, also show up in its status and redraws. The fixture's
 * TearDown fails a test that scripts more prompter answers or files than the code under test asks
 * for.
 */
#include "editors/main_window_presenter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "files/configuration_file.h"
#include "model/embedded_info.h"
#include "support/scripted_prompter.h"
#include "support/temp_folder.h"

namespace hvt {
namespace {

class MainWindowPresenterTest : public testing::Test {
 protected:
  // Declared before context_ because members are initialised in declaration order and context_
  // reads settings_.Path().
  TempFolder settings_;
  // The shipped language files and templates; settings in a scratch folder.
  AppContext context_ = AppContext::Start({HVT_DATA_DIR, settings_.Path()}, "en_US");
  ScriptedPrompter prompter_;
  // Built last so context_ and prompter_ already exist; the presenters in each test share this
  // workspace.
  Workspace workspace_{context_, prompter_};

  // An unused scripted answer means a prompt the test expected never appeared.
  void TearDown() override {
    EXPECT_TRUE(prompter_.ScriptUsedUp()) << "the test scripted more than was asked";
  }

  // Tests assign {} to this table to start empty and then add records with AddChannel, so entry
  // order is insertion order.
  ChannelTable& Channels() { return workspace_.Current().Channels; }

  static ChannelRecord Channel(int number, std::string_view rx) { return CreateChannel(number, rx); }
};

// The presenter is built before the band change, yet its title shows the restricted Tx range
// afterwards, so the title is recomputed from the context on each call. An untitled workspace
// shows new.dat.
TEST_F(MainWindowPresenterTest, TitleNamesModelBandAndFile) {
  MainWindowPresenter presenter(context_, workspace_, false);
  EXPECT_EQ(
      presenter.Title(),
      "HVT7300[HVT7300:UHF{Rx(400 - 490 MHz) Tx(400 - 490 MHz)} VHF{Rx(136 - 174 MHz) Tx(136 - 174 MHz)}]"
      "[File:new.dat]");
  context_.ApplyBandVariant(BandVariant::Restricted);
  EXPECT_NE(presenter.Title().find("Tx(420 - 450 MHz)"), std::string::npos);
}

// A grid row is indexed by channel number and filled only for an in-use record whose number lies
// in 1..kChannelCount. Rx is shown with five decimals, so "438.125" becomes "438.12500".
TEST_F(MainWindowPresenterTest, RowsShowInUseChannelsOnTheirNumbersOnly) {
  Channels() = {};
  AddChannel(Channels(), Channel(5, "438.125"));
  ChannelRecord unused = Channel(7, "439.000");
  unused.InUse = 0;
  AddChannel(Channels(), unused);
  AddChannel(Channels(), Channel(203, "145.500"));
  // Numbers without a row: 0 would land on the header, 204 past the last row.
  for (const int number : {0, 204, -1}) {
    // Each stray starts as channel 9 and is renumbered; row 9 must stay empty, which shows the
    // grid reads ChannelNumber and not the number the record was created with.
    ChannelRecord stray = Channel(9, "440.000");
    stray.ChannelNumber = static_cast<std::int16_t>(number);
    AddChannel(Channels(), stray);
  }
  MainWindowPresenter presenter(context_, workspace_, false);
  const ChannelGrid& grid = presenter.Grid();

  EXPECT_EQ(grid.Row(5)[0], "438.12500");
  EXPECT_EQ(grid.Row(203)[0], "145.50000");
  EXPECT_EQ(grid.Row(7), ChannelCells{}) << "a slot whose used flag is not 1 leaves its row empty";
  // The sweep covers row 7 (not in use) and row 9 (the strays' original number) as well as every
  // other unused row.
  for (int row = 1; row <= kChannelCount; ++row) {
    if (row != 5 && row != 203) {
      EXPECT_EQ(grid.Row(row), ChannelCells{}) << row;
    }
  }
  EXPECT_EQ(grid.Row(0), ChannelCells{});
  EXPECT_EQ(grid.Row(204), ChannelCells{});
}

// Rows 1 to 200 carry their numbers and 201 to 203 carry the VFO and TRF names. The Decode header
// spans two lines, the Step column is hidden, and of rows 2 and 3 only row 2 is shaded.
TEST_F(MainWindowPresenterTest, RowLabelsAndHeaders) {
  const std::map<int, std::string> labels = {
      {1, "1"}, {200, "200"}, {201, "VFO1"}, {202, "VFO2"}, {203, "TRF"}};
  for (const auto& [row, label] : labels) EXPECT_EQ(GridRowLabel(row), label);
  EXPECT_NE(GridHeaderText(GridColumn::Decode, context_.Texts()).find('\n'), std::string::npos);
  EXPECT_FALSE(GridColumnShown(GridColumn::Step));
  EXPECT_TRUE(GridRowShaded(2));
  EXPECT_FALSE(GridRowShaded(3));
}

// The described clipboard works only in band variant 0; here it works in every band.
class ClipboardTest : public MainWindowPresenterTest, public testing::WithParamInterface<BandVariant> {};

// Copy on empty row 9 returns false but still fills the clipboard with an empty entry. Pasting
// that on channel 1 removes channel 1, and the table closes the gap, so channel 2 moves to
// Entries[0].
TEST_P(ClipboardTest, CopyOfAnEmptyRowPastedOnAChannelDeletesIt) {
  context_.ApplyBandVariant(GetParam());
  Channels() = {};
  AddChannel(Channels(), Channel(1, "438.125"));
  AddChannel(Channels(), Channel(2, "438.250"));
  MainWindowPresenter presenter(context_, workspace_, false);

  EXPECT_FALSE(presenter.Copy(9));
  EXPECT_TRUE(presenter.Paste(1));
  EXPECT_EQ(Channels().Count, 1);
  EXPECT_EQ(Channels().Entries[0].ChannelNumber, 2);
  EXPECT_EQ(presenter.Grid().Row(1), ChannelCells{});
}

// Pasting on a row with no channel appends a new entry at the end of the table, numbered after the
// target row, and marks the workspace modified.
TEST_P(ClipboardTest, PasteOnAnEmptyRowAppendsASlotShownOnThatRow) {
  context_.ApplyBandVariant(GetParam());
  Channels() = {};
  AddChannel(Channels(), Channel(1, "438.125"));
  MainWindowPresenter presenter(context_, workspace_, false);

  presenter.Copy(1);
  EXPECT_TRUE(presenter.Paste(150));
  ASSERT_EQ(Channels().Count, 2);
  EXPECT_EQ(Channels().Entries[1].ChannelNumber, 150);
  EXPECT_EQ(presenter.Grid().Row(150)[0], "438.12500");
  EXPECT_TRUE(workspace_.IsModified());
}

// Cutting channel 2 clears its row and keeps the record on the clipboard. Pasting it on row 10
// leaves entries 1, 3, 10 with no hole where 2 was.
TEST_P(ClipboardTest, CutMovesAChannelAndPasteWithoutCopyDoesNothing) {
  context_.ApplyBandVariant(GetParam());
  Channels() = {};
  AddChannel(Channels(), Channel(1, "438.125"));
  AddChannel(Channels(), Channel(2, "438.250"));
  AddChannel(Channels(), Channel(3, "438.375"));
  MainWindowPresenter presenter(context_, workspace_, false);

  EXPECT_FALSE(presenter.Paste(1)) << "nothing was copied since New";
  EXPECT_TRUE(presenter.Cut(2));
  EXPECT_EQ(presenter.Grid().Row(2), ChannelCells{});
  EXPECT_TRUE(presenter.Paste(10));
  std::vector<int> numbers;
  for (const ChannelRecord& c : Channels().Channels()) numbers.push_back(c.ChannelNumber);
  EXPECT_EQ(numbers, (std::vector<int>{1, 3, 10})) << "the table stays contiguous";
  EXPECT_FALSE(presenter.Cut(2)) << "an empty row cuts nothing";
}

// Every clipboard test runs once per band variant.
INSTANTIATE_TEST_SUITE_P(EveryBand, ClipboardTest,
                         testing::Values(BandVariant::Restricted, BandVariant::Full));

// The constructor's third argument, the factory marker, shows AutoTest and the toolbar
// TestDataButton. SetTestData ticks that button, shows the TestData menu command and adds tree
// node N14. The first case never turns test data on, because the marker is off.
TEST_F(MainWindowPresenterTest, FactoryMarkerAndTestDataShowTheirCommandsAndNode) {
  struct Case {
    bool Factory;
    bool TestData;
    bool AutoTestShown;
    bool ButtonShown;
    bool TestDataMenuShown;
    bool NodeN14;
  };
  const Case cases[] = {
      {false, false, false, false, false, false},
      {true, false, true, true, false, false},
      {true, true, true, true, true, true},
  };
  for (const Case& c : cases) {
    MainWindowPresenter presenter(context_, workspace_, c.Factory);
    presenter.SetTestData(c.TestData);
    EXPECT_EQ(presenter.State(Command::AutoTest).Visible, c.AutoTestShown) << c.Factory;
    EXPECT_EQ(presenter.State(Command::TestDataButton).Visible, c.ButtonShown);
    EXPECT_EQ(presenter.State(Command::TestDataButton).Checked, c.TestData);
    EXPECT_EQ(presenter.State(Command::TestData).Visible, c.TestDataMenuShown);
    const auto tree = presenter.Tree();
    EXPECT_EQ(std::ranges::any_of(tree, [](const TreeNode& n) { return n.Key == "N14"; }), c.NodeN14);
  }
}

// With no factory marker the tree holds ten nodes, and N14 is absent. By position, index 4 is N17
// (Scan), index 5 is N18 (Alert) and index 9 is N9 (EmbeddedInfo).
TEST_F(MainWindowPresenterTest, TreeHangsEveryNodeUnderTheModelWithItsCommand) {
  MainWindowPresenter presenter(context_, workspace_, false);
  const auto tree = presenter.Tree();
  std::vector<std::string> keys;
  for (const TreeNode& node : tree) keys.push_back(node.Key);
  EXPECT_EQ(keys, (std::vector<std::string>{"N0", "N1", "N4", "N16", "N17", "N18", "N5", "N7", "N8", "N9"}));
  EXPECT_EQ(tree[0].Text, "HVT7300");
  EXPECT_EQ(tree[4].Action, Command::Scan);
  EXPECT_EQ(tree[5].Action, Command::Alert);
  EXPECT_EQ(tree[9].Action, Command::EmbeddedInfo);
  for (const TreeNode& node : tree) EXPECT_TRUE(node.Enabled) << node.Key << ": every window is built";
}

// TwoTone is checked against the context flag and not against a fixed value, so the test holds
// under either setting.
TEST_F(MainWindowPresenterTest, HiddenAndUnavailableCommands) {
  MainWindowPresenter presenter(context_, workspace_, false);
  for (const Command hidden :
       {Command::RadioView, Command::ToneTip, Command::ReadReset, Command::WriteReset}) {
    EXPECT_FALSE(presenter.State(hidden).Visible) << static_cast<int>(hidden);
  }
  for (const Command available :
       {Command::New, Command::Open, Command::Save, Command::SaveAs, Command::Exit, Command::ModelInfo,
        Command::EmbeddedInfo, Command::Port, Command::Language, Command::Initialise, Command::Read,
        Command::Write, Command::About, Command::EditChannel, Command::Print, Command::PrintPreview,
        Command::ExportPdf, Command::HelpContents, Command::WriteFleet}) {
    EXPECT_TRUE(presenter.State(available).Visible && presenter.State(available).Enabled)
        << static_cast<int>(available);
  }
  EXPECT_TRUE(presenter.State(Command::Scan).Visible && presenter.State(Command::Alert).Visible)
      << "the records reach the configuration file, so their editors are offered";
  EXPECT_EQ(presenter.State(Command::TwoTone).Visible, context_.TwoToneEnabled());
}

// Commands are counted across the menu items and their submenus. Each entry in CommandTable,
// except the toolbar-only TestDataButton, must appear exactly once and have a caption from the
// language texts.
TEST_F(MainWindowPresenterTest, EveryMenuCommandSitsInOneMenuAndHasACaption) {
  MainWindowPresenter presenter(context_, workspace_, false);
  std::map<Command, int> seen;
  for (const MenuSpec& menu : MenuBar()) {
    EXPECT_FALSE(context_.Texts().LanguageText(menu.CaptionKey).empty()) << menu.CaptionKey;
    for (const Command command : menu.Items) {
      if (command == Command::Separator) continue;
      ++seen[command];
      for (const Command inSubmenu : SubmenuOf(command)) ++seen[inSubmenu];
    }
  }
  for (const CommandSpec& spec : CommandTable()) {
    if (spec.Id == Command::TestDataButton) continue;
    EXPECT_EQ(seen[spec.Id], 1) << static_cast<int>(spec.Id);
    EXPECT_FALSE(presenter.Caption(spec.Id).empty()) << static_cast<int>(spec.Id);
  }
  const std::vector<Command> toolBar(ToolBarItems().begin(), ToolBarItems().end());
  EXPECT_EQ(toolBar, (std::vector<Command>{Command::Separator, Command::New, Command::Open, Command::Save,
                                           Command::Separator, Command::Read, Command::Port, Command::Write,
                                           Command::Separator, Command::About, Command::TestDataButton}));
}

// Decided: closing asks about unsaved changes; the described program closes and loses them.
TEST_F(MainWindowPresenterTest, ClosingAsksAboutUnsavedChanges) {
  // After adding channel 150 the workspace is modified, so each MayClose asks once. Cancel keeps
  // the window, No closes without saving, and Yes opens the save dialog because the workspace is
  // untitled. The scripted nullopt cancels that dialog, so the window stays. That gives three
  // messages and consumes all scripted files.
  MainWindowPresenter presenter(context_, workspace_, false);
  EXPECT_TRUE(presenter.MayClose()) << "nothing to ask without changes";

  AddChannel(Channels(), Channel(150, "438.125"));
  prompter_.Answers = {PromptAnswer::Cancel, PromptAnswer::No, PromptAnswer::Yes};
  prompter_.Files = {std::nullopt};
  EXPECT_FALSE(presenter.MayClose());
  EXPECT_TRUE(presenter.MayClose());
  EXPECT_FALSE(presenter.MayClose()) << "Yes, then the save dialog cancelled: the window stays";
  ASSERT_EQ(prompter_.Messages.size(), 3u);
  EXPECT_EQ(prompter_.Messages[0].Text, context_.Texts().SectionText("MSG", "9001"));
  EXPECT_EQ(prompter_.Messages[0].Buttons, PromptButtons::YesNoCancel);
  EXPECT_EQ(prompter_.Messages[0].Icon, PromptIcon::Warning);
}

}  // namespace
}  // namespace hvt

namespace hvt {
namespace {

// The status bar says what last happened, in words a dealer can act on.
TEST_F(MainWindowPresenterTest, TheStatusSaysWhatLastHappened) {
  // The three channels make the Read and Write messages report a count of 3.
  Channels() = {};
  for (const int number : {1, 2, 3}) AddChannel(Channels(), Channel(number, "438.125"));
  MainWindowPresenter presenter(context_, workspace_, false);
  EXPECT_EQ(presenter.Status(), "Ready");

  // The serial is copied into Data.Information from byte 32, where the status text picks it up. An
  // empty serial switches the wording to "the radio".
  const auto result = [](OperationKind kind, bool success, bool cancelled, std::string_view serial) {
    OperationResult r;
    r.Kind = kind;
    r.Success = success;
    r.Cancelled = cancelled;
    std::ranges::copy(serial, r.Data.Information.begin() + 32);
    return r;
  };
  struct Case {
    OperationResult Result;
    std::string Status;
  };
  const std::vector<Case> cases = {
      {result(OperationKind::Read, true, false, "2024030500000001"),
       "Read 3 channels from radio 2024030500000001"},
      {result(OperationKind::Read, true, false, ""), "Read 3 channels from the radio"},
      {result(OperationKind::Read, false, true, ""), "Read cancelled"},
      {result(OperationKind::Read, false, false, ""), "Read failed"},
      {result(OperationKind::Write, true, false, ""), "Wrote 3 channels to the radio"},
      {result(OperationKind::Write, false, true, ""), "Write cancelled"},
      {result(OperationKind::Write, false, false, ""), "Write failed"},
      {result(OperationKind::InformationRead, true, false, "SN1"), "Read the information of radio SN1"},
      {result(OperationKind::InformationRead, false, false, ""), "Reading the radio's information failed"},
  };
  for (const Case& c : cases) {
    presenter.NoteRadioOutcome(c.Result);
    EXPECT_EQ(presenter.Status(), c.Status);
  }

  // Saving through the workspace updates the presenter's status with the file name only. A
  // cancelled SaveAs keeps the previous status.
  const auto file = settings_ / "saved.dat";
  prompter_.Files = {file};
  ASSERT_TRUE(workspace_.SaveAs());
  EXPECT_EQ(presenter.Status(), "Saved saved.dat");
  prompter_.Files = {std::nullopt};
  EXPECT_FALSE(workspace_.SaveAs());
  EXPECT_EQ(presenter.Status(), "Saved saved.dat");
  workspace_.NewConfiguration();
  EXPECT_EQ(presenter.Status(), "New configuration");
}

// Whatever changes, from whichever window, the grid follows and the window hears of it once, with
// what to draw; what changed nothing says nothing, and the commands are drawn after each.
TEST_F(MainWindowPresenterTest, EveryChangeRedrawsTheWindowOnceAndTheGridFollows) {
  using enum WindowRedraw::Extent;
  Channels() = {};
  for (const int number : {1, 2, 3, 5})
    AddChannel(Channels(), Channel(number, "438.1" + std::to_string(number)));
  MainWindowPresenter presenter(context_, workspace_, false);
  std::vector<WindowRedraw> heard;
  const auto subscription =
      presenter.Redraws().Subscribe([&heard](const WindowRedraw& redraw) { heard.push_back(redraw); });
  const auto rx = [&presenter](int row) { return presenter.Grid().Row(row)[0]; };
  const auto file = settings_ / "a.dat";
  // The file keeps channels 1, 2, 3 and 5 as they are now, so the later "an open" step can check
  // that channel 5 returns to 438.15000 and that row 20 is empty again.
  ASSERT_EQ(WriteConfigurationFile(file, workspace_.Current()), FileCheck::Ok);

  // Heard left empty means no redraw may be raised. Rows is compared only when one redraw was
  // heard.
  struct Step {
    const char* Name;
    std::function<void()> Run;
    std::optional<WindowRedraw::Extent> Heard;  // none: nothing heard
    std::vector<int> Rows;
    std::function<bool()> GridFollows;
  };
  // The steps share one presenter and run in order, each building on the previous one. For
  // example, the cut takes channel 2, whose Rx is "438.12", and the paste with empty text puts it
  // on row 4 as "438.12000". The undo reverts the channel dialog's channel 30.
  const std::vector<Step> steps = {
      {"a cell",
       [&] { EXPECT_TRUE(presenter.EditCell(5, GridColumn::Rx, "439.5", -1, prompter_)); },
       Rows,
       {5},
       [&] { return rx(5) == "439.50000"; }},
      {"a cell refused",
       [&] { EXPECT_FALSE(presenter.EditCell(5, GridColumn::Rx, "913", -1, prompter_)); },
       std::nullopt,
       {},
       [&] { return rx(5) == "439.50000"; }},
      {"a cut", [&] { presenter.CutChannels({2}, 2, prompter_); }, Rows, {2}, [&] { return rx(2).empty(); }},
      {"a paste",
       [&] { EXPECT_TRUE(presenter.PasteChannels("", 4, prompter_)); },
       Rows,
       {4},
       [&] { return rx(4) == "438.12000"; }},
      {"a choice for several rows",
       [&] {
         // The choice made on row 1 is applied to rows 1 and 3 alike, so their Power cells (column
         // 6) match and differ from untouched row 5. Changing several rows redraws the whole grid.
         EXPECT_TRUE(presenter.EditSelectedCells({1, 3}, 1, GridColumn::Power, "", 1, prompter_));
       },
       AllRows,
       {},
       [&] {
         const auto power = [&presenter](int row) { return presenter.Grid().Row(row)[6]; };
         return power(1) == power(3) && power(1) != power(5);
       }},
      {"a sort",
       [&] { EXPECT_TRUE(presenter.Arrange(Command::SortByFrequency, 1)); },
       AllRows,
       {},
       [&] { return rx(5) == "439.50000"; }},
      {"a move",
       [&] { EXPECT_TRUE(presenter.MoveChannelsTo({5}, 9)); },
       AllRows,
       {},
       [&] { return rx(9) == "439.50000" && rx(5).empty(); }},
      {"a delete",
       [&] { EXPECT_TRUE(presenter.DeleteChannels({9}, prompter_)); },
       AllRows,
       {},
       [&] { return rx(9).empty(); }},
      {"a table pasted",
       [&] { EXPECT_TRUE(presenter.PasteTable(presenter.ChannelsAsTable({1}), 20, prompter_)); },
       AllRows,
       {},
       [&] { return rx(20) == "438.11000"; }},
      {"an editor",
       [&] {
         // An editor that changes only options redraws the commands and not the grid. A cancelled
         // editor raises nothing.
         EXPECT_TRUE(presenter.Edit(Command::Options, [&] { workspace_.Current().Options.KeyBeep = 1; }));
       },
       Commands,
       {},
       [] { return true; }},
      {"an editor cancelled",
       [&] { EXPECT_FALSE(presenter.Edit(Command::Options, [] {})); },
       std::nullopt,
       {},
       [] { return true; }},
      {"the channel dialog",
       [&] {
         // The trailing 30 is the row the dialog was opened for, and it is the one row redrawn.
         EXPECT_TRUE(presenter.Edit(
             Command::EditChannel, [&] { AddChannel(Channels(), Channel(30, "440.5")); }, 30));
       },
       Rows,
       {30},
       [&] { return rx(30) == "440.50000"; }},
      {"an undo", [&] { EXPECT_TRUE(workspace_.Undo()); }, AllRows, {}, [&] { return rx(30).empty(); }},
      {"an open",
       [&] { EXPECT_EQ(workspace_.OpenFile(file), FileCheck::Ok); },
       Window,
       {},
       [&] { return rx(5) == "438.15000" && rx(20).empty(); }},
      {"a save",
       [&] { EXPECT_EQ(workspace_.SaveFile(file), FileCheck::Ok); },
       Commands,
       {},
       [] { return true; }},
      {"test data", [&] { presenter.SetTestData(true); }, Window, {}, [] { return true; }},
      {"the toolbar", [&] { presenter.SetToolBarShown(false); }, Commands, {}, [] { return true; }},
  };
  // Heard redraws and prompter messages are cleared before each step, so the counts apply to that
  // step alone.
  for (const Step& step : steps) {
    heard.clear();
    prompter_.Messages.clear();
    step.Run();
    if (step.Heard) {
      ASSERT_EQ(heard.size(), 1U) << step.Name;
      EXPECT_EQ(heard[0].What, *step.Heard) << step.Name;
      EXPECT_EQ(heard[0].Rows, step.Rows) << step.Name;
    } else {
      EXPECT_TRUE(heard.empty()) << step.Name;
    }
    EXPECT_TRUE(step.GridFollows()) << step.Name;
  }
}

}  // namespace
}  // namespace hvt
