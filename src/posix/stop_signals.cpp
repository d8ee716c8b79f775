/*
 * Turns the first SIGINT or SIGTERM into a stop request and a wake-up of the event loop; a second
 * one ends the program as that signal normally would. Only lock-free atomics are shared with the
 * handler.
 */
#include "platform/stop_signals.h"

#include <unistd.h>

#include <csignal>
#include <cstdint>

namespace hvt {

namespace {

std::atomic<bool> gStopRequested = false;
static_assert(std::atomic<bool>::is_always_lock_free, "set from a signal handler");
std::atomic<int> gWakeHandle = -1;
static_assert(std::atomic<int>::is_always_lock_free, "read in a signal handler");

extern "C" void RequestStop(int signalNumber) {
  // Repeating the signal restores its default action and raises it again, so the process ends at
  // once.
  if (gStopRequested) {
    std::signal(signalNumber, SIG_DFL);
    std::raise(signalNumber);
    return;
  }
  gStopRequested = true;
  if (const int handle = gWakeHandle; handle >= 0) {
    const std::uint64_t one = 1;
    // Eight bytes, the size the loop's wake descriptor takes; a failed write still leaves the flag
    // set.
    static_cast<void>(::write(handle, &one, sizeof one));
  }
}

struct sigaction gOldInt {};
struct sigaction gOldTerm {};

}  // namespace

// No SA_RESTART: a wait in progress returns at once and the command looks at the request.
StopSignals::StopSignals(int wakeHandle) {
  gStopRequested = false;
  gWakeHandle = wakeHandle;
  struct sigaction action {};
  action.sa_handler = RequestStop;
  sigemptyset(&action.sa_mask);
  sigaction(SIGINT, &action, &gOldInt);
  sigaction(SIGTERM, &action, &gOldTerm);
}

StopSignals::~StopSignals() {
  sigaction(SIGINT, &gOldInt, nullptr);
  sigaction(SIGTERM, &gOldTerm, nullptr);
  gWakeHandle = -1;
}

const std::atomic<bool>& StopSignals::Requested() { return gStopRequested; }

}  // namespace hvt
