#include "ui/key_dialog.h"

#include "editors/key_presenter.h"
#include "ui/form_dialog.h"

namespace hvt {

bool RunKeyDialog(QWidget* parent, AppContext& context, Workspace& workspace, Prompter& prompter) {
  KeyPresenter presenter(workspace.Current().Options, context.Texts(), prompter);
  FormDialog dialog(parent, presenter);
  return dialog.exec() == QDialog::Accepted;
}

}  // namespace hvt
