#pragma once

// The alert settings as a form: the emergency alarm, its ID code, times and channel, and the lone
// worker, every list's value what the record stores for it.
//
// The ID code list depends on the ID code type: the DTMF codes that hold digits (M1 to M16) or
// the present 5-tone entries by position. Opening selects the stored code when the list offers it,
// else the first entry; a change of the type selects the first entry of the new list.

#include "editors/form.h"
#include "model/alert_settings.h"
#include "model/five_tone_settings.h"

namespace hvt {

// Rows read AlertSettings; entries need FormSources::Channels, Dtmf and FiveTone.
const FormTable& AlertForm();

// After the 5-tone list changed: a 5-tone ID code whose entry is gone moves to the first present
// entry, or 0 when none is. Other ID code types are left alone.
void RepairAlertIdCode(AlertSettings& alert, const FiveToneSettings& fiveTone);

}  // namespace hvt
