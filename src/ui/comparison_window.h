#pragma once

#include <QWidget>
#include <functional>

#include "compare/comparison_presenter.h"
#include "i18n/prompter.h"

namespace hvt {

// The comparison window over `presenter`, modal. Activating a difference runs `openEditor` at its
// entry; the comparison is made again once the editor has closed. Without `openEditor` the
// window only shows (while a write waits for its confirmation, say).
void RunComparisonWindow(QWidget* parent, ComparisonPresenter& presenter, const LanguageTexts& texts,
                         Prompter& prompter, const std::function<void(const EditorTarget&)>& openEditor);

}  // namespace hvt
