/*
 * Lists saved backups in two columns, radio and time, and reports whether the user confirmed one.
 * When the presenter has no backups, it returns false and shows nothing. Every change of the
 * current row is passed to presenter.Select. OK, Cancel and activating a row all go through
 * ConnectOkCancel, which decides with the presenter whether the dialog closes. The dialog is
 * declared after the presenter, so it and its connections are destroyed first. That keeps the
 * lambdas' reference to the presenter from outliving it.
 */
#include "ui/backup_list_dialog.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "editors/backup_list_presenter.h"
#include "qt/file_path.h"
#include "ui/view_helpers.h"

namespace hvt {

bool RunBackupListDialog(QWidget* parent, const AppContext& context, Prompter& prompter, const std::string& title,
                         const BackupListPresenter::Choice& choose) {
  BackupListPresenter presenter(context, prompter, title, choose);
  if (!presenter.HasBackups()) return false;
  const BackupListPresenter::ViewState& state = presenter.State();

  QDialog dialog(parent);
  dialog.setWindowTitle(ToQString(state.Title));
  auto* list = new QTreeWidget(&dialog);
  list->setRootIsDecorated(false);
  list->setAccessibleName(ToQString(state.Title));
  list->setHeaderLabels({ToQString(state.RadioHeader), ToQString(state.TimeHeader)});
  for (const Backup& backup : state.Backups) {
    auto* item = new QTreeWidgetItem(list, {ToQString(backup.Radio), ToQString(backup.Time)});
    // The tool tip shows the backup's file path, which the columns do not show.
    item->setToolTip(0, QStringFromPath(backup.File));
  }
  list->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
  list->setCurrentItem(list->topLevelItem(state.Selected));
  // The height shows up to 12 rows plus one spare. Three backups give the header plus 4 row
  // heights; twenty give the header plus 13. The width adds 4 average characters to the columns'
  // total.
  const int rows = std::min(static_cast<int>(state.Backups.size()), 12);
  list->setMinimumSize(list->header()->length() + 4 * list->fontMetrics().averageCharWidth(),
                       list->header()->sizeHint().height() + (rows + 1) * list->sizeHintForRow(0));
  QObject::connect(
      list, &QTreeWidget::currentItemChanged, &dialog,
      [&presenter, list](QTreeWidgetItem* item) { presenter.Select(list->indexOfTopLevelItem(item)); });

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
  SetButtonTexts(*buttons, state.Ok, state.Cancel);
  ConnectOkCancel(dialog, *buttons, presenter, {});
  // Activating a row, by double-click or Enter, acts exactly as if OK were pressed.
  QObject::connect(list, &QTreeWidget::itemActivated, buttons, [buttons] { emit buttons->accepted(); });
  auto* layout = new QVBoxLayout(&dialog);
  layout->addWidget(list);
  layout->addWidget(buttons);
  list->setFocus();
  return dialog.exec() == QDialog::Accepted;
}

}  // namespace hvt
