/*
 * Checks that the splash screen emits finished exactly once, whether a click or its timer ends it,
 * and that it hides before emitting. It also checks that a missing or unreadable picture still
 * gives a panel and a working timer. Click sends a single left-button press to drive the click
 * path.
 */
#include "ui/splash_screen.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <fstream>

#include "support/temp_folder.h"
#include "ui/ui_fixture.h"

namespace hvt {
namespace {

namespace fs = std::filesystem;

// Sends only a press at (10, 10) inside the widget, with the global position mapped from it; no
// release follows.
void Click(QWidget& widget) {
  const QPointF at(10, 10);
  QMouseEvent press(QEvent::MouseButtonPress, at, widget.mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  QApplication::sendEvent(&widget, &press);
}

TEST(SplashScreen, AClickHandsOverOnceAndTheTimerNoMore) {
  ShippedContext shipped("zh_CN");
  // The second argument is the timer in milliseconds, per the wait below.
  SplashScreen splash(shipped.Context(), 50);
  int finished = 0;
  QObject::connect(&splash, &SplashScreen::finished, [&finished, &splash] {
    EXPECT_FALSE(splash.isVisible()) << "the splash closes before the main window opens";
    ++finished;
  });
  splash.Start();
  ASSERT_TRUE(splash.isVisible());
  auto* picture = splash.findChild<QLabel*>(QStringLiteral("splashPicture"));
  ASSERT_NE(picture, nullptr) << "the shipped Chinese picture loads";
  EXPECT_FALSE(picture->pixmap().isNull());

  Click(splash);
  EXPECT_EQ(finished, 1);
  // A second click and then 150 ms of events, three times the 50 ms timer, must leave the count at
  // one.
  Click(splash);
  RunEventsUntil([] { return false; }, 150);  // past the timer's 50 ms
  EXPECT_EQ(finished, 1);
}

TEST(SplashScreen, TheTimerHandsOverEvenWithoutAPicture) {
  TempFolder data;  // no pictures at all; an unreadable one goes the same way
  // Only the language texts are copied, so the context loads its strings from a folder without the
  // shipped pictures.
  fs::copy(fs::path(HVT_DATA_DIR) / "language", data.Path() / "language");
  // The file exists but holds text, so it fails to load, and no picture label is created.
  std::ofstream(data.Path() / "StartE.jpg") << "not a picture";
  ShippedContext shipped("en_US", data.Path());
  SplashScreen splash(shipped.Context(), 20);
  int finished = 0;
  QObject::connect(&splash, &SplashScreen::finished, [&finished] { ++finished; });
  splash.Start();
  EXPECT_EQ(splash.findChild<QLabel*>(QStringLiteral("splashPicture")), nullptr);
  EXPECT_NE(splash.findChild<QWidget*>(QStringLiteral("splashPanel")), nullptr);

  // Waits for the 20 ms timer to fire; a further 60 ms then shows it does not fire again.
  EXPECT_TRUE(RunEventsUntil([&finished] { return finished > 0; }));
  RunEventsUntil([] { return false; }, 60);
  EXPECT_EQ(finished, 1);
  EXPECT_FALSE(splash.isVisible());
}

}  // namespace
}  // namespace hvt
