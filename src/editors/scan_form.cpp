/*
 * Describes the scan settings editor as a constant table. Each row names a stored field, its
 * caption and group, a function giving its list entries, and optionally a rule for when it is
 * enabled. Entry functions receive the form's shown values, so RevertChannels rebuilds its offer
 * from the current PriorityMode. The rules make every row but the scan type wait for ScanType 1,
 * and the priority channel rows also wait for a matching mode. The static_assert checks at compile
 * time that the table fits ScanSettings.
 */
#include "editors/scan_form.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "editors/channel_choices.h"
#include "i18n/text_keys.h"
#include "model/channel_table.h"
#include "model/scan_settings.h"

namespace hvt {

namespace {

namespace k = text_key;

// These are the PriorityModes values, and each also picks the row of kRevertOffered used for the
// revert list.
constexpr int kPriorityNone = 0;
constexpr int kPriority1 = 1;
constexpr int kPriority2 = 2;
constexpr int kPriorityBoth = 3;

// Delays are in tenths of a second; the scan-back list starts higher than the resume lists, and
// both end at kDelayMax.
constexpr int kScanBackMin = 5;  // tenths of a second
constexpr int kResumeMin = 1;
constexpr int kDelayMax = 50;

// The revert entries each priority mode offers, as indexes into the full revert list.
constexpr std::array<std::array<int, 8>, 4> kRevertOffered = {{
    {0, 1, 4, 5, -1, -1, -1, -1},
    {0, 1, 2, 4, 5, 6, -1, -1},
    {0, 1, 3, 4, 5, 7, -1, -1},
    {0, 1, 2, 3, 4, 5, 6, 7},
}};

std::string Priority(const LanguageTexts& texts, int number) {
  return texts.LanguageText(k::ScanPriorityLabel) + std::to_string(number);
}

std::vector<ListEntry> ScanTypes(const FormSources& s, const FormValues&) {
  // The first scan type's text is also reused as the "none" entry of the priority modes.
  return {{s.Texts.LanguageText(k::ScanTypes[0]), 0}, {s.Texts.LanguageText(k::ScanTypes[1]), 1}};
}

std::vector<ListEntry> PriorityModes(const FormSources& s, const FormValues&) {
  const std::string p1 = Priority(s.Texts, 1);
  const std::string p2 = Priority(s.Texts, 2);
  return {{s.Texts.LanguageText(k::ScanTypes[0]), kPriorityNone},
          {p1, kPriority1},
          {p2, kPriority2},
          {p1 + " + " + p2, kPriorityBoth}};
}

// The existing normal channels; a value is the channel number - 1, as the record keeps it.
std::vector<ListEntry> Channels(const FormSources& s, const FormValues&) {
  // Only normal channels are offered. Each value is shifted down, so channel 1 is stored as 0.
  std::vector<ListEntry> entries = ChannelNumberChoices(*s.Channels, kNormalChannelCount).Entries;
  for (ListEntry& entry : entries) --entry.Value;
  return entries;
}

std::vector<ListEntry> RevertChannels(const FormSources& s, const FormValues& shown) {
  const LanguageTexts& t = s.Texts;
  const std::string p1 = Priority(t, 1);
  const std::string p2 = Priority(t, 2);
  const std::string selected = t.LanguageText(k::RevertSelected);
  const std::string talkback = " + " + t.LanguageText(k::RevertTalkback);
  const std::array<std::string, 8> revertTexts = {
      selected,
      selected + talkback,
      p1,
      p2,
      t.LanguageText(k::RevertLastCalled),
      t.LanguageText(k::RevertLastUsed),
      p1 + talkback,
      p2 + talkback,
  };
  std::vector<ListEntry> entries;
  // The mode from PriorityModes (0 to 3) picks a row, and the -1 padding is skipped. Mode 1 gives
  // indexes 0, 1, 2, 4, 5, 6: selected, selected + talkback, priority 1, last called, last used
  // and priority 1 + talkback. Each value stays its full-list index, so a stored revert keeps its
  // meaning in every mode.
  for (const int index : kRevertOffered[static_cast<std::size_t>(shown["PriorityMode"])]) {
    if (index >= 0) entries.push_back({revertTexts[static_cast<std::size_t>(index)], index});
  }
  return entries;
}

std::vector<ListEntry> Delays(int min) {
  std::vector<ListEntry> entries;
  for (int tenths = min; tenths <= kDelayMax; ++tenths) {
    // For example, 5 tenths shows "0.5" and 50 shows "5.0", so the scan-back list has 46 entries
    // (0.5 to 5.0) and the resume list has 50 (0.1 to 5.0).
    entries.push_back({std::to_string(tenths / 10) + "." + std::to_string(tenths % 10), tenths});
  }
  return entries;
}

std::vector<ListEntry> ScanBackTimes(const FormSources&, const FormValues&) { return Delays(kScanBackMin); }
std::vector<ListEntry> ResumeDelays(const FormSources&, const FormValues&) { return Delays(kResumeMin); }

// Scan type 1 is the second entry of ScanTypes; everything else is disabled while the first is
// shown.
bool Scanning(const FormValues& shown) { return shown["ScanType"] == 1; }
bool Priority1Used(const FormValues& shown) {
  const int mode = shown["PriorityMode"];
  // The "both" mode enables the rows of each priority as well.
  return Scanning(shown) && (mode == kPriority1 || mode == kPriorityBoth);
}
bool Priority2Used(const FormValues& shown) {
  const int mode = shown["PriorityMode"];
  return Scanning(shown) && (mode == kPriority2 || mode == kPriorityBoth);
}

// The second value of each group is its order, matching the group's position in this array.
constexpr FormGroup kGroups[] = {
    {{k::ScanGeneralGroup}, 0},
    {{k::ScanPriorityGroup}, 1},
    {{k::ScanTimeGroup}, 2},
};
constexpr const FormGroup* kGeneral = &kGroups[0];
constexpr const FormGroup* kPriority = &kGroups[1];
constexpr const FormGroup* kTime = &kGroups[2];

// caption, group, entries, field, enabled
constexpr FormRow kRows[] = {
    {{k::ScanTypeLabel}, kGeneral, ScanTypes, "ScanType"},
    {{k::ScanPriorityLabel}, kGeneral, PriorityModes, "PriorityMode", Scanning},
    {{k::ScanPriority1Group1}, kPriority, Channels, "Priority1Group1", Priority1Used},
    {{k::ScanPriority2Group1}, kPriority, Channels, "Priority2Group1", Priority2Used},
    {{k::ScanPriority1Group2}, kPriority, Channels, "Priority1Group2", Priority1Used},
    {{k::ScanPriority2Group2}, kPriority, Channels, "Priority2Group2", Priority2Used},
    {{k::ScanPriority1Group3}, kPriority, Channels, "Priority1Group3", Priority1Used},
    {{k::ScanPriority2Group3}, kPriority, Channels, "Priority2Group3", Priority2Used},
    {{k::ScanRevertLabel}, kGeneral, RevertChannels, "RevertChannel", Scanning},
    {{k::ScanBackTimeALabel}, kTime, ScanBackTimes, "ScanBackTimeA", Scanning},
    {{k::ScanBackTimeBLabel}, kTime, ScanBackTimes, "ScanBackTimeB", Scanning},
    {{k::ScanRxResumeLabel}, kTime, ResumeDelays, "RxResumeDelay", Scanning},
    {{k::ScanTxResumeLabel}, kTime, ResumeDelays, "TxResumeDelay", Scanning},
    {{k::ScanEntryTone}, kGeneral, kCheckBox, "ScanEntryTone", Scanning},
};

constexpr FormTable kForm{{k::ScanTitle}, kGroups, kRows};
static_assert(IsFormOf<ScanSettings>(kForm));

}  // namespace

// The table is a constexpr object with static storage, so the returned reference stays valid for
// the whole program.
const FormTable& ScanForm() { return kForm; }

}  // namespace hvt
