#pragma once

#include <ctime>

namespace hvt {

// The calendar time of `when` in the user's time zone; safe to call from any thread.
std::tm LocalTime(std::time_t when);

}  // namespace hvt
