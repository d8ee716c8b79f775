/*
 * Edits the two-tone settings in a tabbed dialog. The first page has a combo box for each two-tone
 * list, a side-tone check box and the tone line edits; the second has a grid of kTwoToneEntryCount
 * rows. The grid's GridModel and PresenterCellDelegate read and write cells only through the
 * TwoTonePresenter. Every other control forwards its input to the presenter and then calls
 * Render(), which copies the ViewState back. On OK, any open cell edit is ended first so its text
 * reaches the presenter, which then decides whether the dialog may close.
 */
#include "ui/two_tone_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>
#include <array>
#include <vector>

#include "editors/two_tone_presenter.h"
#include "ui/grid_model.h"
#include "ui/view_helpers.h"

namespace hvt {

namespace {

using Column = TwoTonePresenter::Column;

class TwoToneDialog final : public QDialog {
 public:
  TwoToneDialog(QWidget* parent, TwoTonePresenter& presenter)
      : QDialog(parent),
        presenter_(presenter),
        model_({.RowCount = [] { return kTwoToneEntryCount; },
                .Columns = TwoTonePresenter::kColumnCount,
                .Text = [&presenter](int row, int column) { return presenter.CellText(row, column); },
                .Header =
                    [&presenter](int column) {
                      return presenter.State().Headers[static_cast<std::size_t>(column)];
                    },
                .Editable = [&presenter](int row, int column) { return presenter.CanEditCell(row, column); }}) {
    tabs_ = new QTabWidget(this);
    // Tab captions start empty and are filled in by Render.
    tabs_->addTab(BuildSettings(), QString());
    tabs_->addTab(BuildList(), QString());
    buttons_ = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs_);
    layout->addWidget(buttons_);
    // Connected before ConnectOkCancel's handler, this runs first on accepted, so a cell being
    // edited is committed before the presenter's Ok() checks the state.
    connect(
        buttons_, &QDialogButtonBox::accepted, this, [this] { EndCellEdit(*grid_); }, Qt::DirectConnection);
    ConnectOkCancel(*this, *buttons_, presenter_, [this] { Render(); });
    Render();
    lists_.front().Box->setFocus();
    // FitToScreen comes after the first Render so that the captions count toward the window's
    // size.
    FitToScreen(*this);
  }

 private:
  // Ties a list to its label and box, so Render can index the state's list arrays by the list.
  struct ListRow {
    TwoToneList List;
    QLabel* Label = nullptr;
    QComboBox* Box = nullptr;
  };

  QWidget* BuildSettings() {
    auto* page = new QWidget(this);
    auto* columns = new QHBoxLayout(page);
    auto* timing = new QFormLayout;
    auto* tones = new QFormLayout;
    columns->addLayout(timing);
    columns->addLayout(tones);
    for (std::size_t i = 0; i < kTwoToneListCount; ++i) {
      const auto list = static_cast<TwoToneList>(i);
      // Rows follow the enum order: lists before TonePair go into the timing column, and TonePair
      // and the later lists into the tones column.
      ListRow row{list, new QLabel(page), new QComboBox(page)};
      row.Box->setSizeAdjustPolicy(QComboBox::AdjustToContents);
      row.Label->setBuddy(row.Box);
      (list < TwoToneList::TonePair ? timing : tones)->addRow(row.Label, row.Box);
      // The list is captured by value, so each box reports its own list.
      connect(row.Box, &QComboBox::activated, this, [this, list](int index) {
        presenter_.SelectEntry(list, index);
        Render();
      });
      lists_.push_back(row);
    }
    sideTone_ = new QCheckBox(page);
    timing->addRow(sideTone_);
    connect(sideTone_, &QCheckBox::toggled, this, [this](bool checked) {
      presenter_.SetSideTone(checked);
      Render();
    });
    const int toneWidth = fontMetrics().horizontalAdvance(QStringLiteral("00000000"));
    for (int tone = 0; tone < TwoTonePresenter::kToneCount; ++tone) {
      auto& [label, box] = tones_[static_cast<std::size_t>(tone)];
      label = new QLabel(page);
      box = new QLineEdit(page);
      box->setMinimumWidth(toneWidth);
      label->setBuddy(box);
      tones->addRow(label, box);
      // Tone text is filtered per tone index; on leaving the box the presenter settles the value,
      // and Render then shows what it kept.
      FilterTyping(*box, [this, tone](std::string_view typed) { return presenter_.TypeTone(tone, typed); });
      connect(box, &QLineEdit::editingFinished, this, [this, tone] {
        presenter_.LeaveTone(tone);
        Render();
      });
    }
    return page;
  }

  QWidget* BuildList() {
    grid_ = new QTableView(this);
    grid_->setModel(&model_);
    auto* delegate = new PresenterCellDelegate(
        {.Filter = [this](int column,
                          std::string_view typed) { return presenter_.FilterCellText(column, typed); },
         .SetText = [this](int row, int column,
                           std::string_view text) { presenter_.SetCellText(row, column, text); }},
        model_, grid_);
    grid_->setItemDelegate(delegate);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    grid_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                           QAbstractItemView::AnyKeyPressed);
    // Tab moves on to the buttons, the arrows between cells.
    grid_->setTabKeyNavigation(false);
    grid_->verticalHeader()->hide();
    const QFontMetrics metrics = grid_->fontMetrics();
    const int padding = metrics.averageCharWidth() * 3;
    int width = 2 * grid_->frameWidth() + grid_->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    // Each column is as wide as the wider of its header and a sample (two digits for the number
    // column, seven Ws otherwise) plus three average characters; the columns' sum, plus the frames
    // and a scroll bar, gives the grid's minimum width.
    for (int column = 0; column < TwoTonePresenter::kColumnCount; ++column) {
      const QString header = model_.headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
      const QString sample =
          column == Column::kNumberColumn ? QStringLiteral("00") : QStringLiteral("WWWWWWW");
      grid_->setColumnWidth(
          column, std::max(metrics.horizontalAdvance(header), metrics.horizontalAdvance(sample)) + padding);
      width += grid_->columnWidth(column);
    }
    grid_->horizontalHeader()->setStretchLastSection(true);
    // The minimum height fits the header and ten rows at the default row height.
    grid_->setMinimumSize(width, grid_->horizontalHeader()->sizeHint().height() +
                                     10 * grid_->verticalHeader()->defaultSectionSize());
    // Starting on row 0's first tone column means any key press begins editing that cell.
    grid_->setCurrentIndex(model_.index(0, Column::kFirstToneColumn));
    return grid_;
  }

  void Render() {
    const TwoTonePresenter::ViewState& state = presenter_.State();
    setWindowTitle(ToQString(state.Title));
    tabs_->setTabText(0, ToQString(state.SettingsTab));
    tabs_->setTabText(1, ToQString(state.ListTab));
    grid_->setAccessibleName(ToQString(state.ListTab));
    for (const ListRow& row : lists_) {
      // Each blocker covers one box for one loop turn while RenderChoices changes it.
      const QSignalBlocker blocker(row.Box);
      const QString caption = ToQString(state.ListLabels[static_cast<std::size_t>(row.List)]);
      row.Label->setText(caption);
      row.Box->setAccessibleName(caption);
      RenderChoices(*row.Box, state.Lists[static_cast<std::size_t>(row.List)]);
    }
    {
      // Blocking toggled keeps setChecked from calling SetSideTone and Render again.
      const QSignalBlocker blocker(sideTone_);
      sideTone_->setText(ToQString(state.SideToneLabel));
      sideTone_->setAccessibleName(ToQString(state.SideToneLabel));
      sideTone_->setChecked(state.SideTone.Checked);
    }
    for (std::size_t tone = 0; tone < tones_.size(); ++tone) {
      const auto& [label, box] = tones_[tone];
      const QString caption = ToQString(state.ToneLabels[tone]);
      label->setText(caption);
      box->setAccessibleName(caption);
      const QString text = ToQString(state.Tones[tone].Text);
      // Text is written only when it differs, which keeps the cursor in the box being typed into.
      if (box->text() != text) box->setText(text);
      box->setEnabled(state.Tones[tone].Enabled);
    }
    SetButtonTexts(*buttons_, state.Ok, state.Cancel);
  }

  TwoTonePresenter& presenter_;
  GridModel model_;
  QTabWidget* tabs_ = nullptr;
  std::vector<ListRow> lists_;
  QCheckBox* sideTone_ = nullptr;
  std::array<std::pair<QLabel*, QLineEdit*>, TwoTonePresenter::kToneCount> tones_{};
  QTableView* grid_ = nullptr;
  QDialogButtonBox* buttons_ = nullptr;
};

}  // namespace

bool RunTwoToneDialog(QWidget* parent, AppContext& context, Workspace& workspace, Prompter& prompter) {
  // The presenter works on the current configuration and lives on the stack for the whole modal
  // run.
  TwoTonePresenter presenter(workspace.Current(), context.Texts(), prompter);
  return RunModal<TwoToneDialog>(parent, presenter);
}

}  // namespace hvt
