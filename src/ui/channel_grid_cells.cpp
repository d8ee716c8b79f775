/*
 * Adapts the channel grid to the grid model's cell callbacks. Each callback turns a zero-based
 * model row and column into a channel row and grid column before it asks the grid, the texts or
 * the editing callbacks. ColourGridHeaders sets the two header colours once on the table's header
 * palettes.
 */
#include "ui/channel_grid_cells.h"

#include <QColor>
#include <QHeaderView>
#include <utility>

namespace hvt {

namespace {

const QColor kHeaderText(0, 0, 155);
const QColor kRowLabelText(0, 0, 255);

}  // namespace

GridCells ChannelGridCells(const ChannelGrid& grid, std::function<const LanguageTexts&()> texts,
                           ChannelCellEditing editing) {
  // The grid is captured by reference, so it must outlive the returned cells. Columns is one short
  // of kGridColumnCount because model column c is grid column c + 1. Text indexes the row with the
  // model column as it stands, while Editable and SetValue convert it first.
  return {
      .RowCount = [] { return kChannelCount; },
      .Columns = kGridColumnCount - 1,
      .Text = [&grid](int row, int column) { return grid.Row(ChannelRowOf(row))[static_cast<std::size_t>(column)]; },
      .Header = [texts = std::move(texts)](int column) { return GridHeaderText(GridColumnOf(column), texts()); },
      .Editable = [editable = editing.Editable](int row, int column) {
        return editable(ChannelRowOf(row), GridColumnOf(column));
      },
      .RowLabel = [](int row) { return GridRowLabel(ChannelRowOf(row)); },
      .Shaded = [](int row) { return GridRowShaded(ChannelRowOf(row)); },
      .SetValue = [edited = editing.Edited](int row, int column, const QVariant& value) {
        return edited(ChannelRowOf(row), GridColumnOf(column), value);
      },
  };
}

void ColourGridHeaders(QTableView& grid) {
  const auto colour = [](QHeaderView& header, const QColor& text) {
    QPalette palette = header.palette();
    palette.setColor(QPalette::ButtonText, text);
    header.setPalette(palette);
  };
  colour(*grid.horizontalHeader(), kHeaderText);
  colour(*grid.verticalHeader(), kRowLabelText);
}

}  // namespace hvt
