/*
 * Runs the alert settings form modally over the current configuration's alert, channel, DTMF and
 * five-tone data, returning RunModal's result.
 */
#include "ui/alert_dialog.h"

#include "editors/alert_presenter.h"
#include "ui/form_dialog.h"
#include "ui/view_helpers.h"

namespace hvt {

bool RunAlertDialog(QWidget* parent, AppContext& context, Workspace& workspace, Prompter& prompter) {
  Configuration& c = workspace.Current();
  AlertPresenter presenter(c.Alert, c.Channels, c.Dtmf, c.FiveTone, context.Texts(), prompter);
  return RunModal<FormDialog>(parent, presenter);
}

}  // namespace hvt
