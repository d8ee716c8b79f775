#pragma once

// The programmable keys as a form: the functions of P1-P6 in both key modes and of the shortcut
// keys PA-PD, each list's value a key function code. A key whose code has no name shows "NULL";
// a shortcut whose code is not offered shows the first shortcut function. OK stores what the
// lists show.

#include "editors/form.h"

namespace hvt {

// Rows read OptionSettings; entries need only the texts.
const FormTable& KeyForm();

}  // namespace hvt
