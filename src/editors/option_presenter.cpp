/*
 * Edits the option settings through the shared form and keeps the power-on password apart from the
 * form's state. The password is loaded trimmed at construction, filtered on each edit, and written
 * back only when the form's own Ok() succeeds.
 */
#include "editors/option_presenter.h"

#include "model/text.h"

namespace hvt {

namespace {

constexpr const char* kPasswordEnabled = "PowerOnPasswordEnabled";

}  // namespace

OptionPresenter::OptionPresenter(OptionSettings& options, const ChannelTable& channels,
                                 const LanguageTexts& texts, Prompter& prompter)
    : FormPresenter(OptionForm(), options, {.Texts = texts, .Channels = &channels}, prompter),
      options_(options),
      password_(options.PowerOnPassword.Trimmed()) {}

TextField OptionPresenter::Password() const {
  // The box follows the password check box as the form state holds it, not the saved setting.
  return {.Text = password_, .Visible = State()[kPasswordEnabled].Checked()};
}

void OptionPresenter::EditPassword(std::string_view text) {
  std::string kept;
  for (const char c : text) {
    // The length is checked before each digit, and other characters are skipped, so "12a34-5678"
    // keeps "123456".
    if (kept.size() == kPasswordLength) break;
    if (c >= '0' && c <= '9') kept.push_back(c);
  }
  password_ = kept;
}

bool OptionPresenter::Ok() {
  if (!FormPresenter::Ok()) return false;
  options_.PowerOnPassword = std::string(TextTrim(password_));
  return true;
}

}  // namespace hvt
