/*
 * Runs a modal form dialog driven by a scan presenter built on the current configuration's Scan
 * and Channels, and returns true when it closes with OK.
 */
#include "ui/scan_dialog.h"

#include "editors/scan_presenter.h"
#include "ui/form_dialog.h"
#include "ui/view_helpers.h"

namespace hvt {

bool RunScanDialog(QWidget* parent, AppContext& context, Workspace& workspace, Prompter& prompter) {
  Configuration& configuration = workspace.Current();
  ScanPresenter presenter(configuration.Scan, configuration.Channels, context.Texts(), prompter);
  return RunModal<FormDialog>(parent, presenter);
}

}  // namespace hvt
