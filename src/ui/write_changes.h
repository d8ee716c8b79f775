#pragma once

// The desktop program's way for a write to find what it will change on the radio: the count and
// line of the last read kept for that radio, and "Show Changes" opening the comparison window
// over it, read-only, with that read as A and the configuration being written as B, both as the
// radio holds them (see write_summary.h), so that the window lists what was counted.

#include <QWidget>

#include "app/app_context.h"
#include "app/workspace.h"
#include "i18n/prompter.h"
#include "link/radio_operation.h"

namespace hvt {

// For RadioSession::SetWriteChanges; the objects given must outlive the session's writes.
WriteChangesFinder WriteChangesWithWindow(QWidget* parent, AppContext& context, const Workspace& workspace,
                                          Prompter& prompter);

}  // namespace hvt
