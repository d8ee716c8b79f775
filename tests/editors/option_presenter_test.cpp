/*
 * Tests OptionPresenter, the function settings dialog, which edits an OptionSettings record
 * against a channel table using the shipped English texts. Selections and password edits stay in
 * the presenter until Ok writes them into the record; Cancel leaves the record as it was. Lists
 * map stored values to entries. A value with no entry shows a fallback entry, and Ok stores what
 * is shown, so Ok can rewrite an out-of-range value. The fixture's TearDown requires that no
 * prompt was shown.
 */
#include "editors/option_presenter.h"

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>

#include "support/scripted_prompter.h"

namespace hvt {
namespace {

// Loaded once for the whole file.
const LanguageTexts kTexts = LanguageTexts::Load(1, HVT_DATA_DIR "/language/english.ini");

using Field = std::int16_t OptionSettings::*;

// Each case starts from the reset defaults.
OptionSettings NewOptions() {
  OptionSettings options;
  ResetOptions(options);
  return options;
}

class OptionPresenterTest : public testing::Test {
 protected:
  void TearDown() override { EXPECT_TRUE(prompter_.Messages.empty()); }

  void AddChannels(std::initializer_list<int> numbers) {
    for (const int number : numbers) ASSERT_TRUE(AddChannel(channels_, CreateChannel(number, "446.1")));
  }

  // The presenter reads options_ and channels_ when built, so tests set fields before calling
  // Open.
  OptionPresenter Open() { return OptionPresenter(options_, channels_, kTexts, prompter_); }

  static std::string Shown(const OptionPresenter& presenter, FormField list) {
    const ChoiceList& choices = presenter.State()[list].List;
    return choices.HasSelection() ? choices.Entries[static_cast<std::size_t>(choices.Selected)].Text
                                  : "<none>";
  }

  OptionSettings options_ = NewOptions();
  ChannelTable channels_;
  ScriptedPrompter prompter_;
};

// Channels 3, 7 and 12 are memory channels; 201 is not and never appears in the list. A stored
// value with no entry falls back and Ok stores the fallback. For example, step 9 shows "2.5K" and
// stores 0. A stored memory value of 4 means channel 5, which is missing, so the lowest present
// channel 3 is shown and 2 is stored.
TEST_F(OptionPresenterTest, ListsShowTheStoredValuesAndOkStoresWhatTheyShow) {
  AddChannels({12, 3, 7, 201});
  const struct {
    const char* List;
    Field Stored;
    int Value;
    std::string_view Shown;
    int AfterOk;
  } cases[] = {
      {"FrequencyStep", &OptionSettings::FrequencyStep, 4, "12.5K", 4},
      {"FrequencyStep", &OptionSettings::FrequencyStep, 9, "2.5K", 0},
      {"ScanResumeTime", &OptionSettings::ScanResumeTime, 2, "15 s", 2},
      {"TimeOutTimer", &OptionSettings::TimeOutTimer, 30, "30 min", 30},
      {"TimeOutTimer", &OptionSettings::TimeOutTimer, 0, "Off", 0},
      {"MicKeyBrightness", &OptionSettings::MicKeyBrightness, 31, "31", 31},
      {"KeyBeep", &OptionSettings::KeyBeep, 6, "Off", 0},
      {"KeyBeep", &OptionSettings::KeyBeep, -1, "Off", 0},
      {"PilotTone", &OptionSettings::PilotTone, 3, "1450 Hz", 3},
      {"TailEliminationMode", &OptionSettings::TailEliminationMode, 4, "Tail Tone", 4},
      // Lists of numbers: the value is the number, not its place.
      {"SpeakerVolume", &OptionSettings::SpeakerVolume, 36, "36", 36},
      {"SpeakerVolume", &OptionSettings::SpeakerVolume, 0, "1", 1},
      {"SpeakerVolume", &OptionSettings::SpeakerVolume, 37, "1", 1},
      {"BacklightBrightness", &OptionSettings::BacklightBrightness, 3, "3", 3},
      {"BacklightBrightness", &OptionSettings::BacklightBrightness, 0, "1", 1},
      // Memory channels store the number - 1; a missing channel shows the lowest present one.
      {"MemoryChannelA", &OptionSettings::MemoryChannelA, 6, "7", 6},
      {"MemoryChannelA", &OptionSettings::MemoryChannelA, 4, "3", 2},
      {"MemoryChannelB", &OptionSettings::MemoryChannelB, 11, "12", 11},
      {"MemoryChannelB", &OptionSettings::MemoryChannelB, 200, "3", 2},
  };
  for (const auto& c : cases) {
    options_ = NewOptions();
    options_.*c.Stored = static_cast<std::int16_t>(c.Value);
    OptionPresenter presenter = Open();
    EXPECT_EQ(Shown(presenter, c.List), c.Shown) << presenter.State()[c.List].Caption << " " << c.Value;
    ASSERT_TRUE(presenter.Ok());
    EXPECT_EQ(options_.*c.Stored, c.AfterOk) << presenter.State()[c.List].Caption << " " << c.Value;
  }
}

// Only channels 201 to 203 exist, so the memory lists offer channel 1 alone, and Ok stores 0 in
// both A and B.
TEST_F(OptionPresenterTest, WithoutChannelsTheWorkAreasOfferChannelOne) {
  AddChannels({201, 202, 203});
  options_.MemoryChannelA = 9;
  OptionPresenter presenter = Open();
  EXPECT_EQ(presenter.State()["MemoryChannelA"].List.Entries, (std::vector<ListEntry>{{"1", 0}}));
  ASSERT_TRUE(presenter.Ok());
  EXPECT_EQ(options_.MemoryChannelA, 0);
  EXPECT_EQ(options_.MemoryChannelB, 0);
}

// Selection is by list position. With channels 3, 7 and 200, position 2 of MemoryChannelA is
// channel 200, stored as 199. Position 35 of SpeakerVolume is volume 36.
TEST_F(OptionPresenterTest, SelectingAnEntryStoresItsValueAtOk) {
  AddChannels({3, 7, 200});
  const struct {
    const char* List;
    int Index;
    Field Stored;
    int Expected;
  } cases[] = {
      {"SpeakerVolume", 35, &OptionSettings::SpeakerVolume, 36},
      {"BacklightBrightness", 1, &OptionSettings::BacklightBrightness, 2},
      {"MemoryChannelA", 2, &OptionSettings::MemoryChannelA, 199},
      {"MemoryChannelB", 1, &OptionSettings::MemoryChannelB, 6},
      {"TimeOutTimer", 12, &OptionSettings::TimeOutTimer, 12},
      {"FrequencyStep", 8, &OptionSettings::FrequencyStep, 8},
      {"TrfEnable", 0, &OptionSettings::TrfEnable, 0},
      {"SqlKeyFunction", 1, &OptionSettings::SqlKeyFunction, 1},
  };
  for (const auto& c : cases) {
    options_ = NewOptions();
    OptionPresenter presenter = Open();
    presenter.SelectEntry(c.List, c.Index);
    // Indexes outside the list change nothing.
    presenter.SelectEntry(c.List, -1);
    // The list size is one past the last index.
    presenter.SelectEntry(c.List, static_cast<int>(presenter.State()[c.List].List.Entries.size()));
    ASSERT_TRUE(presenter.Ok());
    EXPECT_EQ(options_.*c.Stored, c.Expected) << presenter.State()[c.List].Caption;
  }
}

// A lock forces DisplayModeA to "Channel No." whatever was stored, and disables both work modes.
// Once unlocked, the work modes are enabled only while display mode index 2 is selected. Locking
// again makes Ok store display mode 1.
TEST_F(OptionPresenterTest, ALockedRadioShowsChannelNumbersAndFixesTheWorkModes) {
  options_.ChannelLock = 1;
  options_.DisplayModeA = 2;
  OptionPresenter presenter = Open();
  const auto& state = presenter.State();
  EXPECT_EQ(Shown(presenter, "DisplayModeA"), "Channel No.");
  EXPECT_FALSE(state["DisplayModeA"].List.Enabled);
  EXPECT_FALSE(state["WorkModeA"].List.Enabled);
  EXPECT_FALSE(state["WorkModeB"].List.Enabled);

  // Disabled lists ignore selections.
  presenter.SelectEntry("DisplayModeA", 0);
  presenter.SelectEntry("WorkModeA", 1);
  EXPECT_EQ(Shown(presenter, "DisplayModeA"), "Channel No.");
  EXPECT_EQ(Shown(presenter, "WorkModeA"), "Frequency Mode");

  // Unlocking frees the display mode; the work modes follow it.
  presenter.SelectEntry("ChannelLock", 0);
  EXPECT_TRUE(state["DisplayModeA"].List.Enabled);
  EXPECT_FALSE(state["WorkModeA"].List.Enabled);
  presenter.SelectEntry("DisplayModeA", 2);
  EXPECT_TRUE(state["WorkModeA"].List.Enabled);
  EXPECT_TRUE(state["WorkModeB"].List.Enabled);
  presenter.SelectEntry("DisplayModeA", 1);
  EXPECT_FALSE(state["WorkModeB"].List.Enabled);

  presenter.SelectEntry("ChannelLock", 1);
  ASSERT_TRUE(presenter.Ok());
  EXPECT_EQ(options_.ChannelLock, 1);
  EXPECT_EQ(options_.DisplayModeA, 1);
}

// The forced display mode is written at Ok even when no list was touched.
TEST_F(OptionPresenterTest, OkStoresTheForcedDisplayModeOfALockedRadio) {
  options_.ChannelLock = 1;
  options_.DisplayModeA = 0;
  OptionPresenter presenter = Open();
  ASSERT_TRUE(presenter.Ok());
  EXPECT_EQ(options_.DisplayModeA, 1);
}

// Only ASCII digits are kept, up to six. Letters, spaces, signs, the point and multibyte
// characters are dropped.
TEST_F(OptionPresenterTest, PasswordBoxKeepsUpToSixDigits) {
  const struct {
    std::string_view Typed;
    std::string_view Kept;
  } cases[] = {{"1234", "1234"},
               {"12a3 4", "1234"},
               {"12345678", "123456"},
               {"\xE4\xB8\xAD"
                "09",
                "09"},
               {"", ""},
               {"-1.5", "15"}};
  for (const auto& c : cases) {
    options_ = NewOptions();
    OptionPresenter presenter = Open();
    presenter.EditPassword(c.Typed);
    EXPECT_EQ(presenter.Password().Text, c.Kept) << c.Typed;
    ASSERT_TRUE(presenter.Ok());
    EXPECT_EQ(options_.PowerOnPassword.Trimmed(), c.Kept) << c.Typed;
  }
}

// With the flag off the stored password is still loaded into the box but hidden. Ticking the flag
// shows the box, and Ok stores both the flag and the new text.
TEST_F(OptionPresenterTest, PasswordBoxShowsOnlyWhileThePasswordIsEnabled) {
  options_.PowerOnPassword = "4711";
  OptionPresenter presenter = Open();
  EXPECT_FALSE(presenter.State()["PowerOnPasswordEnabled"].Checked());
  EXPECT_FALSE(presenter.Password().Visible);
  EXPECT_EQ(presenter.Password().Text, "4711");
  presenter.SetChecked("PowerOnPasswordEnabled", true);
  EXPECT_TRUE(presenter.Password().Visible);
  presenter.EditPassword("123");
  ASSERT_TRUE(presenter.Ok());
  EXPECT_EQ(options_.PowerOnPasswordEnabled, 1);
  EXPECT_EQ(options_.PowerOnPassword.Trimmed(), "123");
}

// Any non-zero flag reads as ticked, and Ok normalises it to 1.
TEST_F(OptionPresenterTest, AnyNonZeroPasswordFlagShowsTickedAndIsStoredAsOne) {
  options_.PowerOnPasswordEnabled = 5;
  OptionPresenter presenter = Open();
  EXPECT_TRUE(presenter.State()["PowerOnPasswordEnabled"].Checked());
  EXPECT_TRUE(presenter.Password().Visible);
  ASSERT_TRUE(presenter.Ok());
  EXPECT_EQ(options_.PowerOnPasswordEnabled, 1);
}

// The record, including fields outside the form such as KeyFunction, ShortcutKey and Reserved,
// must come back unchanged. MemoryChannelB 4 names channel 5, which exists, so it is kept.
TEST_F(OptionPresenterTest, OkWithoutChangesKeepsAValidRecordAndWhatIsNotShown) {
  AddChannels({1, 5});
  options_.BacklightBrightness = 2;
  options_.MemoryChannelB = 4;
  options_.DisplayModeB = 7;
  options_.PowerOnDisplayText = "AB-9";
  options_.PowerOnPassword = "0042";
  options_.KeyFunction[3] = 0;
  options_.ShortcutKey[0] = 1;
  options_.Reserved[49] = -5;
  const OptionSettings before = options_;
  OptionPresenter presenter = Open();
  ASSERT_TRUE(presenter.Ok());
  EXPECT_EQ(options_, before);
}

// Edits to a list, the checkbox and the password, followed by Cancel and destruction of the
// presenter, leave the record untouched.
TEST_F(OptionPresenterTest, CancelLeavesTheRecord) {
  const OptionSettings before = options_;
  {
    OptionPresenter presenter = Open();
    presenter.SelectEntry("SpeakerVolume", 20);
    presenter.SetChecked("PowerOnPasswordEnabled", true);
    presenter.EditPassword("99");
    presenter.Cancel();
  }
  EXPECT_EQ(options_, before);
}

// Each list has a caption and belongs to a group whose title comes from the language file.
TEST_F(OptionPresenterTest, TextsComeFromTheLanguageFile) {
  OptionPresenter presenter = Open();
  const auto& state = presenter.State();
  EXPECT_EQ(state.Title, "Function Settings");
  const struct {
    const char* List;
    std::string_view Label;
    std::string_view Group;
  } cases[] = {
      {"ChannelLock", "Channel Lock", "Work Areas"},
      {"MemoryChannelA", "Memory Channel A", "Work Areas"},
      {"WorkModeB", "Work Mode B", "Work Areas"},
      {"MemoryChannelB", "Memory Channel B", "Work Areas"},
      {"BacklightBrightness", "Backlight Brightness", "Display"},
      {"SpeakerSwitch", "Speaker", "Audio"},
      {"TailEliminationFrequency", "Tail Elimination Freq.", "Tail Elimination"},
      {"PowerOnResetAllowed", "Power-on Reset", "Power On/Off"},
      {"SquelchLevelA", "Squelch Level A", "Other"},
      {"TrfEnable", "TRF Enable", "Other"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(state[c.List].Caption, c.Label);
    EXPECT_EQ(state.GroupTitles[state[c.List].Group], c.Group) << c.Label;
  }
  EXPECT_EQ(state["PowerOnPasswordEnabled"].Caption, "Power-on Password");
  EXPECT_EQ(state.OkText, "OK");
}

}  // namespace
}  // namespace hvt
