/*
 * Lists the serial ports as table rows, each with a check box, progress bar, state, pending
 * changes and a detail message, and runs a fleet job on the checked ones through a FleetPresenter.
 * User actions go to the presenter and are followed by Render, which repaints rows and options
 * from its state. The presenter reports back through SetView with OnRadioChanged for one row and
 * OnFleetFinished at the end. A timer asks it every kRefreshInterval whether the port list
 * changed, and BuildRows then rebuilds the table. Every way of closing goes through RequestClose,
 * so the presenter decides whether the window may close.
 */
#include "ui/fleet_dialog.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>
#include <chrono>
#include <memory>
#include <utility>

#include "compare/write_summary.h"
#include "qt/qt_reply_timer.h"
#include "qt/serial_link_port.h"
#include "qt/serial_ports.h"
#include "ui/view_helpers.h"

namespace hvt {

namespace {

// A cable plugged in or pulled out shows within one interval.
constexpr std::chrono::milliseconds kRefreshInterval{3000};

// The rows the table shows without scrolling.
constexpr int kVisibleRows = 8;

// The presenter is given this to open a link for a port name; each link pairs a serial port with a
// Qt reply timer.
FleetLink SerialFleetLink(const std::string& port) {
  return FleetLink{NewSerialLinkPort(QString::fromStdString(port)), std::make_unique<QtReplyTimer>()};
}

}  // namespace

// The changes since the last read are worked out once, from the backup folder and the current
// data, when the dialog is built.
FleetDialog::FleetDialog(QWidget* parent, const AppContext& context, const Workspace& workspace,
                         Prompter& prompter, PortLister lister)
    : QDialog(parent),
      presenter_(
          context, workspace, prompter, std::move(lister), SerialFleetLink,
          ChangesSinceLastRead(context.Folders().BackupFolder(), workspace.Current(), context.Texts())) {
  const FleetPresenter::ViewState& state = presenter_.State();
  setObjectName(QStringLiteral("fleetDialog"));
  setWindowTitle(ToQString(state.Title));

  // The model is parented to the dialog, which owns it. It gives only the port column a check box,
  // shows ChangesDetail as the tooltip of the changes column and Detail for the state and detail
  // columns, and gives other cells no tooltip.
  model_ = new GridModel(
      {.RowCount = [this] { return static_cast<int>(presenter_.State().Rows.size()); },
       .Columns = kColumnCount,
       .Text = [this](int row, int column) { return CellText(row, column); },
       .Header = [this](int column) { return HeaderText(column); },
       .LeftAligned = [](int) { return true; },
       .ToolTip =
           [this](int row, int column) {
             if (column == kChangesColumn) return ShownRow(row).ChangesDetail;
             return column == kStateColumn || column == kDetailColumn ? ShownRow(row).Detail : std::string();
           },
       .Check = [this](int row, int column) -> std::optional<CheckField> {
         if (column != kPortColumn) return std::nullopt;
         return ShownRow(row).Checked;
       },
       .SetChecked =
           [this](int row, int, bool checked) {
             presenter_.SetChecked(row, checked);
             Render();
           }},
      this);
  table_ = new QTableView(this);
  table_->setModel(model_);
  table_->setObjectName(QStringLiteral("fleetPorts"));
  table_->setAccessibleName(ToQString(state.Title));
  table_->verticalHeader()->hide();
  table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  table_->setSelectionMode(QAbstractItemView::SingleSelection);
  // Cells never open an editor; the port check box still toggles, since the item view handles
  // checkable cells apart from edit triggers.
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // Tab leaves the table instead of moving between cells.
  table_->setTabKeyNavigation(false);
  table_->setWordWrap(false);
  // The window opens as wide as the columns, as far as the screen allows; what is wider scrolls.
  table_->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContentsOnFirstShow);
  table_->horizontalHeader()->setStretchLastSection(true);

  // Render shows this label only while the presenter's NoPorts text is non-empty.
  noPorts_ = new QLabel(ToQString(state.NoPorts), this);
  noPorts_->setObjectName(QStringLiteral("fleetNoPorts"));
  noPorts_->setWordWrap(true);
  noPorts_->setBuddy(table_);

  verify_ = new QCheckBox(ToQString(state.VerifyText), this);
  verify_->setObjectName(QStringLiteral("fleetVerify"));
  verify_->setAccessibleName(AccessibleName(state.VerifyText));
  connect(verify_, &QCheckBox::toggled, this, [this](bool on) {
    presenter_.SetVerify(on);
    Render();
  });
  password_ = new QLineEdit(this);
  password_->setObjectName(QStringLiteral("fleetPassword"));
  password_->setEchoMode(QLineEdit::Password);
  password_->setAccessibleName(AccessibleName(state.PasswordLabel));
  // textEdited is emitted only for user typing, not for setText, so Render writing the box back
  // does not reach the presenter again.
  connect(password_, &QLineEdit::textEdited, this,
          [this](const QString& text) { presenter_.SetPassword(text.toStdString()); });
  retries_ = new QSpinBox(this);
  retries_->setObjectName(QStringLiteral("fleetRetries"));
  retries_->setRange(0, FleetPresenter::kMaxRetries);
  retries_->setAccessibleName(AccessibleName(state.RetriesLabel));
  // valueChanged also fires for setValue, which is why Render blocks this box's signals while
  // setting it.
  connect(retries_, &QSpinBox::valueChanged, this, [this](int value) {
    presenter_.SetRetries(value);
    Render();
  });
  auto* options = new QFormLayout;
  options->addRow(verify_);
  auto* passwordLabel = new QLabel(ToQString(state.PasswordLabel), this);
  passwordLabel->setBuddy(password_);
  options->addRow(passwordLabel, password_);
  auto* retriesLabel = new QLabel(ToQString(state.RetriesLabel), this);
  retriesLabel->setBuddy(retries_);
  options->addRow(retriesLabel, retries_);

  summary_ = new QLabel(this);
  summary_->setObjectName(QStringLiteral("fleetSummary"));
  summary_->setBuddy(table_);
  summary_->setTextInteractionFlags(Qt::TextSelectableByMouse);

  start_ = new QPushButton(ToQString(state.StartText), this);
  start_->setObjectName(QStringLiteral("fleetStart"));
  // Start is the default button; Cancel and Close are kept from taking that role when focused.
  start_->setDefault(true);
  cancel_ = new QPushButton(ToQString(state.CancelText), this);
  cancel_->setObjectName(QStringLiteral("fleetCancel"));
  close_ = new QPushButton(ToQString(state.CloseText), this);
  close_->setObjectName(QStringLiteral("fleetClose"));
  close_->setAutoDefault(false);
  cancel_->setAutoDefault(false);
  connect(start_, &QPushButton::clicked, this, [this] {
    presenter_.Start();
    Render();
  });
  connect(cancel_, &QPushButton::clicked, this, [this] {
    presenter_.Cancel();
    Render();
  });
  connect(close_, &QPushButton::clicked, this, [this] { RequestClose(); });
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(summary_, 1);
  buttons->addWidget(start_);
  buttons->addWidget(cancel_);
  buttons->addWidget(close_);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(noPorts_);
  layout->addWidget(table_, 1);
  layout->addLayout(options);
  layout->addLayout(buttons);

  setTabOrder(table_, verify_);
  setTabOrder(verify_, password_);
  setTabOrder(password_, retries_);
  setTabOrder(retries_, start_);
  setTabOrder(start_, cancel_);
  setTabOrder(cancel_, close_);

  // Registered before the first build so presenter callbacks can reach the dialog; the destructor
  // removes it again.
  presenter_.SetView(this);
  BuildRows();
  table_->setFocus();
  FitToScreen(*this);

  refresh_.setInterval(kRefreshInterval);
  connect(&refresh_, &QTimer::timeout, this, [this] {
    // Rows are rebuilt only when the presenter reports that the port list changed.
    if (presenter_.Refresh()) BuildRows();
  });
  refresh_.start();
}

// Clears the presenter's pointer so no callback reaches the dialog while it is being destroyed.
FleetDialog::~FleetDialog() { presenter_.SetView(nullptr); }

const FleetPresenter::Row& FleetDialog::ShownRow(int row) const {
  // at() throws std::out_of_range for a row the state does not hold.
  return presenter_.State().Rows.at(static_cast<std::size_t>(row));
}

// The progress column gets empty text here, because its cell shows a QProgressBar set as an index
// widget.
std::string FleetDialog::CellText(int row, int column) const {
  const FleetPresenter::Row& shown = ShownRow(row);
  switch (column) {
    case kPortColumn:
      return shown.Port;
    case kDescriptionColumn:
      return shown.Description;
    case kStateColumn:
      return shown.StateText;
    case kChangesColumn:
      return shown.Changes;
    case kDetailColumn:
      return shown.DetailLine;
    default:
      return {};
  }
}

std::string FleetDialog::HeaderText(int column) const {
  const FleetPresenter::ViewState& state = presenter_.State();
  switch (column) {
    case kPortColumn:
      return state.PortHeader;
    case kDescriptionColumn:
      return state.DescriptionHeader;
    case kProgressColumn:
      return state.ProgressHeader;
    case kStateColumn:
      return state.StateHeader;
    case kChangesColumn:
      return state.ChangesHeader;
    default:
      // Any column not listed above, the detail column included, gets the detail header.
      return state.DetailHeader;
  }
}

// Resets the model to the presenter's current rows and puts a fresh 0 to 100 progress bar in each
// progress cell. The first row becomes current if none is. Then everything is repainted and the
// columns are sized.
void FleetDialog::BuildRows() {
  model_->RowsReplaced();
  const FleetPresenter::ViewState& state = presenter_.State();
  for (int row = 0; row < model_->rowCount(); ++row) {
    auto* bar = new QProgressBar;
    bar->setRange(0, 100);
    bar->setAccessibleName(ToQString(state.ProgressHeader + " " + ShownRow(row).Port));
    table_->setIndexWidget(model_->index(row, kProgressColumn), bar);
  }
  if (!table_->currentIndex().isValid() && model_->rowCount() > 0)
    table_->setCurrentIndex(model_->index(0, kPortColumn));
  Render();
  FitColumns();
}

// qobject_cast yields null when the cell has no progress bar, and the bar is then skipped.
void FleetDialog::RenderRow(int row) {
  model_->RowChanged(row);
  if (auto* bar = qobject_cast<QProgressBar*>(table_->indexWidget(model_->index(row, kProgressColumn))))
    bar->setValue(ShownRow(row).Percent);
}

// The signal blockers last to the end of the function, so the setChecked and setValue calls do not
// reach the presenter again.
void FleetDialog::Render() {
  const FleetPresenter::ViewState& state = presenter_.State();
  for (int row = 0; row < model_->rowCount(); ++row) RenderRow(row);
  noPorts_->setText(ToQString(state.NoPorts));
  noPorts_->setVisible(!state.NoPorts.empty());
  const QSignalBlocker verifyBlocker(verify_);
  verify_->setChecked(state.Verify.Checked);
  verify_->setEnabled(state.Verify.Enabled);
  if (password_->text() != ToQString(state.Password.Text)) password_->setText(ToQString(state.Password.Text));
  password_->setEnabled(state.Password.Enabled);
  const QSignalBlocker retriesBlocker(retries_);
  retries_->setValue(state.Retries);
  retries_->setEnabled(state.RetriesEnabled);
  summary_->setText(ToQString(state.Summary));
  start_->setEnabled(state.StartEnabled);
  cancel_->setEnabled(state.CancelEnabled);
}

// Starts from the contents and then sets floors. The state column fits its widest sample: a 90 px
// sample with 7 px characters needs 90 + 28 = 118 px. Progress gets at least 12 and detail at
// least 40 average characters. The minimum height shows between 3 and kVisibleRows rows, so no
// ports still reserve three rows and twenty ports reserve eight, each at least the font height
// plus 8.
void FleetDialog::FitColumns() {
  QHeaderView& header = *table_->horizontalHeader();
  const QFontMetrics metrics = table_->fontMetrics();
  const int padding = 4 * metrics.averageCharWidth();
  table_->resizeColumnsToContents();
  // The states of a run come later; the column is as wide as the widest of them from the start.
  int stateWidth = header.sectionSizeHint(kStateColumn);
  for (const std::string& text : presenter_.State().StateSamples)
    stateWidth = std::max(stateWidth, metrics.horizontalAdvance(ToQString(text)) + padding);
  table_->setColumnWidth(kStateColumn, stateWidth);
  table_->setColumnWidth(kProgressColumn,
                         std::max(header.sectionSizeHint(kProgressColumn), 12 * metrics.averageCharWidth()));
  table_->setColumnWidth(kDetailColumn,
                         std::max(header.sectionSizeHint(kDetailColumn), 40 * metrics.averageCharWidth()));
  const int rowHeight = model_->rowCount() > 0 ? table_->rowHeight(0) : 0;
  const int rows = std::clamp(model_->rowCount(), 3, kVisibleRows);
  table_->setMinimumHeight(header.sizeHint().height() + rows * std::max(rowHeight, metrics.height() + 8) +
                           2 * table_->frameWidth());
}

// The messages come with the run: their column grows to show them whole and the table scrolls;
// the window keeps its size, and the tooltip has every line.
void FleetDialog::FitDetails() {
  // The column only grows: 300 px before and 200 px of content leaves it at 300.
  const int before = table_->columnWidth(kDetailColumn);
  table_->resizeColumnToContents(kDetailColumn);
  table_->setColumnWidth(kDetailColumn, std::max(before, table_->columnWidth(kDetailColumn)));
}

void FleetDialog::OnRadioChanged(std::size_t row) {
  // A row the model does not have yet is ignored; the next BuildRows shows it.
  if (static_cast<int>(row) < model_->rowCount()) RenderRow(static_cast<int>(row));
}

void FleetDialog::OnFleetFinished() {
  // Repaints everything and widens the detail column for the messages the run left.
  Render();
  FitDetails();
  // After the link has finished its own steps, not inside them.
  if (presenter_.State().CloseWhenEnded) QTimer::singleShot(0, this, [this] { done(QDialog::Accepted); });
}

void FleetDialog::RequestClose() {
  // Closes only when the presenter allows it; otherwise repaints so the state the presenter left
  // is shown.
  if (presenter_.Close()) {
    done(QDialog::Accepted);
    return;
  }
  Render();
}

// Escape and every other reject path go through the same presenter check.
void FleetDialog::reject() { RequestClose(); }

void FleetDialog::closeEvent(QCloseEvent* event) {
  // The event is ignored, and RequestClose itself calls done when closing is allowed.
  event->ignore();
  RequestClose();
}

void RunFleetDialog(QWidget* parent, const AppContext& context, const Workspace& workspace,
                    Prompter& prompter) {
  // The port lister is AvailableSerialPorts, which the presenter uses for the rows and for each
  // refresh.
  RunModal<FleetDialog>(parent, context, workspace, prompter, AvailableSerialPorts);
}

}  // namespace hvt
