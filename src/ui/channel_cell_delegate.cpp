/*
 * An item delegate for the channel grid that paints each cell itself and uses a combo box for
 * cells that offer choices. paint fills the selection highlight or the model's background. It then
 * draws the display text centred, from a cache of prepared QStaticText keyed by the text, so
 * repeated values are laid out once. ChoicesOf asks the choices_ callback for the channel row and
 * grid column of an index. The editor methods use a combo box when that list is non-empty and the
 * default editor otherwise. A combo box writes back its selected index, not its text.
 */
#include "ui/channel_cell_delegate.h"

#include <QComboBox>
#include <QPainter>

#include "ui/channel_grid_cells.h"
#include "ui/view_helpers.h"

namespace hvt {

namespace {

// Distinct texts of one grid stay far below this; the bound only guards against growth.
constexpr qsizetype kMaxCachedTexts = 4096;

}  // namespace

// The grid becomes the delegate's parent and owner; with no grid, the headers are left alone.
ChannelCellDelegate::ChannelCellDelegate(QTableView* grid) : QStyledItemDelegate(grid) {
  if (grid != nullptr) ColourGridHeaders(*grid);
}

void ChannelCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                const QModelIndex& index) const {
  const bool selected = option.state.testFlag(QStyle::State_Selected);
  const QPalette::ColorGroup group =
      option.state.testFlag(QStyle::State_Active) ? QPalette::Active : QPalette::Inactive;
  if (selected) {
    painter->fillRect(option.rect, option.palette.brush(group, QPalette::Highlight));
  } else if (const QVariant background = index.data(Qt::BackgroundRole); background.isValid()) {
    painter->fillRect(option.rect, background.value<QBrush>());
  }
  const QString text = index.data(Qt::DisplayRole).toString();
  if (text.isEmpty()) return;
  // Past 4096 entries the whole cache is dropped, not trimmed. The following paints simply prepare
  // their texts again.
  if (texts_.size() > kMaxCachedTexts) texts_.clear();
  auto cached = texts_.find(text);
  if (cached == texts_.end()) {
    QStaticText laidOut(text);
    laidOut.setTextFormat(Qt::PlainText);
    laidOut.prepare(QTransform(), option.font);
    cached = texts_.insert(text, laidOut);
  }
  const QSizeF size = cached->size();
  // Centres the text; a cell at x 10 and 80 wide with text 30 wide draws it from x 35.
  const QPointF topLeft(option.rect.x() + (option.rect.width() - size.width()) / 2,
                        option.rect.y() + (option.rect.height() - size.height()) / 2);
  painter->save();
  painter->setFont(option.font);
  painter->setPen(option.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text));
  painter->drawStaticText(topLeft, *cached);
  painter->restore();
}

ChoiceList ChannelCellDelegate::ChoicesOf(const QModelIndex& index) const {
  // With no callback set, every cell gets an empty list and so the default editor.
  if (!choices_) return {};
  return choices_(ChannelRowOf(index.row()),
                  GridColumnOf(index.column()));
}

QWidget* ChannelCellDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                           const QModelIndex& index) const {
  const ChoiceList choices = ChoicesOf(index);
  if (choices.Entries.empty()) return QStyledItemDelegate::createEditor(parent, option, index);
  auto* box = new QComboBox(parent);
  // The combo box is named after its column header, for assistive tools.
  box->setAccessibleName(index.model()->headerData(index.column(), Qt::Horizontal).toString());
  return box;
}

void ChannelCellDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
  if (auto* box = qobject_cast<QComboBox*>(editor)) {
    RenderChoices(*box, ChoicesOf(index));
    return;
  }
  QStyledItemDelegate::setEditorData(editor, index);
}

void ChannelCellDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                       const QModelIndex& index) const {
  if (const auto* box = qobject_cast<QComboBox*>(editor)) {
    // Stores the position of the chosen entry; picking the third entry writes 2.
    model->setData(index, box->currentIndex(), Qt::EditRole);
    return;
  }
  QStyledItemDelegate::setModelData(editor, model, index);
}

}  // namespace hvt
