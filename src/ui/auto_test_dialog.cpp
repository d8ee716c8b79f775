/*
 * Lets the user pick auto-test groups in a modal dialog, with one check box per group laid out in
 * a grid. Toggling a box tells the presenter, then Render rewrites every caption and check state
 * from the presenter's view state. Render blocks each box's signals while doing this, so redrawing
 * a box cannot toggle it again. OK and Cancel go through ConnectOkCancel, which re-renders as
 * well. RunAutoTestDialog builds the presenter over the context and workspace and returns what
 * RunModal reports.
 */
#include "ui/auto_test_dialog.h"

#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <array>

#include "editors/auto_test_presenter.h"
#include "ui/view_helpers.h"

namespace hvt {

namespace {

constexpr int kGroupColumns = 3;

class AutoTestDialog final : public QDialog {
 public:
  AutoTestDialog(QWidget* parent, AutoTestPresenter& presenter) : QDialog(parent), presenter_(presenter) {
    groupBox_ = new QGroupBox(this);
    auto* grid = new QGridLayout(groupBox_);
    // Ceiling division gives the row count. For example, 10 groups in 3 columns give 4 rows: group
    // i sits at row i % 4, column i / 4. Groups 0 to 3 fill the first column.
    constexpr int kRows = (kAutoTestGroupCount + kGroupColumns - 1) / kGroupColumns;
    for (int i = 0; i < kAutoTestGroupCount; ++i) {
      auto* box = new QCheckBox(groupBox_);
      grid->addWidget(box, i % kRows, i / kRows);  // down each column, in group order
      connect(box, &QCheckBox::toggled, this, [this, i](bool checked) {
        presenter_.ToggleGroup(i, checked);
        Render();
      });
      boxes_[static_cast<std::size_t>(i)] = box;
    }
    // Column gaps grow with the style's row gap; a vertical spacing of 6 gives 32.
    grid->setHorizontalSpacing(4 * grid->verticalSpacing() + 8);
    buttons_ = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(groupBox_);
    layout->addWidget(buttons_);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    ConnectOkCancel(*this, *buttons_, presenter_, [this] { Render(); });
    Render();
    boxes_[0]->setFocus();
  }

 private:
  void Render() {
    const AutoTestPresenter::ViewState& state = presenter_.State();
    setWindowTitle(ToQString(state.Title));
    groupBox_->setTitle(ToQString(state.GroupsCaption));
    SetButtonTexts(*buttons_, state.ExportText, state.CancelText);
    for (std::size_t i = 0; i < boxes_.size(); ++i) {
      // Without the blocker, setChecked would fire toggled. That would call ToggleGroup and Render
      // again from inside Render.
      const QSignalBlocker blocker(boxes_[i]);
      boxes_[i]->setText(ToQString(state.GroupCaptions[i]));
      boxes_[i]->setAccessibleName(boxes_[i]->text());
      boxes_[i]->setChecked(state.Groups[i].Checked);
    }
  }

  AutoTestPresenter& presenter_;
  QGroupBox* groupBox_ = nullptr;
  std::array<QCheckBox*, kAutoTestGroupCount> boxes_{};
  QDialogButtonBox* buttons_ = nullptr;
};

}  // namespace

bool RunAutoTestDialog(QWidget* parent, AppContext& context, Workspace& workspace, Prompter& prompter) {
  AutoTestPresenter presenter(context, workspace, prompter);
  return RunModal<AutoTestDialog>(parent, presenter);
}

}  // namespace hvt
