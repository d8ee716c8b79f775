/*
 * Checks the progress dialog for a data write: its title, window modality and lack of a close
 * button, a percentage clamped to 100 on both bar and label, and a cancel path that calls the
 * caller's callback once and leaves the window open. The window closes only through close() or
 * accept().
 */
#include "ui/progress_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include "ui/ui_fixture.h"

namespace hvt {
namespace {

TEST(ProgressWindow, ShowsThePercentAndCancelOnlyAsksTheCallerToStop) {
  ShippedContext shipped("en_US");
  QWidget owner;
  owner.show();
  int cancels = 0;
  ProgressWindow window(
      shipped.Context(), OperationKind::Write, [&cancels] { ++cancels; }, &owner);
  window.open();
  EXPECT_EQ(window.windowTitle(), QStringLiteral("Write data to radio"));
  EXPECT_EQ(window.windowModality(), Qt::WindowModal);
  EXPECT_FALSE(window.windowFlags().testFlag(Qt::WindowCloseButtonHint));
  auto* bar = window.findChild<QProgressBar*>();
  auto* percent = window.findChild<QLabel*>(QStringLiteral("progressPercent"));
  EXPECT_EQ(window.findChild<QLabel*>(QStringLiteral("progressCaption"))->text(),
            QStringLiteral("Completion percentage:"));
  EXPECT_EQ(percent->text(), QStringLiteral("0%"));

  // The bar and the label must agree after each update.
  window.SetPercent(42);
  EXPECT_EQ(bar->value(), 42);
  EXPECT_EQ(percent->text(), QStringLiteral("42%"));
  // An out-of-range value is clamped, so 70000 shows as 100 on the bar and as "100%" on the label.
  window.SetPercent(70000);
  EXPECT_EQ(bar->value(), 100);
  EXPECT_EQ(percent->text(), QStringLiteral("100%"));

  // Escape is sent straight to the window, as a user key press would be, so the check covers the
  // dialog's own handling rather than a close() call.
  QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QApplication::sendEvent(&window, &escape);
  EXPECT_TRUE(window.isVisible()) << "Escape must not hide a running transfer";
  EXPECT_EQ(cancels, 1) << "Escape asks the transfer to stop";
  auto* cancel = window.findChild<QPushButton*>();
  ASSERT_NE(cancel, nullptr);
  EXPECT_EQ(cancel->text(), QStringLiteral("Cancel"));
  EXPECT_FALSE(cancel->isEnabled()) << "asked once; the transfer ends after the packet in flight";
  // The button is already disabled, so this click must not reach the callback a second time.
  cancel->click();
  EXPECT_EQ(cancels, 1);

  // close() returns true here, so only Escape is diverted into a stop request.
  EXPECT_TRUE(window.close());
  EXPECT_FALSE(window.isVisible());

  // A reopened window also hides on accept().
  window.open();
  window.accept();
  EXPECT_FALSE(window.isVisible());
}

}  // namespace
}  // namespace hvt
