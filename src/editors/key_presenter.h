#pragma once

// The key dialog: the key form on the options.

#include "editors/form.h"
#include "editors/key_form.h"
#include "i18n/language_texts.h"
#include "model/option_settings.h"

namespace hvt {

class KeyPresenter final : public FormPresenter {
 public:
  KeyPresenter(OptionSettings& options, const LanguageTexts& texts, Prompter& prompter)
      : FormPresenter(KeyForm(), options, {.Texts = texts}, prompter) {}
};

}  // namespace hvt
