#pragma once

// The main window's rules: its commands with their captions, shortcuts and states, the menu bar
// and toolbar they sit in, the navigation tree, the title, the channel grid's rows and the
// channel clipboard. The window itself only builds widgets from these tables and renders.

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/announcer.h"
#include "app/app_context.h"
#include "app/channel_grid.h"
#include "app/workspace.h"
#include "editors/presenter.h"
#include "link/radio_operation.h"
#include "model/channel_arrangement.h"

namespace hvt {

enum class Command {
  Separator,  // a line between entries, not a command
  New,
  Open,
  Save,
  SaveAs,
  OpenBackup,
  CompareWith,  // the submenu of the three below
  CompareWithFile,
  CompareWithBackup,
  CompareWithRadio,
  ImportChannels,
  ExportChannels,
  ImportConfigurationText,
  ExportConfigurationText,
  Print,
  PrintPreview,
  ExportPdf,
  Undo,
  Redo,
  Exit,
  ModelInfo,
  EditChannel,
  SortByFrequency,
  SortByName,
  InsertChannel,
  RemoveGap,
  MoveUp,
  MoveDown,
  MoveTo,
  Cut,
  Copy,
  Paste,
  DeleteChannels,
  Options,
  RadioView,
  Dtmf,
  TwoTone,
  FiveTone,
  Scan,
  Keys,
  Alert,
  ToneTip,
  CommuBook,
  EmbeddedInfo,
  TestData,
  Port,
  Language,
  Initialise,
  Read,
  Write,
  ReadReset,
  WriteReset,
  ToolBar,
  StatusBar,
  HelpContents,
  About,
  AutoTest,
  TestDataButton,
  WriteFleet,
};

struct CommandSpec {
  Command Id = Command::Separator;
  std::int32_t CaptionKey = 0;   // also its tooltip on the toolbar
  std::string_view Shortcut;     // in Qt's portable form, "Ctrl+N"; several separated by "; "
  std::string_view ToolBarIcon;  // the icon theme's name; empty: not on the toolbar
  bool Checkable = false;
};

struct MenuSpec {
  std::int32_t CaptionKey = 0;
  std::vector<Command> Items;
};

std::span<const CommandSpec> CommandTable();
const CommandSpec& SpecOf(Command command);
const std::vector<MenuSpec>& MenuBar();
// The commands of an entry that opens a submenu; empty for every other command.
std::span<const Command> SubmenuOf(Command command);
std::span<const Command> ToolBarItems();
// The grid's context menu, Separator between groups.
std::span<const Command> GridContextMenu();

struct CommandState {
  bool Visible = true;
  bool Enabled = true;
  bool Checked = false;

  bool operator==(const CommandState&) const = default;
};

struct TreeNode {
  std::string Key;  // "N0", "N1", ...
  std::string Text;
  std::optional<Command> Action;  // what a click runs; none for the root and the grid
  bool Enabled = true;
};

// What the window draws again after a change: its commands, title and status always; besides
// them some channel rows, every row, or every text of the window (a new language or model).
struct WindowRedraw {
  enum class Extent { Commands, Rows, AllRows, Window };
  Extent What = Extent::Commands;
  std::vector<int> Rows;  // with Rows
};

class MainWindowPresenter {
 public:
  // `factory`: the factory marker was found at start-up.
  MainWindowPresenter(AppContext& context, Workspace& workspace, bool factory);

  // Every change the window must draw, announced once the grid and the status follow it.
  Announcer<WindowRedraw>& Redraws() { return redraws_; }
  // The language or the model changed: every text of the window.
  void ContextChanged();

  std::string Title() const;
  // Unsaved changes: the title carries the platform's modified mark.
  bool Modified() const { return workspace_.IsModified(); }
  // What the status bar says: what last happened.
  const std::string& Status() const { return status_; }
  // After a radio operation ended; the workspace already holds what a read brought.
  void NoteRadioOutcome(const OperationResult& result);
  std::string Caption(Command command) const;
  CommandState State(Command command) const;
  // Root first, every other node directly under it.
  std::vector<TreeNode> Tree() const;

  // The grid as last drawn.
  const ChannelGrid& Grid() const { return grid_; }

  // An editor's window run by `run` over the workspace's configuration: what it changes is one
  // undo step named after `command`. `row`: the channel the channel dialog edits.
  bool Edit(Command command, const std::function<void()>& run, int row = 0);

  // The clipboard keys on the grid's current row; each answers whether the configuration
  // changed (and the change can be undone).
  bool Copy(int row);
  bool Cut(int row);
  bool Paste(int row);

  // Sorting, or opening or closing a gap at the grid's row `row`; true when the channels changed
  // (the change can be undone).
  bool Arrange(Command command, int row);

  // The channels on `rows` move as one block by `step` numbers, or so that the first lands on
  // `target`; the channels they pass fill the places they left, and the settings naming a moved
  // channel follow it. True when the channels changed (one undo step).
  bool MoveChannels(const std::vector<int>& rows, int step);
  bool MoveChannelsTo(const std::vector<int>& rows, int target);

  // The grid's common columns edited in place, with the channel dialog's rules. EditCell takes
  // a text for a text column and an index for a list column; true when the channel changed (the
  // change can be undone).
  bool CellEditable(int row, GridColumn column) const;
  ChoiceList CellChoices(int row, GridColumn column) const;
  bool EditCell(int row, GridColumn column, std::string_view text, int choice, Prompter& prompter);
  // The same, where several rows are selected: a choice made in one of them goes to all of them.
  bool EditSelectedCells(const std::vector<int>& selected, int row, GridColumn column, std::string_view text,
                         int choice, Prompter& prompter);

  // Several rows at once, each one undo step: deleting their channels (never the special ones,
  // never every normal channel), and choosing the same entry of a list column for all of them.
  bool DeleteChannels(const std::vector<int>& rows, Prompter& prompter);
  bool EditCells(const std::vector<int>& rows, GridColumn column, int choice, Prompter& prompter);

  // The system clipboard's form of the channels: the CSV channel table, which spreadsheets and
  // another window of the program read alike. A pasted table places its first channel at `row`
  // and the others at the same distances; one undo step.
  std::string ChannelsAsTable(const std::vector<int>& rows) const;
  bool PasteTable(std::string_view text, int row, Prompter& prompter);

  // The clipboard commands on the selected rows, `row` the current one. Copy and Cut answer the
  // table for the system clipboard; Paste takes what the system clipboard holds.
  std::string CopyChannels(const std::vector<int>& rows, int row);
  std::string CutChannels(const std::vector<int>& rows, int row, Prompter& prompter);
  bool PasteChannels(std::string_view systemClipboard, int row, Prompter& prompter);

  // A command's caption as the name of its undo step.
  std::string StepName(Command command) const;

  // The toolbar's check button; on adds the test-data area to reads and writes.
  void SetTestData(bool on);
  bool TestDataOn() const { return testDataOn_; }
  void SetToolBarShown(bool shown);
  void SetStatusBarShown(bool shown);

  // Closing the window: offers to save unsaved changes; false when the window must stay open.
  bool MayClose();

 private:
  void OnWorkspaceChange(const WorkspaceChange& change);
  void NoteCause(ChangeCause cause);
  void RedrawAll();
  // The channel rows of `rows` as one undo step named after `command`.
  bool ChangeRows(Command command, std::vector<int> rows, const std::function<void(Configuration&)>& edit);
  bool ChangeChannels(Command command, const std::function<void(Configuration&)>& edit);
  bool ChangeChannels(std::int32_t stepKey, const std::function<void(Configuration&)>& edit);

  AppContext& context_;
  Workspace& workspace_;
  bool factory_;
  bool testDataOn_ = false;
  bool toolBarShown_ = true;
  bool statusBarShown_ = true;
  ChannelGrid grid_;
  std::string status_;
  Announcer<WindowRedraw> redraws_;
  // What this window last put on the system clipboard, and from how many rows.
  std::string copiedTable_;
  std::size_t copiedRows_ = 0;
  Announcer<WorkspaceChange>::Subscription workspaceChanges_;
};

}  // namespace hvt
