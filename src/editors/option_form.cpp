/*
 * Describes the radio's function options as one constant form table of six groups and their rows.
 * Each row names its caption, group, entry builder, OptionSettings field, and optionally an
 * enabling rule with the value shown while disabled. Entry builders take the form's sources and
 * the values shown, and most are generated from templates over text keys or number ranges. A
 * static_assert checks the table against OptionSettings, and OptionForm hands out the single
 * table.
 */
#include "editors/option_form.h"

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "editors/channel_choices.h"
#include "i18n/text_keys.h"
#include "model/channel_table.h"
#include "model/option_settings.h"

namespace hvt {

namespace {

namespace k = text_key;

// Entry 1 of the display mode list shows channel numbers; it is the only mode a locked radio has.
constexpr int kDisplayChannelNumber = 1;
// The ChannelLock value of "Locked", its index in the lock row's two-entry list.
constexpr int kLocked = 1;
// The work areas point at normal channels only.
constexpr int kHighestMemoryChannel = 200;

// Entries whose values are their indexes.
std::vector<ListEntry> Indexed(std::vector<std::string> texts) {
  // Values follow list position, for example {"a", "b"} gives "a" = 0 and "b" = 1.
  std::vector<ListEntry> entries;
  for (std::size_t i = 0; i < texts.size(); ++i)
    entries.push_back({std::move(texts[i]), static_cast<int>(i)});
  return entries;
}

// The language texts of Keys, each standing for its index.
template <std::int32_t... Keys>
std::vector<ListEntry> Named(const FormSources& s, const FormValues&) {
  // The pack expands in order, so Named<OptionOff, OptionOn> gives Off = 0 and On = 1; the shown
  // values are not used.
  return Indexed({s.Texts.LanguageText(Keys)...});
}

// Shared by the four plain off/on rows.
constexpr FormEntries kOffOn = Named<k::OptionOff, k::OptionOn>;

// "Off", then 1 to Highest, each followed by the unit's text when there is one.
template <int Highest, std::int32_t UnitKey = 0>
std::vector<ListEntry> OffThenNumbers(const FormSources& s, const FormValues&) {
  std::vector<std::string> texts{s.Texts.LanguageText(k::OptionOff)};
  // A UnitKey of 0 means no unit, so OffThenNumbers<9> gives "Off" = 0 and "1" = 1 through "9" =
  // 9.
  const std::string unit = UnitKey == 0 ? std::string() : " " + s.Texts.LanguageText(UnitKey);
  for (int n = 1; n <= Highest; ++n) texts.push_back(std::to_string(n) + unit);
  return Indexed(std::move(texts));
}

// Lists that store the number itself rather than its index.
template <int Highest>
std::vector<ListEntry> Numbers(const FormSources&, const FormValues&) {
  std::vector<ListEntry> entries;
  // No entry for 0, so Numbers<3> gives "1" = 1, "2" = 2 and "3" = 3, with each value equal to its
  // number.
  for (int n = 1; n <= Highest; ++n) entries.push_back({std::to_string(n), n});
  return entries;
}

// The field stores the channel number - 1.
std::vector<ListEntry> MemoryChannels(const FormSources& s, const FormValues&) {
  // Only channels up to 200 are offered, whatever else the channel table holds.
  std::vector<ListEntry> entries = ChannelNumberChoices(*s.Channels, kHighestMemoryChannel).Entries;
  // Shifts each channel number to the stored form, for example channel 1 is stored as 0.
  for (ListEntry& entry : entries) entry.Value -= 1;
  return entries;
}

std::vector<ListEntry> ScanResumeTimes(const FormSources& s, const FormValues&) {
  const std::string seconds = " " + s.Texts.LanguageText(k::OptionSeconds);
  // Stored as 0, 1 and 2 for 5, 10 and 15 seconds.
  return Indexed({"5" + seconds, "10" + seconds, "15" + seconds});
}

std::vector<ListEntry> FrequencySteps(const FormSources&, const FormValues&) {
  // These texts are not translated; the index is stored, so "2.5K" = 0 and "50K" = 8.
  return Indexed({"2.5K", "5K", "6.25K", "10K", "12.5K", "20K", "25K", "30K", "50K"});
}

// Both rules read the values the lists show, not the stored ones, so changing one list can enable
// or disable another.
bool Unlocked(const FormValues& shown) { return shown["ChannelLock"] != kLocked; }
// Enables the area A and B work mode rows only while display mode A shows something other than
// channel numbers.
bool ShowsNoChannelNumbers(const FormValues& shown) { return shown["DisplayModeA"] != kDisplayChannelNumber; }

// The caption keys keep the language files' numbering, so the order of the array does not follow
// the keys.
constexpr FormGroup kGroups[] = {
    {{k::OptionGroupFirst + 1}, 0},  // work areas
    {{k::OptionGroupFirst + 0}, 0},  // tail elimination
    {{k::OptionGroupFirst + 2}, 1},  // power on and off
    {{k::OptionGroupFirst + 3}, 1},  // display
    {{k::OptionGroupFirst + 4}, 1},  // audio
    {{k::OptionGroupFirst + 5}, 2},  // other
};
// These pointers index into kGroups by position, so reordering kGroups means updating them too.
constexpr const FormGroup* kWorkAreas = &kGroups[0];
constexpr const FormGroup* kTailElimination = &kGroups[1];
constexpr const FormGroup* kPowerOnOff = &kGroups[2];
constexpr const FormGroup* kDisplay = &kGroups[3];
constexpr const FormGroup* kAudio = &kGroups[4];
constexpr const FormGroup* kOther = &kGroups[5];

// The language files number the labels in the order the lists once stood, display mode B (not
// offered) at place 4.
constexpr FormText Label(int place) { return {k::OptionLabelFirst + place}; }

// caption, group, entries, field, enabled
constexpr FormRow kRows[] = {
    {Label(0), kWorkAreas, Named<k::OptionUnlocked, k::OptionLocked>, "ChannelLock"},
    {.Caption = Label(1),
     .Group = kWorkAreas,
     .Entries = Named<k::OptionDisplayFrequency, k::OptionDisplayChannelNumber, k::OptionDisplayName>,
     .Field = "DisplayModeA",
     .Enabled = Unlocked,
     .WhileDisabled = kDisplayChannelNumber},
    {Label(2), kWorkAreas, Named<k::OptionFrequencyMode, k::OptionMemoryMode>, "WorkModeA",
     ShowsNoChannelNumbers},
    {Label(3), kWorkAreas, MemoryChannels, "MemoryChannelA"},
    {Label(5), kWorkAreas, Named<k::OptionFrequencyMode, k::OptionMemoryMode>, "WorkModeB",
     ShowsNoChannelNumbers},
    {Label(6), kWorkAreas, MemoryChannels, "MemoryChannelB"},
    {Label(7), kDisplay, Numbers<3>, "BacklightBrightness"},
    {Label(8), kDisplay, Named<k::OptionScreenNormal, k::OptionScreenReversed>, "ScreenDirection"},
    {Label(9), kDisplay, OffThenNumbers<31>, "MicKeyBrightness"},
    {Label(10), kAudio, OffThenNumbers<5>, "KeyBeep"},
    {Label(11), kAudio, Numbers<36>, "SpeakerVolume"},
    {Label(12), kAudio, Named<k::OptionSpeakerInternal, k::OptionSpeakerExternal, k::OptionSpeakerBoth>,
     "SpeakerSwitch"},
    {Label(13), kTailElimination, Named<k::OptionOff, k::OptionTailFrequency1, k::OptionTailFrequency2>,
     "TailEliminationFrequency"},
    {Label(14), kTailElimination,
     Named<k::OptionOff, k::OptionTailMode1, k::OptionTailMode2, k::OptionTailMode3, k::OptionTailTone>,
     "TailEliminationMode"},
    {Label(15), kPowerOnOff, kOffOn, "AutoPowerOn"},
    {Label(16), kPowerOnOff, Named<k::OptionOff, k::OptionPowerOff1, k::OptionPowerOff2, k::OptionPowerOff3>,
     "AutoPowerOff"},
    {Label(17), kPowerOnOff, kOffOn, "PowerOnResetAllowed"},
    {Label(18), kOther, OffThenNumbers<9>, "SquelchLevelA"},
    {Label(19), kOther, OffThenNumbers<9>, "SquelchLevelB"},
    {Label(20), kOther, Named<k::OptionScanTimeOperated, k::OptionScanCarrierOperated, k::OptionScanSearch>,
     "ScanMode"},
    {Label(21), kOther, ScanResumeTimes, "ScanResumeTime"},
    {Label(22), kOther, Named<k::OptionMainUpper, k::OptionMainLower>, "MainSubDirection"},
    {Label(23), kOther, Named<k::OptionAreaA, k::OptionAreaB>, "ChannelSelect"},
    {Label(24), kOther, OffThenNumbers<30, k::OptionMinutes>, "TimeOutTimer"},
    {Label(25), kOther, Named<k::OptionPilot1750, k::OptionPilot2100, k::OptionPilot1000, k::OptionPilot1450>,
     "PilotTone"},
    {Label(26), kOther, kOffOn, "NormalChannelStorage"},
    {Label(27), kOther, Named<k::OptionSqlMomentary, k::OptionSqlToggle>, "SqlKeyFunction"},
    {Label(28), kOther, FrequencySteps, "FrequencyStep"},
    {Label(29), kOther, Named<k::OptionKnobChannel, k::OptionKnobVolume>, "KnobMode"},
    {Label(30), kOther, kOffOn, "TrfEnable"},
    // Any flag but 0 shows ticked.
    {.Caption = {k::OptionPasswordEnabled},
     .Group = kPowerOnOff,
     .Entries = kCheckBox,
     .Field = "PowerOnPasswordEnabled",
     .Unlisted = 1},
};

constexpr FormTable kForm{{k::OptionTitle}, kGroups, kRows};
// A compile-time check through IsFormOf that the table matches OptionSettings; if it does not
// hold, the build fails.
static_assert(IsFormOf<OptionSettings>(kForm));

}  // namespace

// Hands out the one constant table, which lives for the whole program.
const FormTable& OptionForm() { return kForm; }

}  // namespace hvt
