// The desktop program: start-up, the splash screen, then the main window.
//   hvt7300 [FILE.dat]     opens the file at start
// HVT7300_SPLASH_MS shortens (or lengthens) the splash screen's 2000 ms; HVT7300_REPORT_STARTUP=1
// prints when the main window was first painted after the splash handed over (for the benchmark).

#include <QApplication>
#include <QElapsedTimer>
#include <QIcon>
#include <QMessageBox>
#include <QTimer>
#include <cstdio>

#include "app/port_choice.h"
#include "app/radio_session.h"
#include "app/virtual_radio_memory.h"
#include "app/workspace.h"
#include "files/test_data_file.h"
#include "qt/app_folders.h"
#include "qt/file_path.h"
#include "qt/radio_link.h"
#include "qt/serial_ports.h"
#include "ui/first_paint_report.h"
#include "ui/gui_prompter.h"
#include "ui/main_window.h"
#include "ui/password_dialog.h"
#include "ui/qt_translations.h"
#include "ui/splash_screen.h"

namespace {

constexpr int kSplashMilliseconds = 2000;

// Without a display Qt would abort with a message about plugins; say what to do instead.
bool HasDisplay() {
#if defined(Q_OS_LINUX) || defined(Q_OS_FREEBSD)
  // Any one of the three variables counts as a display; QT_QPA_PLATFORM lets Qt run on a platform
  // that needs neither X nor Wayland.
  return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
         !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
#else
  return true;
#endif
}

int SplashMilliseconds() {
  bool ok = false;
  const int value = qEnvironmentVariableIntValue("HVT7300_SPLASH_MS", &ok);
  // 0 is taken as it is; a negative or unreadable value falls back to kSplashMilliseconds.
  return ok && value >= 0 ? value : kSplashMilliseconds;
}

}  // namespace

int main(int argc, char** argv) {
  // Checked before QApplication is constructed, since constructing it is what fails without a
  // display.
  if (!HasDisplay()) {
    std::fprintf(stderr,
                 "hvt7300: no display found (DISPLAY is not set); run it in a desktop session, or use "
                 "the command-line tool hvt7300-cli\n");
    return 1;
  }
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("HVT7300"));
  // These names locate the storage of the default QSettings, which the main window uses for its
  // placement.
  QApplication::setOrganizationName(QStringLiteral("HVT7300"));

  const hvt::AppFolders folders = hvt::LocateAppFolders();
  QApplication::setWindowIcon(QIcon(hvt::QStringFromPath(folders.Data / "hvt7300.png")));
  // Checked before anything reads the data folder; only the first missing file is named.
  if (const auto missing = hvt::MissingDataFiles(folders.Data); !missing.empty()) {
    QMessageBox::critical(
        nullptr, QStringLiteral("HVT7300"),
        QStringLiteral("The data folder %1 is incomplete: %2 is missing.")
            .arg(hvt::QStringFromPath(folders.Data), hvt::QStringFromPath(missing.front())));
    return 1;
  }
  hvt::AppContext context = hvt::AppContext::Start(folders, hvt::SystemLocaleName());
  // Qt's own dialog texts follow the program's language from the start.
  hvt::UseQtTranslations(context.LanguageId());

  hvt::SplashScreen splash(context, SplashMilliseconds());
  splash.Start();
  // Lets the splash screen paint before the rest of start-up runs.
  QApplication::processEvents();

  if (context.FirstRun()) static_cast<void>(context.MarkFirstRunDone());
  // A saved port that has gone is replaced by the first one present.
  context.SetPortName(hvt::PortAtStartup(context.PortName(), hvt::AvailableSerialPorts()));
  // The start-up port is saved at once; a failure to save is ignored.
  static_cast<void>(context.SavePortNumber());
  // A marker in either the data folder or the settings folder turns factory mode on.
  const bool factory = hvt::ReadFactoryMarker(folders.Data) || hvt::ReadFactoryMarker(folders.Settings);

  hvt::GuiPrompter prompter(QStringLiteral("HVT7300"),
                            [&context](QWidget* parent, std::string_view remembered) {
                              return hvt::RunPasswordDialog(parent, context.Texts(), remembered);
                            });
  hvt::Workspace workspace(context, prompter);
  // Declared before the session and the window that use its port and timer, so it is destroyed
  // after them.
  hvt::RadioLink link(hvt::VirtualRadioMemory::FileIn(folders.Settings));
  hvt::RadioSession session(context, workspace, link.Port(), link.Timer(), prompter);
  hvt::MainWindow window(context, workspace, prompter, link, session, factory);
  // From here on, any prompt with no modal dialog open is parented on the main window.
  prompter.SetParent(&window);

  const QStringList arguments = QApplication::arguments();
  // The window appears only once the splash has finished, and the file argument is opened after
  // that.
  QObject::connect(&splash, &hvt::SplashScreen::finished, &window, [&window, &arguments] {
    if (!qEnvironmentVariableIsEmpty("HVT7300_REPORT_STARTUP")) {
      QElapsedTimer handOver;
      handOver.start();
      // Times the first paint from the moment the splash hands over.
      new hvt::FirstPaintReport(window, handOver, "main_painted_after_handover_ms");
    }
    window.show();
    if (arguments.size() > 1) {
      const QString file = arguments.at(1);
      // Queued so the file opens once the window is shown and the event loop runs, not inside the
      // splash's signal.
      QTimer::singleShot(0, &window, [&window, file] { window.OpenAtStart(file); });
    }
  });
  return QApplication::exec();
}
