/*
 * Shows the language list in a ChoiceDialog over the presenter's Languages, and reports afterwards
 * whether the presenter changed anything.
 */
#include "ui/language_dialog.h"

#include "editors/language_presenter.h"
#include "ui/choice_dialog.h"

namespace hvt {

bool RunLanguageDialog(QWidget* parent, AppContext& context, Prompter& prompter) {
  LanguagePresenter presenter(context, prompter);
  RunModal<ChoiceDialog<LanguagePresenter, &LanguagePresenter::ViewState::Languages>>(parent, presenter);
  return presenter.Changed();
}

}  // namespace hvt
