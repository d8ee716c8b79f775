/*
 * Fills a zeroed std::tm through the reentrant POSIX localtime_r.
 */
#include "platform/local_time.h"

namespace hvt {

std::tm LocalTime(std::time_t when) {
  std::tm local{};
  localtime_r(&when, &local);
  return local;
}

}  // namespace hvt
