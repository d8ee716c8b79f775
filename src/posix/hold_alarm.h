#pragma once

// An alarm an event loop watches like any descriptor: its handle turns readable once the time set
// has passed and stays so until the alarm is set again or cleared. It counts nanoseconds, where a
// timer of whole milliseconds would read each reply up to a millisecond late.

#include <chrono>

namespace hvt {

class HoldAlarm {
 public:
  HoldAlarm();
  ~HoldAlarm();
  HoldAlarm(const HoldAlarm&) = delete;
  HoldAlarm& operator=(const HoldAlarm&) = delete;

  // -1 when the system gave no alarm.
  int Handle() const { return handle_; }
  // Rings once `after` has passed, replacing the time set before; zero clears it. False when the
  // alarm could not be set.
  [[nodiscard]] bool Set(std::chrono::nanoseconds after);

 private:
  int handle_ = -1;
};

}  // namespace hvt
