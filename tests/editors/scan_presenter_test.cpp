/*
 * Tests ScanPresenter, the form editor for ScanSettings. Open builds it over the fixture's scan_
 * record, the channel table and kTexts. Tests drive SelectEntry, SetChecked, Ok and Cancel by
 * field name, then read State() rows or scan_ itself. Ok writes the shown values back, replacing
 * stored values the lists lack with what is shown. Cancel leaves the record as it was opened.
 * SetUp adds channels 1 and 2 for the priority channel lists, and TearDown fails on any prompter
 * message or unused script.
 */
#include "editors/scan_presenter.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "support/record_printer.h"
#include "support/scripted_prompter.h"

namespace hvt {
namespace {

// The shown texts are built from these keys. "Pri" yields Pri1 and Pri2, and Talkback joins other
// entries as "… + Talkback".
const LanguageTexts kTexts = LanguageTexts::FromText(1,
                                                     "[OTHER]\n101=OK\n102=Cancel\n2400=Scan Settings\n"
                                                     "2403=Pri\n2430=Off\n2431=Priority Scan\n"
                                                     "2432=Selected\n2433=Talkback\n2434=Last Called\n"
                                                     "2435=Last Used\n");

// Only ScanType 1 enables the scan lists. Type 0, and an unlisted type such as 7, leave them
// disabled.
constexpr int kOff = 0;
constexpr int kPriorityScan = 1;

std::vector<int> Values(const ChoiceList& list) {
  std::vector<int> values;
  for (const ListEntry& entry : list.Entries) values.push_back(entry.Value);
  return values;
}

std::vector<std::string> Texts(const ChoiceList& list) {
  std::vector<std::string> texts;
  for (const ListEntry& entry : list.Entries) texts.push_back(entry.Text);
  return texts;
}

std::string SelectedText(const ChoiceList& list) {
  return list.HasSelection() ? list.Entries[static_cast<std::size_t>(list.Selected)].Text : "<none>";
}

class ScanPresenterTest : public testing::Test {
 protected:
  void SetUp() override {
    for (const int number : {1, 2}) ASSERT_TRUE(AddChannel(channels_, CreateChannel(number, "446.00625")));
  }
  void TearDown() override {
    EXPECT_TRUE(prompter_.ScriptUsedUp());
    EXPECT_TRUE(prompter_.Messages.empty());
  }

  ScanPresenter Open() { return ScanPresenter(scan_, channels_, kTexts, prompter_); }

  // Selects the entry showing `text`; a test typo fails instead of selecting nothing.
  static void Choose(ScanPresenter& presenter, FormField list, const ChoiceList& shown,
                     const std::string& text) {
    const auto texts = Texts(shown);
    const auto found = std::find(texts.begin(), texts.end(), text);
    ASSERT_NE(found, texts.end()) << text;
    // The index passed is the entry's visible position, not its stored value.
    presenter.SelectEntry(list, static_cast<int>(found - texts.begin()));
  }

  ScanSettings scan_ = NewScanSettings();
  ChannelTable channels_;
  ScriptedPrompter prompter_;
};

// The full revert list is Selected(0), Selected + Talkback(1), Pri1(2), Pri2(3), Last Called(4),
// Last Used(5), Pri1 + Talkback(6) and Pri2 + Talkback(7). Each priority mode shows only the
// entries whose priorities it uses.
TEST_F(ScanPresenterTest, ThePriorityModeDecidesWhichRevertChannelsAreOffered) {
  const struct {
    int Mode;
    std::vector<std::string> Texts;
  } cases[] = {
      {0, {"Selected", "Selected + Talkback", "Last Called", "Last Used"}},
      {1, {"Selected", "Selected + Talkback", "Pri1", "Last Called", "Last Used", "Pri1 + Talkback"}},
      {2, {"Selected", "Selected + Talkback", "Pri2", "Last Called", "Last Used", "Pri2 + Talkback"}},
      {3,
       {"Selected", "Selected + Talkback", "Pri1", "Pri2", "Last Called", "Last Used", "Pri1 + Talkback",
        "Pri2 + Talkback"}},
  };
  for (const auto& c : cases) {
    scan_.ScanType = kPriorityScan;
    scan_.PriorityMode = static_cast<std::uint8_t>(c.Mode);
    ScanPresenter presenter = Open();
    EXPECT_EQ(Texts(presenter.State()["PriorityMode"].List),
              (std::vector<std::string>{"Off", "Pri1", "Pri2", "Pri1 + Pri2"}));
    EXPECT_EQ(Texts(presenter.State()["RevertChannel"].List), c.Texts) << c.Mode;

    // Each entry stores its place in the full revert list, whatever the visible position.
    Choose(presenter, "RevertChannel", presenter.State()["RevertChannel"].List, c.Texts.back());
    ASSERT_TRUE(presenter.Ok());
    // The last visible entry stores its full-list index: Last Used 5 in mode 0, Pri1 + Talkback 6
    // in mode 1, and Pri2 + Talkback 7 in modes 2 and 3.
    const int expected[] = {5, 6, 7, 7};
    EXPECT_EQ(scan_.RevertChannel, expected[c.Mode]) << c.Mode;
  }
}

// A stored revert index that the visible list lacks, or that lies past index 7, shows the first
// entry and is saved as 0. A mode of 9 reads as mode 0, so Last Called (4) survives and Pri1 +
// Talkback (6) does not.
TEST_F(ScanPresenterTest, AStoredRevertChannelTheListLacksShowsAndStoresTheFirstEntry) {
  const struct {
    int Mode;
    int Revert;
    std::string Shown;
    int Stored;
  } cases[] = {
      {2, 2, "Selected", 0},         // priority 1 is not offered with priority 2 alone
      {1, 6, "Pri1 + Talkback", 6},  //
      {0, 5, "Last Used", 5},        //
      {0, 3, "Selected", 0},         //
      {3, 8, "Selected", 0},         // past the end of the full list
      {3, 255, "Selected", 0},       //
      {9, 4, "Last Called", 4},      // a mode outside its list reads as "none"
      {9, 6, "Selected", 0},         //
  };
  for (const auto& c : cases) {
    scan_.ScanType = kPriorityScan;
    scan_.PriorityMode = static_cast<std::uint8_t>(c.Mode);
    scan_.RevertChannel = static_cast<std::uint8_t>(c.Revert);
    ScanPresenter presenter = Open();
    EXPECT_EQ(SelectedText(presenter.State()["RevertChannel"].List), c.Shown) << c.Mode << "/" << c.Revert;
    ASSERT_TRUE(presenter.Ok());
    EXPECT_EQ(scan_.RevertChannel, c.Stored) << c.Mode << "/" << c.Revert;
    // Ok also brings an out-of-range mode such as 9 back into 0..3.
    EXPECT_LE(scan_.PriorityMode, 3);
  }
}

// Changing the mode re-filters the revert list. The choice is kept while still offered and
// otherwise falls to Selected, and the record then follows Selected.
TEST_F(ScanPresenterTest, ChangingThePriorityModeKeepsTheRevertChannelOnlyWhileOffered) {
  scan_.ScanType = kPriorityScan;
  scan_.PriorityMode = 3;
  scan_.RevertChannel = 4;  // "Last Called": offered in every mode
  {
    ScanPresenter presenter = Open();
    presenter.SelectEntry("PriorityMode", 2);
    EXPECT_EQ(SelectedText(presenter.State()["RevertChannel"].List), "Last Called");
    presenter.SelectEntry("PriorityMode", 0);
    EXPECT_EQ(SelectedText(presenter.State()["RevertChannel"].List), "Last Called");
  }

  scan_.RevertChannel = 7;  // "Pri2 + Talkback"
  ScanPresenter presenter = Open();
  presenter.SelectEntry("PriorityMode", 1);
  // Mode 1 lacks Pri2 + Talkback, so Selected is shown.
  EXPECT_EQ(SelectedText(presenter.State()["RevertChannel"].List), "Selected");
  // The revert channel followed the shown entry, so going back does not bring the old one back.
  presenter.SelectEntry("PriorityMode", 3);
  EXPECT_EQ(SelectedText(presenter.State()["RevertChannel"].List), "Selected");
  ASSERT_TRUE(presenter.Ok());
  EXPECT_EQ(scan_.PriorityMode, 3);
  EXPECT_EQ(scan_.RevertChannel, 0);
}

// ScanType 1 enables the mode, revert, delay and entry-tone controls. Priority-1 groups need mode
// 1 or 3, and priority-2 groups need mode 2 or 3. The scan type list itself stays enabled.
TEST_F(ScanPresenterTest, TheScanTypeAndPriorityModeEnableTheListsTheyUse) {
  const struct {
    int Type;
    int Mode;
    bool Settings;  // priority mode, revert channel, delays and entry tone
    bool Priority1;
    bool Priority2;
  } cases[] = {
      {kOff, 3, false, false, false},        {kPriorityScan, 0, true, false, false},
      {kPriorityScan, 1, true, true, false}, {kPriorityScan, 2, true, false, true},
      {kPriorityScan, 3, true, true, true},  {7, 3, false, false, false},
  };
  for (const auto& c : cases) {
    scan_.ScanType = static_cast<std::uint8_t>(c.Type);
    scan_.PriorityMode = static_cast<std::uint8_t>(c.Mode);
    ScanPresenter presenter = Open();
    const auto& s = presenter.State();
    EXPECT_TRUE(s["ScanType"].List.Enabled);
    for (const ChoiceList* list :
         {&s["PriorityMode"].List, &s["RevertChannel"].List, &s["ScanBackTimeA"].List,
          &s["ScanBackTimeB"].List, &s["RxResumeDelay"].List, &s["TxResumeDelay"].List}) {
      EXPECT_EQ(list->Enabled, c.Settings) << c.Type << "/" << c.Mode;
    }
    EXPECT_EQ(s["ScanEntryTone"].List.Enabled, c.Settings) << c.Type << "/" << c.Mode;
    for (const ChoiceList* list :
         {&s["Priority1Group1"].List, &s["Priority1Group2"].List, &s["Priority1Group3"].List}) {
      EXPECT_EQ(list->Enabled, c.Priority1) << c.Type << "/" << c.Mode;
    }
    for (const ChoiceList* list :
         {&s["Priority2Group1"].List, &s["Priority2Group2"].List, &s["Priority2Group3"].List}) {
      EXPECT_EQ(list->Enabled, c.Priority2) << c.Type << "/" << c.Mode;
    }
  }
}

// Turning scanning off disables the dependent controls, which then ignore selections and checks.
// Ok still saves their old values.
TEST_F(ScanPresenterTest, SwitchingScanningOffDisablesTheListsButKeepsTheirValues) {
  scan_.ScanType = kPriorityScan;
  scan_.PriorityMode = 3;
  scan_.RevertChannel = 6;
  scan_.ScanBackTimeA = 42;
  ScanPresenter presenter = Open();
  presenter.SelectEntry("ScanType", 0);
  const auto& s = presenter.State();
  EXPECT_FALSE(s["PriorityMode"].List.Enabled || s["Priority1Group1"].List.Enabled ||
               s["Priority2Group3"].List.Enabled || s["RevertChannel"].List.Enabled ||
               s["TxResumeDelay"].List.Enabled || s["ScanEntryTone"].List.Enabled);

  // A disabled control takes no choice.
  presenter.SelectEntry("PriorityMode", 0);
  presenter.SelectEntry("ScanBackTimeA", 0);
  presenter.SetChecked("ScanEntryTone", true);
  EXPECT_EQ(SelectedText(s["PriorityMode"].List), "Pri1 + Pri2");
  // 42 tenths shows as "4.2".
  EXPECT_EQ(SelectedText(s["ScanBackTimeA"].List), "4.2");
  EXPECT_FALSE(s["ScanEntryTone"].Checked());

  ASSERT_TRUE(presenter.Ok());
  ScanSettings expected = NewScanSettings();
  expected.PriorityMode = 3;
  expected.RevertChannel = 6;
  expected.ScanBackTimeA = 42;
  // Matching the defaults plus the three values set before opening proves that Ok left every
  // disabled value as it was.
  EXPECT_EQ(scan_, expected);
}

// Delays are stored in tenths and shown as seconds with one decimal. Back times run 0.5..5.0 and
// resume delays 0.1..5.0. A stored value missing from the list shows the first entry and is saved
// as it: 4 becomes 5, and 0 or 51 becomes 1.
TEST_F(ScanPresenterTest, DelaysShowSecondsAndStoreTenths) {
  scan_.ScanType = kPriorityScan;
  const struct {
    const char* List;
    std::uint8_t ScanSettings::*Field;
    std::uint8_t Stored;
    std::string Shown;
    std::string First;
    std::string Last;
    std::uint8_t Saved;  // by OK without a change
  } cases[] = {
      {"ScanBackTimeA", &ScanSettings::ScanBackTimeA, 20, "2.0", "0.5", "5.0", 20},
      {"ScanBackTimeB", &ScanSettings::ScanBackTimeB, 50, "5.0", "0.5", "5.0", 50},
      {"ScanBackTimeB", &ScanSettings::ScanBackTimeB, 4, "0.5", "0.5", "5.0", 5},
      {"RxResumeDelay", &ScanSettings::RxResumeDelay, 1, "0.1", "0.1", "5.0", 1},
      {"TxResumeDelay", &ScanSettings::TxResumeDelay, 0, "0.1", "0.1", "5.0", 1},
      {"TxResumeDelay", &ScanSettings::TxResumeDelay, 51, "0.1", "0.1", "5.0", 1},
  };
  for (const auto& c : cases) {
    // Each case writes only its own field, so corrections saved by earlier cases do not affect it.
    scan_.*c.Field = c.Stored;
    ScanPresenter presenter = Open();
    const ChoiceList* shown = &presenter.State()[c.List].List;
    // The unary plus promotes the uint8_t so a failure prints a number rather than a character.
    EXPECT_EQ(SelectedText(*shown), c.Shown) << +c.Stored;
    EXPECT_EQ(shown->Entries.front().Text, c.First);
    EXPECT_EQ(shown->Entries.back().Text, c.Last);
    ASSERT_TRUE(presenter.Ok());
    EXPECT_EQ(scan_.*c.Field, c.Saved) << +c.Stored;
  }

  scan_.ScanBackTimeA = 20;
  ScanPresenter presenter = Open();
  presenter.SelectEntry("ScanBackTimeA", 0);
  EXPECT_EQ(SelectedText(presenter.State()["ScanBackTimeA"].List), "0.5");
  ASSERT_TRUE(presenter.Ok());
  EXPECT_EQ(scan_.ScanBackTimeA, 5);
}

// Priority lists offer only existing normal channels, here up to 200 while 201 and 203 are left
// out, in number order. Each entry's value is the channel number minus one. A stored value whose
// channel is missing or not normal shows channel 1 and is saved as 0.
TEST_F(ScanPresenterTest, PriorityChannelListsOfferTheExistingNormalChannels) {
  for (const int number : {150, 9, 200, 201, 203}) {
    ASSERT_TRUE(AddChannel(channels_, CreateChannel(number, "446.00625")));
  }
  scan_.ScanType = kPriorityScan;
  scan_.PriorityMode = 3;
  scan_.Priority1Group1 = 149;  // channel 150
  scan_.Priority2Group1 = 199;  // channel 200
  scan_.Priority1Group2 = 2;    // channel 3 does not exist
  scan_.Priority2Group3 = 200;  // channel 201 is no normal channel
  ScanPresenter presenter = Open();
  const auto& s = presenter.State();
  EXPECT_EQ(Texts(s["Priority1Group1"].List), (std::vector<std::string>{"1", "2", "9", "150", "200"}));
  EXPECT_EQ(Values(s["Priority1Group1"].List), (std::vector<int>{0, 1, 8, 149, 199}));
  EXPECT_EQ(SelectedText(s["Priority1Group1"].List), "150");
  EXPECT_EQ(SelectedText(s["Priority2Group1"].List), "200");
  EXPECT_EQ(SelectedText(s["Priority1Group2"].List), "1");
  EXPECT_EQ(SelectedText(s["Priority2Group3"].List), "1");

  Choose(presenter, "Priority1Group3", s["Priority1Group3"].List, "9");
  ASSERT_TRUE(presenter.Ok());
  EXPECT_EQ(scan_.Priority1Group1, 149);
  EXPECT_EQ(scan_.Priority2Group1, 199);
  EXPECT_EQ(scan_.Priority1Group2, 0);
  EXPECT_EQ(scan_.Priority2Group3, 0);
  EXPECT_EQ(scan_.Priority1Group3, 8);
}

// With no channels at all, channel 1 (value 0) is still offered and selected.
TEST_F(ScanPresenterTest, WithoutChannelsTheListsOfferChannelOne) {
  channels_ = {};
  scan_.ScanType = kPriorityScan;
  scan_.PriorityMode = 3;
  ScanPresenter presenter = Open();
  EXPECT_EQ(Texts(presenter.State()["Priority2Group2"].List), std::vector<std::string>{"1"});
  EXPECT_EQ(SelectedText(presenter.State()["Priority2Group2"].List), "1");
  ASSERT_TRUE(presenter.Ok());
  EXPECT_EQ(scan_.Priority2Group2, 0);
}

// A stored entry tone above 1 shows unchecked. Cancel keeps the stored value, Ok saves 0, and
// checking the box saves 1.
TEST_F(ScanPresenterTest, AnEntryToneAboveOneIsCorrectedByOkOnly) {
  scan_.ScanType = kPriorityScan;
  scan_.ScanEntryTone = 2;
  const ScanSettings opened = scan_;
  {
    ScanPresenter presenter = Open();
    EXPECT_FALSE(presenter.State()["ScanEntryTone"].Checked());
    presenter.Cancel();
  }
  EXPECT_EQ(scan_, opened) << "Cancel must leave an untouched configuration unmodified";

  ScanPresenter presenter = Open();
  ASSERT_TRUE(presenter.Ok());
  EXPECT_EQ(scan_.ScanEntryTone, 0);

  ScanPresenter again = Open();
  again.SetChecked("ScanEntryTone", true);
  ASSERT_TRUE(again.Ok());
  EXPECT_EQ(scan_.ScanEntryTone, 1);
}

TEST_F(ScanPresenterTest, CancelDropsEveryChangeAndOkWithoutChangesKeepsTheRecord) {
  scan_.ScanType = kPriorityScan;
  scan_.PriorityMode = 2;
  scan_.RevertChannel = 7;
  scan_.ScanEntryTone = 1;
  // Reserved fields get non-default bytes so the record comparisons prove that Ok and Cancel write
  // them back unchanged.
  scan_.Reserved7 = 0xA5;
  scan_.Reserved9 = 0x5A;
  scan_.Reserved10 = 3;
  scan_.Reserved12 = 0xFF;
  const ScanSettings opened = scan_;
  {
    ScanPresenter presenter = Open();
    presenter.SelectEntry("PriorityMode", 1);
    presenter.SelectEntry("RxResumeDelay", 0);
    presenter.SetChecked("ScanEntryTone", false);
    presenter.Cancel();
  }
  // Cancel after several edits leaves every field, reserved ones included, as opened.
  EXPECT_EQ(scan_, opened);

  ScanPresenter presenter = Open();
  ASSERT_TRUE(presenter.Ok());
  EXPECT_EQ(scan_, opened);
}

}  // namespace
}  // namespace hvt
