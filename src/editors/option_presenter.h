#pragma once

// The option dialog: the option form on the options, and the power-on password beside its check
// box. The programmable keys have a dialog of their own.

#include <cstddef>
#include <string>
#include <string_view>

#include "editors/form.h"
#include "editors/option_form.h"
#include "i18n/language_texts.h"
#include "model/channel_table.h"
#include "model/option_settings.h"

namespace hvt {

class OptionPresenter final : public FormPresenter {
 public:
  static constexpr std::size_t kPasswordLength = 6;

  OptionPresenter(OptionSettings& options, const ChannelTable& channels, const LanguageTexts& texts,
                  Prompter& prompter);

  // The password box, shown only while the password is enabled.
  TextField Password() const;
  // Keeps the digits of `text`, at most six: what the password box accepts.
  void EditPassword(std::string_view text);

  [[nodiscard]] bool Ok() override;

 private:
  OptionSettings& options_;
  std::string password_;
};

}  // namespace hvt
