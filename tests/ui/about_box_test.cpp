/*
 * Checks the about box offscreen in English: its title, version, disclaimer and icon are filled,
 * the system-information button only tells through the prompter that the information is missing
 * while the box stays open, and OK accepts and hides the box.
 */
#include "ui/about_box.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>

#include "support/scripted_prompter.h"
#include "ui/ui_fixture.h"

namespace hvt {
namespace {

TEST(AboutBox, ShowsTheProgramAndTellsThatSystemInformationIsMissing) {
  ShippedContext shipped("en_US");
  ScriptedPrompter prompter;
  AboutBox box(shipped.Context(), prompter, nullptr);
  box.open();

  EXPECT_EQ(box.windowTitle(), QStringLiteral("About HVT7300"));
  EXPECT_EQ(box.findChild<QLabel*>(QStringLiteral("titleLabel"))->text(), QStringLiteral("HVT7300"));
  EXPECT_EQ(box.findChild<QLabel*>(QStringLiteral("versionLabel"))->text(), QStringLiteral("Version 1.0.0"));
  EXPECT_FALSE(box.findChild<QLabel*>(QStringLiteral("disclaimerLabel"))->text().isEmpty());
  EXPECT_FALSE(box.findChild<QLabel*>(QStringLiteral("aboutIcon"))->pixmap().isNull());

  // The scripted prompter answers an OK-only message by itself; had this message offered more
  // buttons, the empty script would fail the test.
  box.findChild<QPushButton*>(QStringLiteral("systemInfoButton"))->click();
  EXPECT_EQ(prompter.Texts(), std::vector<std::string>{"System information is not available at this time."});
  EXPECT_TRUE(box.isVisible());

  box.findChild<QPushButton*>(QStringLiteral("okButton"))->click();
  EXPECT_FALSE(box.isVisible());
  EXPECT_EQ(box.result(), QDialog::Accepted);
}

}  // namespace
}  // namespace hvt
