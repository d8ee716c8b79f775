// The names the port list offers, as the saved port and the serial code take them.

#include "qt/serial_ports.h"

#include <gtest/gtest.h>

#include "app/app_context.h"
#include "support/temp_folder.h"

namespace hvt {
namespace {

// A port chosen before, saved in the settings (on Windows as its number, as the settings file has
// always kept it), is chosen again at start while the cable is plugged in.
TEST(SerialPorts, TheSavedPortIsFoundAgainInTheList) {
  struct Case {
    bool Windows;
    QString PortName;
    QString Location;
    std::string Saved;
  };
  const Case cases[] = {
      {true, QStringLiteral("COM3"), QStringLiteral("\\\\.\\COM3"), "COM3"},
      {true, QStringLiteral("COM12"), QStringLiteral("\\\\.\\COM12"), "COM12"},
      {false, QStringLiteral("ttyUSB0"), QStringLiteral("/dev/ttyUSB0"), "/dev/ttyUSB0"},
  };
  for (const Case& c : cases) {
    TempFolder settings;
    AppContext context = AppContext::Start({HVT_DATA_DIR, settings.Path()}, "en_US");
    context.SetPortName(c.Saved);
    ASSERT_TRUE(context.SavePortNumber());
    const AppContext restarted = AppContext::Start({HVT_DATA_DIR, settings.Path()}, "en_US");

    const std::string listed = PortEntryName(c.Windows, c.PortName, c.Location);
    const std::vector<SerialPortEntry> present = {{"first", "another cable"}, {listed, "the cable"}};
    EXPECT_EQ(PortAtStartup(restarted.PortName(), present, [](std::string_view) { return false; }), c.Saved)
        << c.Saved;
  }
}

}  // namespace
}  // namespace hvt
