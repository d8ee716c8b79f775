/*
 * Fills the language dialog from the current texts and, on OK, asks AppContext to switch
 * languages. When the switch fails, it warns with the language file's path and keeps the dialog
 * open.
 */
#include "editors/language_presenter.h"

#include "i18n/language.h"
#include "i18n/text_keys.h"
#include "platform/path_text.h"

namespace hvt {

LanguagePresenter::LanguagePresenter(AppContext& context, Prompter& prompter)
    : DialogPresenter(prompter), context_(context) {
  const LanguageTexts& texts = context_.Texts();
  state_.Title = texts.LanguageText(text_key::LanguageDialogCaption);
  state_.Label = state_.Title;
  state_.OkText = texts.LanguageText(text_key::OkButton);
  state_.CancelText = texts.LanguageText(text_key::CancelButton);
  state_.Languages.Entries = {{texts.LanguageText(text_key::LanguageEnglish), kEnglish},
                              {texts.LanguageText(text_key::LanguageChinese), kChinese}};
  // A current language id that matches neither entry selects the first entry.
  if (!state_.Languages.SelectValue(context_.LanguageId())) state_.Languages.Selected = 0;
}

void LanguagePresenter::SelectEntry(int index) {
  const bool valid = index >= 0 && index < static_cast<int>(state_.Languages.Entries.size());
  // An index outside the entries leaves the selection as it was.
  if (valid) state_.Languages.Selected = index;
}

bool LanguagePresenter::Ok() {
  // With no selection this reads as the current language, so OK closes without switching.
  const int chosen = state_.Languages.SelectedValue(context_.LanguageId());
  if (chosen == context_.LanguageId()) return true;
  if (!context_.SwitchLanguage(chosen)) {
    const std::string reason = context_.Texts().LanguageText(text_key::LanguageFileRefused);
    const std::string file = PathText(context_.LanguageFileOf(chosen));
    // When the refusal text is empty, which a missing language file can cause, the message is just
    // the path.
    prompter_.Tell(reason.empty() ? file : reason + "\n" + file, PromptIcon::Warning);
    return false;
  }
  changed_ = true;
  return true;
}

}  // namespace hvt
