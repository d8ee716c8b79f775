#pragma once

#include <QWidget>

#include "editors/backup_list_presenter.h"

namespace hvt {

// The list of backups under `title`; true when one was chosen and `choose` took it.
bool RunBackupListDialog(QWidget* parent, const AppContext& context, Prompter& prompter, const std::string& title,
                         const BackupListPresenter::Choice& choose);

}  // namespace hvt
