#pragma once

// The one table model of the program's grids. It keeps nothing of its own: each cell, header and
// check box is asked of its owner when the view paints it, so a change needs only the rows it
// touched announced, and a whole redraw reads what is there now.

#include <QAbstractTableModel>
#include <QStyledItemDelegate>
#include <QTableView>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "editors/presenter.h"

namespace hvt {

// What a grid shows, cell by cell. Only RowCount, Columns, Text and Header are needed.
struct GridCells {
  std::function<int()> RowCount;
  int Columns = 0;
  std::function<std::string(int row, int column)> Text;
  std::function<std::string(int column)> Header;
  std::function<bool(int row, int column)> Editable = [](int, int) { return false; };
  // Columns whose text reads from the left; the others are centred.
  std::function<bool(int column)> LeftAligned = [](int) { return false; };
  // Rows labelled at their left; no labels when unset.
  std::function<std::string(int row)> RowLabel;
  std::function<bool(int row)> Shaded;
  std::function<std::string(int row, int column)> ToolTip;
  // Cells with a check box; the user's tick goes to SetChecked.
  std::function<std::optional<CheckField>(int row, int column)> Check;
  std::function<void(int row, int column, bool checked)> SetChecked;
  // What a delegate's editor commits through the model (a text or a chosen index).
  std::function<bool(int row, int column, const QVariant& value)> SetValue;
};

class GridModel final : public QAbstractTableModel {
 public:
  explicit GridModel(GridCells cells, QObject* parent = nullptr);

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role) override;

  void RowChanged(int row);
  // Every cell and header, as after a language switch.
  void AllChanged();
  // The number of rows changed.
  void RowsReplaced();

 private:
  GridCells cells_;
};

// How the cells of a presenter's grid are edited. A cell with choices gets a list, any other a
// text box keeping what Filter accepts.
struct PresenterCellEditing {
  std::function<std::string(int column, std::string_view typed)> Filter;
  std::function<std::optional<ChoiceList>(int row, int column)> Choices = [](int, int) {
    return std::optional<ChoiceList>();
  };
  std::function<void(int row, int column, std::string_view text)> SetText;
  std::function<void(int row, int column, int value)> SetChoice = [](int, int, int) {};
  // After any commit, for the view to render what else changed.
  std::function<void()> Committed = [] {};
};

class PresenterCellDelegate final : public QStyledItemDelegate {
 public:
  PresenterCellDelegate(PresenterCellEditing editing, GridModel& model, QObject* parent);

  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                        const QModelIndex& index) const override;
  void setEditorData(QWidget* editor, const QModelIndex& index) const override;
  void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

 private:
  PresenterCellEditing editing_;
  GridModel& model_;
};

// Commits the cell being edited in `grid` and closes its editor, so that it cannot commit again
// later over what a button brought in.
void EndCellEdit(QTableView& grid);

}  // namespace hvt
