// The window that writes to several radios, without widgets: its ports, what it allows when, what
// it asks, and what each row shows while radios on loopback ports are written in simulated time.

#include "editors/fleet_presenter.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>

#include "i18n/language.h"
#include "model/codec_chain.h"
#include "radio/loopback_pump.h"
#include "support/scripted_prompter.h"
#include "support/temp_folder.h"

namespace hvt {
namespace {

// Expected detail for a row whose radio never replied. The silent-radio test checks it against
// both the full Detail and the one-line DetailLine, so the text must fit on one line.
constexpr std::string_view kNotAnswering =
    "The radio does not respond. Check the cable and the radio and try again.";
// Detail of a row written without verify. With verify on, the zh_CN test expects a longer text
// that also reports the readback.
constexpr std::string_view kWriteSucceeded = "Data written to the radio successfully.";

// The user, with something happening while a question is open.
class UserWithTimer : public ScriptedPrompter {
 public:
  // Runs while a question is open. The refresh test uses it to change the port list in the middle
  // of the confirmation.
  std::function<void()> DuringQuestion;
  PromptAnswer Ask(std::string_view text, PromptButtons buttons, PromptIcon icon) override {
    // Only questions with buttons other than Ok trigger the hook, so plain messages never do. It
    // runs before the scripted answer is taken, so its effects happen while the question is still
    // unanswered.
    if (buttons != PromptButtons::Ok && DuringQuestion) DuringQuestion();
    return ScriptedPrompter::Ask(text, buttons, icon);
  }
};

// How one loopback radio behaves. Faults is parsed with ParseRadioFaults, Password is what the
// radio demands, and OpenFails makes its port refuse to open.
struct RadioSetup {
  std::string Faults;
  std::string Password;
  bool OpenFails = false;
};

class FleetPresenterTest : public testing::Test, public FleetListener {
 protected:
  // The settings folder is the fixture's temporary one. The saved port set here is the last used
  // port, which the presenter checks on opening.
  AppContext Start(std::string_view locale = "en_US", std::string_view savedPort = "") {
    AppContext context = AppContext::Start({HVT_DATA_DIR, settings_.Path()}, locale);
    context.SetPortName(savedPort);
    return context;
  }

  // The radios answer on the ports of the same names, listed in this order.
  void Radios(const std::vector<std::pair<std::string, RadioSetup>>& setups) {
    // Ports are appended in the order given, so row i of the window belongs to setups[i] unless
    // the list is changed later.
    for (const auto& [port, setup] : setups) {
      // Paced radios take simulated time. That is what lets a short Pump stop while a write is
      // still going.
      VirtualRadioSettings settings{.Password = setup.Password, .Paced = true};
      settings.Faults = ParseRadioFaults(setup.Faults).Faults.value();
      // Keyed by port name so that the link factory in Make can find the radio for each port the
      // run opens.
      radios_[port] = std::make_unique<VirtualRadio>(settings);
      openFails_[port] = setup.OpenFails;
      ports_.push_back({port, "USB serial " + port});
    }
  }

  // The port lister returns ports_ at the moment it is called, so tests change the list by
  // assigning ports_ and then calling Refresh.
  std::unique_ptr<FleetPresenter> Make(const AppContext& context) {
    auto presenter = std::make_unique<FleetPresenter>(
        context, *workspace_, prompter_, [this] { return ports_; },
        [this](const std::string& port) {
          // The factory runs once per checked port when a run starts. radios_.at throws for a port
          // that has no radio.
          auto loopback = std::make_unique<LoopbackPort>(*radios_.at(port), clock_);
          auto timer = std::make_unique<ManualTimer>(clock_);
          // operator[] gives false for a port that Radios never set up.
          loopback->SetOpenFails(openFails_[port]);
          // Raw pointers are kept so that Pump can drive the links while the presenter owns them
          // through FleetLink.
          links_.push_back({loopback.get(), timer.get()});
          return FleetLink{std::move(loopback), std::move(timer)};
        },
        changes_);
    // The fixture is the listener, so OnRadioChanged and OnFleetFinished record what the presenter
    // reports.
    presenter->SetView(this);
    return presenter;
  }

  void Open(std::string_view locale = "en_US", std::string_view savedPort = "") {
    // The presenter refers to the context and workspace. It is destroyed before they are replaced,
    // and links_ is cleared because its pointers die with the presenter.
    presenter_.reset();
    links_.clear();
    context_.emplace(Start(locale, savedPort));
    workspace_.emplace(*context_, prompter_);
    presenter_ = Make(*context_);
  }

  // Checks the rows of `ports` and starts, answering the confirmation Yes.
  bool StartOn(const std::vector<int>& rows) {
    for (const int row : rows) presenter_->SetChecked(row, true);
    // Exactly one Yes is queued for the confirmation. The result tells whether the run actually
    // started.
    prompter_.Answers.push_back(PromptAnswer::Yes);
    return presenter_->Start();
  }

  // Returns true once every link is idle. It returns false if the limit of simulated time is
  // reached first, which the tests use to stop in the middle of a run.
  bool Pump(std::chrono::milliseconds limit = std::chrono::minutes(10)) {
    return LoopbackPump(clock_, links_).RunUntilIdle(limit);
  }

  std::vector<std::string> StateTexts() const {
    std::vector<std::string> texts;
    for (const FleetPresenter::Row& row : presenter_->State().Rows) texts.push_back(row.StateText);
    return texts;
  }

  // A set, so many notices for one row count as one.
  void OnRadioChanged(std::size_t row) override { changedRows_.insert(row); }
  void OnFleetFinished() override { ++finished_; }

  // Every scripted answer must have been used, so an unasked question fails the test.
  void TearDown() override { EXPECT_TRUE(prompter_.ScriptUsedUp()); }

  TempFolder settings_;
  UserWithTimer prompter_;
  std::optional<AppContext> context_;
  std::optional<Workspace> workspace_;
  std::vector<SerialPortEntry> ports_;
  std::map<std::string, std::unique_ptr<VirtualRadio>> radios_;
  std::map<std::string, bool> openFails_;
  ManualClock clock_;
  std::vector<LoopbackPump::Link> links_;
  std::unique_ptr<FleetPresenter> presenter_;
  std::set<std::size_t> changedRows_;
  int finished_ = 0;
  // The tests that need it assign it before Open, so the presenter built there gets that finder.
  WriteChangesFinder changes_;
};

// Each radio's row says what the write changes on it since its last read, as found from that
// radio's serial number, without asking anything; a radio that never answered shows nothing.
TEST_F(FleetPresenterTest, EachRowCountsTheChangesOnItsRadio) {
  // The fourth radio is silent from the start and has no serial number. Its row gets no change
  // count.
  Radios({{"/dev/ttyUSB0", {}},
          {"/dev/ttyUSB1", {}},
          {"/dev/ttyUSB2", {}},
          {"/dev/ttyUSB3", {"silent-after=0"}}});
  radios_["/dev/ttyUSB0"]->SetSerialNumber("SN-A");
  radios_["/dev/ttyUSB1"]->SetSerialNumber("SN-B");
  radios_["/dev/ttyUSB2"]->SetSerialNumber("SN-C");
  // The finder is looked up by the serial each radio reports. SN-C returns no Count, and its row
  // shows a dash instead of a number.
  changes_ = [](std::string_view serial) -> WriteChanges {
    if (serial == "SN-A") return {.Count = 3, .Summary = "3 changes on A"};
    if (serial == "SN-B") return {.Count = 0, .Summary = "nothing changes on B"};
    return {.Summary = "no read of " + std::string(serial)};
  };
  Open();
  // The column header is set before any run.
  EXPECT_EQ(presenter_->State().ChangesHeader, "Changes");
  ASSERT_TRUE(StartOn({0, 1, 2, 3}));
  ASSERT_TRUE(Pump());

  std::vector<std::string> counts;
  std::vector<std::string> details;
  for (const FleetPresenter::Row& row : presenter_->State().Rows) {
    counts.push_back(row.Changes);
    details.push_back(row.ChangesDetail);
  }
  // Worked example: A has 3 changes, B has 0, C has only a summary and shows U+2014, and the
  // silent radio shows nothing.
  EXPECT_EQ(counts, (std::vector<std::string>{"3", "0", "\u2014", ""}));
  EXPECT_EQ(details,
            (std::vector<std::string>{"3 changes on A", "nothing changes on B", "no read of SN-C", ""}));
  EXPECT_EQ(StateTexts(), (std::vector<std::string>{"written", "written", "written", "failed"}));
  // The finder asks nothing, so the one message is the Yes/No confirmation.
  EXPECT_EQ(prompter_.Messages.size(), 1U) << "the run's one confirmation";
}

// Each case gives the system's port list, the saved port, and the rows, checks and Start state
// expected from them.
TEST_F(FleetPresenterTest, ListsTheRealPortsWithTheLastUsedOneCheckedAndStartsOnlyWithOneChecked) {
  struct Case {
    std::vector<SerialPortEntry> Ports;
    std::string Saved;
    std::vector<std::string> Rows;
    std::vector<bool> Checked;
    bool StartEnabled;
    bool NoPortsShown;
  };
  const SerialPortEntry usb0{"/dev/ttyUSB0", "FTDI FT232R"};
  const SerialPortEntry usb1{"/dev/ttyUSB1", ""};
  const SerialPortEntry virtualRadio{kVirtualPortName, "built-in virtual radio"};
  const Case cases[] = {
      {{usb0, usb1, virtualRadio}, "", {"/dev/ttyUSB0", "/dev/ttyUSB1"}, {false, false}, false, false},
      {{usb0, usb1, virtualRadio},
       "/dev/ttyUSB1",
       {"/dev/ttyUSB0", "/dev/ttyUSB1"},
       {false, true},
       true,
       false},
      {{virtualRadio, usb0}, "virtual", {"/dev/ttyUSB0"}, {false}, false, false},
      {{usb0, usb0}, "/dev/ttyUSB0", {"/dev/ttyUSB0"}, {true}, true, false},
      {{virtualRadio}, "virtual", {}, {}, false, true},
  };
  for (const Case& c : cases) {
    ports_ = c.Ports;
    Open("en_US", c.Saved);
    const FleetPresenter::ViewState& state = presenter_->State();
    std::vector<std::string> rows;
    std::vector<bool> checked;
    for (const FleetPresenter::Row& row : state.Rows) {
      rows.push_back(row.Port);
      checked.push_back(row.Checked.Checked);
      EXPECT_TRUE(row.Checked.Enabled);
      EXPECT_EQ(row.StateText, "");
    }
    EXPECT_EQ(rows, c.Rows) << c.Saved;
    EXPECT_EQ(checked, c.Checked) << c.Saved;
    EXPECT_EQ(state.StartEnabled, c.StartEnabled) << c.Saved;
    EXPECT_FALSE(state.CancelEnabled);
    EXPECT_EQ(state.NoPorts.empty(), !c.NoPortsShown) << c.Saved;
    // Each new window starts with one retry and with verify off.
    EXPECT_EQ(state.Retries, 1);
    EXPECT_FALSE(state.Verify.Checked);
  }

  ports_ = {usb0, usb1};
  Open();
  presenter_->SetChecked(1, true);
  EXPECT_TRUE(presenter_->State().StartEnabled);
  presenter_->SetChecked(1, false);
  EXPECT_FALSE(presenter_->State().StartEnabled);
  // Indexes outside the rows are ignored.
  presenter_->SetChecked(7, true);
  presenter_->SetChecked(-1, true);
  EXPECT_FALSE(presenter_->State().StartEnabled) << "rows that do not exist check nothing";
  EXPECT_FALSE(presenter_->Start());
  EXPECT_TRUE(prompter_.Messages.empty()) << "nothing is asked with no port checked";
  // Retries are clamped to 0..9. For example, 10 keeps 9 and -1 keeps 0.
  for (const auto& [given, kept] :
       std::vector<std::pair<int, int>>{{0, 0}, {9, 9}, {10, 9}, {-1, 0}, {4, 4}}) {
    presenter_->SetRetries(given);
    EXPECT_EQ(presenter_->State().Retries, kept) << given;
  }
}

TEST_F(FleetPresenterTest, AsksOnceForTheWholeRunNamingThePortsAndNoStartsNothing) {
  // These radios are never written, because every case answers No.
  Radios({{"portA", {}}, {"portB", {}}, {"portC", {}}});
  struct Case {
    std::string Locale;
    std::vector<int> Rows;
    std::string Question;
  };
  const Case cases[] = {
      {"en_US", {1}, "Write the configuration to 1 radio?\r\nportB"},
      {"en_US", {0, 2}, "Write the configuration to 2 radios?\r\nportA\r\nportC"},
      {"zh_CN", {0, 1, 2}, "将配置写入 3 台对讲机吗？\r\nportA\r\nportB\r\nportC"},
  };
  for (const Case& c : cases) {
    Open(c.Locale);
    prompter_.Messages.clear();
    for (const int row : c.Rows) presenter_->SetChecked(row, true);
    // One No per case is assigned, so each case uses up exactly its own answer.
    prompter_.Answers = {PromptAnswer::No};
    EXPECT_FALSE(presenter_->Start());
    ASSERT_EQ(prompter_.Messages.size(), 1U);
    EXPECT_EQ(prompter_.Messages[0].Text, c.Question);
    EXPECT_EQ(prompter_.Messages[0].Buttons, PromptButtons::YesNo);
    // No link is created, so no port was opened.
    EXPECT_TRUE(links_.empty()) << "no port is opened without a yes";
    EXPECT_FALSE(presenter_->IsRunning());
    EXPECT_TRUE(presenter_->State().StartEnabled);
    EXPECT_EQ(StateTexts(), std::vector<std::string>(3, ""));
  }
}

TEST_F(FleetPresenterTest, OneSilentRadioFailsTheOthersAreWrittenAndTheSummaryCountsThem) {
  // port3 is set up but never checked. It shows whether an unchecked radio is left alone.
  Radios({{"port0", {}}, {"port1", {.Faults = "silent-after=0"}}, {"port2", {}}, {"port3", {}}});
  Open();
  // Renaming a channel makes the written image differ from the image port3 keeps.
  workspace_->Current().Channels.Entries[0].Name = "FLEET";
  ASSERT_TRUE(StartOn({0, 1, 2}));

  const FleetPresenter::ViewState& state = presenter_->State();
  EXPECT_TRUE(presenter_->IsRunning());
  // Checked rows show waiting as soon as Start returns. The unchecked row stays blank.
  EXPECT_EQ(StateTexts(), (std::vector<std::string>{"waiting", "waiting", "waiting", ""}));
  EXPECT_FALSE(state.StartEnabled);
  EXPECT_TRUE(state.CancelEnabled);
  EXPECT_FALSE(state.Verify.Enabled || state.Password.Enabled || state.RetriesEnabled);
  for (const FleetPresenter::Row& row : state.Rows) EXPECT_FALSE(row.Checked.Enabled) << row.Port;

  // False here means the run is still going after 3 simulated seconds.
  ASSERT_FALSE(Pump(std::chrono::seconds(3)));
  EXPECT_EQ(state.Rows[0].StateText, "writing " + std::to_string(state.Rows[0].Percent) + " %");
  EXPECT_GT(state.Rows[0].Percent, 0);
  // Each of these changes comes during the run and has to be ignored.
  presenter_->SetChecked(3, true);
  presenter_->SetChecked(0, false);
  presenter_->SetVerify(true);
  presenter_->SetRetries(5);
  presenter_->SetPassword("1234");
  EXPECT_FALSE(state.Rows[3].Checked.Checked || state.Verify.Checked || !state.Password.Text.empty());
  EXPECT_TRUE(state.Rows[0].Checked.Checked);
  EXPECT_EQ(state.Retries, 1) << "the run's choices are locked while it goes";
  EXPECT_FALSE(presenter_->Start());

  ASSERT_TRUE(Pump());
  EXPECT_FALSE(presenter_->IsRunning());
  EXPECT_EQ(StateTexts(), (std::vector<std::string>{"written", "failed", "written", ""}));
  EXPECT_EQ(state.Rows[0].Detail, kWriteSucceeded);
  EXPECT_EQ(state.Rows[1].Detail, kNotAnswering);
  EXPECT_EQ(state.Rows[1].DetailLine, kNotAnswering);
  EXPECT_EQ(state.Rows[0].Percent, 100);
  // A radio that never answered stays at 0 percent.
  EXPECT_EQ(state.Rows[1].Percent, 0);
  // Only checked radios are counted: 2 written out of 3 checked.
  EXPECT_EQ(state.Summary, "2 of 3 radios written");
  EXPECT_EQ(finished_, 1);
  // Row 3 never appears, because only the rows of the run are reported.
  EXPECT_EQ(changedRows_, (std::set<std::size_t>{0, 1, 2})) << "rows are told by the window's numbers";

  Configuration written = workspace_->Current();
  RadioImage image;
  // EncodeAll returns an error only on failure. The current configuration is encoded here to
  // compare the radios' images with it.
  ASSERT_FALSE(EncodeAll(written, image).has_value());
  EXPECT_EQ(radios_["port0"]->Image(), image);
  EXPECT_EQ(radios_["port2"]->Image(), image);
  EXPECT_NE(radios_["port3"]->Image(), image) << "an unchecked port is left alone";

  EXPECT_TRUE(state.StartEnabled) << "the same or other radios can be written again";
  EXPECT_FALSE(state.CancelEnabled);
  EXPECT_TRUE(state.Rows[3].Checked.Enabled && state.Verify.Enabled && state.RetriesEnabled);
  // Close needs no question once the run has ended.
  EXPECT_TRUE(presenter_->Close()) << "nothing runs: the window closes without a question";
}

TEST_F(FleetPresenterTest, EachRowEndsForItsOwnReasonWithTheRunsOptions) {
  // Each radio ends differently. The locked one needs the run's password, misstore is caught by
  // verify, absent cannot be opened, and plain has no fault.
  Radios({{"locked", {.Password = "1234"}},
          {"misstore", {.Faults = "misstore=0x0000"}},
          {"absent", {.OpenFails = true}},
          {"plain", {}}});
  Open("zh_CN");
  presenter_->SetVerify(true);
  presenter_->SetPassword("1234");
  // With zero retries, the failures come from the first attempt.
  presenter_->SetRetries(0);
  ASSERT_TRUE(StartOn({0, 1, 2, 3}));
  ASSERT_TRUE(Pump());
  const FleetPresenter::ViewState& state = presenter_->State();
  // The absent radio has its own state text instead of a generic failure.
  EXPECT_EQ(StateTexts(), (std::vector<std::string>{"已写入", "失败", "无法打开端口", "已写入"}));
  EXPECT_EQ(state.Rows[0].Detail, "向对讲机写入数据成功。回读的所有数据块都与写入的一致。");
  // DetailLine is only the first line. The block list after it stays in Detail.
  EXPECT_EQ(state.Rows[1].DetailLine, "向对讲机写入数据失败：回读发现与写入不一致的数据块（1 个）：");
  EXPECT_NE(state.Rows[1].Detail.find("\n0x0000"), std::string::npos)
      << "the full text stays for the tooltip";
  EXPECT_FALSE(state.Rows[2].Detail.empty());
  EXPECT_EQ(state.Summary, "4 台对讲机中已写入 2 台");

  // Without the password the locked radio refuses; one radio alone is counted in the singular.
  Open();
  ASSERT_TRUE(StartOn({0}));
  ASSERT_TRUE(Pump());
  EXPECT_EQ(presenter_->State().Rows[0].StateText, "failed");
  EXPECT_EQ(presenter_->State().Summary, "0 of 1 radio written");
}

TEST_F(FleetPresenterTest, CancelAndCloseDuringARunStopEveryRadioAfterItsPacketInFlight) {
  Radios({{"port0", {}}, {"port1", {}}});
  struct Case {
    std::string Name;
    // The Ok value in the Answer field marks the case where Cancel is pressed instead of answering
    // a question.
    PromptAnswer Answer;  // to the stop question; Ok: Cancel pressed, no question
    bool ClosesAtEnd;
  };
  const Case cases[] = {
      {"Cancel", PromptAnswer::Ok, false},
      {"Close, then yes", PromptAnswer::Yes, true},
      {"Close, then no", PromptAnswer::No, false},
  };
  for (const Case& c : cases) {
    Open();
    prompter_.Messages.clear();
    ASSERT_TRUE(StartOn({0, 1}));
    // Stops partway through, so both radios still have packets to send.
    ASSERT_FALSE(Pump(std::chrono::seconds(3)));
    if (c.Answer == PromptAnswer::Ok) {
      presenter_->Cancel();
      EXPECT_FALSE(presenter_->State().CancelEnabled) << "asked once; the radios stop on their own";
    } else {
      prompter_.Answers = {c.Answer};
      // Close returns false whatever the answer, because the window cannot close while radios are
      // being written.
      EXPECT_FALSE(presenter_->Close()) << c.Name;
      // Message 0 is the run's confirmation and message 1 is the stop question.
      ASSERT_EQ(prompter_.Messages.size(), 2U);
      EXPECT_EQ(prompter_.Messages[1].Text.substr(0, 50),
                "Radios are still being written. Stop writing them?");
      EXPECT_EQ(prompter_.Messages[1].Buttons, PromptButtons::YesNo);
      if (c.ClosesAtEnd) {
        // After a Yes, a second Close asks nothing and keeps waiting.
        EXPECT_FALSE(presenter_->Close()) << "asked once: the window waits for the radios";
        EXPECT_EQ(prompter_.Messages.size(), 2U);
      }
    }
    EXPECT_EQ(presenter_->State().CloseWhenEnded, c.ClosesAtEnd) << c.Name;
    ASSERT_TRUE(Pump());
    // Cancel and Yes both stop the radios. Only No lets the run finish.
    const bool stopped = c.Answer != PromptAnswer::No;
    const FleetPresenter::ViewState& state = presenter_->State();
    for (const FleetPresenter::Row& row : state.Rows) {
      EXPECT_EQ(row.StateText, stopped ? "cancelled" : "written") << c.Name;
      if (stopped) {
        EXPECT_EQ(row.Detail, "The radio now holds a partly written configuration; write it again.")
            << c.Name;
      }
    }
    EXPECT_EQ(state.Summary, stopped ? "0 of 2 radios written" : "2 of 2 radios written");
    EXPECT_TRUE(presenter_->Close());
    // Clears any unused answer so it cannot carry into the next case.
    prompter_.Answers.clear();
  }
}

TEST_F(FleetPresenterTest, ARefusedConfigurationIsToldAndNothingStarts) {
  Radios({{"port0", {}}});
  Open();
  // The encoder refuses this value, so the run fails before any port opens.
  workspace_->Current().Channels.Entries[0].BusyLock = 300;
  ASSERT_FALSE(StartOn({0}));
  ASSERT_EQ(prompter_.Messages.size(), 2U);
  // Message 0 is the confirmation. The refusal follows it as a critical message.
  EXPECT_EQ(prompter_.Messages[1].Text.substr(0, 27), "SetCommDataByFrequencyError");
  EXPECT_EQ(prompter_.Messages[1].Icon, PromptIcon::Critical);
  EXPECT_TRUE(links_.empty());
  EXPECT_FALSE(presenter_->IsRunning());
  EXPECT_EQ(presenter_->State().Rows[0].StateText, "");
  // The window stays as it was before Start, so the user can fix the configuration and try again.
  EXPECT_TRUE(presenter_->State().StartEnabled && presenter_->State().Rows[0].Checked.Enabled);
}

TEST_F(FleetPresenterTest, ACablePluggedInOrPulledOutShowsKeepingChecksAndResults) {
  Radios({{"port0", {}}, {"port1", {}}});
  Open();
  ASSERT_TRUE(StartOn({0, 1}));
  ports_.push_back({"port2", "new"});
  // Refresh is refused while a run is going, and the rows stay as they are.
  EXPECT_FALSE(presenter_->Refresh()) << "the rows stay while radios are written";
  ASSERT_TRUE(Pump());

  // port0 disappears, port2 is new and comes first, and the virtual port is left out again.
  ports_ = {{"port2", "new"}, {"port1", "USB serial port1"}, {kVirtualPortName, ""}};
  const std::vector<FleetPresenter::Row> before = presenter_->State().Rows;
  ASSERT_TRUE(presenter_->Refresh());
  const FleetPresenter::ViewState& state = presenter_->State();
  ASSERT_EQ(state.Rows.size(), 2U);
  EXPECT_EQ(state.Rows[0].Port, "port2");
  EXPECT_FALSE(state.Rows[0].Checked.Checked);
  EXPECT_EQ(state.Rows[0].StateText, "");
  // Rows are matched by port name, not by position, so port1 keeps its check and its result.
  EXPECT_EQ(state.Rows[1], before[1]) << "check and result stay with the port";
  EXPECT_FALSE(presenter_->Refresh()) << "the same list changes nothing";
  ports_.push_back({"port1", "USB serial port1"});
  // A duplicate entry reduces to the same list.
  EXPECT_FALSE(presenter_->Refresh()) << "nor a port the system lists twice";

  // The list read again while the confirmation is open would write to other ports than asked.
  ports_ = {{"port0", ""}, {"port1", ""}};
  ASSERT_TRUE(presenter_->Refresh());
  // This hook narrows the list while the confirmation is open, and Refresh must refuse it.
  prompter_.DuringQuestion = [this] {
    ports_ = {{"port1", ""}};
    EXPECT_FALSE(presenter_->Refresh());
  };
  // Drops the previous run's links, so Pump drives only the links this run opens.
  links_.clear();
  // port0 was still checked from the earlier run.
  presenter_->SetChecked(0, false);
  ASSERT_TRUE(StartOn({1}));
  ASSERT_TRUE(Pump());
  // Only port1, the port named in the question, was written.
  EXPECT_EQ(StateTexts(), (std::vector<std::string>{"", "written"}));
  // The narrowed list is picked up only after the run ends.
  EXPECT_TRUE(presenter_->Refresh()) << "and is read once the run is over";
}

}  // namespace
}  // namespace hvt
