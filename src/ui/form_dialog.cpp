/*
 * Builds a dialog from a form presenter's table and keeps it in step with the presenter's state.
 * The constructor makes one group box for each table group. Inside it goes a check box or a
 * labelled list for each row whose Group points at that group, and the boxes are stacked into
 * vertical columns by the group's Column number. Each user change goes to the presenter by row
 * index and is followed by Render, which rewrites every caption, name, tick and list from the
 * presenter's state. rows_ is indexed like the table's rows and groups_ like its groups, so the
 * state's Rows and GroupTitles must match them in order and count.
 */
#include "ui/form_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "ui/view_helpers.h"

namespace hvt {

FormDialog::FormDialog(QWidget* parent, FormPresenter& presenter, FormDialogExtras extras)
    : QDialog(parent), presenter_(presenter), extras_(std::move(extras)) {
  const FormTable& table = presenter_.Table();
  // Sized before the loop so that table row i always finds its Shown at rows_[i], whichever
  // group's pass reaches it.
  rows_.resize(table.Rows.size());
  auto* columns = new QHBoxLayout;
  std::vector<QVBoxLayout*> columnLayouts;
  QWidget* first = nullptr;
  // Widgets are made in reading order, which is the order Tab takes.
  for (const FormGroup& group : table.Groups) {
    auto* box = new QGroupBox(this);
    groups_.push_back(box);
    auto* form = new QFormLayout(box);
    for (std::size_t i = 0; i < table.Rows.size(); ++i) {
      const FormRow& row = table.Rows[i];
      // Groups are matched by address, so a row's Group must point into table.Groups itself; rows
      // of other groups are skipped here and made on their own group's pass.
      if (row.Group != &group) continue;
      Shown& shown = rows_[i];
      if (row.Entries == kCheckBox) {
        shown.Check = new QCheckBox(box);
        connect(shown.Check, &QCheckBox::toggled, this, [this, i](bool checked) {
          presenter_.SetChecked(i, checked);
          Render();
        });
        // With no callback, or a callback returning nullptr, the row holds the check box alone.
        QWidget* beside = extras_.BesideCheck ? extras_.BesideCheck(i, *box) : nullptr;
        if (beside != nullptr) {
          form->addRow(shown.Check, beside);
        } else {
          form->addRow(shown.Check);
        }
        if (extras_.EnterMovesOn) shown.Check->installEventFilter(this);
      } else {
        shown.Label = new QLabel(box);
        shown.Box = new QComboBox(box);
        shown.Box->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        shown.Label->setBuddy(shown.Box);
        // activated is emitted only for a user's choice, not for the list changes RenderChoices
        // makes, so rendering does not feed back into SelectEntry.
        connect(shown.Box, &QComboBox::activated, this, [this, i](int index) {
          presenter_.SelectEntry(i, index);
          Render();
        });
        form->addRow(shown.Label, shown.Box);
        if (extras_.EnterMovesOn) shown.Box->installEventFilter(this);
      }
      // The first control made, in reading order, takes the focus when the dialog opens.
      if (first == nullptr) first = shown.Box != nullptr ? static_cast<QWidget*>(shown.Box) : shown.Check;
    }
    // Columns are added up to the group's number: a first group with Column 2 creates columns 0, 1
    // and 2, and any that no group uses stay empty.
    while (static_cast<int>(columnLayouts.size()) <= group.Column) {
      columnLayouts.push_back(new QVBoxLayout);
      columns->addLayout(columnLayouts.back());
    }
    columnLayouts[static_cast<std::size_t>(group.Column)]->addWidget(box);
  }
  for (QVBoxLayout* column : columnLayouts) column->addStretch();
  buttons_ = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(columns);
  layout->addWidget(buttons_);
  // The window takes its layout's size and cannot be resized by the user.
  layout->setSizeConstraint(QLayout::SetFixedSize);

  ConnectOkCancel(*this, *buttons_, presenter_, [this] { Render(); });
  Render();
  if (first != nullptr) first->setFocus();
}

void FormDialog::MoveOnWithEnter(QWidget& widget) { widget.installEventFilter(this); }

bool FormDialog::eventFilter(QObject* watched, QEvent* event) {
  if (EnterMovesToNextField(*this, *event)) return true;
  return QDialog::eventFilter(watched, event);
}

void FormDialog::Render() {
  const FormState& state = presenter_.State();
  setWindowTitle(ToQString(state.Title));
  for (std::size_t g = 0; g < groups_.size(); ++g) groups_[g]->setTitle(ToQString(state.GroupTitles[g]));
  for (std::size_t i = 0; i < rows_.size(); ++i) {
    const FormRowState& row = state.Rows[i];
    const Shown& shown = rows_[i];
    if (shown.Check != nullptr) {
      // Blocking signals keeps setChecked from emitting toggled, which would call SetChecked and
      // Render again.
      const QSignalBlocker blocker(shown.Check);
      shown.Check->setText(ToQString(row.Caption));
      shown.Check->setAccessibleName(ToQString(row.Name));
      shown.Check->setChecked(row.Checked());
      shown.Check->setEnabled(row.List.Enabled);
    } else {
      const QSignalBlocker blocker(shown.Box);
      shown.Label->setText(ToQString(row.Caption));
      shown.Box->setAccessibleName(ToQString(row.Name));
      RenderChoices(*shown.Box, row.List);
    }
  }
  SetButtonTexts(*buttons_, state.OkText, state.CancelText);
  if (extras_.Render) extras_.Render();
}

}  // namespace hvt
