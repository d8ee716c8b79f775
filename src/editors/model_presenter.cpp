/*
 * Fills the model dialog's texts and lists from the context and, on OK, applies the chosen band
 * and starts a new configuration. The constructor builds a one-entry model list and a two-entry
 * band list whose values are the BandVariant numbers. It then selects the context's current band
 * through SelectBand, which also fills the two-line band text.
 */
#include "editors/model_presenter.h"

#include "i18n/text_keys.h"
#include "model/band.h"

namespace hvt {

ModelPresenter::ModelPresenter(AppContext& context, Workspace& workspace, Prompter& prompter)
    : DialogPresenter(prompter), context_(context), workspace_(workspace) {
  const LanguageTexts& texts = context_.Texts();
  state_.Title = texts.LanguageText(text_key::ModelDialogTitle);
  state_.ModelLabel = texts.LanguageText(text_key::ModelLabel);
  state_.BandLabel = texts.LanguageText(text_key::BandLabel);
  state_.OkText = texts.LanguageText(text_key::OkButton);
  state_.CancelText = texts.LanguageText(text_key::CancelButton);
  state_.Models = {.Entries = {{context_.ModelTitle(), 0}}, .Selected = 0, .Enabled = false};
  state_.Bands.Entries = {
      {texts.LanguageText(text_key::BandEntries[0]), static_cast<int>(BandVariant::Restricted)},
      {texts.LanguageText(text_key::BandEntries[1]), static_cast<int>(BandVariant::Full)}};
  // Going through SelectBand fills BandText as well as Selected; an index outside the list leaves
  // both as they were.
  SelectBand(state_.Bands.IndexOf(static_cast<int>(context_.Band())));
}

void ModelPresenter::SelectBand(int index) {
  if (index < 0 || index >= static_cast<int>(state_.Bands.Entries.size())) return;
  state_.Bands.Selected = index;
  state_.BandText.Text = BandTextTwoLines(state_.Bands.SelectedValue(0));
}

bool ModelPresenter::Ok() {
  if (!workspace_.OfferToSaveChanges()) return false;
  // Declining the warning answers true, so the dialog closes with the band, the configuration and
  // replaced_ left unchanged.
  if (prompter_.Ask(context_.Texts().BuiltIn(BuiltInText::ClearWarning), PromptButtons::OkCancel,
                    PromptIcon::Warning) != PromptAnswer::Ok) {
    return true;
  }
  // A list value that names no BandVariant falls back to the context's current band.
  const auto band = BandVariantFromNumber(state_.Bands.SelectedValue(static_cast<int>(context_.Band())));
  context_.ApplyBandVariant(band.value_or(context_.Band()));
  // The band is applied before the new configuration is made, so the new configuration follows the
  // chosen band.
  workspace_.NewConfiguration();
  replaced_ = true;
  return true;
}

}  // namespace hvt
