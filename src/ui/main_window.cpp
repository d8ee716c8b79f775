/*
 * Builds the main window from the command, menu and toolbar tables, and keeps it drawn from its
 * presenter. Every action calls Run. Run refuses a disabled command, and any command while a radio
 * session runs; otherwise it opens the editor window listed for the command inside
 * presenter_.Edit, or handles the command itself. Changes made in any window come back through the
 * presenter's Redraws subscription to Draw, which refreshes the tree and the grid model and always
 * ends in RenderCommands. The grid maps model rows to channel numbers through ModelRowOf and
 * ChannelRowOf, with 0 meaning no channel. Radio operations start in StartRadioOperation and end
 * in OnRadioFinished, which the session's listener calls.
 */
#include "ui/main_window.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDate>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QHeaderView>
#include <QIcon>
#include <QInputDialog>
#include <QItemSelection>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QScreen>
#include <QSettings>
#include <QShortcut>
#include <QStatusBar>
#include <QStyle>
#include <QTime>
#include <QUrl>
#include <algorithm>
#include <array>
#include <utility>

#include "app/user_manual.h"
#include "app/window_placement.h"
#include "editors/channel_cell_editing.h"
#include "i18n/caption_title.h"
#include "i18n/text_keys.h"
#include "qt/file_path.h"
#include "ui/about_box.h"
#include "ui/alert_dialog.h"
#include "ui/auto_test_dialog.h"
#include "ui/backup_list_dialog.h"
#include "ui/channel_cell_delegate.h"
#include "ui/channel_dialog.h"
#include "ui/commu_book_dialog.h"
#include "ui/comparison_window.h"
#include "ui/dtmf_dialog.h"
#include "ui/embedded_info_window.h"
#include "ui/five_tone_dialog.h"
#include "ui/fleet_dialog.h"
#include "ui/key_dialog.h"
#include "ui/language_dialog.h"
#include "ui/model_dialog.h"
#include "ui/option_dialog.h"
#include "ui/port_dialog.h"
#include "ui/print_view.h"
#include "ui/progress_window.h"
#include "ui/qt_translations.h"
#include "ui/scan_dialog.h"
#include "ui/test_data_dialog.h"
#include "ui/two_tone_dialog.h"
#include "ui/view_helpers.h"
#include "ui/write_changes.h"

namespace hvt {

namespace {

// Tooltips are the caption turned into a title, so they follow the current language with it.
QString ToolTipOf(const QString& caption) { return ToQString(CaptionAsTitle(caption.toStdString())); }

// Used only when the icon theme lacks the named icon; commands without a case share the
// detailed-view icon.
QStyle::StandardPixmap FallbackIcon(Command command) {
  switch (command) {
    case Command::New:
      return QStyle::SP_FileIcon;
    case Command::Open:
      return QStyle::SP_DialogOpenButton;
    case Command::Save:
      return QStyle::SP_DialogSaveButton;
    case Command::Read:
      return QStyle::SP_ArrowDown;
    case Command::Write:
      return QStyle::SP_ArrowUp;
    case Command::Port:
      return QStyle::SP_DriveNetIcon;
    case Command::About:
      return QStyle::SP_MessageBoxInformation;
    default:
      return QStyle::SP_FileDialogDetailedView;
  }
}

// Widths of the grid's columns in logical pixels (the step column is hidden).
constexpr std::array<int, kGridColumnCount - 1> kColumnWidths = {96, 96, 72, 0, 100, 60, 80, 93, 93, 93};

// The QSettings group holding the window's placement keys, read by RestorePlacement and written by
// SavePlacement.
constexpr const char* kSettingsGroup = "Settings";

// The windows over the configuration, by the command that opens them. What one changes is one
// undo step; a new editor is one row here.
struct EditorWindow {
  Command OpenedBy;
  // Run drops this function's result.
  bool (*Run)(QWidget* parent, AppContext& context, Workspace& workspace, Prompter& prompter);
};

// Run searches this table first, so a command listed here never reaches Run's switch.
constexpr std::array kEditorWindows = {
    EditorWindow{Command::Options, RunOptionDialog},    EditorWindow{Command::Keys, RunKeyDialog},
    EditorWindow{Command::Scan, RunScanDialog},         EditorWindow{Command::Alert, RunAlertDialog},
    EditorWindow{Command::Dtmf, RunDtmfDialog},         EditorWindow{Command::TwoTone, RunTwoToneDialog},
    EditorWindow{Command::FiveTone, RunFiveToneDialog}, EditorWindow{Command::CommuBook, RunCommuBookDialog},
    EditorWindow{Command::TestData, RunTestDataDialog}, EditorWindow{Command::AutoTest, RunAutoTestDialog},
};

}  // namespace

MainWindow::MainWindow(AppContext& context, Workspace& workspace, Prompter& prompter, RadioLink& link,
                       RadioSession& session, bool factory)
    : context_(context),
      workspace_(workspace),
      prompter_(prompter),
      link_(link),
      session_(session),
      presenter_(context, workspace, factory),
      model_(ChannelGridCells(
          presenter_.Grid(), [&context]() -> const LanguageTexts& { return context.Texts(); },
          {.Editable = [this](int row, GridColumn column) { return presenter_.CellEditable(row, column); },
           .Edited = [this](int row, GridColumn column, const QVariant& value) {
             // Choice columns commit a list index and no text; text columns commit the trimmed
             // text with -1 as the index.
             const bool choice = CellEditOf(column) == CellEdit::Choice;
             const std::string text = choice ? std::string() : value.toString().trimmed().toStdString();
             // The edit applies to every selected channel, not only to the edited cell's row.
             return presenter_.EditSelectedCells(SelectedChannelRows(), row, column, text,
                                                 choice ? value.toInt() : -1, prompter_);
           }})) {
  setObjectName(QStringLiteral("mainWindow"));
  setMinimumWidth(200);
  // The actions come first, because the menus, the toolbar and the grid shortcuts all look them up
  // in actions_.
  BuildActions();
  BuildMenus();
  BuildToolBar();
  BuildCentre();
  BuildStatusBar();
  // Held in redraws_ so that the subscription lasts as long as the window does.
  redraws_ = presenter_.Redraws().Subscribe([this](const WindowRedraw& redraw) { Draw(redraw); });
  // A first full redraw sets every text, tree entry and command state, which needs the status bar
  // built above.
  Draw({WindowRedraw::Extent::Window});
  // Placed after the build, so the saved or computed size applies to the finished layout.
  RestorePlacement();
  session_.SetProgressListener([this](int percent) { OnRadioProgress(percent); });
  session_.SetFinishedListener([this] { OnRadioFinished(); });
  session_.SetStateListener([this](SessionState) { RenderCommands(); });
  // These listeners capture this, so the destructor clears every one of them.
  session_.SetWriteChanges(WriteChangesWithWindow(this, context_, workspace_, prompter_));
}

MainWindow::~MainWindow() {
  // Cleared so that the session, which may outlive the window, never calls into it after
  // destruction.
  session_.SetProgressListener(nullptr);
  session_.SetFinishedListener(nullptr);
  session_.SetStateListener(nullptr);
  session_.SetWriteChanges(nullptr);
}

void MainWindow::BuildActions() {
  for (const CommandSpec& spec : CommandTable()) {
    auto* action = new QAction(this);
    // Named after the command's number, so each action can be found by name.
    action->setObjectName(QStringLiteral("command%1").arg(static_cast<int>(spec.Id)));
    action->setCheckable(spec.Checkable);
    if (!spec.Shortcut.empty()) {
      // A shortcut string may hold several sequences, and all of them are bound.
      action->setShortcuts(QKeySequence::listFromString(
          QString::fromLatin1(spec.Shortcut.data(), static_cast<qsizetype>(spec.Shortcut.size()))));
    }
    if (!spec.ToolBarIcon.empty()) {
      const QString name =
          QString::fromLatin1(spec.ToolBarIcon.data(), static_cast<qsizetype>(spec.ToolBarIcon.size()));
      // The theme's icon of that name is preferred, with a style icon chosen by command as the
      // fallback.
      action->setIcon(QIcon::fromTheme(name, style()->standardIcon(FallbackIcon(spec.Id))));
    }
    const Command command = spec.Id;
    connect(action, &QAction::triggered, this, [this, command] { Run(command); });
    // Every other builder looks actions up here by command, so each command a menu, the toolbar or
    // the grid uses must be in CommandTable.
    actions_.insert(command, action);
  }
}

// The clipboard keys act on the grid only: elsewhere they belong to the widget with the focus.
void MainWindow::AttachGridShortcuts() {
  for (const Command command : {Command::Cut, Command::Copy, Command::Paste, Command::DeleteChannels}) {
    QAction* action = actions_.value(command);
    // The shortcut fires only while the focus is in the grid or one of its children.
    action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    grid_->addAction(action);
  }
}

void MainWindow::BuildMenus() {
  for (const MenuSpec& spec : MenuBar()) {
    QMenu* menu = menuBar()->addMenu(QString());
    // The caption key is stored on the menu, so RenderCommands can retitle it after a language
    // change.
    menu->setProperty("captionKey", spec.CaptionKey);
    for (const Command command : spec.Items) {
      if (command == Command::Separator) {
        menu->addSeparator();
        continue;
      }
      QAction* action = actions_.value(command);
      // An item with a submenu keeps its own action, which then opens the submenu's entries.
      if (const auto submenu = SubmenuOf(command); !submenu.empty()) {
        auto* entries = new QMenu(this);
        for (const Command entry : submenu) entries->addAction(actions_.value(entry));
        action->setMenu(entries);
      }
      menu->addAction(action);
    }
    menus_.append(menu);
  }
}

void MainWindow::BuildToolBar() {
  // Untitled here: RenderCommands sets its title and its visibility.
  toolBar_ = addToolBar(QString());
  toolBar_->setObjectName(QStringLiteral("toolBar"));
  toolBar_->setMovable(false);
  for (const Command command : ToolBarItems()) {
    if (command == Command::Separator) {
      toolBar_->addSeparator();
      continue;
    }
    // The test-data button is the only toolbar entry of its command; it has no menu entry.
    toolBar_->addAction(actions_.value(command));
  }
}

void MainWindow::BuildStatusBar() {
  statusMessage_ = new QLabel;
  statusMessage_->setObjectName(QStringLiteral("statusMessage"));
  // Stretch 1 gives the message all the width that the date and time on the right leave free.
  statusBar()->addWidget(statusMessage_, 1);
  statusDate_ = new QLabel;
  statusTime_ = new QLabel;
  statusBar()->addPermanentWidget(statusDate_);
  statusBar()->addPermanentWidget(statusTime_);
  RenderStatusClock();
  connect(&clock_, &QTimer::timeout, this, &MainWindow::RenderStatusClock);
  // A one-second tick keeps the shown time current.
  clock_.start(1000);
}

void MainWindow::BuildCentre() {
  splitter_ = new QSplitter(Qt::Horizontal, this);
  splitter_->setChildrenCollapsible(false);

  tree_ = new QTreeWidget(splitter_);
  tree_->setObjectName(QStringLiteral("navigationTree"));
  tree_->setHeaderHidden(true);
  // The tree can be narrowed to 2 pixels but never hidden, as the splitter's children are not
  // collapsible.
  tree_->setMinimumWidth(2);
  connect(tree_, &QTreeWidget::itemActivated, this, &MainWindow::OnTreeItemActivated);
  // Both activation and a single click run the item.
  connect(tree_, &QTreeWidget::itemClicked, this, &MainWindow::OnTreeItemActivated);

  grid_ = new QTableView(splitter_);
  grid_->setObjectName(QStringLiteral("channelGrid"));
  grid_->setModel(&model_);
  auto* cells = new ChannelCellDelegate(grid_);
  // Lists for choice cells come from the presenter at the moment of editing.
  cells->SetChoices([this](int row, GridColumn column) { return presenter_.CellChoices(row, column); });
  grid_->setItemDelegate(cells);
  grid_->setSelectionMode(QAbstractItemView::ExtendedSelection);
  // The whole row is the channel: it is what the clipboard and the moves take.
  grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
  // Typing or F2 edits the cell in place; Enter and a double-click open the channel dialog.
  grid_->setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
  grid_->setWordWrap(false);
  grid_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  grid_->verticalHeader()->setDefaultAlignment(Qt::AlignCenter);
  grid_->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
  grid_->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
  // Wide enough for the label "VFO2" plus padding.
  grid_->verticalHeader()->setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("VFO2")) + 16);
  grid_->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 8);
  // A bold current section would clip its caption.
  grid_->horizontalHeader()->setHighlightSections(false);
  grid_->horizontalHeader()->setStretchLastSection(false);
  // Model column c stands for GridColumn c + 1, kColumnWidths holds one width for each model
  // column, and columns that GridColumnShown rejects are hidden.
  for (int column = 0; column < model_.columnCount(); ++column) {
    const auto width = kColumnWidths[static_cast<std::size_t>(column)];
    grid_->setColumnWidth(column, width);
    grid_->setColumnHidden(column, !GridColumnShown(static_cast<GridColumn>(column + 1)));
  }
  connect(grid_, &QTableView::activated, this, &MainWindow::OnGridActivated);
  grid_->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(grid_, &QWidget::customContextMenuRequested, this, &MainWindow::ShowGridMenu);
  // Called after setModel and BuildActions, since it adds existing actions to the grid.
  AttachGridShortcuts();

  splitter_->addWidget(tree_);
  splitter_->addWidget(grid_);
  // Only the grid grows when the window widens.
  splitter_->setStretchFactor(1, 1);
  // The tree starts just wide enough for its texts; QSplitter scales the two sizes to the space it
  // actually has.
  splitter_->setSizes({TreeWidthForTexts(), 900});
  setCentralWidget(splitter_);
}

int MainWindow::TreeWidthForTexts() const {
  int widest = 0;
  for (const TreeNode& node : presenter_.Tree()) {
    widest = std::max(widest, tree_->fontMetrics().horizontalAdvance(ToQString(node.Text)));
  }
  // Indentation and frame are counted on both sides, plus 8 pixels spare: widest 120, indentation
  // 20 and frame 1 give 120 + 40 + 2 + 8 = 170.
  return widest + 2 * tree_->indentation() + 2 * tree_->frameWidth() + 8;
}

void MainWindow::RunClipboardCommand(Command command) {
  // The current channel, or 0 with no current cell, anchors the paste and is also passed to copy
  // and cut.
  const int row = CurrentChannelRow();
  if (command == Command::Paste) {
    const QMimeData* content = QGuiApplication::clipboard()->mimeData();
    const QString tableType = QString::fromLatin1(kChannelTableMimeType);
    // The program's own table format is preferred over plain text; an empty clipboard pastes an
    // empty string.
    const std::string text = content == nullptr              ? std::string()
                             : content->hasFormat(tableType) ? content->data(tableType).toStdString()
                                                             : content->text().toStdString();
    static_cast<void>(presenter_.PasteChannels(text, row, prompter_));
    return;
  }
  const std::vector<int> rows = SelectedChannelRows();
  // With no selection and no current channel, copy and cut do nothing.
  if (rows.empty()) return;
  // Copy and cut both put the table the presenter returns on the clipboard.
  PutOnSystemClipboard(command == Command::Copy ? presenter_.CopyChannels(rows, row)
                                                : presenter_.CutChannels(rows, row, prompter_));
}

void MainWindow::ShowGridMenu(const QPoint& at) {
  QMenu menu(this);
  for (const Command command : GridContextMenu()) {
    if (command == Command::Separator) {
      menu.addSeparator();
    } else {
      menu.addAction(actions_.value(command));
    }
  }
  // The menu opens at the click, mapped from viewport to screen coordinates, and shares its
  // actions with the main menu, so their states match.
  menu.exec(grid_->viewport()->mapToGlobal(at));
}

void MainWindow::PutOnSystemClipboard(const std::string& table) {
  // The clipboard takes ownership of the data through setMimeData.
  auto* content = new QMimeData;
  content->setText(QString::fromStdString(table));
  // The same table goes on as plain text for other programs and under the program's own type,
  // which Paste prefers.
  content->setData(QString::fromLatin1(kChannelTableMimeType), QByteArray::fromStdString(table));
  QGuiApplication::clipboard()->setMimeData(content);
}

// The one place the window follows a change: whatever changed, from whichever window, comes here.
void MainWindow::Draw(const WindowRedraw& redraw) {
  switch (redraw.What) {
    case WindowRedraw::Extent::Window:
      // A window redraw also reloads Qt's translations and rebuilds the tree, since their texts
      // depend on the language.
      UseQtTranslations(context_.LanguageId());
      RenderTree();
      model_.AllChanged();
      break;
    case WindowRedraw::Extent::AllRows:
      model_.AllChanged();
      break;
    case WindowRedraw::Extent::Rows:
      // The presenter's row numbers go through ModelRowOf before they reach the model.
      for (const int row : redraw.Rows) model_.RowChanged(ModelRowOf(row));
      break;
    case WindowRedraw::Extent::Commands:
      break;
  }
  // Every redraw ends here, even one of Commands alone, since the command states may follow any
  // change.
  RenderCommands();
}

void MainWindow::RenderTitle() {
  // Qt shows the platform's modified mark where "[*]" stands.
  QString title = ToQString(presenter_.Title());
  // The mark goes before a trailing ']', so "HVT7300 [a.dat]" becomes "HVT7300 [a.dat[*]]", which
  // Qt shows as "HVT7300 [a.dat*]" when modified.
  title.insert(title.endsWith(QLatin1Char(']')) ? title.size() - 1 : title.size(), QStringLiteral("[*]"));
  setWindowTitle(title);
  setWindowModified(presenter_.Modified());
}

void MainWindow::RenderCommands() {
  RenderTitle();
  statusMessage_->setText(ToQString(presenter_.Status()));
  for (QMenu* menu : menus_)
    menu->setTitle(ToQString(context_.Texts().LanguageText(menu->property("captionKey").toInt())));
  for (auto it = actions_.cbegin(); it != actions_.cend(); ++it) {
    const CommandState state = presenter_.State(it.key());
    QAction* action = it.value();
    const QString caption = ToQString(presenter_.Caption(it.key()));
    action->setText(caption);
    action->setToolTip(ToolTipOf(caption));
    action->setVisible(state.Visible);
    // While a session runs, every action is disabled, whatever the presenter says.
    action->setEnabled(state.Enabled && !session_.IsRunning());
    action->setChecked(state.Checked);
  }
  toolBar_->setWindowTitle(ToolTipOf(ToQString(presenter_.Caption(Command::ToolBar))));
  // The toolbar and the status bar follow the checked state of their commands.
  toolBar_->setVisible(presenter_.State(Command::ToolBar).Checked);
  statusBar()->setVisible(presenter_.State(Command::StatusBar).Checked);
}

void MainWindow::RenderTree() {
  tree_->setAccessibleName(ToQString(context_.Texts().LanguageText(text_key::NavigationName)));
  grid_->setAccessibleName(ToQString(context_.Texts().LanguageText(text_key::ChannelListName)));
  tree_->clear();
  QTreeWidgetItem* root = nullptr;
  for (const TreeNode& node : presenter_.Tree()) {
    // The first node becomes the root and every later node its child, so the tree is one level
    // deep.
    auto* item = root == nullptr ? new QTreeWidgetItem(tree_) : new QTreeWidgetItem(root);
    item->setText(0, ToQString(node.Text));
    // The key goes in UserRole and the command number, or -1 for none, in UserRole + 1;
    // OnTreeItemActivated reads both back.
    item->setData(0, Qt::UserRole, QString::fromStdString(node.Key));
    item->setData(0, Qt::UserRole + 1, node.Action ? static_cast<int>(*node.Action) : -1);
    if (!node.Enabled) item->setFlags(item->flags() & ~Qt::ItemIsEnabled);
    if (root == nullptr) root = item;
  }
  if (root != nullptr) root->setExpanded(true);
  // A new language's texts may be longer.
  const QList<int> sizes = splitter_->sizes();
  const int needed = TreeWidthForTexts();
  // The tree only grows, taking width from the grid and keeping the total, and a collapsed tree is
  // left alone: sizes 100 and 900 with 140 needed become 140 and 860.
  if (sizes.size() == 2 && sizes[0] > 0 && sizes[0] < needed)
    splitter_->setSizes({needed, sizes[0] + sizes[1] - needed});
}

void MainWindow::RenderStatusClock() {
  const QLocale locale = LocaleOf(context_.LanguageId());
  // The date and time use the short format of the program's language, not the system's.
  statusDate_->setText(locale.toString(QDate::currentDate(), QLocale::ShortFormat));
  statusTime_->setText(locale.toString(QTime::currentTime(), QLocale::ShortFormat));
}

// By `step` numbers, or to `target` when the step is 0; the selection goes along with the channels.
void MainWindow::MoveSelectedChannels(int step, int target) {
  const std::vector<int> rows = SelectedChannelRows();
  if (rows.empty()) return;
  const int current = CurrentChannelRow();
  // A move to a target becomes the step the first selected row travels: target 10 with rows 3 and
  // 4 gives step 7, so the selection lands on 10 and 11.
  if (step == 0) step = target - rows.front();
  const bool moved =
      target != 0 ? presenter_.MoveChannelsTo(rows, target) : presenter_.MoveChannels(rows, step);
  // When the presenter refuses the move, the selection stays as it was.
  if (!moved) return;
  QItemSelection selection;
  for (const int row : rows) {
    // Rows that are not normal channels are left out of the new selection.
    if (!IsNormalChannel(row)) continue;
    const int modelRow = ModelRowOf(row + step);
    selection.select(model_.index(modelRow, 0), model_.index(modelRow, model_.columnCount() - 1));
  }
  const QModelIndex currentIndex = grid_->currentIndex();
  // The current index moves first, with NoUpdate, so it does not disturb the selection set next.
  grid_->selectionModel()->setCurrentIndex(model_.index(ModelRowOf(current + step),
                                                        currentIndex.isValid() ? currentIndex.column() : 0),
                                           QItemSelectionModel::NoUpdate);
  grid_->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
}

std::vector<int> MainWindow::SelectedChannelRows() const {
  std::vector<int> rows;
  for (const QModelIndex& index : grid_->selectionModel()->selectedIndexes()) {
    // selectedIndexes lists every cell, so a row appears once per column until the sort and unique
    // below.
    rows.push_back(ChannelRowOf(index.row()));
  }
  // Without a selection, the current channel counts, if there is one.
  if (rows.empty() && CurrentChannelRow() > 0) rows.push_back(CurrentChannelRow());
  std::ranges::sort(rows);
  rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
  return rows;
}

int MainWindow::CurrentChannelRow() const {
  const QModelIndex current = grid_->currentIndex();
  // 0 stands for no current channel.
  return current.isValid() ? ChannelRowOf(current.row()) : 0;
}

void MainWindow::OnTreeItemActivated(QTreeWidgetItem* item) {
  if (item == nullptr || !(item->flags() & Qt::ItemIsEnabled)) return;
  const int action = item->data(0, Qt::UserRole + 1).toInt();
  if (action >= 0) {
    Run(static_cast<Command>(action));
  } else if (item->data(0, Qt::UserRole).toString() == QLatin1String("N1")) {
    grid_->setFocus();
  }
}

void MainWindow::OnGridActivated(const QModelIndex& index) {
  if (index.isValid()) Run(Command::EditChannel);
}

void MainWindow::Run(Command command) {
  const CommandState state = presenter_.State(command);
  // Checked here as well because tree items and the comparison window call Run directly, not
  // through the actions.
  if (!state.Enabled || session_.IsRunning()) return;
  if (const auto* editor = std::ranges::find(kEditorWindows, command, &EditorWindow::OpenedBy);
      editor != kEditorWindows.end()) {
    // The editor window is opened inside presenter_.Edit, which runs the lambda; the dialog's own
    // result is dropped.
    static_cast<void>(presenter_.Edit(
        command, [&] { static_cast<void>(editor->Run(this, context_, workspace_, prompter_)); }));
    return;
  }
  switch (command) {
    case Command::New:
      static_cast<void>(workspace_.New());
      break;
    case Command::Initialise:
      static_cast<void>(workspace_.Initialise());
      break;
    case Command::Open:
      static_cast<void>(workspace_.Open());
      break;
    case Command::OpenBackup:
      // The chosen backup opens in the workspace, and the callback's result tells the list whether
      // it was taken.
      static_cast<void>(RunBackupListDialog(
          this, context_, prompter_, std::string(context_.Texts().BuiltIn(BuiltInText::OpenBackupTitle)),
          [this](const Backup& backup) { return workspace_.OpenBackup(backup.File); }));
      break;
    case Command::CompareWithFile:
      if (auto source = ChooseComparisonFile(context_, prompter_)) ShowComparison(std::move(*source));
      break;
    case Command::CompareWithBackup: {
      std::optional<ComparisonSource> chosen;
      // The callback builds the comparison source and reports whether that worked; the comparison
      // opens only after the list closes.
      const bool taken = RunBackupListDialog(
          this, context_, prompter_, CaptionAsTitle(context_.Texts().LanguageText(text_key::MenuCompareWith)),
          [this, &chosen](const Backup& backup) {
            chosen = BackupComparisonSource(backup, context_, prompter_);
            return chosen.has_value();
          });
      if (taken && chosen) ShowComparison(std::move(*chosen));
      break;
    }
    case Command::CompareWithRadio:
      // A comparison is a read with the comparison flag set; OnRadioFinished opens the window when
      // the read succeeds.
      StartRadioOperation(OperationKind::Read, false, true);
      break;
    case Command::Save:
      static_cast<void>(workspace_.Save());
      break;
    case Command::SaveAs:
      static_cast<void>(workspace_.SaveAs());
      break;
    case Command::ImportChannels:
      static_cast<void>(workspace_.ImportChannelTable());
      break;
    case Command::ExportChannels:
      workspace_.ExportChannelTable();
      break;
    case Command::ImportConfigurationText:
      static_cast<void>(workspace_.ImportConfigurationText());
      break;
    case Command::ExportConfigurationText:
      workspace_.ExportConfigurationText();
      break;
    case Command::Print:
      PrintConfiguration(this, context_, workspace_, prompter_);
      break;
    case Command::PrintPreview:
      PreviewConfiguration(this, context_, workspace_);
      break;
    case Command::ExportPdf:
      static_cast<void>(ExportPdf(context_, workspace_, prompter_));
      break;
    case Command::Exit:
      close();
      break;
    case Command::EditChannel:
      EditChannel(CurrentChannelRow());
      break;
    case Command::SortByFrequency:
    case Command::SortByName:
    case Command::InsertChannel:
    case Command::RemoveGap:
      static_cast<void>(presenter_.Arrange(command, CurrentChannelRow()));
      break;
    case Command::MoveUp:
    case Command::MoveDown:
      // Moves go one number up or down, with target 0 meaning no fixed destination.
      MoveSelectedChannels(command == Command::MoveUp ? -1 : 1, 0);
      break;
    case Command::MoveTo: {
      const LanguageTexts& texts = context_.Texts();
      QInputDialog dialog(this);
      dialog.setWindowTitle(ToQString(CaptionAsTitle(texts.LanguageText(text_key::MenuMoveTo))));
      dialog.setLabelText(ToQString(texts.LanguageText(text_key::MoveToLabel)));
      dialog.setOkButtonText(ToQString(texts.LanguageText(text_key::OkButton)));
      dialog.setCancelButtonText(ToQString(texts.LanguageText(text_key::CancelButton)));
      dialog.setInputMode(QInputDialog::IntInput);
      // Only normal channel numbers are offered, starting at the current channel, or at 1 when
      // there is none.
      dialog.setIntRange(1, kNormalChannelCount);
      dialog.setIntValue(std::max(CurrentChannelRow(), 1));
      if (dialog.exec() == QDialog::Accepted) MoveSelectedChannels(0, dialog.intValue());
      break;
    }
    case Command::Cut:
    case Command::Copy:
    case Command::Paste:
      RunClipboardCommand(command);
      break;
    case Command::DeleteChannels:
      static_cast<void>(presenter_.DeleteChannels(SelectedChannelRows(), prompter_));
      break;
    case Command::Undo:
      static_cast<void>(workspace_.Undo());
      break;
    case Command::Redo:
      static_cast<void>(workspace_.Redo());
      break;
    case Command::ModelInfo:
      // A changed model or language redraws through ContextChanged.
      if (RunModelDialog(this, context_, workspace_, prompter_)) presenter_.ContextChanged();
      break;
    case Command::Port:
      RunPortDialog(this, context_, prompter_);
      break;
    case Command::Language:
      if (RunLanguageDialog(this, context_, prompter_)) presenter_.ContextChanged();
      break;
    case Command::Read:
      StartRadioOperation(OperationKind::Read);
      break;
    case Command::Write:
      StartRadioOperation(OperationKind::Write);
      break;
    case Command::WriteFleet:
      RunFleetDialog(this, context_, workspace_, prompter_);
      break;
    case Command::EmbeddedInfo:
      StartRadioOperation(OperationKind::InformationRead);
      break;
    case Command::ToolBar:
      presenter_.SetToolBarShown(!state.Checked);
      break;
    case Command::StatusBar:
      presenter_.SetStatusBarShown(!state.Checked);
      break;
    case Command::About:
      ShowAboutBox(this, context_, prompter_);
      break;
    case Command::HelpContents:
      static_cast<void>(OpenManual(context_, prompter_, [](const std::filesystem::path& file) {
        return QDesktopServices::openUrl(QUrl::fromLocalFile(QStringFromPath(file)));
      }));
      break;
    case Command::TestDataButton:
      // The session and the presenter are both toggled from the same checked state, so they stay
      // in step.
      session_.SetTestDataOn(!state.Checked);
      presenter_.SetTestData(!state.Checked);
      break;
    default:
      // The entries with nothing behind them are hidden.
      break;
  }
}

void MainWindow::EditChannel(int number) {
  // Numbers below 1 mean no channel, and nothing opens.
  if (number < 1) return;
  static_cast<void>(presenter_.Edit(
      Command::EditChannel, [&] { RunChannelDialog(this, context_, workspace_, prompter_, number); },
      number));
}

void MainWindow::OpenAtStart(const QString& file) {
  // Queued from main after the window is shown, with the first command-line argument; the result
  // is dropped.
  static_cast<void>(workspace_.OpenFile(PathFromQString(file)));
}

void MainWindow::ShowComparison(ComparisonSource other) {
  ComparisonPresenter comparison(context_, workspace_, std::move(other), prompter_);
  // A jump from the comparison opens the channel dialog for a channel target, and runs any other
  // command through Run, so its usual checks apply.
  RunComparisonWindow(this, comparison, context_.Texts(), prompter_, [this](const EditorTarget& target) {
    if (target.Editor == Command::EditChannel) {
      EditChannel(target.Channel);
    } else {
      Run(target.Editor);
    }
  });
}

void MainWindow::StartRadioOperation(OperationKind kind, bool confirmed, bool comparison) {
  // The link is pointed at the chosen port before every start, so a port changed since the last
  // operation is used.
  link_.Use(context_.PortName());
  bool started = false;
  // Kept until OnRadioFinished, which reads it and clears it with std::exchange.
  comparingWithRadio_ = comparison;
  switch (kind) {
    case OperationKind::Read:
      started = comparison ? session_.StartComparisonRead(workspace_.Current()) : session_.StartRead();
      break;
    case OperationKind::Write:
      started = session_.StartWrite(confirmed);
      break;
    case OperationKind::InformationRead:
      started = session_.StartInformationRead();
      break;
  }
  // A start may be refused or may end at once; in either case there is no progress window.
  if (!started || !session_.IsRunning()) return;
  if (kind == OperationKind::InformationRead) return;
  progress_ = new ProgressWindow(
      context_, kind, [this] { session_.Cancel(); }, this);
  // Deleted when it closes, whether OnRadioFinished or the user closes it.
  progress_->setAttribute(Qt::WA_DeleteOnClose);
  // open() returns at once, so the session keeps running on the event loop.
  progress_->open();
}

void MainWindow::OnRadioProgress(int percent) {
  // The progress window may already be gone.
  if (progress_) progress_->SetPercent(percent);
}

void MainWindow::OnRadioFinished() {
  if (progress_) progress_->close();
  const auto& result = session_.LastResult();
  // The status bar shows it once the session is idle again.
  if (result) presenter_.NoteRadioOutcome(*result);
  // A cancelled write leads to an offer to write again, which restarts with confirmed set to true.
  if (result && result->Cancelled && result->Kind == OperationKind::Write) {
    // After the link has finished its own steps, not inside them.
    QTimer::singleShot(0, this, [this] {
      if (session_.OfferWriteAgain(prompter_)) StartRadioOperation(OperationKind::Write, true);
    });
    return;
  }
  if (!result || !result->Success) return;
  switch (result->Kind) {
    case OperationKind::Read:
      // The flag is cleared on every successful read, so a later plain read never opens a
      // comparison.
      if (std::exchange(comparingWithRadio_, false) && session_.RadioHeld()) {
        // After the link has finished its own steps, not inside them.
        QTimer::singleShot(0, this, [this] {
          // Checked again when the queued call runs, as the held radio may have changed meanwhile.
          if (session_.RadioHeld())
            ShowComparison(RadioComparisonSource(*session_.RadioHeld(), context_.Texts()));
        });
      }
      break;
    case OperationKind::InformationRead:
      // After the link has finished its own steps, not inside them.
      QTimer::singleShot(0, this, [this] {
        if (session_.Information()) ShowEmbeddedInfoWindow(this, context_, *session_.Information());
      });
      break;
    case OperationKind::Write:
      break;
  }
}

void MainWindow::closeEvent(QCloseEvent* event) {
  // Closing is refused while a session runs or when the presenter refuses it.
  if (session_.IsRunning() || !presenter_.MayClose()) {
    event->ignore();
    return;
  }
  // The placement and the feature words are saved only when the close goes ahead.
  SavePlacement();
  static_cast<void>(context_.SaveFeatureWords());
  event->accept();
}

void MainWindow::RestorePlacement() {
  QSettings settings;
  settings.beginGroup(QLatin1String(kSettingsGroup));
  std::optional<WindowRect> saved;
  if (settings.contains(QStringLiteral("MainWidth"))) {
    saved = WindowRect{settings.value(QStringLiteral("MainLeft")).toInt(),
                       settings.value(QStringLiteral("MainTop")).toInt(),
                       settings.value(QStringLiteral("MainWidth")).toInt(),
                       settings.value(QStringLiteral("MainHeight")).toInt()};
  }
  std::vector<WindowRect> screens;
  const auto toRect = [](const QRect& r) { return WindowRect{r.left(), r.top(), r.width(), r.height()}; };
  // The primary screen comes first in the list, followed by the others.
  if (QScreen* primary = QGuiApplication::primaryScreen())
    screens.push_back(toRect(primary->availableGeometry()));
  for (QScreen* screen : QGuiApplication::screens()) {
    if (screen != QGuiApplication::primaryScreen()) screens.push_back(toRect(screen->availableGeometry()));
  }
  // PlaceMainWindow chooses between the saved rectangle and the screens; without a MainWidth key
  // it receives nullopt.
  const WindowRect place = PlaceMainWindow(saved, screens);
  resize(place.Width, place.Height);
  move(place.Left, place.Top);
}

void MainWindow::SavePlacement() const {
  // A minimised window saves nothing, so the last normal placement stays.
  if (isMinimized()) return;
  QSettings settings;
  settings.beginGroup(QLatin1String(kSettingsGroup));
  const QRect frame = geometry();
  settings.setValue(QStringLiteral("MainLeft"), frame.left());
  settings.setValue(QStringLiteral("MainTop"), frame.top());
  settings.setValue(QStringLiteral("MainWidth"), frame.width());
  settings.setValue(QStringLiteral("MainHeight"), frame.height());
}

}  // namespace hvt
