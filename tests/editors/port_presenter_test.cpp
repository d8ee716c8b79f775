/*
 * Tests the serial-port chooser presenter. Each test starts an AppContext with a saved port name
 * and builds a PortPresenter over a lister lambda that returns the fixture's ports_ vector. It
 * then drives SelectEntry, EditText, Refresh, Ok and Cancel and checks the shown state, the
 * context's port and the text of mysetup.ini under the settings folder. The lister reads ports_ on
 * every call, so tests change ports_ between Refresh calls to make ports appear and disappear. An
 * optional path-checker lambda stands in for CheckPortPath when a typed path must be looked up.
 */
#include "editors/port_presenter.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>

#include "support/file_bytes.h"
#include "support/scripted_prompter.h"
#include "support/temp_folder.h"

namespace hvt {
namespace {

namespace fs = std::filesystem;

// The text SetUp gives key 1403; the virtual port is listed under it rather than under its port
// name.
constexpr std::string_view kVirtualText = "Virtual radio";

class PortPresenterTest : public testing::Test {
 protected:
  void SetUp() override {
    // The language file goes under the temp root's language folder. Every caption and message the
    // tests compare comes from it, for example 1405 "No port %1." becoming "No port
    // /dev/ttyUSB9.".
    fs::create_directories(root_ / "language");
    WriteFileBytes(root_ / "language" / "english.ini",
                   "[OTHER]\n101=OK\n102=Cancel\n1401=Serial Port\n1402=Port\n1403=Virtual radio\n"
                   "1404=Cannot save the port to:\n1405=No port %1.\n1406=%1 is no port.\n");
  }

  // The context reads folders_ when it starts, so a test that changes folders_ must do so before
  // calling this.
  AppContext StartWithPort(std::string_view saved) {
    AppContext context = AppContext::Start(folders_, "en_US");
    context.SetPortName(saved);
    return context;
  }

  PortLister Lister() {
    // Capturing this rather than copying ports_ makes each Refresh see whatever ports_ holds at
    // that moment.
    return [this] { return ports_; };
  }

  static std::vector<std::string> Texts(const ChoiceList& list) {
    std::vector<std::string> texts;
    for (const ListEntry& entry : list.Entries) texts.push_back(entry.Text);
    return texts;
  }
  static std::string SelectedText(const ChoiceList& list) {
    return list.HasSelection() ? list.Entries[static_cast<std::size_t>(list.Selected)].Text : "<none>";
  }

  fs::path SetupFile() const { return root_ / "language" / "mysetup.ini"; }

  // Any scripted prompt answer left unconsumed fails the test.
  void TearDown() override { EXPECT_TRUE(prompter_.ScriptUsedUp()); }

  TempFolder root_;
  // Data and settings both point at the temp root, so SetupFile is where Ok writes unless a test
  // moves Settings.
  AppFolders folders_ = {root_.Path(), root_.Path()};
  std::vector<SerialPortEntry> ports_;
  ScriptedPrompter prompter_;
};

// The saved port is selected when it is listed, and otherwise the first entry is. The virtual port
// always comes last under kVirtualText, wherever the lister returns it and whatever its
// description. Another port's non-empty description is appended in parentheses. A list that lacks
// the virtual port, or is empty, shows only what it has.
TEST_F(PortPresenterTest, OpensWithTheSavedPortWhenPresentElseTheFirstAndTheVirtualRadioLast) {
  const struct {
    std::string Saved;
    std::vector<SerialPortEntry> Ports;
    std::vector<std::string> Entries;
    std::string Selected;
  } cases[] = {
      {"COM7",
       {{"COM3", ""}, {"COM7", "FTDI USB"}, {kVirtualPortName, "x"}},
       {"COM3", "COM7 (FTDI USB)", "Virtual radio"},
       "COM7 (FTDI USB)"},
      {"COM7", {{"COM3", ""}, {kVirtualPortName, "x"}}, {"COM3", "Virtual radio"}, "COM3"},
      {"", {{"COM3", ""}, {kVirtualPortName, "x"}}, {"COM3", "Virtual radio"}, "COM3"},
      {"COM7",
       {{kVirtualPortName, "x"}, {"COM3", ""}, {"COM4", ""}},
       {"COM3", "COM4", "Virtual radio"},
       "COM3"},
      {"virtual", {{"COM3", ""}, {kVirtualPortName, "x"}}, {"COM3", "Virtual radio"}, "Virtual radio"},
      {"/dev/ttyUSB1",
       {{"/dev/ttyUSB0", ""}, {"/dev/ttyUSB1", ""}},
       {"/dev/ttyUSB0", "/dev/ttyUSB1"},
       "/dev/ttyUSB1"},
      {"COM3", {}, {}, "<none>"},
  };
  for (const auto& c : cases) {
    AppContext context = StartWithPort(c.Saved);
    // ports_ is set before the presenter is built because the constructor already lists the ports,
    // as the State() checks right after it show.
    ports_ = c.Ports;
    const PortPresenter presenter(context, prompter_, Lister());
    EXPECT_EQ(Texts(presenter.State().Ports), c.Entries) << "saved " << c.Saved;
    EXPECT_EQ(SelectedText(presenter.State().Ports), c.Selected) << "saved " << c.Saved;
  }
  // The captions come from keys 1401, 1402, 101 and 102 of the SetUp language file.
  AppContext context = StartWithPort("COM3");
  ports_ = {};
  const PortPresenter presenter(context, prompter_, Lister());
  EXPECT_EQ(presenter.State().Title, "Serial Port");
  EXPECT_EQ(presenter.State().Label, "Port");
  EXPECT_EQ(presenter.State().OkText, "OK");
  EXPECT_EQ(presenter.State().CancelText, "Cancel");
}

TEST_F(PortPresenterTest, RefreshKeepsTheUsersChoiceWhileItsPortExists) {
  AppContext context = StartWithPort("COM3");
  ports_ = {{"COM3", ""}, {"COM7", ""}, {kVirtualPortName, ""}};
  PortPresenter presenter(context, prompter_, Lister());
  // Entries are COM3, COM7 and Virtual radio, so index 1 picks COM7.
  presenter.SelectEntry(1);

  ports_ = {{"COM1", ""}, {"COM7", ""}, {"COM9", ""}, {kVirtualPortName, ""}};  // plugged in
  // The choice is kept by port name, so COM7 stays selected even though COM1 and COM9 join the
  // list.
  presenter.Refresh();
  EXPECT_EQ(SelectedText(presenter.State().Ports), "COM7");

  ports_ = {{"COM1", ""}, {"COM9", ""}, {kVirtualPortName, ""}};  // the chosen one pulled out
  presenter.Refresh();
  // With COM7 gone the first entry is taken, not the saved COM3.
  EXPECT_EQ(SelectedText(presenter.State().Ports), "COM1");

  // The entries are now COM1, COM9 and Virtual radio, so index 2 is the virtual radio.
  presenter.SelectEntry(2);
  ports_ = {{"COM1", ""}, {kVirtualPortName, ""}};
  presenter.Refresh();
  EXPECT_EQ(SelectedText(presenter.State().Ports), std::string(kVirtualText)) << "the virtual radio stays";

  ports_ = {};
  presenter.Refresh();
  // An empty list leaves no selection, and the next non-empty list selects its first entry again.
  EXPECT_FALSE(presenter.State().Ports.HasSelection());
  ports_ = {{"COM1", ""}};
  presenter.Refresh();
  EXPECT_EQ(SelectedText(presenter.State().Ports), "COM1");
}

// Ok writes the whole setup file. A COMn name stores n in comPort and leaves comPortName empty.
// Any other name, a device path or the virtual port, stores comPort=0 and the name itself.
TEST_F(PortPresenterTest, OkSavesTheChosenPortByNumberOrByName) {
  const struct {
    std::string Chosen;
    std::string PortName;
    int PortNumber;
    std::string File;
  } cases[] = {
      {"COM7", "COM7", 7, "[language]\nIsFirstRun=0\ncomPort=7\ncomPortName=\n"},
      {"/dev/ttyUSB0", "/dev/ttyUSB0", 0, "[language]\nIsFirstRun=0\ncomPort=0\ncomPortName=/dev/ttyUSB0\n"},
      {"virtual", "virtual", 0, "[language]\nIsFirstRun=0\ncomPort=0\ncomPortName=virtual\n"},
  };
  for (const auto& c : cases) {
    // Removing the file first makes the expected text the complete file rather than an update to
    // an earlier case's output.
    fs::remove(SetupFile());
    AppContext context = StartWithPort("COM3");
    // COM3 sits at index 0 as the saved port, so SelectEntry(1) picks the case's port.
    ports_ = {{"COM3", ""}, {c.Chosen, ""}};
    PortPresenter presenter(context, prompter_, Lister());
    presenter.SelectEntry(1);
    EXPECT_TRUE(presenter.Ok());
    EXPECT_TRUE(presenter.Changed());
    EXPECT_EQ(context.PortName(), c.PortName);
    EXPECT_EQ(context.PortNumber(), c.PortNumber);
    EXPECT_EQ(FileText(SetupFile()), c.File) << c.Chosen;
  }
  EXPECT_TRUE(prompter_.Messages.empty());
}

TEST_F(PortPresenterTest, OkOnTheSamePortSavesItWithoutCountingAsAChange) {
  AppContext context = StartWithPort("COM3");
  ports_ = {{"COM3", ""}, {"COM7", ""}};
  PortPresenter presenter(context, prompter_, Lister());
  // Ok with the saved port still selected rewrites the file, but Changed stays false because the
  // port equals the one the context already had.
  EXPECT_TRUE(presenter.Ok());
  EXPECT_FALSE(presenter.Changed());
  EXPECT_EQ(FileText(SetupFile()), "[language]\nIsFirstRun=0\ncomPort=3\ncomPortName=\n");
}

TEST_F(PortPresenterTest, CancelAndAnEmptyListLeaveThePortAndTheFileUntouched) {
  AppContext context = StartWithPort("COM3");
  ports_ = {{"COM3", ""}, {"COM7", ""}};
  PortPresenter cancelled(context, prompter_, Lister());
  cancelled.SelectEntry(1);
  // Cancel drops the selection made at index 1, so the context keeps COM3.
  cancelled.Cancel();
  EXPECT_FALSE(cancelled.Changed());

  ports_ = {};
  PortPresenter empty(context, prompter_, Lister());
  // Ok on an empty list still returns true but saves nothing, which is why the setup file never
  // appears in this test.
  EXPECT_TRUE(empty.Ok());
  EXPECT_FALSE(empty.Changed());

  EXPECT_EQ(context.PortName(), "COM3");
  EXPECT_FALSE(fs::exists(SetupFile()));
  EXPECT_TRUE(prompter_.Messages.empty());
}

TEST_F(PortPresenterTest, ASettingThatCannotBeSavedIsReportedAndThePortStaysAsItWas) {
  // A plain file where the settings folder should be makes creating language/mysetup.ini under it
  // fail.
  WriteFileBytes(root_ / "blocked", "a file where the settings folder should be");
  folders_.Settings = root_ / "blocked";
  AppContext context = StartWithPort("COM3");
  ports_ = {{"COM3", ""}, {"COM7", ""}};
  PortPresenter presenter(context, prompter_, Lister());
  presenter.SelectEntry(1);

  // Ok returns true so the dialog can close, but Changed is false and the context keeps COM3. One
  // critical message joins text 1404 and the target path with a newline.
  EXPECT_TRUE(presenter.Ok()) << "nothing the user can correct in the dialog";
  EXPECT_FALSE(presenter.Changed());
  EXPECT_EQ(context.PortName(), "COM3");
  ASSERT_EQ(prompter_.Messages.size(), 1U);
  EXPECT_EQ(prompter_.Messages[0].Text,
            "Cannot save the port to:\n" + (root_ / "blocked" / "language" / "mysetup.ini").string());
  EXPECT_EQ(prompter_.Messages[0].Icon, PromptIcon::Critical);
}

// Typed text is matched against the listed entries' texts and port names first, with no
// file-system lookup. Any other non-empty text is trimmed and passed to the checker. Missing gives
// the 1405 warning and NotADevice the 1406 warning, and either makes Ok return false with nothing
// saved. An empty box falls back to the chosen entry.
TEST_F(PortPresenterTest, ATypedPortIsTakenWhenItIsACharacterDeviceAndRefusedNamingItOtherwise) {
  const std::map<std::string, PortPathKind> paths = {
      {"/dev/pts/7", PortPathKind::Device},
      {"/etc/hosts", PortPathKind::NotADevice},
  };
  struct Case {
    const char* What;
    std::string Typed;
    std::string Port;                    // after OK
    std::optional<std::string> Refusal;  // the message when OK is refused
    bool Checked;                        // the typed text was looked up in the file system
  };
  const Case cases[] = {
      {"a pseudo-terminal", "/dev/pts/7", "/dev/pts/7", std::nullopt, true},
      {"blanks around it", "  /dev/pts/7 ", "/dev/pts/7", std::nullopt, true},
      {"not there", "/dev/ttyUSB9", "COM3", "No port /dev/ttyUSB9.", true},
      {"not a device", "/etc/hosts", "COM3", "/etc/hosts is no port.", true},
      {"a listed port by its entry", "COM7 (FTDI USB)", "COM7", std::nullopt, false},
      {"a listed port by its name", "COM7", "COM7", std::nullopt, false},
      {"the box cleared: the chosen entry", "", "COM3", std::nullopt, false},
  };
  for (const Case& c : cases) {
    fs::remove(SetupFile());
    AppContext context = StartWithPort("COM3");
    ports_ = {{"COM3", ""}, {"COM7", "FTDI USB"}};
    std::vector<std::string> checked;
    // Each case gets its own prompter, so its Messages start empty and the fixture's prompter_
    // stays unused.
    ScriptedPrompter prompter;
    // The checker records every path it is asked about and reports Missing for any path that is
    // not a key of paths.
    PortPresenter presenter(context, prompter, Lister(), [&](const std::string& path) {
      checked.push_back(path);
      const auto found = paths.find(path);
      return found == paths.end() ? PortPathKind::Missing : found->second;
    });
    presenter.EditText(c.Typed);
    // State().Text echoes the raw input, blanks included. Trimming happens at Ok: the padded case
    // is accepted only because "/dev/pts/7" is then found in paths.
    EXPECT_EQ(presenter.State().Text, c.Typed) << c.What;

    EXPECT_EQ(presenter.Ok(), !c.Refusal) << c.What;
    EXPECT_EQ(context.PortName(), c.Port) << c.What;
    EXPECT_EQ(!checked.empty(), c.Checked) << c.What;
    if (c.Refusal) {
      ASSERT_EQ(prompter.Messages.size(), 1U) << c.What;
      EXPECT_EQ(prompter.Messages[0].Text, *c.Refusal) << c.What;
      EXPECT_EQ(prompter.Messages[0].Icon, PromptIcon::Warning) << c.What;
      EXPECT_FALSE(fs::exists(SetupFile())) << c.What;
      EXPECT_FALSE(presenter.Changed()) << c.What;
    } else {
      EXPECT_TRUE(prompter.Messages.empty()) << c.What;
      // Only paths starting with "/" land in comPortName. COM names are saved by number, so their
      // line stays empty.
      const std::string saved = c.Port.starts_with("/") ? "comPortName=" + c.Port + "\n" : "comPortName=\n";
      EXPECT_NE(FileText(SetupFile()).find(saved), std::string::npos) << c.What << FileText(SetupFile());
    }
  }
}

// Typed text survives a Refresh. Choosing an entry replaces the text with that entry's text, which
// later Refreshes then keep. The checker here accepts any path as a device.
TEST_F(PortPresenterTest, TypedTextSurvivesARefreshUntilAnEntryIsChosen) {
  AppContext context = StartWithPort("COM3");
  ports_ = {{"COM3", ""}, {"COM7", ""}};
  PortPresenter presenter(context, prompter_, Lister(),
                          [](const std::string&) { return PortPathKind::Device; });
  // The box opens holding the saved port's entry text.
  EXPECT_EQ(presenter.State().Text, "COM3");

  presenter.EditText("/dev/pts/");
  ports_.push_back({"COM9", ""});
  presenter.Refresh();
  EXPECT_EQ(presenter.State().Text, "/dev/pts/");

  presenter.SelectEntry(1);
  EXPECT_EQ(presenter.State().Text, "COM7");
  presenter.Refresh();
  EXPECT_EQ(presenter.State().Text, "COM7");
  EXPECT_TRUE(presenter.Ok());
  EXPECT_EQ(context.PortName(), "COM7");
}

// The real checker reports a character device as Device. A regular file or a directory is
// NotADevice, and a path that does not exist is Missing.
TEST(CheckPortPath, OnlyACharacterDeviceIsAPort) {
  TempFolder folder;
  WriteFileBytes(folder.Path() / "plain", "not a port");
#if !defined(_WIN32)  // Windows' serial ports are names (COM3), not paths to devices
  EXPECT_EQ(CheckPortPath("/dev/null"), PortPathKind::Device);
#endif
  EXPECT_EQ(CheckPortPath((folder.Path() / "plain").string()), PortPathKind::NotADevice);
  EXPECT_EQ(CheckPortPath(folder.Path().string()), PortPathKind::NotADevice);
  EXPECT_EQ(CheckPortPath((folder.Path() / "missing").string()), PortPathKind::Missing);
}

}  // namespace
}  // namespace hvt
