/*
 * Shows the book's entries in a modal table dialog driven by a CommuBookPresenter. BookCells feeds
 * the grid model from the presenter. CellDelegate opens a cell only when the presenter's BeginEdit
 * allows it, and passes each keystroke through EditText. On commit it calls CommitEdit and has the
 * model redraw that row. Before Import, Export or OK act, the dialog ends any open cell edit so
 * the presenter already holds it. RunCommuBookDialog builds the presenter on the stack and runs
 * the dialog modally over it.
 */
#include "ui/commu_book_dialog.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QVBoxLayout>

#include "editors/commu_book_presenter.h"
#include "ui/grid_model.h"
#include "ui/view_helpers.h"

namespace hvt {

namespace {

using BookPresenter = CommuBookPresenter;

// The 128 entries as the presenter shows them; an edit goes through the presenter's one open cell.
GridCells BookCells(const BookPresenter& presenter) {
  // Every column other than the index and code columns gets the name header. The model offers
  // every column except the index column for editing.
  return {.RowCount = [] { return kCommuBookEntryCount; },
          .Columns = BookPresenter::kColumnCount,
          .Text = [&presenter](int row, int column) { return presenter.CellText(row, column); },
          .Header =
              [&presenter](int column) {
                const BookPresenter::ViewState& state = presenter.State();
                switch (column) {
                  case BookPresenter::kIndexColumn:
                    return state.IndexHeader;
                  case BookPresenter::kCodeColumn:
                    return state.CodeHeader;
                  default:
                    return state.NameHeader;
                }
              },
          .Editable = [](int, int column) { return column != BookPresenter::kIndexColumn; }};
}

// The box over the cell being edited keeps only what the presenter accepts.
class CellDelegate final : public QStyledItemDelegate {
 public:
  CellDelegate(BookPresenter& presenter, GridModel& model, QObject* parent)
      : QStyledItemDelegate(parent), presenter_(presenter), model_(model) {}

  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&,
                        const QModelIndex& index) const override {
    // Returning null refuses the edit, so a cell the presenter will not open stays as it is even
    // though the model calls its column editable.
    if (!presenter_.BeginEdit(index.row(), index.column())) return nullptr;
    auto* box = new QLineEdit(parent);
    box->setAlignment(Qt::AlignCenter);
    box->setAccessibleName(model_.headerData(index.column(), Qt::Horizontal, Qt::DisplayRole).toString());
    FilterTyping(*box, [this](std::string_view typed) { return presenter_.EditText(typed); });
    return box;
  }

  void setEditorData(QWidget* editor, const QModelIndex& index) const override {
    auto* box = static_cast<QLineEdit*>(editor);
    // The cell's current text goes through EditText first. That way the box starts with what the
    // presenter accepts, and the presenter's open cell holds the same text.
    box->setText(ToQString(presenter_.EditText(presenter_.CellText(index.row(), index.column()))));
    box->selectAll();
  }

  void setModelData(QWidget*, QAbstractItemModel*, const QModelIndex& index) const override {
    // The editor's text is not read here, because the presenter already has the value from the
    // filtered typing. RowChanged makes the view redraw the row with the committed text.
    presenter_.CommitEdit();
    model_.RowChanged(index.row());
  }

 private:
  BookPresenter& presenter_;
  GridModel& model_;
};

class CommuBookDialog final : public QDialog {
 public:
  CommuBookDialog(QWidget* parent, BookPresenter& presenter)
      : QDialog(parent), presenter_(presenter), model_(BookCells(presenter)) {
    const BookPresenter::ViewState& state = presenter_.State();
    setWindowTitle(ToQString(state.Title));
    grid_ = new QTableView(this);
    grid_->setModel(&model_);
    grid_->setItemDelegate(new CellDelegate(presenter_, model_, grid_));
    grid_->setAccessibleName(ToQString(state.Title));
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    grid_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                           QAbstractItemView::AnyKeyPressed);
    // Tab moves on to the buttons, the arrows between cells.
    grid_->setTabKeyNavigation(false);
    grid_->verticalHeader()->hide();
    grid_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    const QFontMetrics metrics = grid_->fontMetrics();
    const int padding = metrics.averageCharWidth() * 3;
    // Each column is as wide as the wider of its header and a sample text, plus three average
    // character widths. For example, with a header of 40 px, a sample of 42 px and padding of 21
    // px, the column is 63 px.
    const auto widthFor = [&](const std::string& header, const char* sample) {
      return std::max(metrics.horizontalAdvance(ToQString(header)), metrics.horizontalAdvance(sample)) +
             padding;
    };
    grid_->setColumnWidth(BookPresenter::kIndexColumn, widthFor(state.IndexHeader, "000"));
    grid_->setColumnWidth(BookPresenter::kCodeColumn, widthFor(state.CodeHeader, "000000"));
    grid_->setColumnWidth(BookPresenter::kNameColumn, widthFor(state.NameHeader, "WWWWWW"));
    grid_->horizontalHeader()->setStretchLastSection(true);
    // The minimum width covers both frame edges, a vertical scroll bar and every column, so the
    // table does not scroll sideways. The minimum height fits the header and twelve rows.
    int width = 2 * grid_->frameWidth() + grid_->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    for (int column = 0; column < BookPresenter::kColumnCount; ++column) width += grid_->columnWidth(column);
    grid_->setMinimumSize(width, grid_->horizontalHeader()->sizeHint().height() +
                                     12 * grid_->verticalHeader()->defaultSectionSize());

    // Made in the order Tab visits them: the buttons on the left first.
    auto* import = new QPushButton(ToQString(state.ImportText), this);
    auto* exportButton = new QPushButton(ToQString(state.ExportText), this);
    buttons_ = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    SetButtonTexts(*buttons_, state.OkText, state.CancelText);
    import->setAutoDefault(false);
    exportButton->setAutoDefault(false);
    connect(import, &QPushButton::clicked, this, [this] {
      EndEdit();
      // The whole grid is redrawn only when Import reports success.
      if (presenter_.Import()) model_.AllChanged();
    });
    connect(exportButton, &QPushButton::clicked, this, [this] {
      EndEdit();
      presenter_.Export();
    });
    // This is connected before ConnectOkCancel, and Qt calls slots in the order they were
    // connected. So the open cell is committed before OK hands over to the presenter.
    connect(
        buttons_, &QDialogButtonBox::accepted, this, [this] { EndEdit(); }, Qt::DirectConnection);
    ConnectOkCancel(*this, *buttons_, presenter_, {});

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(import);
    bottom->addWidget(exportButton);
    bottom->addStretch();
    bottom->addWidget(buttons_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(grid_);
    layout->addLayout(bottom);
    // The dialog starts on the first entry's code column, because the index column takes no edit.
    grid_->setCurrentIndex(model_.index(0, BookPresenter::kCodeColumn));
    grid_->setFocus();
    FitToScreen(*this);
  }

 private:
  // An open cell is committed before a button acts.
  void EndEdit() { EndCellEdit(*grid_); }

  BookPresenter& presenter_;
  GridModel model_;
  QTableView* grid_ = nullptr;
  QDialogButtonBox* buttons_ = nullptr;
};

}  // namespace

bool RunCommuBookDialog(QWidget* parent, AppContext& context, Workspace& workspace, Prompter& prompter) {
  BookPresenter presenter(workspace, context.Texts(), prompter);
  return RunModal<CommuBookDialog>(parent, presenter);
}

}  // namespace hvt
