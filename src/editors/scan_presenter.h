#pragma once

// The scan dialog: the scan form on the scan settings. Values the radio cannot take (an entry
// tone above 1, a delay outside its list) are corrected by OK only: Cancel leaves the record
// exactly as it was.

#include "editors/form.h"
#include "editors/scan_form.h"
#include "i18n/language_texts.h"
#include "model/channel_table.h"
#include "model/scan_settings.h"

namespace hvt {

class ScanPresenter final : public FormPresenter {
 public:
  ScanPresenter(ScanSettings& scan, const ChannelTable& channels, const LanguageTexts& texts,
                Prompter& prompter)
      : FormPresenter(ScanForm(), scan, {.Texts = texts, .Channels = &channels}, prompter) {}
};

}  // namespace hvt
