#pragma once

// The scan settings as a form: scan type, priority mode and channels, revert channel, delays and
// the entry tone, every list's value what the record stores for it.
//
// The revert list offers only what the priority mode allows; its entries' values are the stored
// revert indexes, so a revert channel the list does not offer shows (and OK stores) the first
// entry. Everything but the scan type waits for scanning to be on.

#include "editors/form.h"

namespace hvt {

// Rows read ScanSettings; entries need FormSources::Channels.
const FormTable& ScanForm();

}  // namespace hvt
