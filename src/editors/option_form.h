#pragma once

// The radio's function options as a form, every list showing the value the radio gets: a stored
// value outside its list shows the list's first entry, and OK stores what each list shows,
// disabled lists included. A locked radio shows channel numbers, and a radio showing channel
// numbers keeps its work modes. The power-on display text and display mode B are not offered;
// neither are the programmable keys, which have a form of their own.

#include "editors/form.h"

namespace hvt {

// Rows read OptionSettings; entries need FormSources::Channels.
const FormTable& OptionForm();

}  // namespace hvt
