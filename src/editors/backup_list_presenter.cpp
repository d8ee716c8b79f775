/*
 * Presents the list of kept backups and passes the chosen one to the caller's Choice callback on
 * OK.
 */
#include "editors/backup_list_presenter.h"

#include "i18n/text_keys.h"

namespace hvt {

BackupListPresenter::BackupListPresenter(const AppContext& context, Prompter& prompter, std::string title,
                                         Choice choose)
    : DialogPresenter(prompter), context_(context), choose_(std::move(choose)) {
  const LanguageTexts& texts = context.Texts();
  state_.Title = std::move(title);
  state_.RadioHeader = texts.BuiltIn(BuiltInText::BackupRadio);
  state_.TimeHeader = texts.BuiltIn(BuiltInText::BackupTime);
  state_.Ok = texts.LanguageText(text_key::OkButton);
  state_.Cancel = texts.LanguageText(text_key::CancelButton);
  // Listed once, at construction; backups written later do not appear while the window is open.
  state_.Backups = ListBackups(context.Folders().BackupFolder());
  for (Backup& backup : state_.Backups) {
    // Entries without a serial number show the built-in NoSerialNumber text instead of the stored
    // placeholder.
    if (backup.Radio == kUnnamedRadio) backup.Radio = texts.BuiltIn(BuiltInText::NoSerialNumber);
  }
  // Starts on the first row, or on -1 when the list is empty, so Ok refuses.
  state_.Selected = state_.Backups.empty() ? -1 : 0;
}

bool BackupListPresenter::HasBackups() {
  if (!state_.Backups.empty()) return true;
  prompter_.Tell(context_.Texts().BuiltIn(BuiltInText::NoBackups), PromptIcon::Information);
  return false;
}

void BackupListPresenter::Select(int row) {
  // Rows outside the list are ignored and the selection stays as it was.
  if (row >= 0 && row < static_cast<int>(state_.Backups.size())) state_.Selected = row;
}

bool BackupListPresenter::Ok() {
  if (state_.Selected < 0) return false;
  // The callback decides whether the window closes.
  return choose_(state_.Backups[static_cast<std::size_t>(state_.Selected)]);
}

}  // namespace hvt
