#include "ui/option_dialog.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>

#include "editors/option_presenter.h"
#include "ui/form_dialog.h"
#include "ui/view_helpers.h"

namespace hvt {

namespace {

// The password box takes no copying or pasting and selects its text when entered.
class PasswordGuard final : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* box = static_cast<QLineEdit*>(watched);
    if (event->type() == QEvent::KeyPress) {
      const auto& key = static_cast<const QKeyEvent&>(*event);
      if (key.matches(QKeySequence::Copy) || key.matches(QKeySequence::Paste) ||
          key.matches(QKeySequence::Cut)) {
        return true;
      }
    }
    if (event->type() == QEvent::FocusIn) QTimer::singleShot(0, box, &QLineEdit::selectAll);
    return QObject::eventFilter(watched, event);
  }
};

}  // namespace

bool RunOptionDialog(QWidget* parent, AppContext& context, Workspace& workspace, Prompter& prompter) {
  Configuration& configuration = workspace.Current();
  OptionPresenter presenter(configuration.Options, configuration.Channels, context.Texts(), prompter);
  const std::size_t passwordRow = presenter.RowOf("PowerOnPasswordEnabled");
  QLineEdit* password = nullptr;
  FormDialog* shown = nullptr;

  FormDialogExtras extras;
  extras.EnterMovesOn = true;
  extras.BesideCheck = [&](std::size_t row, QGroupBox& group) -> QWidget* {
    if (row != passwordRow) return nullptr;
    password = new QLineEdit(&group);
    password->setMaxLength(static_cast<int>(OptionPresenter::kPasswordLength));
    password->setContextMenuPolicy(Qt::NoContextMenu);
    password->installEventFilter(new PasswordGuard(password));
    // Hidden rather than removed, so the frame keeps its size when the box comes and goes.
    QSizePolicy policy = password->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    password->setSizePolicy(policy);
    QObject::connect(password, &QLineEdit::textEdited, password, [&](const QString& text) {
      presenter.EditPassword(text.toStdString());
      shown->Render();
    });
    return password;
  };
  extras.Render = [&] {
    const TextField box = presenter.Password();
    const QString text = ToQString(box.Text);
    if (password->text() != text) password->setText(text);
    password->setAccessibleName(ToQString(presenter.State().Rows[passwordRow].Caption));
    password->setVisible(box.Visible);
  };

  FormDialog dialog(parent, presenter, std::move(extras));
  shown = &dialog;
  dialog.MoveOnWithEnter(*password);
  return dialog.exec() == QDialog::Accepted;
}

}  // namespace hvt
