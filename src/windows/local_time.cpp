/*
 * Breaks a time_t into local calendar fields through localtime_s.
 */
#include "platform/local_time.h"

namespace hvt {

std::tm LocalTime(std::time_t when) {
  std::tm local{};
  localtime_s(&local, &when);
  return local;
}

}  // namespace hvt
