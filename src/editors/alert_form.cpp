/*
 * Describes the alert settings as a form, using a table of groups and a table of rows that a form
 * presenter reads. Each row names a record field, a function that builds its list and, for some
 * rows, a predicate that enables it from the values shown. Those functions take the dialog's texts
 * and sources and the values currently shown, so the ID code list follows the ID code type before
 * anything is stored. RepairAlertIdCode is separate from the form and applies the same presence
 * test to the stored 5-tone code after the 5-tone list changes.
 */
#include "editors/alert_form.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "editors/channel_choices.h"
#include "i18n/text_keys.h"
#include "model/channel_table.h"
#include "model/dtmf_settings.h"

namespace hvt {

namespace {

namespace k = text_key;

// ID code type values as the list stores them; the 5-tone value is the record's own constant, so
// the list, the IdCodes switch and RepairAlertIdCode all agree on it.
constexpr int kIdTypeNone = 0;
constexpr int kIdTypeDtmf = 1;
constexpr int kIdTypeFiveTone = kAlertIdFiveTone;
// Upper limit passed to ChannelNumberChoices, so channels numbered above it are never offered as
// the emergency channel.
constexpr int kHighestAlertChannel = 199;

// A negative position or one past the table counts as absent rather than being read, so a stored
// code outside the table gets repaired instead of indexing out of bounds.
bool FiveTonePresent(const FiveToneSettings& fiveTone, int position) {
  return position >= 0 && position < kFiveToneCodeCount &&
         fiveTone.Codes[static_cast<std::size_t>(position)].EmptyFlag == 0;
}

// Each entry's value is the key's position in `keys`, so the record stores the index of the chosen
// text: the third key gets value 2.
std::vector<ListEntry> KeyEntries(std::span<const std::int32_t> keys, const LanguageTexts& texts) {
  std::vector<ListEntry> entries;
  for (std::size_t i = 0; i < keys.size(); ++i) {
    entries.push_back({texts.LanguageText(keys[i]), static_cast<int>(i)});
  }
  return entries;
}

// Both ends are included: Numbers(1, 255) gives 255 entries with values equal to their numbers.
std::vector<ListEntry> Numbers(int first, int last) {
  std::vector<ListEntry> entries;
  for (int n = first; n <= last; ++n) entries.push_back({std::to_string(n), n});
  return entries;
}

std::vector<ListEntry> AlarmTypes(const FormSources& s, const FormValues&) {
  return KeyEntries(k::AlarmTypes, s.Texts);
}

// Only the None entry is translated; the values are 0, 1 and the record's 5-tone constant.
std::vector<ListEntry> IdCodeTypes(const FormSources& s, const FormValues&) {
  return {{s.Texts.LanguageText(k::AlertIdTypeNone), kIdTypeNone},
          {"DTMF", kIdTypeDtmf},
          {"5Tone", kIdTypeFiveTone}};
}

// The codes of the shown ID code type.
std::vector<ListEntry> IdCodes(const FormSources& s, const FormValues& shown) {
  std::vector<ListEntry> entries;
  // Reads the type as shown, not as stored, so changing the type rebuilds this list at once; any
  // other type, None included, offers no code.
  switch (shown["IdCodeType"]) {
    case kIdTypeDtmf:
      for (int i = 0; i < kDtmfCodeCount; ++i) {
        // Only codes holding at least one digit are offered; the value is the position and the
        // label counts from 1, so position 0 shows as M1.
        if (s.Dtmf->DtmfCodes[static_cast<std::size_t>(i)].DigitCount > 0) {
          entries.push_back({"M" + std::to_string(i + 1), i});
        }
      }
      break;
    case kIdTypeFiveTone:
      for (int i = 0; i < kFiveToneCodeCount; ++i) {
        if (FiveTonePresent(*s.FiveTone, i)) entries.push_back({std::to_string(i), i});
      }
      // With no 5-tone entry present the list still offers code 0, the same value
      // RepairAlertIdCode falls back to.
      if (entries.empty()) entries.push_back({"0", 0});
      break;
    default:
      break;
  }
  return entries;
}

std::vector<ListEntry> Seconds(const FormSources&, const FormValues&) { return Numbers(1, 255); }

std::vector<ListEntry> ChannelModes(const FormSources& s, const FormValues&) {
  return KeyEntries(k::EmergencyChannelModes, s.Texts);
}

// The existing channels an alarm may switch to.
std::vector<ListEntry> Channels(const FormSources& s, const FormValues&) {
  return ChannelNumberChoices(*s.Channels, kHighestAlertChannel).Entries;
}

std::vector<ListEntry> Cycles(const FormSources& s, const FormValues&) {
  std::vector<ListEntry> cycles = Numbers(1, 255);
  // Off goes first with value 0, so the cycle list runs 0 (off) then 1 to 255.
  cycles.insert(cycles.begin(), {s.Texts.LanguageText(k::AlertCycleOff), 0});
  return cycles;
}

std::vector<ListEntry> PreAlertTimes(const FormSources&, const FormValues&) { return Numbers(1, 254); }
std::vector<ListEntry> ResponseTimes(const FormSources&, const FormValues&) { return Numbers(5, 255); }

// Alarm type 0 is local; every other alarm type counts as remote for enabling rows.
bool Local(const FormValues& shown) { return shown["AlarmType"] == 0; }
bool Remote(const FormValues& shown) { return !Local(shown); }
bool DesignatedChannel(const FormValues& shown) { return shown["EmergencyChannelMode"] == 0; }
// The lone-worker rows are enabled only for a flag of exactly 1, so a stored value above 1 leaves
// them disabled.
bool LoneWorking(const FormValues& shown) { return shown["LoneWorker"] == 1; }

constexpr FormGroup kGroups[] = {
    {{k::AlertAlarmGroup}, 0},
    {{k::AlertChannelGroup}, 1},
    {{k::AlertLoneWorkerGroup}, 1},
};
// Rows take their group through these pointers, so kGroups must keep this order.
constexpr const FormGroup* kAlarm = &kGroups[0];
constexpr const FormGroup* kChannel = &kGroups[1];
constexpr const FormGroup* kLoneWorker = &kGroups[2];

// caption, group, entries, field, enabled
constexpr FormRow kRows[] = {
    {{k::AlertAlarmType}, kAlarm, AlarmTypes, "AlarmType"},
    {{k::AlertIdCodeType}, kAlarm, IdCodeTypes, "IdCodeType", Remote},
    {.Caption = {k::AlertIdCode},
     .Group = kAlarm,
     .Entries = IdCodes,
     .Field = "IdCode",
     .Enabled = Remote,
     .FirstOnNewEntries = true},
    {{k::AlertAlarmTime}, kAlarm, Seconds, "AlarmTime", Local},
    {{k::AlertTxTime}, kAlarm, Seconds, "TxTime", Remote},
    {{k::AlertRxTime}, kAlarm, Seconds, "RxTime", Remote},
    {{k::AlertChannelMode}, kChannel, ChannelModes, "EmergencyChannelMode"},
    {{k::AlertChannel}, kChannel, Channels, "EmergencyChannel", DesignatedChannel},
    {{k::AlertCycle}, kAlarm, Cycles, "Cycle"},
    {.Caption = {k::AlertLoneWorkerEnable},  // "Enable" alone says nothing
     .Group = kLoneWorker,
     .Entries = kCheckBox,
     .Field = "LoneWorker",
     .NamedWithGroup = true},
    {{k::AlertPreAlertTime}, kLoneWorker, PreAlertTimes, "PreAlertTime", LoneWorking},
    {{k::AlertResponseTime}, kLoneWorker, ResponseTimes, "LoneWorkerTime", LoneWorking},
};

constexpr FormTable kForm{{k::AlertTitle}, kGroups, kRows};
// Checked while compiling: the build stops if IsFormOf rejects this table for AlertSettings.
static_assert(IsFormOf<AlertSettings>(kForm));

}  // namespace

// The table has static storage, so the returned reference stays valid for the life of the program.
const FormTable& AlertForm() { return kForm; }

// Example: stored code 5 is now empty and entries 0 and 1 are empty while 2 is present, so IdCode
// becomes 2; with none present it becomes 0.
void RepairAlertIdCode(AlertSettings& alert, const FiveToneSettings& fiveTone) {
  if (alert.IdCodeType != kAlertIdFiveTone || FiveTonePresent(fiveTone, alert.IdCode)) return;
  for (int i = 0; i < kFiveToneCodeCount; ++i) {
    if (FiveTonePresent(fiveTone, i)) {
      alert.IdCode = static_cast<std::uint8_t>(i);
      return;
    }
  }
  alert.IdCode = 0;
}

}  // namespace hvt
