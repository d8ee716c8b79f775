/*
 * Checks AlertPresenter, which shows an AlertSettings record as choice lists and check boxes built
 * from the channel table, the DTMF codes and the 5-tone entries. It writes the choices back only
 * on Ok and leaves the record alone on Cancel. The fixture gives every test channels 1, 2 and 5,
 * DTMF codes M1, M3 and M4 with digits, and present 5-tone entries 3, 7 and 99. A test adjusts the
 * record or those sources, opens a presenter and reads State() by list name before and after Ok.
 * TearDown requires every scripted prompter answer used and no message shown, so none of these
 * paths may warn.
 */
#include "editors/alert_presenter.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "support/record_printer.h"
#include "support/scripted_prompter.h"

namespace hvt {
namespace {

// The presenter looks its captions up in these texts, so entries such as None in the id code type
// list and Off in the cycle list read in English here.
const LanguageTexts kTexts = LanguageTexts::FromText(1,
                                                     "[OTHER]\n101=OK\n102=Cancel\n2436=None\n"
                                                     "2600=Emergency Alarm\n2630=Local\n2631=Remote\n"
                                                     "2632=Local + Remote\n2633=Silent\n"
                                                     "2634=Designated\n2635=Current\n2636=Off\n");

// Values of AlertSettings::IdCodeType are 0 for none, 1 for DTMF and 2 for 5-tone. kRemote is an
// AlarmType value, and the later enabling cases show that any of 1 to 3 enables the id code lists.
constexpr std::uint8_t kNone = 0;
constexpr std::uint8_t kDtmf = 1;
constexpr std::uint8_t kFiveTone = 2;
constexpr std::uint8_t kRemote = 1;

using Texts = std::vector<std::string>;

Texts TextsOf(const ChoiceList& list) {
  Texts texts;
  for (const ListEntry& entry : list.Entries) texts.push_back(entry.Text);
  return texts;
}

std::string SelectedText(const ChoiceList& list) {
  return list.HasSelection() ? list.Entries[static_cast<std::size_t>(list.Selected)].Text : "<none>";
}

// Marks every 5-tone entry empty, then clears the flag at each listed position. The given
// positions are then exactly the present entries, so {3, 7, 99} yields a list of 3, 7 and 99.
FiveToneSettings FiveToneWith(std::initializer_list<int> present) {
  FiveToneSettings fiveTone;
  for (FiveToneEntry& entry : fiveTone.Codes) entry.EmptyFlag = 1;
  for (const int position : present) fiveTone.Codes[static_cast<std::size_t>(position)].EmptyFlag = 0;
  return fiveTone;
}

class AlertPresenterTest : public testing::Test {
 protected:
  void SetUp() override {
    for (const int number : {1, 2, 5}) ASSERT_TRUE(AddChannel(channels_, CreateChannel(number, "446.00625")));
    // DTMF code n sits at index n - 1 and counts as present with a positive DigitCount. The list
    // shows it as M followed by n, while the record stores the index.
    for (const int code : {1, 3, 4}) dtmf_.DtmfCodes[static_cast<std::size_t>(code - 1)].DigitCount = 3;
    fiveTone_ = FiveToneWith({3, 7, 99});
  }
  void TearDown() override {
    EXPECT_TRUE(prompter_.ScriptUsedUp());
    EXPECT_TRUE(prompter_.Messages.empty());
  }

  AlertPresenter Open() { return AlertPresenter(alert_, channels_, dtmf_, fiveTone_, kTexts, prompter_); }

  AlertSettings alert_ = NewAlertSettings();
  ChannelTable channels_;
  DtmfSettings dtmf_;
  FiveToneSettings fiveTone_;
  ScriptedPrompter prompter_;
};

TEST_F(AlertPresenterTest, TheIdCodeListFollowsTheIdCodeType) {
  // Index 15 with digits adds M16. Index 7 with a negative count stays out of the list, just like
  // the untouched M2.
  dtmf_.DtmfCodes[15].DigitCount = 16;
  dtmf_.DtmfCodes[7].DigitCount = -1;  // no digits, however it got there
  const struct {
    std::uint8_t Type;
    std::uint8_t Code;
    Texts Entries;
    std::string Shown;
    int Stored;
  } cases[] = {
      {kDtmf, 2, {"M1", "M3", "M4", "M16"}, "M3", 2},
      {kDtmf, 15, {"M1", "M3", "M4", "M16"}, "M16", 15},
      {kDtmf, 1, {"M1", "M3", "M4", "M16"}, "M1", 0},  // M2 has no digits
      {kDtmf, 7, {"M1", "M3", "M4", "M16"}, "M1", 0},
      {kDtmf, 200, {"M1", "M3", "M4", "M16"}, "M1", 0},
      {kFiveTone, 7, {"3", "7", "99"}, "7", 7},
      {kFiveTone, 99, {"3", "7", "99"}, "99", 99},
      {kFiveTone, 4, {"3", "7", "99"}, "3", 3},
      {kFiveTone, 100, {"3", "7", "99"}, "3", 3},
      {kNone, 5, {}, "<none>", 0},
      {9, 5, {}, "<none>", 0},  // a type outside its list reads as "none"
  };
  // Each case stores a type and code, checks the list and selection offered, then the code Ok
  // writes back. DTMF stores the zero-based index, so M3 is 2. 5-tone stores the entry's own
  // number, so 7 is 7. A code not in the list falls to the first entry, written as 0 for M1 or 3
  // for entry 3.
  for (const auto& c : cases) {
    alert_.AlarmType = kRemote;
    alert_.IdCodeType = c.Type;
    alert_.IdCode = c.Code;
    AlertPresenter presenter = Open();
    EXPECT_EQ(TextsOf(presenter.State()["IdCodeType"].List), (Texts{"None", "DTMF", "5Tone"}));
    EXPECT_EQ(TextsOf(presenter.State()["IdCode"].List), c.Entries) << +c.Type << "/" << +c.Code;
    EXPECT_EQ(SelectedText(presenter.State()["IdCode"].List), c.Shown) << +c.Type << "/" << +c.Code;
    ASSERT_TRUE(presenter.Ok());
    EXPECT_EQ(alert_.IdCode, c.Stored) << +c.Type << "/" << +c.Code;
    // Type 9 lies outside the three-entry type list, and Ok must leave a type no higher than 2.
    EXPECT_LE(alert_.IdCodeType, 2);
  }
}

// With no present 5-tone entry the list still holds one entry, "0", so Ok stores 0 rather than the
// stale 12.
TEST_F(AlertPresenterTest, WithoutPresentFiveToneEntriesTheListOffersZero) {
  fiveTone_ = FiveToneWith({});
  alert_.AlarmType = kRemote;
  alert_.IdCodeType = kFiveTone;
  alert_.IdCode = 12;
  AlertPresenter presenter = Open();
  EXPECT_EQ(TextsOf(presenter.State()["IdCode"].List), Texts{"0"});
  ASSERT_TRUE(presenter.Ok());
  EXPECT_EQ(alert_.IdCode, 0);
}

// Each type switch rebuilds the code list and selects its first entry. Returning to DTMF therefore
// shows M1, not the M4 the record held.
TEST_F(AlertPresenterTest, ChangingTheIdCodeTypeSelectsTheFirstCodeOfTheNewList) {
  alert_.AlarmType = kRemote;
  alert_.IdCodeType = kDtmf;
  alert_.IdCode = 3;  // M4
  AlertPresenter presenter = Open();
  const auto& s = presenter.State();
  EXPECT_EQ(SelectedText(s["IdCode"].List), "M4");

  const struct {
    int Type;
    Texts Entries;
    std::string Shown;
  } steps[] = {
      {kFiveTone, {"3", "7", "99"}, "3"},
      {kNone, {}, "<none>"},
      {kDtmf, {"M1", "M3", "M4"}, "M1"},
  };
  for (const auto& step : steps) {
    presenter.SelectEntry("IdCodeType", step.Type);
    EXPECT_EQ(TextsOf(s["IdCode"].List), step.Entries) << step.Type;
    EXPECT_EQ(SelectedText(s["IdCode"].List), step.Shown) << step.Type;
  }

  presenter.SelectEntry("IdCodeType", kFiveTone);
  // SelectEntry takes a list index. Index 2 of the 5-tone list is entry 99, and Ok stores that
  // entry's number, 99.
  presenter.SelectEntry("IdCode", 2);
  ASSERT_TRUE(presenter.Ok());
  EXPECT_EQ(alert_.IdCodeType, kFiveTone);
  EXPECT_EQ(alert_.IdCode, 99);
}

// The member pointer lets one table cover every numeric list. A stored value outside a list
// selects the list's first entry and Ok writes that entry. AlarmTime 0 becomes 1, PreAlertTime 255
// becomes 1 because that list stops at 254, and LoneWorkerTime 4 becomes 5 because that list
// starts at 5. The Cycle list begins with Off, which stands for 0.
TEST_F(AlertPresenterTest, NumberListsShowTheirValueOrTheFirstEntry) {
  const struct {
    const char* List;
    std::uint8_t AlertSettings::*Field;
    std::uint8_t Stored;
    std::string Shown;
    std::string First;
    std::string Last;
    std::uint8_t Saved;  // by OK without a change
  } cases[] = {
      {"AlarmTime", &AlertSettings::AlarmTime, 0, "1", "1", "255", 1},
      {"AlarmTime", &AlertSettings::AlarmTime, 255, "255", "1", "255", 255},
      {"TxTime", &AlertSettings::TxTime, 30, "30", "1", "255", 30},
      {"RxTime", &AlertSettings::RxTime, 0, "1", "1", "255", 1},
      {"Cycle", &AlertSettings::Cycle, 0, "Off", "Off", "255", 0},
      {"Cycle", &AlertSettings::Cycle, 7, "7", "Off", "255", 7},
      {"PreAlertTime", &AlertSettings::PreAlertTime, 254, "254", "1", "254", 254},
      {"PreAlertTime", &AlertSettings::PreAlertTime, 255, "1", "1", "254", 1},
      {"LoneWorkerTime", &AlertSettings::LoneWorkerTime, 4, "5", "5", "255", 5},
      {"LoneWorkerTime", &AlertSettings::LoneWorkerTime, 60, "60", "5", "255", 60},
  };
  for (const auto& c : cases) {
    alert_ = NewAlertSettings();
    alert_.*c.Field = c.Stored;
    AlertPresenter presenter = Open();
    const auto& s = presenter.State();
    const ChoiceList* shown = &s[c.List].List;
    EXPECT_EQ(SelectedText(*shown), c.Shown) << +c.Stored;
    EXPECT_EQ(shown->Entries.front().Text, c.First);
    EXPECT_EQ(shown->Entries.back().Text, c.Last);
    ASSERT_TRUE(presenter.Ok());
    EXPECT_EQ(alert_.*c.Field, c.Saved) << +c.Stored;
  }
}

// Only existing channels below 200 are offered, so 200, 201 and 203 stay out although present. The
// stored value is the channel number itself. 200, the absent 3, 0 and 201 all select the first
// entry, and Ok stores 1, which std::stoi reads back from the shown text.
TEST_F(AlertPresenterTest, TheEmergencyChannelListOffersExistingChannelsUpTo199) {
  for (const int number : {199, 200, 201, 203}) {
    ASSERT_TRUE(AddChannel(channels_, CreateChannel(number, "446.00625")));
  }
  const struct {
    std::uint8_t Stored;
    std::string Shown;
  } cases[] = {{5, "5"}, {199, "199"}, {200, "1"}, {3, "1"}, {0, "1"}, {201, "1"}};
  for (const auto& c : cases) {
    alert_.EmergencyChannel = c.Stored;
    AlertPresenter presenter = Open();
    EXPECT_EQ(TextsOf(presenter.State()["EmergencyChannel"].List), (Texts{"1", "2", "5", "199"}));
    EXPECT_EQ(SelectedText(presenter.State()["EmergencyChannel"].List), c.Shown) << +c.Stored;
    ASSERT_TRUE(presenter.Ok());
    EXPECT_EQ(alert_.EmergencyChannel, std::stoi(c.Shown)) << +c.Stored;
  }
}

// With channel 200 alone no channel qualifies, yet the list still offers 1 and Ok stores it.
TEST_F(AlertPresenterTest, WithoutChannelsBelow200TheEmergencyChannelIsOne) {
  channels_ = {};
  ASSERT_TRUE(AddChannel(channels_, CreateChannel(200, "446.00625")));
  alert_.EmergencyChannel = 200;
  AlertPresenter presenter = Open();
  EXPECT_EQ(TextsOf(presenter.State()["EmergencyChannel"].List), Texts{"1"});
  ASSERT_TRUE(presenter.Ok());
  EXPECT_EQ(alert_.EmergencyChannel, 1);
}

// AlarmType 1, 2 and 3 enable the remote lists and disable the alarm time, while 0 and 8 do the
// reverse. Only EmergencyChannelMode 1 disables the channel list; 0 and 5 leave it enabled. Only a
// LoneWorker of exactly 1 enables its two time lists. The four lists checked last stay enabled in
// every case.
TEST_F(AlertPresenterTest, TheChoicesEnableTheListsTheyConcern) {
  const struct {
    std::uint8_t AlarmType;
    std::uint8_t ChannelMode;
    std::uint8_t LoneWorker;
    bool Remote;  // ID code type, ID code, TX and RX time; the alarm time is the reverse
    bool Channel;
    bool LoneWorkerTimes;
  } cases[] = {
      {0, 0, 0, false, true, false}, {1, 0, 1, true, true, true},   {2, 1, 0, true, false, false},
      {3, 1, 1, true, false, true},  {8, 5, 5, false, true, false},
  };
  for (const auto& c : cases) {
    alert_.AlarmType = c.AlarmType;
    alert_.EmergencyChannelMode = c.ChannelMode;
    alert_.LoneWorker = c.LoneWorker;
    AlertPresenter presenter = Open();
    const auto& s = presenter.State();
    const std::string name = std::to_string(c.AlarmType) + "/" + std::to_string(c.ChannelMode);
    EXPECT_EQ(s["AlarmTime"].List.Enabled, !c.Remote) << name;
    for (const ChoiceList* list :
         {&s["IdCodeType"].List, &s["IdCode"].List, &s["TxTime"].List, &s["RxTime"].List}) {
      EXPECT_EQ(list->Enabled, c.Remote) << name;
    }
    EXPECT_EQ(s["EmergencyChannel"].List.Enabled, c.Channel) << name;
    EXPECT_EQ(s["PreAlertTime"].List.Enabled, c.LoneWorkerTimes) << name;
    EXPECT_EQ(s["LoneWorkerTime"].List.Enabled, c.LoneWorkerTimes) << name;
    EXPECT_TRUE(s["AlarmType"].List.Enabled && s["EmergencyChannelMode"].List.Enabled &&
                s["Cycle"].List.Enabled && s["LoneWorker"].List.Enabled);
  }

  alert_ = NewAlertSettings();
  AlertPresenter presenter = Open();
  const auto& s = presenter.State();
  presenter.SelectEntry("IdCodeType", kDtmf);  // disabled for a local alarm
  // The disabled list ignores the choice and still shows None. The lists enabled afterwards follow
  // from the alarm type, channel mode and lone worker choices that come next.
  EXPECT_EQ(SelectedText(s["IdCodeType"].List), "None");
  presenter.SelectEntry("AlarmType", 3);
  presenter.SelectEntry("EmergencyChannelMode", 1);
  presenter.SetChecked("LoneWorker", true);
  EXPECT_TRUE(s["IdCodeType"].List.Enabled && s["RxTime"].List.Enabled && s["PreAlertTime"].List.Enabled);
  EXPECT_FALSE(s["AlarmTime"].List.Enabled || s["EmergencyChannel"].List.Enabled);
  ASSERT_TRUE(presenter.Ok());
  EXPECT_EQ(alert_.AlarmType, 3);
  EXPECT_EQ(alert_.EmergencyChannelMode, 1);
  EXPECT_EQ(alert_.LoneWorker, 1);
}

// A LoneWorker value of 2 shows as unchecked and keeps the lone worker times disabled. Cancel
// inside the block must not normalise it, while a later Ok writes 0.
TEST_F(AlertPresenterTest, ALoneWorkerFlagAboveOneIsCorrectedByOkOnly) {
  alert_.LoneWorker = 2;
  const AlertSettings opened = alert_;
  {
    AlertPresenter presenter = Open();
    EXPECT_FALSE(presenter.State()["LoneWorker"].Checked());
    EXPECT_FALSE(presenter.State()["PreAlertTime"].List.Enabled);
    presenter.Cancel();
  }
  EXPECT_EQ(alert_, opened) << "Cancel must leave an untouched configuration unmodified";

  AlertPresenter presenter = Open();
  ASSERT_TRUE(presenter.Ok());
  EXPECT_EQ(alert_.LoneWorker, 0);
}

TEST_F(AlertPresenterTest, CancelDropsEveryChangeAndOkWithoutChangesKeepsTheRecord) {
  // Every field holds a value its list offers, so Ok without a change must write back an identical
  // record.
  alert_ = {.AlarmType = 2,
            .IdCodeType = kDtmf,
            .IdCode = 2,
            .AlarmTime = 10,
            .TxTime = 20,
            .RxTime = 30,
            .EmergencyChannelMode = 0,
            .EmergencyChannel = 5,
            .Cycle = 4,
            .LoneWorker = 1,
            .PreAlertTime = 15,
            .LoneWorkerTime = 90};
  const AlertSettings opened = alert_;
  {
    AlertPresenter presenter = Open();
    // The changes made before Cancel are a type switch, a cycle choice and an unchecked box, and
    // none may reach alert_.
    presenter.SelectEntry("IdCodeType", kFiveTone);
    presenter.SelectEntry("Cycle", 0);
    presenter.SetChecked("LoneWorker", false);
    presenter.Cancel();
  }
  EXPECT_EQ(alert_, opened);

  AlertPresenter presenter = Open();
  ASSERT_TRUE(presenter.Ok());
  EXPECT_EQ(alert_, opened);
}

// RepairAlertIdCode touches only the 5-tone type. A code whose entry is present stays. Any other
// code moves to the first present entry, so 5 with {3, 7} becomes 3 and 150 with {42} becomes 42.
// With no present entry the code becomes 0. DTMF and none keep their code, and the type never
// changes.
TEST(RepairAlertIdCodeTest, AFiveToneCodeWhoseEntryIsGoneMovesToTheFirstPresentEntry) {
  const struct {
    std::uint8_t Type;
    std::uint8_t Code;
    std::initializer_list<int> Present;
    std::uint8_t Repaired;
  } cases[] = {
      {kFiveTone, 7, {3, 7}, 7},  {kFiveTone, 5, {3, 7}, 3}, {kFiveTone, 0, {0}, 0},
      {kFiveTone, 150, {42}, 42}, {kFiveTone, 9, {}, 0},     {kDtmf, 5, {3}, 5},
      {kNone, 5, {3}, 5},
  };
  for (const auto& c : cases) {
    AlertSettings alert{.IdCodeType = c.Type, .IdCode = c.Code};
    RepairAlertIdCode(alert, FiveToneWith(c.Present));
    EXPECT_EQ(alert.IdCode, c.Repaired) << +c.Type << "/" << +c.Code;
    EXPECT_EQ(alert.IdCodeType, c.Type);
  }
}

}  // namespace
}  // namespace hvt
