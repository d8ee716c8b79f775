#pragma once

#include "model/result.h"

namespace hvt {

enum class EncodeCheck { Ok, Refused };

// What an encoder reports: success, or what it could not encode ("channel 12: Power 40 does not
// fit 2 bits (0-3)"). The encode chain puts its region's tag in front of the detail.
using EncodeResult = Result<EncodeCheck>;

}  // namespace hvt
