/*
 * Drives the fleet dialog against two served virtual radios: its rows come from the port list
 * passed in, checking rows enables start, and a confirmed run locks the rows until it ends. The
 * scripted prompter gives the confirmation and the answer to Escape during the run, and afterwards
 * each radio's image must equal the workspace configuration encoded on its own.
 */
#include "ui/fleet_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>

#include "model/codec_chain.h"
#include "support/scripted_prompter.h"
#include "support/served_radio.h"
#include "ui/ui_fixture.h"

namespace hvt {
namespace {

using FleetDialogTest = UiTest;

// Two radios on pseudo-terminals through the real serial ports: both rows are checked, the run
// is confirmed, and the window stays responsive until both read "written".
TEST_F(FleetDialogTest, WritesTwoRadiosOnTheirSerialPortsAndShowsEachRowsOutcome) {
  VirtualRadio first;
  VirtualRadio second;
  ServedRadio servedFirst(first);
  ServedRadio servedSecond(second);
  std::string error;
  // Both radios must be served before the dialog lists their paths; Open explains a failure
  // through error.
  ASSERT_TRUE(servedFirst.Open(error)) << error;
  ASSERT_TRUE(servedSecond.Open(error)) << error;
  servedFirst.Start();
  servedSecond.Start();

  AppContext context = Start();
  ScriptedPrompter prompter;
  Workspace workspace(context, prompter);
  // A channel name that both radios must receive through the write.
  workspace.Current().Channels.Entries[0].Name = "FLEET";
  // The third entry is the virtual port, which the dialog leaves out, so the table holds two rows.
  const std::vector<SerialPortEntry> ports = {
      {servedFirst.Path(), "first cable"}, {servedSecond.Path(), "second cable"}, {kVirtualPortName, ""}};
  FleetDialog dialog(nullptr, context, workspace, prompter, [&ports] { return ports; });
  dialog.show();

  auto* table = dialog.findChild<QTableView*>(QStringLiteral("fleetPorts"));
  auto* start = dialog.findChild<QPushButton*>(QStringLiteral("fleetStart"));
  auto* cancel = dialog.findChild<QPushButton*>(QStringLiteral("fleetCancel"));
  auto* summary = dialog.findChild<QLabel*>(QStringLiteral("fleetSummary"));
  ASSERT_TRUE(table && start && cancel && summary);
  QAbstractItemModel& rows = *table->model();
  const auto cell = [&rows](int row, int column) { return rows.index(row, column); };
  ASSERT_EQ(rows.rowCount(), 2) << "the virtual radio takes no part";
  EXPECT_EQ(cell(1, FleetDialog::kDescriptionColumn).data().toString(), QStringLiteral("second cable"));
  EXPECT_FALSE(start->isEnabled());
  // The first row is checked through the model and the second by the keyboard, so both ways are
  // covered.
  rows.setData(cell(0, FleetDialog::kPortColumn), Qt::Checked, Qt::CheckStateRole);
  table->setCurrentIndex(cell(1, FleetDialog::kPortColumn));
  QKeyEvent space(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier);
  QApplication::sendEvent(table, &space);
  EXPECT_EQ(cell(1, FleetDialog::kPortColumn).data(Qt::CheckStateRole), Qt::Checked) << "Space checks the row";
  EXPECT_TRUE(start->isEnabled());

  // The single Yes answers the confirmation question that start asks.
  prompter.Answers = {PromptAnswer::Yes};
  start->click();
  EXPECT_FALSE(start->isEnabled());
  EXPECT_TRUE(cancel->isEnabled());
  EXPECT_FALSE(rows.flags(cell(0, FleetDialog::kPortColumn)).testFlag(Qt::ItemIsUserCheckable));
  QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  // The Yes was already used by start, so this script holds only the answer to the question Escape
  // raises.
  prompter.Answers = {PromptAnswer::No};
  QApplication::sendEvent(&dialog, &escape);
  EXPECT_TRUE(dialog.isVisible()) << "Escape during a run asks, and No keeps the radios going";

  // The run goes on in the event loop; this pumps it, with a long limit, until the presenter stops
  // running.
  ASSERT_TRUE(RunEventsUntil([&dialog] { return !dialog.Presenter().IsRunning(); }, 60000));
  for (int row = 0; row < 2; ++row) {
    EXPECT_EQ(cell(row, FleetDialog::kStateColumn).data().toString(), QStringLiteral("written")) << row;
    auto* bar = qobject_cast<QProgressBar*>(table->indexWidget(cell(row, FleetDialog::kProgressColumn)));
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->value(), 100);
    EXPECT_FALSE(bar->accessibleName().isEmpty());
  }
  EXPECT_EQ(summary->text(), QStringLiteral("2 of 2 radios written"));
  EXPECT_TRUE(start->isEnabled());
  EXPECT_FALSE(cancel->isEnabled());
  // Two messages: the confirmation and the Escape question; the end of the run adds none.
  ASSERT_EQ(prompter.Messages.size(), 2U);
  // The 37 characters are the question's first line through its carriage return.
  EXPECT_EQ(prompter.Messages[0].Text.substr(0, 37), "Write the configuration to 2 radios?\r");

  // The expected image is encoded from a copy of the configuration; EncodeAll gives no value on
  // success.
  RadioImage image;
  Configuration records = workspace.Current();
  ASSERT_FALSE(EncodeAll(records, image).has_value());
  // Serving ends before the radios' images are read, and Stop reports any serving error.
  EXPECT_TRUE(servedFirst.Stop()) << servedFirst.Error();
  EXPECT_TRUE(servedSecond.Stop()) << servedSecond.Error();
  EXPECT_EQ(first.Image(), image);
  EXPECT_EQ(second.Image(), image);

  // ScriptUsedUp then shows that both scripted answers were taken.
  QApplication::sendEvent(&dialog, &escape);
  EXPECT_FALSE(dialog.isVisible()) << "after the run Escape closes without a question";
  EXPECT_TRUE(prompter.ScriptUsedUp());
}

}  // namespace
}  // namespace hvt
