// Every window of the program, in both languages: it fits the smallest screens we support, the
// focus starts in its first field, and Tab walks every field in reading order and leaves tables.

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QTabBar>
#include <QTableView>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "app/radio_backups.h"
#include "editors/five_tone_presenter.h"
#include "editors/special_call_presenter.h"
#include "i18n/text_keys.h"
#include "support/scripted_prompter.h"
#include "ui/about_box.h"
#include "ui/alert_dialog.h"
#include "ui/auto_test_dialog.h"
#include "ui/backup_list_dialog.h"
#include "ui/channel_dialog.h"
#include "ui/commu_book_dialog.h"
#include "ui/comparison_window.h"
#include "ui/dtmf_dialog.h"
#include "ui/embedded_info_window.h"
#include "ui/five_tone_dialog.h"
#include "ui/fleet_dialog.h"
#include "ui/key_dialog.h"
#include "ui/language_dialog.h"
#include "ui/modal_dialog.h"
#include "ui/model_dialog.h"
#include "ui/option_dialog.h"
#include "ui/password_dialog.h"
#include "ui/port_dialog.h"
#include "ui/progress_window.h"
#include "ui/scan_dialog.h"
#include "ui/special_call_dialog.h"
#include "ui/test_data_dialog.h"
#include "ui/two_tone_dialog.h"
#include "ui/ui_fixture.h"

namespace hvt {
namespace {

// The available area of the smallest screens: 1366×768 at 100 % and 1920×1080 at 200 %, less a
// task bar. A window's least size in device-independent pixels is the same at either scale, so it
// must fit both, whatever scale the test runs at.
struct Screen {
  // Available is in physical pixels, and Scale is the device pixel ratio that turns a
  // device-independent size into those pixels.
  QSize Available;
  double Scale;
};
// Worked number: at 200 % the second entry leaves 1920/2 × 1040/2 = 960×520 device-independent
// pixels, tighter than 1366×728, so a least size of 900×500 becomes 1800×1000 physical pixels and
// fits both.
constexpr Screen kScreens[] = {{{1366, 728}, 1.0}, {{1920, 1040}, 2.0}};

// Gives the class name and the accessible name, falling back to the object name; a button's text
// replaces either, even when that text is empty, and a null widget reads "nothing".
QString Describe(const QWidget* widget) {
  if (widget == nullptr) return QStringLiteral("nothing");
  QString name = widget->accessibleName();
  if (name.isEmpty()) name = widget->objectName();
  if (auto* button = qobject_cast<const QAbstractButton*>(widget)) name = button->text();
  return QString::fromUtf8(widget->metaObject()->className()) + " '" + name + "'";
}

// Every shown caption, a label's or a button's, is as wide as its text.
void ExpectNoCaptionCutOff(QWidget& window, const std::string& what) {
  // Hidden widgets, widgets that are neither labels nor buttons, and labels without text are
  // skipped; a button with empty text is still compared.
  for (QWidget* widget : window.findChildren<QWidget*>()) {
    const auto* label = qobject_cast<QLabel*>(widget);
    const auto* button = qobject_cast<QAbstractButton*>(widget);
    if (!widget->isVisible() || (label == nullptr && button == nullptr)) continue;
    if (label != nullptr && label->text().isEmpty()) continue;
    EXPECT_GE(widget->width(), widget->minimumSizeHint().width())
        << what << ": " << (label != nullptr ? "QLabel '" + label->text() : Describe(widget)).toStdString()
        << "' is cut off";
  }
}

// The window can be made to fit both screens, and it opens inside the screen it is on when that
// is one of them or larger (the suite runs once more on the 200 % screen).
void ExpectFits(QWidget& window, const std::string& what) {
  // Lets posted layout requests run first, so the size hints and frame geometry read below are
  // current.
  QCoreApplication::processEvents();
  // The larger of the hint and any set minimum in each direction, e.g. a 400×300 hint with a
  // 500×200 minimum gives 500×300.
  const QSize least = window.minimumSizeHint().expandedTo(window.minimumSize());
  for (const Screen& screen : kScreens) {
    // A 700×500 least size becomes 700×500 at 100 % and 1400×1000 at 200 %, each compared with
    // that screen's available area.
    const QSize physical(qRound(least.width() * screen.Scale), qRound(least.height() * screen.Scale));
    EXPECT_LE(physical.width(), screen.Available.width()) << what << " at " << screen.Scale * 100 << " %";
    EXPECT_LE(physical.height(), screen.Available.height()) << what << " at " << screen.Scale * 100 << " %";
  }
  const QSize opened = window.frameGeometry().size();
  const QSize room = window.screen()->availableGeometry().size();
  // 1920×1040 divided by 2, i.e. 960×520 device-independent pixels; on a screen with less room the
  // opened size is not checked, since no supported screen is that small.
  const QSize smallest = kScreens[1].Available / kScreens[1].Scale;
  if (room.width() >= smallest.width() && room.height() >= smallest.height()) {
    EXPECT_LE(opened.width(), room.width()) << what;
    EXPECT_LE(opened.height(), room.height()) << what;
  }
  ExpectNoCaptionCutOff(window, what);
  // For a review by eye: HVT_WINDOW_PICTURES=folder keeps a picture of every window there.
  const QString pictures = qEnvironmentVariable("HVT_WINDOW_PICTURES");
  if (!pictures.isEmpty()) {
    // The file name is the case name with spaces turned into underscores, e.g. "about box (en_US)"
    // becomes about_box_(en_US).png.
    window.grab().save(pictures + "/" + QString::fromStdString(what).replace(' ', '_') + ".png");
    std::fprintf(stderr, "%-45s opened %4d x %4d, least %4d x %4d\n", what.c_str(), opened.width(),
                 opened.height(), least.width(), least.height());
  }
}

// What Tab can reach: shown, enabled, takes focus by Tab, and not inside another such widget's
// inner parts (a spin box's line edit, a table's cell widgets).
std::vector<QWidget*> TabStops(QWidget& window) {
  // Collected in findChildren order; the order Tab takes is checked separately by the caller.
  std::vector<QWidget*> stops;
  for (QWidget* widget : window.findChildren<QWidget*>()) {
    // A widget with a focus proxy hands its focus on, so only the proxy target counts as a stop.
    if (!widget->isVisible() || !widget->isEnabled() || widget->focusProxy() != nullptr) continue;
    if (!(widget->focusPolicy() & Qt::TabFocus)) continue;
    bool inner = false;
    // Climbs every ancestor up to the window; any item view on the way marks the widget as part of
    // that view rather than a stop of its own.
    for (QWidget* up = widget->parentWidget(); up != &window && up != nullptr; up = up->parentWidget()) {
      inner = inner || qobject_cast<QAbstractItemView*>(up) != nullptr;
    }
    if (!inner) stops.push_back(widget);
  }
  return stops;
}

// Reading order: along a row to the right, then down to the next row; a column to the right of
// where the focus is may start higher up.
bool ReadsAfter(const QRect& from, const QRect& to) {
  // Same row when the centres differ vertically by less than half the shorter height: centres at y
  // 10 and 14 with heights 20 and 24 give 4 < 10.
  const bool sameRow =
      std::abs(from.center().y() - to.center().y()) < std::min(from.height(), to.height()) / 2;
  if (sameRow) return to.center().x() > from.center().x();
  if (to.center().y() > from.center().y()) return true;
  // Moving up is allowed only into a column that starts at or right of the current widget's right
  // edge, with 2 pixels of slack: a right edge of 200 accepts a left edge of 199.
  return to.left() >= from.right() - 2;
}

QRect Place(const QWidget& window, const QWidget& widget) {
  // Both rectangles are in the window's coordinates, so widgets inside different containers can be
  // compared.
  return {widget.mapTo(&window, QPoint(0, 0)), widget.size()};
}

// From the focus the window opens with, Tab visits every field once in reading order and comes
// back to the start.
void ExpectTabWalksInReadingOrder(QWidget& window, const std::string& what) {
  // The tab stops are gathered after pending events run, so widgets shown late are counted.
  QCoreApplication::processEvents();
  const std::vector<QWidget*> stops = TabStops(window);
  QWidget* const start = window.focusWidget();
  ASSERT_NE(start, nullptr) << what << ": no focus";
  std::vector<QWidget*> visited = {start};
  // Bounded at one more step than there are stops, so a chain that cycles without ever reaching
  // the start again still ends.
  while (visited.size() <= stops.size() + 1) {
    QWidget* at = window.focusWidget();
    // The key goes to whichever widget holds the focus now, as a user's Tab would.
    QTest::keyClick(at, Qt::Key_Tab);
    QWidget* next = window.focusWidget();
    if (next == at) {
      ADD_FAILURE() << what << ": Tab does not leave " << Describe(at).toStdString();
      break;
    }
    // Getting back to the start ends the walk; the start is not added twice, so the wrap back to
    // it is never order-checked.
    if (next == start) break;
    visited.push_back(next);
  }
  // A tab bar switches pages; it comes before the page's fields in the chain but is no field.
  std::vector<QWidget*> fields;
  // Only the order check drops tab bars; the reach check below still uses the full visited list.
  std::ranges::copy_if(visited, std::back_inserter(fields),
                       [](const QWidget* widget) { return qobject_cast<const QTabBar*>(widget) == nullptr; });
  for (std::size_t i = 1; i < fields.size(); ++i) {
    EXPECT_TRUE(ReadsAfter(Place(window, *fields[i - 1]), Place(window, *fields[i])))
        << what << ": Tab goes back from " << Describe(fields[i - 1]).toStdString() << " to "
        << Describe(fields[i]).toStdString();
  }
  // Extra widgets visited that are not in the stops are allowed; only a missed stop fails.
  for (QWidget* stop : stops) {
    EXPECT_NE(std::ranges::find(visited, stop), visited.end())
        << what << ": Tab never reaches " << Describe(stop).toStdString();
  }
}

// The size checks come first, so a window that fails to fit still gets its Tab order checked.
void ExpectFitsAndWalks(QWidget& window, const std::string& what) {
  ExpectFits(window, what);
  ExpectTabWalksInReadingOrder(window, what);
}

// The references point at objects the test loop owns for the length of one case; Name carries the
// window and the language into every failure message.
struct Fixture {
  AppContext& Context;
  Workspace& Work;
  ScriptedPrompter& Prompter;
  std::string Name;
};

// Opens a modal window with `run`, checks it, and closes it without its presenter's Cancel.
void CheckModal(const Fixture& fixture, const std::function<void()>& run,
                const std::function<void(QDialog&)>& more = {}) {
  // Stays false when run returns without the dialog ever opening, which the final check reports.
  bool checked = false;
  OnModalDialog([&](QDialog& dialog) {
    // The guard rejects the dialog on every exit from the callback, including when a failed ASSERT
    // inside returns early, so run can return.
    const auto close = qScopeGuard([&dialog] { dialog.done(QDialog::Rejected); });
    ExpectFitsAndWalks(dialog, fixture.Name);
    if (more) more(dialog);
    checked = true;
  });
  run();
  EXPECT_TRUE(checked) << fixture.Name;
}

struct WindowCase {
  const char* Name;
  std::function<void(const Fixture&)> Check;
};

// The first visible combo box whose accessible name begins with prefix, or null when there is
// none.
QComboBox* VisibleComboNamed(QDialog& dialog, const std::string& prefix) {
  for (QComboBox* box : dialog.findChildren<QComboBox*>()) {
    if (box->isVisible() && box->accessibleName().toStdString().starts_with(prefix)) return box;
  }
  return nullptr;
}

const std::vector<WindowCase>& Windows() {
  // Built once on first use and reused for both languages, in the order listed.
  static const std::vector<WindowCase> windows = {
      {"about box",
       [](const Fixture& f) { CheckModal(f, [&] { ShowAboutBox(nullptr, f.Context, f.Prompter); }); }},
      {"alert",
       [](const Fixture& f) {
         CheckModal(f, [&] { RunAlertDialog(nullptr, f.Context, f.Work, f.Prompter); });
       }},
      {"automatic test",
       [](const Fixture& f) {
         CheckModal(f, [&] { RunAutoTestDialog(nullptr, f.Context, f.Work, f.Prompter); });
       }},
      {"backup list",
       [](const Fixture& f) {
         // A backup is kept first, so the list has at least one entry to lay out.
         ASSERT_TRUE(KeepBackup(f.Context.Folders().BackupFolder(), f.Work.Current(), "0123456789ABCDEF",
                                LocalNow()));
         CheckModal(f, [&] {
           RunBackupListDialog(nullptr, f.Context, f.Prompter, "Open Backup",
                               [&](const Backup& backup) { return f.Work.OpenBackup(backup.File); });
         });
       }},
      // A tone list appearing must not move OK and Cancel.
      {"channel",
       [](const Fixture& f) {
         // Window number 4 is passed to the channel dialog as it stands.
         CheckModal(
             f, [&] { RunChannelDialog(nullptr, f.Context, f.Work, f.Prompter, 4); },
             [&f](QDialog& dialog) {
               const QSize before = dialog.size();
               for (const std::int32_t caption :
                    {text_key::GridDecode, text_key::GridEncode, text_key::GridOptSignal}) {
                 const std::string name = f.Context.Texts().LanguageText(caption);
                 QComboBox* type = VisibleComboNamed(dialog, name);
                 ASSERT_NE(type, nullptr) << name;
                 // Starts at entry 1 and tries each later entry in turn; the dialog's size must
                 // not change after any of them.
                 for (int entry = 1; entry < type->count(); ++entry) {
                   type->setCurrentIndex(entry);
                   // setCurrentIndex alone does not emit activated, so the signal is emitted by
                   // hand to reach the dialog's handlers.
                   emit type->activated(entry);
                   QCoreApplication::processEvents();
                   EXPECT_EQ(dialog.size(), before) << f.Name << " with " << name << " " << entry;
                 }
               }
               // Checked again with the last entry of each list still chosen.
               ExpectFitsAndWalks(dialog, f.Name + " with a tone list");
             });
       }},
      {"comparison",
       [](const Fixture& f) {
         // A copy that differs from the current configuration in the squelch level, the DTMF send
         // time and every channel name, so the comparison has rows to show.
         Configuration other = f.Work.Current();
         other.Options.SquelchLevelA = 7;
         other.Dtmf.SendTime = 3;
         for (ChannelRecord& channel : other.Channels.Channels()) channel.Name = "CALLING";
         ComparisonPresenter comparison(f.Context, f.Work, {"before-the-dealer-changed-it.dat", other}, f.Prompter);
         CheckModal(f, [&] {
           RunComparisonWindow(nullptr, comparison, f.Context.Texts(), f.Prompter, [](const EditorTarget&) {});
         });
       }},
      {"communication book",
       [](const Fixture& f) {
         CheckModal(f, [&] { RunCommuBookDialog(nullptr, f.Context, f.Work, f.Prompter); });
       }},
      {"DTMF",
       [](const Fixture& f) {
         CheckModal(f, [&] { RunDtmfDialog(nullptr, f.Context, f.Work, f.Prompter); });
       }},
      {"embedded information",
       [](const Fixture& f) {
         EmbeddedInfo info;
         // Only the serial number is filled; every other field keeps its default.
         info.SerialNumber = "0123456789ABCDEF";
         CheckModal(f, [&] { ShowEmbeddedInfoWindow(nullptr, f.Context, info); });
       }},
      {"5-tone",
       [](const Fixture& f) {
         CheckModal(f, [&] { RunFiveToneDialog(nullptr, f.Context, f.Work, f.Prompter); });
       }},
      {"special call",
       [](const Fixture& f) {
         // The special call presenter works on top of a five-tone presenter built over the current
         // configuration.
         FiveTonePresenter fiveTone(f.Work.Current(), f.Context.Texts(), f.Prompter);
         SpecialCallPresenter special(fiveTone, SpecialTarget::PttIdBegin, -1, f.Prompter);
         CheckModal(f, [&] { RunSpecialCallDialog(nullptr, special); });
       }},
      {"key",
       [](const Fixture& f) {
         CheckModal(f, [&] { RunKeyDialog(nullptr, f.Context, f.Work, f.Prompter); });
       }},
      {"language",
       [](const Fixture& f) { CheckModal(f, [&] { RunLanguageDialog(nullptr, f.Context, f.Prompter); }); }},
      {"model",
       [](const Fixture& f) {
         CheckModal(f, [&] { RunModelDialog(nullptr, f.Context, f.Work, f.Prompter); });
       }},
      {"option",
       [](const Fixture& f) {
         CheckModal(f, [&] { RunOptionDialog(nullptr, f.Context, f.Work, f.Prompter); });
       }},
      {"password",
       [](const Fixture& f) { CheckModal(f, [&] { RunPasswordDialog(nullptr, f.Context.Texts(), "12"); }); }},
      {"serial port",
       [](const Fixture& f) {
         CheckModal(f, [&] {
           // The port list is supplied as a fixed single entry instead of a scan of the machine.
           RunPortDialog(nullptr, f.Context, f.Prompter, [] {
             return std::vector<SerialPortEntry>{
                 {"/dev/serial/by-id/usb-FTDI_FT232R_USB_UART_A10K3XYZ-if00-port0",
                  "FT232R USB UART - FTDI"}};
           });
         });
       }},
      {"scan",
       [](const Fixture& f) {
         CheckModal(f, [&] { RunScanDialog(nullptr, f.Context, f.Work, f.Prompter); });
       }},
      {"test data",
       [](const Fixture& f) {
         CheckModal(f, [&] { RunTestDataDialog(nullptr, f.Context, f.Work, f.Prompter); });
       }},
      {"2-tone",
       [](const Fixture& f) {
         CheckModal(f, [&] { RunTwoToneDialog(nullptr, f.Context, f.Work, f.Prompter); });
       }},
      {"progress",
       [](const Fixture& f) {
         // A shown owner gives the window a parent to open over.
         QWidget owner;
         owner.show();
         ProgressWindow window(
             f.Context, OperationKind::InformationRead, [] {}, &owner);
         // open() shows the window without blocking, so the checks run while it is up; only its
         // fit is checked, not its Tab order.
         window.open();
         ExpectFits(window, f.Name);
         window.done(QDialog::Rejected);
       }},
      // A run over ports that cannot be opened brings each row its long message; the window stays
      // as it was.
      {"write to several radios",
       [](const Fixture& f) {
         std::vector<SerialPortEntry> ports;
         // Three ports with long paths and descriptions, so the long texts are laid out before the
         // run.
         for (int i = 0; i < 3; ++i) {
           ports.push_back({"/dev/serial/by-id/usb-Prolific_Technology_Inc._USB-Serial_Controller_D-if0" +
                                std::to_string(i) + "-port0",
                            "USB-Serial Controller D with a long description of its own"});
         }
         FleetDialog dialog(nullptr, f.Context, f.Work, f.Prompter, [&ports] { return ports; });
         dialog.show();
         // The window is non-modal here, so the checks wait until it is exposed.
         ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
         ExpectFitsAndWalks(dialog, f.Name);
         const QSize before = dialog.size();
         auto* table = dialog.findChild<QTableView*>();
         ASSERT_NE(table, nullptr);
         QAbstractItemModel& rows = *table->model();
         // Ticks the port column of every row, so the run covers every port.
         for (int row = 0; row < rows.rowCount(); ++row)
           rows.setData(rows.index(row, FleetDialog::kPortColumn), Qt::Checked, Qt::CheckStateRole);
         // A prompt raised by the start is answered Yes.
         f.Prompter.Answers = {PromptAnswer::Yes};
         dialog.findChild<QPushButton*>(QStringLiteral("fleetStart"))->click();
         // Fails if the run is still going after 30000 ms.
         ASSERT_TRUE(RunEventsUntil([&dialog] { return !dialog.Presenter().IsRunning(); }, 30000));
         QCoreApplication::processEvents();
         // The first row's detail column must hold a message after the run.
         EXPECT_FALSE(rows.index(0, FleetDialog::kDetailColumn).data().toString().isEmpty());
         EXPECT_EQ(dialog.size(), before) << f.Name << " after the run";
         ExpectFits(dialog, f.Name + " after the run");
         f.Prompter.Messages.clear();
         dialog.done(QDialog::Accepted);
       }},
  };
  return windows;
}

// The parameter is a language code passed to Start.
class WindowFitTest : public UiTest, public testing::WithParamInterface<const char*> {};

TEST_P(WindowFitTest, EveryWindowFitsTheScreenAndTabWalksItsFieldsInReadingOrder) {
  // The context is started once per language; each window below gets a fresh prompter and
  // workspace, so one case's answers or edits do not reach the next.
  AppContext context = Start(GetParam());
  for (const WindowCase& window : Windows()) {
    ScriptedPrompter prompter;
    Workspace workspace(context, prompter);
    // The name reads, e.g., "DTMF (zh_CN)".
    window.Check({context, workspace, prompter, std::string(window.Name) + " (" + GetParam() + ")"});
  }
}

// Runs the whole list once for each of the two languages.
INSTANTIATE_TEST_SUITE_P(Languages, WindowFitTest, testing::Values("en_US", "zh_CN"));

}  // namespace
}  // namespace hvt
