/*
 * Declares the commands, menus, toolbar and grid context menu, and the presenter behind the main
 * window. The presenter subscribes to the workspace's changes. For each change it redraws grid
 * rows, sets the status text and announces a WindowRedraw to the view. Each edit goes through
 * workspace_.Change with a step name taken from a caption, the changed part and an edit function.
 * Copying keeps two clipboards: the workspace's channel clipboard and a CSV table that
 * PasteChannels compares against the system clipboard.
 */
#include "editors/main_window_presenter.h"

#include <algorithm>
#include <array>

#include "editors/channel_cell_editing.h"
#include "files/channel_csv.h"
#include "i18n/fill_in.h"
#include "i18n/text_keys.h"
#include "model/channel_arrangement.h"
#include "model/channel_rules.h"
#include "model/channel_table.h"
#include "model/embedded_info.h"
#include "platform/path_text.h"

namespace hvt {

namespace {

using C = Command;

// Lists each command's caption key, shortcut text and icon name, with an empty string meaning
// none. Redo lists two shortcuts separated by "; ". The three entries with a fifth field of true
// are the ones State() gives a Checked value. TestDataButton shares its caption key with TestData.
// SpecOf searches linearly, so the order here does not matter for lookups.
constexpr std::array kCommands = {
    CommandSpec{C::New, text_key::MenuNew, "Ctrl+N", "document-new"},
    CommandSpec{C::Open, text_key::MenuOpen, "Ctrl+O", "document-open"},
    CommandSpec{C::Save, text_key::MenuSave, "Ctrl+S", "document-save"},
    CommandSpec{C::SaveAs, text_key::MenuSaveAs, "", ""},
    CommandSpec{C::OpenBackup, text_key::MenuOpenBackup, "", ""},
    CommandSpec{C::CompareWith, text_key::MenuCompareWith, "", ""},
    CommandSpec{C::CompareWithFile, text_key::MenuCompareWithFile, "", ""},
    CommandSpec{C::CompareWithBackup, text_key::MenuCompareWithBackup, "", ""},
    CommandSpec{C::CompareWithRadio, text_key::MenuCompareWithRadio, "", ""},
    CommandSpec{C::ImportChannels, text_key::MenuImportChannels, "", ""},
    CommandSpec{C::ExportChannels, text_key::MenuExportChannels, "", ""},
    CommandSpec{C::ImportConfigurationText, text_key::MenuImportConfigurationText, "", ""},
    CommandSpec{C::ExportConfigurationText, text_key::MenuExportConfigurationText, "", ""},
    CommandSpec{C::Print, text_key::MenuPrint, "Ctrl+P", ""},
    CommandSpec{C::PrintPreview, text_key::MenuPrintPreview, "", ""},
    CommandSpec{C::ExportPdf, text_key::MenuExportPdf, "", ""},
    CommandSpec{C::Undo, text_key::MenuUndo, "Ctrl+Z", ""},
    CommandSpec{C::Redo, text_key::MenuRedo, "Ctrl+Shift+Z; Ctrl+Y", ""},
    CommandSpec{C::Exit, text_key::MenuExit, "", ""},
    CommandSpec{C::ModelInfo, text_key::MenuModelInfo, "", ""},
    CommandSpec{C::EditChannel, text_key::MenuEditChannel, "", ""},
    CommandSpec{C::SortByFrequency, text_key::MenuSortByFrequency, "", ""},
    CommandSpec{C::SortByName, text_key::MenuSortByName, "", ""},
    CommandSpec{C::InsertChannel, text_key::MenuInsertChannel, "", ""},
    CommandSpec{C::RemoveGap, text_key::MenuRemoveGap, "", ""},
    CommandSpec{C::MoveUp, text_key::MenuMoveUp, "Alt+Up", ""},
    CommandSpec{C::MoveDown, text_key::MenuMoveDown, "Alt+Down", ""},
    CommandSpec{C::MoveTo, text_key::MenuMoveTo, "", ""},
    CommandSpec{C::Cut, text_key::MenuCut, "Ctrl+X", "edit-cut"},
    CommandSpec{C::Copy, text_key::MenuCopy, "Ctrl+C", "edit-copy"},
    CommandSpec{C::Paste, text_key::MenuPaste, "Ctrl+V", "edit-paste"},
    CommandSpec{C::DeleteChannels, text_key::MenuDeleteChannels, "Del", ""},
    CommandSpec{C::Options, text_key::MenuOptions, "", ""},
    CommandSpec{C::RadioView, text_key::MenuRadio, "", ""},
    CommandSpec{C::Dtmf, text_key::MenuDtmf, "", ""},
    CommandSpec{C::TwoTone, text_key::MenuTwoTone, "", ""},
    CommandSpec{C::FiveTone, text_key::MenuFiveTone, "", ""},
    CommandSpec{C::Scan, text_key::MenuScan, "", ""},
    CommandSpec{C::Keys, text_key::MenuKeys, "", ""},
    CommandSpec{C::Alert, text_key::MenuAlert, "", ""},
    CommandSpec{C::ToneTip, text_key::MenuToneTip, "", ""},
    CommandSpec{C::CommuBook, text_key::MenuCommuBook, "", ""},
    CommandSpec{C::EmbeddedInfo, text_key::MenuEmbeddedInfo, "", ""},
    CommandSpec{C::TestData, text_key::MenuTestData, "", ""},
    CommandSpec{C::Port, text_key::MenuPort, "", "network-wired"},
    CommandSpec{C::Language, text_key::MenuLanguage, "", ""},
    CommandSpec{C::Initialise, text_key::MenuInitialise, "", ""},
    CommandSpec{C::Read, text_key::MenuRead, "", "go-down"},
    CommandSpec{C::Write, text_key::MenuWrite, "", "go-up"},
    CommandSpec{C::WriteFleet, text_key::MenuWriteFleet, "", ""},
    CommandSpec{C::ReadReset, text_key::MenuReadReset, "", ""},
    CommandSpec{C::WriteReset, text_key::MenuWriteReset, "", ""},
    CommandSpec{C::ToolBar, text_key::MenuToolBar, "", "", true},
    CommandSpec{C::StatusBar, text_key::MenuStatusBar, "", "", true},
    CommandSpec{C::HelpContents, text_key::MenuHelpContents, "F1", ""},
    CommandSpec{C::About, text_key::MenuAbout, "", "help-about"},
    CommandSpec{C::AutoTest, text_key::MenuAutoTest, "", ""},
    CommandSpec{C::TestDataButton, text_key::MenuTestData, "", "applications-engineering", true},
};

// The toolbar's items from left to right, with Separator marking the gaps.
constexpr std::array kToolBar = {C::Separator, C::New,   C::Open,      C::Save,  C::Separator,     C::Read,
                                 C::Port,      C::Write, C::Separator, C::About, C::TestDataButton};

constexpr std::array kGridContextMenu = {C::EditChannel, C::Separator,     C::Cut,
                                         C::Copy,        C::Paste,         C::DeleteChannels,
                                         C::Separator,   C::InsertChannel, C::RemoveGap};

// The entries of the CompareWith submenu; no other command has one.
constexpr std::array kCompareWith = {C::CompareWithFile, C::CompareWithBackup, C::CompareWithRadio};

// Entries of the menus that have nothing behind them.
constexpr std::array kAlwaysHidden = {C::RadioView, C::ToneTip, C::ReadReset, C::WriteReset};

template <std::size_t N>
bool Contains(const std::array<Command, N>& list, Command command) {
  // A linear search, which is enough for lists this short.
  return std::ranges::find(list, command) != list.end();
}

}  // namespace

std::span<const CommandSpec> CommandTable() { return kCommands; }

const CommandSpec& SpecOf(Command command) {
  // A command missing from kCommands, such as Separator, gets this default spec; it is static, so
  // the returned reference stays valid.
  static const CommandSpec kSeparator{};
  const auto found = std::ranges::find(kCommands, command, &CommandSpec::Id);
  return found == kCommands.end() ? kSeparator : *found;
}

const std::vector<MenuSpec>& MenuBar() {
  // Built once on first use and shared by every caller.
  static const std::vector<MenuSpec> menus = {
      {text_key::MenuFile,
       {C::New, C::Open, C::OpenBackup, C::Save, C::SaveAs, C::Separator, C::CompareWith, C::Separator,
        C::ImportConfigurationText, C::ExportConfigurationText, C::Separator, C::ImportChannels,
        C::ExportChannels, C::Separator, C::Print, C::PrintPreview, C::ExportPdf, C::Separator, C::Exit}},
      {text_key::MenuModel, {C::ModelInfo}},
      {text_key::MenuEdit,
       {C::Undo,       C::Redo,           C::Separator,    C::Cut,         C::Copy,
        C::Paste,      C::DeleteChannels, C::Separator,    C::EditChannel, C::SortByFrequency,
        C::SortByName, C::InsertChannel,  C::RemoveGap,    C::MoveUp,      C::MoveDown,
        C::MoveTo,     C::Separator,      C::Options,      C::RadioView,   C::Dtmf,
        C::TwoTone,    C::FiveTone,       C::Scan,         C::Keys,        C::Alert,
        C::ToneTip,    C::CommuBook,      C::EmbeddedInfo, C::TestData}},
      {text_key::MenuSettings, {C::Port, C::Language, C::Initialise}},
      {text_key::MenuProgram, {C::Read, C::Write, C::WriteFleet, C::ReadReset, C::WriteReset}},
      {text_key::MenuView, {C::ToolBar, C::StatusBar}},
      {text_key::MenuHelp, {C::HelpContents, C::About, C::AutoTest}},
  };
  return menus;
}

std::span<const Command> SubmenuOf(Command command) {
  return command == C::CompareWith ? std::span<const Command>(kCompareWith) : std::span<const Command>();
}

std::span<const Command> ToolBarItems() { return kToolBar; }

std::span<const Command> GridContextMenu() { return kGridContextMenu; }

// The subscription is made during member initialisation, so changes reach OnWorkspaceChange from
// construction on. The status starts at the built-in "ready" text.
MainWindowPresenter::MainWindowPresenter(AppContext& context, Workspace& workspace, bool factory)
    : context_(context),
      workspace_(workspace),
      factory_(factory),
      status_(context.Texts().BuiltIn(BuiltInText::StatusReady)),
      workspaceChanges_(workspace.Changes().Subscribe(
          [this](const WorkspaceChange& change) { OnWorkspaceChange(change); })) {
  // Draws the whole grid once so the view has rows before any change arrives.
  RedrawAll();
}

void MainWindowPresenter::OnWorkspaceChange(const WorkspaceChange& change) {
  // Records and FileState changes keep this default redraw but still update the status and
  // announce.
  WindowRedraw redraw;
  switch (change.Part) {
    case ChangedPart::ChannelRows:
      // Only the rows named by the change are redrawn, from the current configuration and texts.
      for (const int row : change.Rows) grid_.DrawRow(workspace_.Current().Channels, context_.Texts(), row);
      redraw = {WindowRedraw::Extent::Rows, change.Rows};
      break;
    case ChangedPart::Everything:
      RedrawAll();
      // A configuration made, opened or read may bring another model or band into the title and tree.
      redraw.What = change.Cause == ChangeCause::New || change.Cause == ChangeCause::Open ||
                            change.Cause == ChangeCause::Read
                        ? WindowRedraw::Extent::Window
                        : WindowRedraw::Extent::AllRows;
      break;
    case ChangedPart::Records:
    case ChangedPart::FileState:
      break;
  }
  // The status is updated for every part, before the view hears of the redraw.
  NoteCause(change.Cause);
  redraws_.Announce(redraw);
}

void MainWindowPresenter::ContextChanged() {
  // Redraws every grid row with the current texts and asks for the whole window to be redrawn.
  RedrawAll();
  redraws_.Announce({WindowRedraw::Extent::Window});
}

void MainWindowPresenter::SetTestData(bool on) {
  testDataOn_ = on;
  redraws_.Announce({WindowRedraw::Extent::Window});
}

void MainWindowPresenter::SetToolBarShown(bool shown) {
  toolBarShown_ = shown;
  // An empty redraw is announced so the view relays out without redrawing rows.
  redraws_.Announce({});
}

void MainWindowPresenter::SetStatusBarShown(bool shown) {
  statusBarShown_ = shown;
  redraws_.Announce({});
}

void MainWindowPresenter::NoteCause(ChangeCause cause) {
  const LanguageTexts& texts = context_.Texts();
  // Uses only the file name, not its folder, for the status text.
  const std::string file = PathText(workspace_.FileName().filename());
  switch (cause) {
    case ChangeCause::New:
      status_ = texts.BuiltIn(BuiltInText::StatusNew);
      break;
    case ChangeCause::Open:
      status_ = FillIn(texts.BuiltIn(BuiltInText::StatusOpened), {file});
      break;
    case ChangeCause::Save:
      status_ = FillIn(texts.BuiltIn(BuiltInText::StatusSaved), {file});
      break;
    case ChangeCause::ImportChannels:
      status_ = texts.BuiltIn(BuiltInText::StatusChannelsImported);
      break;
    // A read's status comes with the outcome of the operation.
    case ChangeCause::Read:
    case ChangeCause::Edit:
    case ChangeCause::Undo:
    case ChangeCause::Redo:
      break;
  }
}

void MainWindowPresenter::NoteRadioOutcome(const OperationResult& result) {
  const LanguageTexts& texts = context_.Texts();
  const auto said = [&texts](BuiltInText text) { return std::string(texts.BuiltIn(text)); };
  // Counts the channels of the current configuration, so after a read it reflects what was read.
  const std::string channels = std::to_string(workspace_.Current().Channels.Channels().size());
  const std::string serial = DecodeEmbeddedInfo(result.Data.Information).SerialNumber;
  switch (result.Kind) {
    case OperationKind::Read:
      // Cancelled is checked before Success, so a cancelled read reports as cancelled even if it
      // also failed. An empty serial chooses the text without a radio name.
      status_ = result.Cancelled  ? said(BuiltInText::StatusReadCancelled)
                : !result.Success ? said(BuiltInText::StatusReadFailed)
                : serial.empty()  ? FillIn(said(BuiltInText::StatusReadUnnamedRadio), {channels})
                                  : FillIn(said(BuiltInText::StatusRead), {channels, serial});
      break;
    case OperationKind::Write:
      status_ = result.Cancelled  ? said(BuiltInText::StatusWriteCancelled)
                : !result.Success ? said(BuiltInText::StatusWriteFailed)
                                  : FillIn(said(BuiltInText::StatusWritten), {channels});
      break;
    case OperationKind::InformationRead:
      // An information read has no cancelled case, so it reports only success or failure.
      status_ = result.Success ? FillIn(said(BuiltInText::StatusInformationRead), {serial})
                               : said(BuiltInText::StatusInformationFailed);
      break;
  }
}

std::string MainWindowPresenter::Title() const {
  return "HVT7300[" + context_.ModelTitle() + ":" + std::string(context_.BandText()) + "][" +
         context_.Texts().LanguageText(text_key::TitleFileLabel) + ":" + PathText(workspace_.FileName()) +
         "]";
}

std::string MainWindowPresenter::Caption(Command command) const {
  if (command == C::Separator) return {};
  std::string caption = context_.Texts().LanguageText(SpecOf(command).CaptionKey);
  const UndoHistory& history = workspace_.History();
  // Undo and Redo captions gain the history's label for the next step when there is one.
  const std::string_view step = command == C::Undo   ? history.UndoLabel()
                                : command == C::Redo ? history.RedoLabel()
                                                     : "";
  if (!step.empty()) caption += " " + std::string(step);
  return caption;
}

std::string MainWindowPresenter::StepName(Command command) const {
  // Step names come from the command's caption in the current language, passed through StepLabel.
  return StepLabel(context_.Texts().LanguageText(SpecOf(command).CaptionKey));
}

CommandState MainWindowPresenter::State(Command command) const {
  CommandState state;
  // Visibility starts from kAlwaysHidden; the cases below replace it for their own commands.
  state.Visible = !Contains(kAlwaysHidden, command);
  switch (command) {
    case C::TwoTone:
      state.Visible = context_.TwoToneEnabled();
      break;
    case C::TestData:
      state.Visible = testDataOn_;
      break;
    case C::AutoTest:
      state.Visible = factory_;
      break;
    // Without the factory marker nobody can switch test data on.
    case C::TestDataButton:
      state.Visible = factory_;
      state.Checked = testDataOn_;
      break;
    case C::Undo:
      // Only Undo and Redo set Enabled here; every other command keeps CommandState's default.
      state.Enabled = workspace_.History().CanUndo();
      break;
    case C::Redo:
      state.Enabled = workspace_.History().CanRedo();
      break;
    case C::ToolBar:
      state.Checked = toolBarShown_;
      break;
    case C::StatusBar:
      state.Checked = statusBarShown_;
      break;
    default:
      break;
  }
  return state;
}

std::vector<TreeNode> MainWindowPresenter::Tree() const {
  const auto text = [this](std::int32_t key) { return context_.Texts().LanguageText(key); };
  // Nodes without an action, the model and the channel node, are headings.
  std::vector<TreeNode> nodes = {
      {"N0", context_.ModelTitle(), std::nullopt},
      {"N1", "CH", std::nullopt},
      {"N4", text(text_key::TreeOptions), C::Options},
      {"N16", text(text_key::TreeKeys), C::Keys},
      {"N17", text(text_key::TreeScan), C::Scan},
      {"N18", text(text_key::TreeAlert), C::Alert},
      {"N5", text(text_key::TreeDtmf), C::Dtmf},
      {"N7", text(text_key::TreeFiveTone), C::FiveTone},
      {"N8", text(text_key::TreeCommuBook), C::CommuBook},
      {"N9", text(text_key::TreeEmbeddedInfo), C::EmbeddedInfo},
  };
  // The test data node exists only while test data is switched on.
  if (testDataOn_) nodes.push_back({"N14", text(text_key::TreeTestData), C::TestData});
  // Nodes without an action are always enabled; the others follow State() for their command.
  for (TreeNode& node : nodes) node.Enabled = !node.Action || State(*node.Action).Enabled;
  return nodes;
}

void MainWindowPresenter::RedrawAll() { grid_.DrawAll(workspace_.Current().Channels, context_.Texts()); }

bool MainWindowPresenter::Edit(Command command, const std::function<void()>& run, int row) {
  // A records change by default; only EditChannel narrows the change to its one grid row. `run`
  // makes the edit itself and ignores the configuration it is given.
  WorkspaceChange change{.Part = ChangedPart::Records};
  if (command == C::EditChannel) change = {.Part = ChangedPart::ChannelRows, .Rows = {row}};
  return workspace_.Change(StepName(command), change, [&run](Configuration&) { run(); });
}

bool MainWindowPresenter::ChangeRows(Command command, std::vector<int> rows,
                                     const std::function<void(Configuration&)>& edit) {
  return workspace_.Change(StepName(command), {.Part = ChangedPart::ChannelRows, .Rows = std::move(rows)},
                           edit);
}

bool MainWindowPresenter::ChangeChannels(Command command, const std::function<void(Configuration&)>& edit) {
  // Passes a default WorkspaceChange, leaving the change's part to that type's defaults.
  return workspace_.Change(StepName(command), {}, edit);
}

bool MainWindowPresenter::ChangeChannels(std::int32_t stepKey,
                                         const std::function<void(Configuration&)>& edit) {
  return workspace_.Change(StepLabel(context_.Texts().LanguageText(stepKey)), {}, edit);
}

bool MainWindowPresenter::Copy(int row) {
  if (!ChannelGrid::IsChannelRow(row)) return false;
  // The clipboard is marked filled before the copy; a row outside the channel grid leaves it
  // untouched.
  workspace_.SetClipboardFilled(true);
  CopyChannel(workspace_.Current().Channels, workspace_.Clipboard(), row);
  // Returns false even after copying, because copying makes no change to the configuration.
  return false;
}

bool MainWindowPresenter::Cut(int row) {
  if (!ChannelGrid::IsChannelRow(row)) return false;
  workspace_.SetClipboardFilled(true);
  // Cutting is one undoable step that redraws only the cut row.
  return workspace_.Change(
      StepLabel(context_.Texts().LanguageText(text_key::CutChannelStep)),
      {.Part = ChangedPart::ChannelRows, .Rows = {row}},
      [&](Configuration& configuration) { CutChannel(configuration.Channels, workspace_.Clipboard(), row); });
}

bool MainWindowPresenter::Paste(int row) {
  // Refused while nothing has been copied or cut, so the clipboard is never pasted empty.
  if (!ChannelGrid::IsChannelRow(row) || !workspace_.ClipboardFilled()) return false;
  return workspace_.Change(StepLabel(context_.Texts().LanguageText(text_key::PasteChannelStep)),
                           {.Part = ChangedPart::ChannelRows, .Rows = {row}},
                           [&](Configuration& configuration) {
                             PasteChannel(configuration.Channels, workspace_.Clipboard(), row);
                           });
}

bool MainWindowPresenter::Arrange(Command command, int row) {
  return ChangeChannels(command, [&](Configuration& configuration) {
    ChannelTable& table = configuration.Channels;
    ChannelMoves moves;
    // Any other command leaves the table alone and passes no moves on.
    switch (command) {
      case C::SortByFrequency:
        moves = SortChannels(table, ChannelOrder::ByFrequency);
        break;
      case C::SortByName:
        moves = SortChannels(table, ChannelOrder::ByName);
        break;
      case C::InsertChannel:
        moves = InsertEmptyChannel(table, row);
        break;
      case C::RemoveGap:
        moves = RemoveChannelGap(table, row);
        break;
      default:
        return;
    }
    // FollowChannelMoves is called only when the arrangement actually moved channels.
    if (moves) FollowChannelMoves(configuration, moves);
  });
}

bool MainWindowPresenter::MoveChannels(const std::vector<int>& rows, int step) {
  // The sign of the step chooses the caption and step name: a negative step is MoveUp, and zero or
  // positive is MoveDown.
  return ChangeChannels(step < 0 ? C::MoveUp : C::MoveDown, [&](Configuration& configuration) {
    const ChannelMoves moves = hvt::MoveChannels(configuration.Channels, rows, step);
    if (moves) FollowChannelMoves(configuration, moves);
  });
}

bool MainWindowPresenter::MoveChannelsTo(const std::vector<int>& rows, int target) {
  // Rows that are not normal channels are ignored. When none is left, or the target is not a
  // normal channel, nothing happens.
  const auto first = std::ranges::find_if(rows, [](int row) { return IsNormalChannel(row); });
  if (first == rows.end() || !IsNormalChannel(target)) return false;
  int lowest = *first;
  for (const int row : rows) {
    if (IsNormalChannel(row)) lowest = std::min(lowest, row);
  }
  return ChangeChannels(C::MoveTo, [&](Configuration& configuration) {
    // The step is target minus the lowest normal row. For example, rows 5 and 7 moved to 2 give a
    // step of -3, putting the lowest row on 2.
    const ChannelMoves moves = hvt::MoveChannels(configuration.Channels, rows, target - lowest);
    if (moves) FollowChannelMoves(configuration, moves);
  });
}

bool MainWindowPresenter::CellEditable(int row, GridColumn column) const {
  return hvt::CellEditable(workspace_.Current(), row, column);
}

ChoiceList MainWindowPresenter::CellChoices(int row, GridColumn column) const {
  // Columns that are not edited by choice get an empty list.
  return CellEditOf(column) == CellEdit::Choice
             ? hvt::CellChoices(workspace_.Current(), row, column, context_)
             : ChoiceList{};
}

bool MainWindowPresenter::EditCell(int row, GridColumn column, std::string_view text, int choice,
                                   Prompter& prompter) {
  return ChangeRows(C::EditChannel, {row}, [&](Configuration& configuration) {
    static_cast<void>(EditChannelCell(configuration, row, column, text, choice, context_, prompter));
  });
}

bool MainWindowPresenter::EditSelectedCells(const std::vector<int>& selected, int row, GridColumn column,
                                            std::string_view text, int choice, Prompter& prompter) {
  // A choice is applied to the whole selection only when several rows are selected and the edited
  // row is one of them; otherwise only that row changes.
  if (CellEditOf(column) == CellEdit::Choice && selected.size() > 1 &&
      std::ranges::find(selected, row) != selected.end())
    return EditCells(selected, column, choice, prompter);
  return EditCell(row, column, text, choice, prompter);
}

bool MainWindowPresenter::DeleteChannels(const std::vector<int>& rows, Prompter& prompter) {
  // The deletes are tried on a copy first, so a request that changes nothing, or that would leave
  // no normal channel, makes no step.
  ChannelTable after = workspace_.Current().Channels;
  for (const int row : rows) {
    if (IsNormalChannel(row)) DeleteChannel(after, row);
  }
  if (after == workspace_.Current().Channels) return false;
  // Deleting every normal channel is refused with a message, and nothing is deleted.
  if (NormalChannelCount(after) == 0) {
    prompter.Tell(context_.Texts().BuiltIn(BuiltInText::LastNormalChannel));
    return false;
  }
  return ChangeChannels(C::DeleteChannels, [&after](Configuration& configuration) {
    // The whole table is replaced by the trial copy in one step, and then channel references are
    // repaired.
    configuration.Channels = after;
    RepairChannelRefsAfterDeletes(configuration);
  });
}

bool MainWindowPresenter::EditCells(const std::vector<int>& rows, GridColumn column, int choice,
                                    Prompter& prompter) {
  if (CellEditOf(column) != CellEdit::Choice) return false;
  return ChangeChannels(C::EditChannel, [&](Configuration& configuration) {
    for (const int row : rows) {
      // Editability is checked against the configuration being changed, so rows that cannot take
      // the choice are skipped rather than failing the step.
      if (hvt::CellEditable(configuration, row, column)) {
        static_cast<void>(EditChannelCell(configuration, row, column, {}, choice, context_, prompter));
      }
    }
  });
}

std::string MainWindowPresenter::CopyChannels(const std::vector<int>& rows, int row) {
  // Copy puts the focused row in the channel clipboard, while the returned CSV of every chosen row
  // goes to the system clipboard.
  static_cast<void>(Copy(row));
  copiedTable_ = ChannelsAsTable(rows);
  // The table and row count are remembered so PasteChannels can tell this copy from other
  // clipboard text.
  copiedRows_ = rows.size();
  return copiedTable_;
}

std::string MainWindowPresenter::CutChannels(const std::vector<int>& rows, int row, Prompter& prompter) {
  // The table is taken before deleting, while the channels still exist.
  copiedTable_ = ChannelsAsTable(rows);
  copiedRows_ = rows.size();
  // Several rows cut: the table is on the clipboard, the channels go in one step.
  static_cast<void>(rows.size() > 1 ? DeleteChannels(rows, prompter) : Cut(row));
  return copiedTable_;
}

bool MainWindowPresenter::PasteChannels(std::string_view systemClipboard, int row, Prompter& prompter) {
  // A table from a spreadsheet, another window, or several rows copied here is pasted as a table;
  // one row copied here goes through the channel clipboard, which keeps every field.
  const bool ownSingleRow = systemClipboard == copiedTable_ && copiedRows_ <= 1;
  // If the table cannot be pasted, the channel clipboard is tried instead.
  if (!systemClipboard.empty() && !ownSingleRow && PasteTable(systemClipboard, row, prompter)) return true;
  return Paste(row);
}

std::string MainWindowPresenter::ChannelsAsTable(const std::vector<int>& rows) const {
  ChannelTable chosen;
  for (const int row : rows) {
    // Rows with no channel are skipped, so the table holds only existing channels.
    if (const ChannelRecord* channel = workspace_.Current().Channels.Find(row)) {
      static_cast<void>(AddChannel(chosen, *channel));
    }
  }
  return ChannelsToCsv(chosen);
}

bool MainWindowPresenter::PasteTable(std::string_view text, int row, Prompter& prompter) {
  if (!IsNormalChannel(row)) return false;
  // Parsed with the context's limits; a file problem or an empty table returns false so the caller
  // falls back to the channel clipboard.
  ChannelCsvImport table = ChannelsFromCsv(text, context_.Limits());
  if (table.FileProblem || table.Channels.empty()) return false;
  // The lowest channel number in the table lands on the target row, keeping the gaps between
  // numbers. For example, 10, 11 and 13 pasted at 50 become 50, 51 and 53.
  const int first = std::ranges::min(table.Channels, {}, &ChannelRecord::ChannelNumber).ChannelNumber;
  std::vector<ChannelRecord> placed;
  int beyond = 0;
  for (ChannelRecord channel : table.Channels) {
    const int number = channel.ChannelNumber - first + row;
    // Channels shifted past the normal range are counted and left out rather than placed.
    if (!IsNormalChannel(number)) {
      ++beyond;
      continue;
    }
    channel.ChannelNumber = static_cast<std::int16_t>(number);
    placed.push_back(channel);
  }
  const bool changed = ChangeChannels(text_key::PasteChannelStep, [&placed](Configuration& configuration) {
    ApplyChannelImport(configuration.Channels, placed, false);
  });
  // The message lists each refused CSV line with its number, then how many channels fell beyond
  // the range.
  if (!table.Refused.empty() || beyond > 0) {
    std::string told(context_.Texts().BuiltIn(BuiltInText::RowsRefused));
    for (const CsvRowNote& note : table.Refused)
      told += "\nline " + std::to_string(note.Line) + ": " + note.Text;
    if (beyond > 0) told += "\n" + std::to_string(beyond) + " beyond channel 200";
    prompter.Tell(told);
  }
  // Returns whether the paste changed anything, even when some rows were refused; false lets
  // PasteChannels fall back to the channel clipboard.
  return changed;
}

// Whether the window may close is decided by the workspace's offer to save unsaved changes.
bool MainWindowPresenter::MayClose() { return workspace_.OfferToSaveChanges(); }

}  // namespace hvt
