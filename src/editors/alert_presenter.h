#pragma once

// The alert dialog: the alert form on the alert settings. Values outside their lists show (and OK
// stores) the first entry; a lone-worker flag above 1 is corrected by OK only, so Cancel leaves
// the record exactly as it was.

#include "editors/alert_form.h"
#include "editors/form.h"
#include "i18n/language_texts.h"
#include "model/alert_settings.h"
#include "model/channel_table.h"
#include "model/dtmf_settings.h"
#include "model/five_tone_settings.h"

namespace hvt {

class AlertPresenter final : public FormPresenter {
 public:
  AlertPresenter(AlertSettings& alert, const ChannelTable& channels, const DtmfSettings& dtmf,
                 const FiveToneSettings& fiveTone, const LanguageTexts& texts, Prompter& prompter)
      : FormPresenter(AlertForm(), alert,
                      {.Texts = texts, .Channels = &channels, .Dtmf = &dtmf, .FiveTone = &fiveTone},
                      prompter) {}
};

}  // namespace hvt
