/*
 * Adapts a GridCells set of callbacks to Qt's table model, and supplies a delegate that edits
 * cells through a presenter's callbacks. GridModel stores no cell data: rowCount, data, headerData
 * and flags call the GridCells functions each time. Each optional function is tested for being set
 * before it is called. After its owner changes the data, the owner calls RowChanged, AllChanged or
 * RowsReplaced so the view repaints. PresenterCellDelegate picks a combo box or a filtered line
 * edit for each cell, commits straight to PresenterCellEditing rather than through setData, and
 * then announces the row.
 */
#include "ui/grid_model.h"

#include <QBrush>
#include <QColor>
#include <QComboBox>
#include <QLineEdit>
#include <QTableView>
#include <utility>

#include "ui/view_helpers.h"

namespace hvt {

namespace {

const QColor kShadedRow(250, 250, 240);

}  // namespace

GridModel::GridModel(GridCells cells, QObject* parent) : QAbstractTableModel(parent), cells_(std::move(cells)) {}

// Only the invisible root has rows, as a flat table requires.
int GridModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : cells_.RowCount(); }

int GridModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : cells_.Columns; }

QVariant GridModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  const int row = index.row();
  const int column = index.column();
  switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
      // Edit and display share one text, so an editor opens on what the cell shows.
      return ToQString(cells_.Text(row, column));
    case Qt::TextAlignmentRole:
      return QVariant::fromValue(cells_.LeftAligned(column) ? Qt::AlignLeft | Qt::AlignVCenter
                                                            : Qt::Alignment(Qt::AlignCenter));
    case Qt::BackgroundRole:
      return cells_.Shaded && cells_.Shaded(row) ? QVariant(QBrush(kShadedRow)) : QVariant();
    case Qt::ToolTipRole:
      return cells_.ToolTip ? QVariant(ToQString(cells_.ToolTip(row, column))) : QVariant();
    case Qt::CheckStateRole: {
      if (!cells_.Check) return {};
      const std::optional<CheckField> check = cells_.Check(row, column);
      // nullopt gives no check-state value, and the cell shows no check box.
      return check ? QVariant(check->Checked ? Qt::Checked : Qt::Unchecked) : QVariant();
    }
    default:
      return {};
  }
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const {
  // Both headers are centred, and this is answered before the role filter below.
  if (role == Qt::TextAlignmentRole) return QVariant::fromValue(Qt::Alignment(Qt::AlignCenter));
  if (role != Qt::DisplayRole || section < 0) return {};
  if (orientation == Qt::Vertical) return cells_.RowLabel ? QVariant(ToQString(cells_.RowLabel(section))) : QVariant();
  return section < cells_.Columns ? QVariant(ToQString(cells_.Header(section))) : QVariant();
}

Qt::ItemFlags GridModel::flags(const QModelIndex& index) const {
  Qt::ItemFlags flags = QAbstractTableModel::flags(index);
  if (!index.isValid()) return flags;
  if (cells_.Editable(index.row(), index.column())) flags |= Qt::ItemIsEditable;
  if (cells_.Check) {
    const std::optional<CheckField> check = cells_.Check(index.row(), index.column());
    // A check box that is shown but not Enabled gets no checkable flag, so the user cannot tick
    // it.
    if (check && check->Enabled) flags |= Qt::ItemIsUserCheckable;
  }
  return flags;
}

bool GridModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (!index.isValid()) return false;
  if (role == Qt::CheckStateRole && cells_.SetChecked) {
    // The whole row is announced, as a tick may change other cells of it; true is returned
    // whatever SetChecked did.
    cells_.SetChecked(index.row(), index.column(), value.value<Qt::CheckState>() == Qt::Checked);
    RowChanged(index.row());
    return true;
  }
  if (role == Qt::EditRole && cells_.SetValue) return cells_.SetValue(index.row(), index.column(), value);
  return false;
}

void GridModel::RowChanged(int row) {
  // Out-of-range rows are ignored, so callers need not check against RowCount.
  if (row < 0 || row >= rowCount()) return;
  emit dataChanged(index(row, 0), index(row, columnCount() - 1));
}

void GridModel::AllChanged() {
  emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
  if (rowCount() > 0) emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

void GridModel::RowsReplaced() {
  // Nothing happens between begin and end: the model holds no rows, so the reset only makes the
  // view read RowCount and every cell anew.
  beginResetModel();
  endResetModel();
}

PresenterCellDelegate::PresenterCellDelegate(PresenterCellEditing editing, GridModel& model,
                                             QObject* parent)
    : QStyledItemDelegate(parent), editing_(std::move(editing)), model_(model) {}

QWidget* PresenterCellDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                             const QModelIndex& index) const {
  // A cell without the editable flag gets no editor, even when an edit trigger fires.
  if (!(model_.flags(index) & Qt::ItemIsEditable)) return nullptr;
  QWidget* editor = nullptr;
  if (editing_.Choices(index.row(), index.column())) {
    editor = new QComboBox(parent);
  } else {
    auto* box = new QLineEdit(parent);
    FilterTyping(*box, [this, column = index.column()](std::string_view typed) {
      return editing_.Filter(column, typed);
    });
    editor = box;
  }
  editor->setAccessibleName(model_.headerData(index.column(), Qt::Horizontal, Qt::DisplayRole).toString());
  return editor;
}

void PresenterCellDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
  if (auto* box = qobject_cast<QLineEdit*>(editor)) {
    box->setText(model_.data(index, Qt::EditRole).toString());
    // Selected so that the first key typed replaces the whole text.
    box->selectAll();
  } else if (auto* list = qobject_cast<QComboBox*>(editor)) {
    if (const auto choices = editing_.Choices(index.row(), index.column())) RenderChoices(*list, *choices);
  }
}

void PresenterCellDelegate::setModelData(QWidget* editor, QAbstractItemModel*,
                                         const QModelIndex& index) const {
  if (auto* box = qobject_cast<QLineEdit*>(editor)) {
    editing_.SetText(index.row(), index.column(), box->text().toStdString());
  } else if (auto* list = qobject_cast<QComboBox*>(editor)) {
    const auto choices = editing_.Choices(index.row(), index.column());
    const int chosen = list->currentIndex();
    // The entry's Value is committed, not its position: choosing the third entry passes
    // Entries[2].Value.
    if (choices && chosen >= 0 && chosen < static_cast<int>(choices->Entries.size())) {
      editing_.SetChoice(index.row(), index.column(),
                         choices->Entries[static_cast<std::size_t>(chosen)].Value);
    }
  }
  // The model argument is unused. Edits reach the presenter through editing_, and the row is
  // repainted afterwards.
  model_.RowChanged(index.row());
  editing_.Committed();
}

void EndCellEdit(QTableView& grid) {
  QWidget* editor = grid.indexWidget(grid.currentIndex());
  if (editor == nullptr) return;
  auto* delegate = grid.itemDelegateForIndex(grid.currentIndex());
  // Committed first, then closed with NoHint, so the view opens no further cell.
  emit delegate->commitData(editor);
  emit delegate->closeEditor(editor, QAbstractItemDelegate::NoHint);
}

}  // namespace hvt
