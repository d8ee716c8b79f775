/*
 * Shows the core's prompts with Qt: message boxes built from PromptButtons and PromptIcon, the
 * file dialogs, and a password callback. Each of the three ask methods builds a QMessageBox on the
 * stack with title_ and Parent() and ends in Show. Show sets the Escape answer and maps the
 * clicked standard button back to a PromptAnswer. Parent() is asked at every prompt, so a box
 * opens over whichever modal dialog is active at that moment, or else over the window given to
 * SetParent.
 */
#include "ui/gui_prompter.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QStringList>
#include <utility>

#include "qt/file_path.h"
#include "ui/view_helpers.h"

namespace hvt {

namespace {

QMessageBox::StandardButtons ButtonsOf(PromptButtons buttons) {
  switch (buttons) {
    case PromptButtons::Ok:
      return QMessageBox::Ok;
    case PromptButtons::OkCancel:
      return QMessageBox::Ok | QMessageBox::Cancel;
    case PromptButtons::YesNo:
      return QMessageBox::Yes | QMessageBox::No;
    case PromptButtons::YesNoCancel:
      return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case PromptButtons::RetryCancel:
      return QMessageBox::Retry | QMessageBox::Cancel;
  }
  // Reached only for a value that matches none of the cases; the box then has OK alone.
  return QMessageBox::Ok;
}

QMessageBox::Icon IconOf(PromptIcon icon) {
  switch (icon) {
    case PromptIcon::None:
      return QMessageBox::NoIcon;
    case PromptIcon::Information:
      return QMessageBox::Information;
    case PromptIcon::Warning:
      return QMessageBox::Warning;
    case PromptIcon::Question:
      return QMessageBox::Question;
    case PromptIcon::Critical:
      return QMessageBox::Critical;
  }
  return QMessageBox::NoIcon;
}

PromptAnswer AnswerOf(int button) {
  switch (button) {
    case QMessageBox::Ok:
      return PromptAnswer::Ok;
    case QMessageBox::Yes:
      return PromptAnswer::Yes;
    case QMessageBox::No:
      return PromptAnswer::No;
    case QMessageBox::Retry:
      return PromptAnswer::Retry;
    default:
      // Closing the box, Cancel, and any non-standard button all map to Cancel, so a caller that
      // adds its own button must check clickedButton.
      return PromptAnswer::Cancel;
  }
}

}  // namespace

QString QtFileFilter(std::string_view filter) {
  const QStringList parts = ToQString(filter).split(QLatin1Char('|'));
  QStringList filters;
  // Even positions hold the texts and odd ones the patterns, which are dropped because Qt reads
  // the pattern from the text's parentheses: "A (*.a)|*.a|B (*.b)|*.b" gives "A (*.a);;B (*.b)".
  for (qsizetype i = 0; i < parts.size(); i += 2) filters.append(parts[i]);
  return filters.join(QStringLiteral(";;"));
}

GuiPrompter::GuiPrompter(QString title, PasswordDialog askPassword)
    : title_(std::move(title)), askPassword_(std::move(askPassword)) {}

QWidget* GuiPrompter::Parent() const {
  // An open modal dialog parents the box so it appears over it; otherwise parent_, which QPointer
  // turns to null once that window is destroyed.
  if (QWidget* modal = QApplication::activeModalWidget()) return modal;
  return parent_.data();
}

PromptAnswer GuiPrompter::Ask(std::string_view text, PromptButtons buttons, PromptIcon icon) {
  QMessageBox box(IconOf(icon), title_, ToQString(text), ButtonsOf(buttons), Parent());
  return Show(box, buttons);
}

PromptAnswer GuiPrompter::AskWithCheckBox(std::string_view text, PromptButtons buttons, PromptIcon icon,
                                          std::string_view checkBoxText, bool& checked,
                                          std::string_view extraButton) {
  QMessageBox box(IconOf(icon), title_, ToQString(text), ButtonsOf(buttons), Parent());
  // Owned by the box and deleted with it; its state is read back into `checked` after exec.
  auto* checkBox = new QCheckBox(ToQString(checkBoxText), &box);
  checkBox->setChecked(checked);
  box.setCheckBox(checkBox);
  QPushButton* extra =
      extraButton.empty() ? nullptr : box.addButton(ToQString(extraButton), QMessageBox::ActionRole);
  if (extra != nullptr) extra->setObjectName(QStringLiteral("promptExtraButton"));
  PromptAnswer answer = Show(box, buttons);
  // exec returns no standard answer for an added button, so clickedButton decides on Extra.
  if (extra != nullptr && box.clickedButton() == extra) answer = PromptAnswer::Extra;
  checked = checkBox->isChecked();
  return answer;
}

PromptAnswer GuiPrompter::AskWithReport(std::string_view text, std::string_view report, PromptButtons buttons,
                                        PromptIcon icon) {
  QMessageBox box(IconOf(icon), title_, ToQString(text), ButtonsOf(buttons), Parent());
  box.setDetailedText(ToQString(report));
  // Open the details at once: the report is what the user came for.
  for (QAbstractButton* button : box.buttons()) {
    // With detailed text set, the box's own details button has the action role, so clicking it
    // opens the report before the box is shown.
    if (box.buttonRole(button) == QMessageBox::ActionRole) button->click();
  }
  return Show(box, buttons);
}

PromptAnswer GuiPrompter::Show(QMessageBox& box, PromptButtons buttons) {
  // Escape answers Cancel where there is one, else the only button.
  if (buttons == PromptButtons::Ok) box.setEscapeButton(QMessageBox::Ok);
  if (buttons == PromptButtons::YesNo) box.setEscapeButton(QMessageBox::No);
  return AnswerOf(box.exec());
}

std::optional<std::filesystem::path> GuiPrompter::ChooseFileToOpen(std::string_view filter) {
  const QString file = QFileDialog::getOpenFileName(Parent(), QString(), QString(), QtFileFilter(filter));
  // An empty name means the user cancelled the dialog.
  if (file.isEmpty()) return std::nullopt;
  return PathFromQString(file);
}

std::optional<std::filesystem::path> GuiPrompter::ChooseFileToSave(std::string_view filter,
                                                                   const std::filesystem::path& suggested) {
  // The suggested path sets the dialog's starting folder and its file name.
  const QString file =
      QFileDialog::getSaveFileName(Parent(), QString(), QStringFromPath(suggested), QtFileFilter(filter));
  if (file.isEmpty()) return std::nullopt;
  return PathFromQString(file);
}

std::optional<std::string> GuiPrompter::AskPassword(std::string_view remembered) {
  return askPassword_(Parent(), remembered);
}

}  // namespace hvt
