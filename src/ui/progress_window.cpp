/*
 * Shows a read or write's progress as a caption, a 0 to 100 bar with a percentage beside it and a
 * Cancel button, all drawn from a ProgressPresenter. SetPercent and RequestCancel change the
 * presenter first, and Render then copies its state to the widgets. Once cancelling has begun, the
 * button stays disabled and further requests do nothing.
 */
#include "ui/progress_window.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <utility>

namespace hvt {

namespace {

QString Text(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

// The window flags keep a title bar but drop its close and other buttons.
ProgressWindow::ProgressWindow(const AppContext& context, OperationKind kind, std::function<void()> cancel,
                               QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      presenter_(kind, context.Texts()),
      cancel_(std::move(cancel)) {
  setObjectName(QStringLiteral("progressWindow"));
  setWindowModality(Qt::WindowModal);
  setWindowTitle(Text(presenter_.State().Title));

  caption_ = new QLabel(Text(presenter_.State().Caption));
  caption_->setObjectName(QStringLiteral("progressCaption"));
  bar_ = new QProgressBar;
  bar_->setObjectName(QStringLiteral("progressBar"));
  bar_->setRange(0, 100);
  bar_->setTextVisible(false);
  bar_->setAccessibleName(caption_->text());
  caption_->setBuddy(bar_);
  percent_ = new QLabel;
  percent_->setObjectName(QStringLiteral("progressPercent"));
  percent_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  // At least as wide as "100%", so the bar does not shift as the percentage grows.
  percent_->setMinimumWidth(percent_->fontMetrics().horizontalAdvance(QStringLiteral("100%")));

  auto* text = new QHBoxLayout;
  text->addWidget(caption_);
  text->addStretch();
  text->addWidget(percent_);

  cancelButton_ = new QPushButton(Text(presenter_.State().CancelText));
  cancelButton_->setObjectName(QStringLiteral("cancelButton"));
  connect(cancelButton_, &QPushButton::clicked, this, [this] { RequestCancel(); });
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(cancelButton_);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(16, 16, 16, 16);
  layout->addLayout(text);
  layout->addWidget(bar_);
  layout->addLayout(buttons);
  setMinimumWidth(fontMetrics().averageCharWidth() * 50);
  Render();
}

void ProgressWindow::SetPercent(int percent) {
  presenter_.SetPercent(percent);
  Render();
}

void ProgressWindow::Render() {
  bar_->setValue(presenter_.State().Percent);
  percent_->setText(Text(presenter_.State().PercentText));
  cancelButton_->setEnabled(!presenter_.State().Cancelling);
}

void ProgressWindow::RequestCancel() {
  // Whether from the button, Escape or a close from the window system, only the first request
  // reaches the operation: cancel_ runs once, after Render has disabled the button.
  if (presenter_.State().Cancelling) return;
  presenter_.Cancel();
  Render();
  if (cancel_) cancel_();
}

void ProgressWindow::closeEvent(QCloseEvent* event) {
  // The window system's close (Alt+F4) would leave the transfer running unseen: it cancels instead.
  if (event->spontaneous()) {
    event->ignore();
    RequestCancel();
    return;
  }
  // A close() from code ends the window as Rejected.
  event->accept();
  done(QDialog::Rejected);
}

}  // namespace hvt
