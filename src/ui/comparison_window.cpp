/*
 * A modal window lists the differences a ComparisonPresenter found, grouped under bold headings,
 * with a filter box, a summary and buttons to copy, export, print or close. Every filter change
 * and every return from an editor redraws the list from the presenter's state. Each difference
 * line keeps its difference number in item data. Activating a line asks the presenter for an
 * editor target, runs the openEditor callback, then refreshes the comparison. The list's preferred
 * size is computed once from its column contents and a fixed number of lines.
 */
#include "ui/comparison_window.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "ui/print_view.h"
#include "ui/view_helpers.h"

namespace hvt {

namespace {

// Only difference lines carry data under this role. Headings have none, so activating a heading
// opens nothing.
constexpr int kDifferenceRole = Qt::UserRole;
// The number of lines SizeList asks room for, whatever the list holds.
constexpr int kVisibleLines = 16;

// A list that asks for room for all its columns and a screenful of lines.
class DifferenceList final : public QTreeWidget {
 public:
  using QTreeWidget::QTreeWidget;
  // updateGeometry makes the layout ask for sizeHint again. Until SetWanted is called, wanted_ is
  // invalid and the list falls back to QTreeWidget's own hint.
  void SetWanted(QSize wanted) {
    wanted_ = wanted;
    updateGeometry();
  }
  QSize sizeHint() const override { return wanted_.isValid() ? wanted_ : QTreeWidget::sizeHint(); }

 private:
  QSize wanted_;
};

class ComparisonWindow final : public QDialog {
 public:
  ComparisonWindow(QWidget* parent, ComparisonPresenter& presenter, const LanguageTexts& texts,
                   Prompter& prompter, const std::function<void(const EditorTarget&)>& openEditor)
      : QDialog(parent), presenter_(presenter), texts_(texts), prompter_(prompter), openEditor_(openEditor) {
    setObjectName(QStringLiteral("comparisonWindow"));
    const ComparisonPresenter::ViewState& state = presenter.State();
    setWindowTitle(ToQString(state.Title));

    auto* filterLabel = new QLabel(ToQString(state.FilterLabel), this);
    filter_ = new QLineEdit(this);
    filter_->setObjectName(QStringLiteral("comparisonFilter"));
    filter_->setClearButtonEnabled(true);
    filter_->setAccessibleName(AccessibleName(state.FilterLabel));
    filterLabel->setBuddy(filter_);
    connect(filter_, &QLineEdit::textChanged, this, [this](const QString& text) {
      presenter_.SetFilter(text.toStdString());
      RenderList();
    });

    list_ = new DifferenceList(this);
    list_->setObjectName(QStringLiteral("comparisonList"));
    list_->setAccessibleName(ToQString(state.Title));
    list_->setColumnCount(static_cast<int>(state.Headers.size()));
    QStringList headers;
    for (const std::string& header : state.Headers) headers << ToQString(header);
    list_->setHeaderLabels(headers);
    list_->setUniformRowHeights(true);
    list_->setAlternatingRowColors(true);
    // The last column must not stretch, so the widths SizeList sets stay as set.
    list_->header()->setStretchLastSection(false);
    connect(list_, &QTreeWidget::itemActivated, this, &ComparisonWindow::OpenEditor);

    summary_ = new QLabel(this);
    summary_->setObjectName(QStringLiteral("comparisonSummary"));

    auto* buttons = new QDialogButtonBox(this);
    const auto addButton = [buttons](const std::string& text, const char* name) {
      QPushButton* button = buttons->addButton(ToQString(text), QDialogButtonBox::ActionRole);
      button->setObjectName(QLatin1String(name));
      button->setAutoDefault(false);
      return button;
    };
    // The copy button puts the presenter's listing text on the clipboard. The CSV and PDF buttons
    // discard the result of their export.
    connect(addButton(state.CopyText, "comparisonCopy"), &QPushButton::clicked, this,
            [this] { QApplication::clipboard()->setText(ToQString(presenter_.ListingText())); });
    connect(addButton(state.ExportCsvText, "comparisonExportCsv"), &QPushButton::clicked, this,
            [this] { static_cast<void>(presenter_.ExportCsv()); });
    connect(addButton(state.PrintText, "comparisonPrint"), &QPushButton::clicked, this,
            [this] { Print(this, Layout(), texts_, prompter_); });
    connect(addButton(state.ExportPdfText, "comparisonExportPdf"), &QPushButton::clicked, this, [this] {
      static_cast<void>(ExportPdf(Layout(), presenter_.PrintTitle(), "comparison.pdf", texts_, prompter_));
    });
    QPushButton* close = buttons->addButton(ToQString(state.CloseText), QDialogButtonBox::RejectRole);
    close->setAutoDefault(false);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* filterRow = new QHBoxLayout;
    filterRow->addWidget(filterLabel);
    filterRow->addWidget(filter_, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(filterRow);
    layout->addWidget(list_, 1);
    layout->addWidget(summary_);
    layout->addWidget(buttons);

    RenderList();
    SizeList();
    FitToScreen(*this);
    // Typing narrows the list at once; Tab leads into it.
    filter_->setFocus();
  }

 private:
  PrintLayout Layout() const {
    // The printout is built anew from the presenter's current state, dated today, each time the
    // print or export code calls this with a line count.
    return [this](int lines) { return presenter_.Printout(lines, Today()); };
  }

  void RenderList() {
    const ComparisonPresenter::ViewState& state = presenter_.State();
    // clear deletes every item, so the current item is lost and chosen again below.
    list_->clear();
    for (const ComparisonPresenter::Group& group : state.Groups) {
      auto* heading = new QTreeWidgetItem(list_, {ToQString(group.Name)});
      heading->setFirstColumnSpanned(true);
      QFont bold = heading->font(0);
      bold.setBold(true);
      heading->setFont(0, bold);
      // Headings are enabled but not selectable, so the keyboard moves between difference lines.
      heading->setFlags(Qt::ItemIsEnabled);
      for (const ComparisonPresenter::Line& line : group.Lines) {
        auto* item = new QTreeWidgetItem(
            heading, {ToQString(line.Entry), ToQString(line.Field), ToQString(line.A), ToQString(line.B)});
        item->setData(0, kDifferenceRole, static_cast<qulonglong>(line.Difference));
      }
    }
    list_->expandAll();
    // The current item is set only when the first group has lines. An empty list is left with no
    // current item.
    if (QTreeWidgetItem* first = list_->topLevelItem(0); first != nullptr && first->childCount() > 0)
      list_->setCurrentItem(first->child(0));
    summary_->setText(ToQString(state.Summary));
  }

  // Wide enough for every text and tall enough for a screenful of lines; FitToScreen then keeps
  // the window on the screen.
  void SizeList() {
    // Each column takes the larger of its content width and its header hint, plus two average
    // character widths. For example, content 80 px, header 95 px and characters 7 px give 109 px.
    // The widths are summed with both frame edges.
    int width = 2 * list_->frameWidth();
    for (int column = 0; column < list_->columnCount(); ++column) {
      list_->resizeColumnToContents(column);
      const int header = list_->header()->sectionSizeHint(column);
      list_->setColumnWidth(
          column, std::max(list_->columnWidth(column), header) + list_->fontMetrics().averageCharWidth() * 2);
      width += list_->columnWidth(column);
    }
    // With no rows, sizeHintForRow returns -1, so the font height plus 4 keeps a usable line
    // height.
    const int row = std::max(list_->sizeHintForRow(0), list_->fontMetrics().height() + 4);
    list_->SetWanted(
        QSize(width + list_->verticalScrollBar()->sizeHint().width(),
              list_->header()->sizeHint().height() + kVisibleLines * row + 2 * list_->frameWidth()));
  }

  void OpenEditor(QTreeWidgetItem* item) {
    const QVariant difference = item->data(0, kDifferenceRole);
    // Headings carry no difference number. A window opened without openEditor only shows the list.
    if (!difference.isValid() || !openEditor_) return;
    const std::optional<EditorTarget> target = presenter_.EditorFor(difference.toULongLong());
    if (!target) return;
    openEditor_(*target);
    // The editor may have changed the data, so the comparison is made again before the list is
    // redrawn.
    presenter_.Refresh();
    RenderList();
  }

  ComparisonPresenter& presenter_;
  const LanguageTexts& texts_;
  Prompter& prompter_;
  // The callback is held by reference. RunComparisonWindow keeps the caller's function alive
  // because exec blocks until the window closes.
  const std::function<void(const EditorTarget&)>& openEditor_;
  QLineEdit* filter_ = nullptr;
  DifferenceList* list_ = nullptr;
  QLabel* summary_ = nullptr;
};

}  // namespace

void RunComparisonWindow(QWidget* parent, ComparisonPresenter& presenter, const LanguageTexts& texts,
                         Prompter& prompter, const std::function<void(const EditorTarget&)>& openEditor) {
  ComparisonWindow window(parent, presenter, texts, prompter, openEditor);
  window.exec();
}

}  // namespace hvt
