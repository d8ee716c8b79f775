#pragma once

// The main window: the navigation tree and the channel grid side by side, with the menu bar,
// toolbar and status bar from the presenter's tables. It renders the presenter and runs the
// commands; the radio operations run on the event loop behind a window-modal progress window.

#include <QLabel>
#include <QMainWindow>
#include <QMap>
#include <QPointer>
#include <QSplitter>
#include <QTableView>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>
#include <string>
#include <vector>

#include "compare/comparison_presenter.h"
#include "editors/main_window_presenter.h"
#include "app/radio_session.h"
#include "i18n/prompter.h"
#include "qt/radio_link.h"
#include "ui/channel_grid_cells.h"

namespace hvt {

// The system clipboard's format for channels: a CSV channel table.
inline constexpr const char* kChannelTableMimeType = "application/x-hvt7300-channels";

class ProgressWindow;

class MainWindow final : public QMainWindow {
  Q_OBJECT

 public:
  MainWindow(AppContext& context, Workspace& workspace, Prompter& prompter, RadioLink& link,
             RadioSession& session, bool factory);
  ~MainWindow() override;

  MainWindowPresenter& Presenter() { return presenter_; }
  QTableView& Grid() { return *grid_; }
  QTreeWidget& Tree() { return *tree_; }
  QAction* Action(Command command) const { return actions_.value(command); }

  // Runs a command as its menu entry does.
  void Run(Command command);
  // Opens a file given on the command line; its message, when refused, shows over the window.
  void OpenAtStart(const QString& file);

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void BuildActions();
  void BuildMenus();
  void BuildToolBar();
  void BuildStatusBar();
  void BuildCentre();
  void Draw(const WindowRedraw& redraw);
  void RenderTitle();
  void RenderCommands();
  void RenderTree();
  void RenderStatusClock();
  int TreeWidthForTexts() const;
  void RestorePlacement();
  void SavePlacement() const;

  void OnTreeItemActivated(QTreeWidgetItem* item);
  void OnGridActivated(const QModelIndex& index);
  void AttachGridShortcuts();
  void RunClipboardCommand(Command command);
  void ShowGridMenu(const QPoint& at);
  int CurrentChannelRow() const;
  // The channel rows with a selected cell, ascending; the current row when nothing is selected.
  std::vector<int> SelectedChannelRows() const;
  void MoveSelectedChannels(int step, int target);
  void PutOnSystemClipboard(const std::string& table);
  void EditChannel(int number);

  // `confirmed`: a write the user has just agreed to (writing again after a cancel); `comparison`:
  // a read that only shows what the radio holds against the configuration being edited.
  void StartRadioOperation(OperationKind kind, bool confirmed = false, bool comparison = false);
  void ShowComparison(ComparisonSource other);
  void OnRadioProgress(int percent);
  void OnRadioFinished();

  AppContext& context_;
  Workspace& workspace_;
  Prompter& prompter_;
  RadioLink& link_;
  RadioSession& session_;
  MainWindowPresenter presenter_;
  GridModel model_;

  QMap<Command, QAction*> actions_;
  QList<QMenu*> menus_;
  QToolBar* toolBar_ = nullptr;
  QTreeWidget* tree_ = nullptr;
  QTableView* grid_ = nullptr;
  QSplitter* splitter_ = nullptr;
  QLabel* statusMessage_ = nullptr;
  QLabel* statusDate_ = nullptr;
  QLabel* statusTime_ = nullptr;
  QTimer clock_;
  QPointer<ProgressWindow> progress_;
  bool comparingWithRadio_ = false;
  Announcer<WindowRedraw>::Subscription redraws_;
};

}  // namespace hvt
