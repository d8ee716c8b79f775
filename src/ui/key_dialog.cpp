/*
 * Edits the current configuration's Options through a KeyPresenter shown in the shared FormDialog,
 * and returns what the modal run returns.
 */
#include "ui/key_dialog.h"

#include "editors/key_presenter.h"
#include "ui/form_dialog.h"
#include "ui/view_helpers.h"

namespace hvt {

bool RunKeyDialog(QWidget* parent, AppContext& context, Workspace& workspace, Prompter& prompter) {
  KeyPresenter presenter(workspace.Current().Options, context.Texts(), prompter);
  return RunModal<FormDialog>(parent, presenter);
}

}  // namespace hvt
