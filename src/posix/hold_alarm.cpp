/*
 * Wraps a non-blocking, monotonic timerfd that rings once per Set.
 */
#include "posix/hold_alarm.h"

#include <sys/timerfd.h>
#include <unistd.h>

namespace hvt {

HoldAlarm::HoldAlarm() : handle_(::timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC)) {}

HoldAlarm::~HoldAlarm() {
  if (handle_ >= 0) ::close(handle_);
}

bool HoldAlarm::Set(std::chrono::nanoseconds after) {
  if (handle_ < 0) return false;
  itimerspec alarm{};  // all zero disarms it
  // Splits the time into seconds and nanoseconds, so 1.5 s gives 1 and 500000000; the interval
  // stays zero, so it rings only once.
  alarm.it_value.tv_sec = static_cast<time_t>(after.count() / 1'000'000'000);
  alarm.it_value.tv_nsec = static_cast<long>(after.count() % 1'000'000'000);
  return ::timerfd_settime(handle_, 0, &alarm, nullptr) == 0;
}

}  // namespace hvt
