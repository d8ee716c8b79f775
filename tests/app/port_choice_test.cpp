/*
 * Checks how PortAtStartup picks the port to open at startup from a saved name, the listed ports
 * and an existence check, and how IsExistingDevice tells a device from other paths. The table test
 * passes the check in as a lambda, so it runs without hardware. The second test makes a real
 * pseudo-terminal and passes no check. The saved name is kept when it is listed, when it is the
 * virtual port, or when the check says it exists. Otherwise the first listed entry wins, or the
 * virtual port when the list is empty.
 */
#include "app/port_choice.h"

#include <gtest/gtest.h>
#if !defined(_WIN32)
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>
#endif

#include "support/file_bytes.h"
#include "support/temp_folder.h"

namespace hvt {
namespace {

TEST(PortAtStartup, KeepsAPortThatIsThereAndOtherwiseTakesTheFirstEntry) {
  // COM3 comes first, so it is the port taken whenever the saved name is dropped.
  const std::vector<SerialPortEntry> realAndVirtual = {{"COM3", ""}, {"COM7", "USB"}, {kVirtualPortName, ""}};
  const std::vector<SerialPortEntry> virtualOnly = {{kVirtualPortName, ""}};
  const std::vector<SerialPortEntry> onLinux = {{"/dev/ttyS0", ""}, {kVirtualPortName, ""}};
  const struct {
    std::string Saved;
    std::vector<SerialPortEntry> Present;
    bool Exists;  // what the system says of the saved name as a device
    std::string Expected;
  } cases[] = {
      {"COM7", realAndVirtual, false, "COM7"},
      {"COM9", realAndVirtual, false, "COM3"},
      {"", realAndVirtual, false, "COM3"},
      {"", realAndVirtual, true, "COM3"},
      {"COM7", virtualOnly, false, kVirtualPortName},
      {"COM7", {}, false, kVirtualPortName},
      // The virtual radio needs no hardware, so it is kept even when a lister leaves it out.
      {kVirtualPortName, {{"COM3", ""}}, false, kVirtualPortName},
      {"/dev/ttyUSB0", {{"/dev/ttyUSB1", ""}, {"/dev/ttyUSB0", ""}}, false, "/dev/ttyUSB0"},
      // A pseudo-terminal is not in the system's list but is still there.
      {"/dev/pts/3", onLinux, true, "/dev/pts/3"},
      {"/dev/pts/3", onLinux, false, "/dev/ttyS0"},
      {"/dev/pts/3", virtualOnly, true, "/dev/pts/3"},
  };
  for (const auto& c : cases) {
    // The check may only be asked about the saved name. The fourth row shows that an empty saved
    // name still falls back to COM3, even though this lambda would answer true.
    const auto exists = [&c](std::string_view name) {
      EXPECT_EQ(name, c.Saved);
      return c.Exists;
    };
    EXPECT_EQ(PortAtStartup(c.Saved, c.Present, exists), c.Expected)
        << "saved " << c.Saved << " " << c.Exists;
  }
}

TEST(PortAtStartup, ADeviceIsThereWhileItExists) {
#if defined(_WIN32)
  GTEST_SKIP() << "needs a pseudo-terminal, a device POSIX systems make without hardware";
#else
  // O_NOCTTY keeps the new master from becoming the process's controlling terminal. grantpt and
  // unlockpt must succeed before the slave that ptsname names can be used.
  const int terminal = ::posix_openpt(O_RDWR | O_NOCTTY);
  ASSERT_GE(terminal, 0);
  ASSERT_EQ(::grantpt(terminal), 0);
  ASSERT_EQ(::unlockpt(terminal), 0);
  const std::string name = ::ptsname(terminal);
  TempFolder folder;
  WriteFileBytes(folder / "plain", "not a device");
  const std::vector<SerialPortEntry> listed = {{"/dev/ttyS0", ""}};
  EXPECT_TRUE(IsExistingDevice(name));
  // Only /dev/ttyS0 is listed and no check is passed, so keeping the unlisted pseudo-terminal
  // shows that this form asks the system whether the name exists.
  EXPECT_EQ(PortAtStartup(name, listed), name) << "a pseudo-terminal saved by the tool";
  EXPECT_FALSE(IsExistingDevice((folder / "plain").string()));
  EXPECT_FALSE(IsExistingDevice((folder / "gone").string()));
  EXPECT_FALSE(IsExistingDevice(""));
  ::close(terminal);
  // Closing the master removes the slave device. The same name now counts as gone, and the startup
  // choice falls back to the listed port.
  EXPECT_FALSE(IsExistingDevice(name)) << "its pseudo-terminal closed";
  EXPECT_EQ(PortAtStartup(name, listed), "/dev/ttyS0");
#endif
}

}  // namespace
}  // namespace hvt
