#include "platform/stop_signals.h"

#include <windows.h>

namespace hvt {

namespace {

std::atomic<bool> gStopRequested = false;

// Ctrl+C and Ctrl+Break ask once; a second press, or closing the console, ends the program as
// without the object.
BOOL WINAPI RequestStop(DWORD event) {
  if (event != CTRL_C_EVENT && event != CTRL_BREAK_EVENT) return FALSE;
  if (gStopRequested) return FALSE;
  gStopRequested = true;
  return TRUE;
}

}  // namespace

// Windows has no event descriptor to wake: its serial ports are Qt's, whose loop looks at the
// request on its own timer.
StopSignals::StopSignals(int /*wakeHandle*/) {
  gStopRequested = false;
  SetConsoleCtrlHandler(RequestStop, TRUE);
}

StopSignals::~StopSignals() { SetConsoleCtrlHandler(RequestStop, FALSE); }

const std::atomic<bool>& StopSignals::Requested() { return gStopRequested; }

}  // namespace hvt
