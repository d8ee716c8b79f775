#pragma once

// The channel grid as cells of the one grid model: the texts the presenter drew, by model row
// and column. Model row r is channel row r + 1; model column c is grid column c + 1.

#include <QTableView>
#include <functional>

#include "app/channel_grid.h"
#include "i18n/language_texts.h"
#include "ui/grid_model.h"

namespace hvt {

constexpr int ChannelRowOf(int modelRow) { return modelRow + 1; }
constexpr int ModelRowOf(int channelRow) { return channelRow - 1; }
constexpr GridColumn GridColumnOf(int modelColumn) { return static_cast<GridColumn>(modelColumn + 1); }

// In-place editing, by channel row and grid column: which cells take an edit, and what an edit
// does with a text or a chosen index.
struct ChannelCellEditing {
  std::function<bool(int row, GridColumn column)> Editable;
  std::function<bool(int row, GridColumn column, const QVariant& value)> Edited;
};

// `texts` is asked at every header paint, so a language switch needs only a redraw.
GridCells ChannelGridCells(const ChannelGrid& grid, std::function<const LanguageTexts&()> texts,
                           ChannelCellEditing editing);

// Gives the grid's headers their text colours. They go on the headers' palettes once, not in the
// header data: a colour there is set on a copy of the palette at every paint, and the style keeps
// each section's picture under the palette's key, so every redraw filled Qt's pixmap cache anew.
void ColourGridHeaders(QTableView& grid);

}  // namespace hvt
