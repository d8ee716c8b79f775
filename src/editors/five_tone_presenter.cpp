/*
 * Backs the five-tone editor: a working copy of the five-tone settings, a code table, two PTT ID
 * codes, numbered info codes and timing lists, which reach the configuration only when Ok passes
 * its checks. ShowWorkingCopy turns the working copy into view state, and StoreControls writes the
 * controls back, while the code table is edited directly in working_ through CellText, SetCellText
 * and SetCellChoice. Only one info code is on view at a time, and SaveInfoCode must run before
 * shownInfoCode_ changes. A new own ID re-addresses the codes that name this radio. After
 * committing, Ok repairs channel signalling references and the alert ID code.
 */
#include "editors/five_tone_presenter.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "editors/alert_form.h"
#include "i18n/built_in_texts.h"
#include "i18n/text_keys.h"
#include "model/channel_table.h"
#include "model/five_tone_code_text.h"
#include "model/tone_set_table.h"
#include "model/two_tone_settings.h"

namespace hvt {

namespace {

namespace keys = text_key::five_tone;

// Valid tone lengths run from 30 to 120 ms; anything else is repaired to kDefaultFiveToneLength.
constexpr int kShortestTone = 30;
constexpr int kLongestTone = 120;
// Info-code function values, each the position of its text in keys::Functions.
constexpr int kKill = 3;
constexpr int kStun = 4;
constexpr int kWake = 5;
constexpr int kIndividualCall = 0;
constexpr int kGroupCall = 1;
constexpr int kAllCall = 2;
constexpr int kStatusCheck = 6;
constexpr int kMessageStart = 8;  // "E1", the called ID, "E"
constexpr std::string_view kAniType = "ANI";
constexpr std::string_view kPttIdType = "PTTID";
// A character's index here is its hex value, used both to read digits and to write them.
constexpr std::string_view kHexDigits = "0123456789ABCDEF";

bool IsToneLength(int ms) { return ms >= kShortestTone && ms <= kLongestTone; }
bool IsToneSet(int standard) { return standard >= 0 && standard < ToneSetTable::kCount; }

char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsHexDigit(char c) { return IsDigit(c) || (c >= 'A' && c <= 'F'); }

std::string KeepHex(std::string_view typed, std::size_t length) {
  std::string kept;
  for (const char typedChar : typed) {
    const char c = Upper(typedChar);
    // Lowercase is uppercased, and non-hex characters and anything past the length are dropped:
    // "1a-g2" with length 3 keeps "1A2".
    if (kept.size() < length && IsHexDigit(c)) kept.push_back(c);
  }
  return kept;
}

// Names are kept as single bytes, so only printable ASCII fits them safely.
std::string KeepName(std::string_view typed) {
  std::string kept;
  for (const char c : typed) {
    if (kept.size() < FiveTonePresenter::kNameLength && c >= ' ' && c <= '~') kept.push_back(c);
  }
  return std::string(TextTrim(kept));
}

// The code as far as its digit count reaches, padded with repeat tones when the count is longer.
std::string CutOrExtend(std::string_view code, std::size_t count) {
  std::string shown(code.substr(0, count));
  // "12345" with count 7 gives "12345EE"; with count 3 it gives "123".
  shown.resize(count, 'E');
  return shown;
}

int HexValue(char c) {
  const std::size_t at = kHexDigits.find(Upper(c));
  // Case-insensitive: 'b' gives 11, and a non-hex character gives -1.
  return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

// The text a data message carries: one character per pair of hexadecimal digits after the header.
std::string MessageOf(std::string_view code) {
  std::string message;
  // Pairs are read from position 8 onward and reading stops when fewer than two digits remain, so
  // an odd trailing digit is ignored.
  for (std::size_t at = kMessageStart; at + 1 < code.size(); at += 2) {
    const int high = HexValue(code[at]);
    const int low = HexValue(code[at + 1]);
    // The pair "41" gives 65, shown as 'A'. A pair with a non-hex digit, or a value outside space
    // to tilde, shows '?'.
    const int value = high < 0 || low < 0 ? '?' : high * 16 + low;
    message.push_back(value >= ' ' && value <= '~' ? static_cast<char>(value) : '?');
  }
  return message;
}

std::vector<ListEntry> ToneSetEntries() {
  std::vector<ListEntry> entries;
  int index = 0;
  // The value is the set's position in the table, the same number stored as Standard and checked
  // by IsToneSet.
  for (const ToneSet& set : ToneSetTable::All()) entries.push_back({std::string(set.Name), index++});
  return entries;
}

std::vector<ListEntry> ToneLengthEntries() {
  std::vector<ListEntry> entries;
  for (int ms = kShortestTone; ms <= kLongestTone; ++ms) entries.push_back({std::to_string(ms), ms});
  return entries;
}

// Times in 10 ms units, shown in ms.
std::vector<ListEntry> TenMillisecondEntries(int first) {
  std::vector<ListEntry> entries;
  // With first 1 the entries run from "10" to "2550"; with first 0 they start at "0".
  for (int units = first; units <= 255; ++units) entries.push_back({std::to_string(units * 10), units});
  return entries;
}

std::vector<ListEntry> TenthsEntries() {
  std::vector<ListEntry> entries;
  for (int tenths = 0; tenths <= 250; ++tenths) {
    // Values are tenths of a second, shown as seconds: 37 shows "3.7".
    entries.push_back({std::to_string(tenths / 10) + "." + std::to_string(tenths % 10), tenths});
  }
  return entries;
}

// An invalid length is shown as the default while the stored value stays as it is.
int ToneLengthShown(int ms) { return IsToneLength(ms) ? ms : kDefaultFiveToneLength; }

void RepairEntryOnOpening(FiveToneEntry& entry) {
  // A digit count above the table's code length is treated as no digits.
  if (entry.DigitCount > kFiveToneCodeDigits) entry.DigitCount = 0;
  if (!IsToneSet(entry.Standard)) entry.Standard = 0;
  if (!IsToneLength(entry.ToneLength)) entry.ToneLength = kDefaultFiveToneLength;
}

// An entry that becomes present takes what its row showed while empty.
void MakePresent(FiveToneEntry& entry) {
  // A row that is already present keeps its set, length and name.
  if (entry.EmptyFlag == 0) return;
  entry.EmptyFlag = 0;
  entry.Standard = 0;
  entry.ToneLength = kDefaultFiveToneLength;
  entry.Name = "";
}

std::string InfoDigits(const InfoCode& info) {
  // The raw code is cut to the smaller of DigitCount and kInfoCodeDigits, so a count of 0 gives an
  // empty string.
  return std::string(info.Code.Raw().substr(0, std::min<std::size_t>(info.DigitCount, kInfoCodeDigits)));
}

}  // namespace

std::string FiveToneOwnIdCaption(const LanguageTexts& texts) {
  return texts.SectionText(text_key::kOption, keys::OwnId);
}

std::string FiveToneOwnIdShown(const FiveToneSettings& fiveTone) { return fiveTone.OwnId.Trimmed(); }

FiveTonePresenter::FiveTonePresenter(Configuration& configuration, const LanguageTexts& texts,
                                     Prompter& prompter)
    : DialogPresenter(prompter),
      configuration_(configuration),
      texts_(texts),
      working_(configuration.FiveTone) {
  state_.Title = SectionText(keys::Title);
  state_.OwnIdLabel = FiveToneOwnIdCaption(texts_);
  state_.ListLabels = {
      SectionText(keys::ToneSet),       SectionText(keys::DecodeResponse),  SectionText(keys::ToneLength),
      SectionText(keys::IntervalA),     SectionText(keys::TenthsTime),      SectionText(keys::IntervalB),
      SectionText(keys::OptionalValue), SectionText(keys::FirstDigitDelay), SectionText(keys::PauseCode),
      SectionText(keys::PauseTime),
  };
  state_.SideToneLabel = SectionText(keys::SideTone);
  state_.CodeLabel = SectionText(keys::Code);
  state_.ToneLengthLabel = SectionText(keys::ToneLengthHeader);
  state_.SpecialCallText = SectionText(keys::SpecialCall);
  state_.DataMessageText = SectionText(keys::DataMessage);
  state_.InfoNumberLabel = SectionText(keys::InfoNumber);
  state_.InfoFunctionLabel = SectionText(keys::InfoFunction);
  state_.InfoResponseLabel = SectionText(keys::DecodeResponse);
  state_.InfoCodeLabel = SectionText(keys::InfoCode);
  state_.InfoNameLabel = SectionText(keys::Name);
  state_.Headers = {
      SectionText(keys::NumberHeader),  SectionText(keys::SpecialCall),      SectionText(keys::Code),
      SectionText(keys::ToneSetHeader), SectionText(keys::ToneLengthHeader), SectionText(keys::Name)};
  state_.Ok = texts_.LanguageText(text_key::OkButton);
  state_.Cancel = texts_.LanguageText(text_key::CancelButton);
  state_.PttIds[0].Caption = SectionText(keys::PttIdBegin);
  state_.PttIds[1].Caption = SectionText(keys::PttIdEnd);

  std::vector<ListEntry> numbers;
  // Info numbers start at 1, and number 1 is on view first.
  for (int number = 1; number <= kInfoCodeCount; ++number)
    numbers.push_back({std::to_string(number), number});
  state_.InfoNumber = ChoiceListOf(std::move(numbers), 1);
  // Must come first, because it fills the Standard list that the description reads.
  ShowWorkingCopy();
  DescribeToneSet(List(FiveToneList::Standard).SelectedValue(0));
}

std::string FiveTonePresenter::SectionText(std::string_view key) const {
  return texts_.SectionText(text_key::kOption, key);
}

void FiveTonePresenter::ShowWorkingCopy() {
  FiveToneSettings& w = working_;
  state_.OwnId.Text = FiveToneOwnIdShown(w);
  // Repaired before the lists are built so that they can select the value. An OptionalValue of 1
  // to 4 has no entry and becomes off (0).
  if (!IsToneLength(w.ToneLength)) w.ToneLength = kDefaultFiveToneLength;
  if (w.OptionalValue <= 4) w.OptionalValue = 0;

  const std::string off = texts_.LanguageText(keys::Off);
  std::vector<ListEntry> responses;
  for (int i = 0; i < static_cast<int>(keys::Responses.size()); ++i) {
    responses.push_back({SectionText(keys::Responses[static_cast<std::size_t>(i)]), i});
  }
  std::vector<ListEntry> optional = {{off, 0}};
  for (int value = 5; value <= 75; ++value) optional.push_back({std::to_string(value), value});
  std::vector<ListEntry> pauseCodes = {{off, 0}};
  // The pause code entries are B, C, D and F, with values 11, 12, 13 and 15.
  for (const int digit : {0xB, 0xC, 0xD, 0xF}) {
    pauseCodes.push_back({std::string(1, kHexDigits[static_cast<std::size_t>(digit)]), digit});
  }
  std::vector<ListEntry> pauseTimes = TenMillisecondEntries(0);
  pauseTimes.front().Text = "0";

  List(FiveToneList::Standard) = ChoiceListOf(ToneSetEntries(), w.Standard);
  List(FiveToneList::DecodeResponse) = ChoiceListOf(std::move(responses), w.DecodeResponse);
  List(FiveToneList::ToneLength) = ChoiceListOf(ToneLengthEntries(), w.ToneLength);
  List(FiveToneList::IntervalA) = ChoiceListOf(TenMillisecondEntries(1), w.IntervalA);
  List(FiveToneList::TenthsTime) = ChoiceListOf(TenthsEntries(), w.TenthsTime);
  List(FiveToneList::IntervalB) = ChoiceListOf(TenMillisecondEntries(1), w.IntervalB);
  List(FiveToneList::OptionalValue) = ChoiceListOf(std::move(optional), w.OptionalValue);
  List(FiveToneList::FirstDigitDelay) = ChoiceListOf(TenMillisecondEntries(1), w.FirstDigitDelay);
  List(FiveToneList::PauseTime) = ChoiceListOf(std::move(pauseTimes), w.PauseTime);
  List(FiveToneList::PauseCode) = ChoiceListOf(std::move(pauseCodes), w.PauseCode);
  // The pause time applies only while a pause code other than off (index 0) is chosen.
  List(FiveToneList::PauseTime).Enabled = List(FiveToneList::PauseCode).Selected != 0;
  state_.SideTone.Checked = w.SideTone != 0;

  // Repairs the table entries inside working_ itself, so Ok writes the repaired values.
  for (FiveToneEntry& entry : w.Codes) RepairEntryOnOpening(entry);
  for (int which = 0; which < 2; ++which) {
    FiveToneEntry& code = which == 0 ? w.PttIdBegin : w.PttIdEnd;
    if (code.DigitCount > kFiveToneCodeDigits) code.DigitCount = 0;
    if (!IsToneSet(code.Standard)) code.Standard = 0;
    PttIdState& ptt = state_.PttIds[static_cast<std::size_t>(which)];
    // Each PTT ID box shows its code cut, or padded with "E", to its digit count.
    ptt.Code.Text = CutOrExtend(code.Code.Trimmed(), code.DigitCount);
    ptt.Standard = ChoiceListOf(ToneSetEntries(), code.Standard);
    // The displayed length falls back to the default; the stored one is replaced only when
    // StoreControls runs.
    ptt.ToneLength = ChoiceListOf(ToneLengthEntries(), ToneLengthShown(code.ToneLength));
  }

  // When an info code is already on view (nonzero), its edits are saved before the view is
  // rebuilt, for example after LeaveOwnId.
  if (shownInfoCode_ != 0) SaveInfoCode();
  shownInfoCode_ = state_.InfoNumber.SelectedValue(1);
  state_.InfoFrameTitle = texts_.LanguageText(keys::InfoFrame) + std::to_string(shownInfoCode_);
  ShowInfoCode();
}

void FiveTonePresenter::SelectEntry(FiveToneList list, int index) {
  ChoiceList& choices = List(list);
  // Disabled lists, such as the pause time while the pause code is off, and out-of-range indexes
  // are ignored.
  if (!choices.Enabled || index < 0 || index >= static_cast<int>(choices.Entries.size())) return;
  choices.Selected = index;
  if (list == FiveToneList::Standard) {
    const int standard = choices.SelectedValue(0);
    DescribeToneSet(standard);
    // A new tone set moves the tone length to that set's default length.
    List(FiveToneList::ToneLength).SelectValueOrFirst(ToneSetTable::At(standard)->ToneLength);
  } else if (list == FiveToneList::PauseCode) {
    List(FiveToneList::PauseTime).Enabled = index != 0;
  }
}

void FiveTonePresenter::SetSideTone(bool checked) { state_.SideTone.Checked = checked; }

std::string FiveTonePresenter::TypeOwnId(std::string_view typed) {
  std::string kept;
  for (const char c : typed) {
    if (kept.size() < kOwnIdDigits && IsDigit(c)) kept.push_back(c);
  }
  state_.OwnId.Text = kept;
  return kept;
}

bool FiveTonePresenter::LeaveOwnId() {
  // A short own ID is refused with a warning, and nothing is written.
  if (state_.OwnId.Text.size() < kOwnIdDigits) {
    prompter_.Tell(texts_.SectionText(text_key::kMsg, text_key::IdTooShort), PromptIcon::Warning);
    return false;
  }
  // Read before StoreControls overwrites working_.OwnId, because ReAddress needs the old ID to
  // find ANI codes.
  const std::string previous = working_.OwnId.Trimmed();
  StoreControls();
  ReAddress(previous);
  // Rebuilds the view so the PTT ID boxes and the table show the re-addressed codes.
  ShowWorkingCopy();
  return true;
}

// Codes that name this radio follow its own ID: group and PTT ID codes ("E2", "E6") and ANI
// codes that end in the previous own ID.
void FiveTonePresenter::ReAddress(std::string_view previousOwnId) {
  const std::string& ownId = state_.OwnId.Text;
  const auto readdress = [&](FiveToneEntry& entry) {
    std::string code = entry.Code.Trimmed();
    // Empty and single-key codes are left alone.
    if (code.size() <= 1) return;
    // A code starting "E2" or "E6" keeps those two keys and takes the new own ID after them.
    if (code.starts_with("E2") || code.starts_with("E6")) code = code.substr(0, 2) + ownId;
    // A code that carries the previous own ID keeps its first six keys and takes the new own ID in
    // place of the rest.
    if (CarriesOwnId(code, previousOwnId)) code = code.substr(0, 6) + ownId;
    code = PrepareFiveToneCode(code, ownId);
    entry.Code = code;
    // The digit count follows the rewritten code's length.
    entry.DigitCount = static_cast<std::uint8_t>(code.size());
  };
  for (FiveToneEntry& entry : working_.Codes) readdress(entry);
  readdress(working_.PttIdBegin);
  readdress(working_.PttIdEnd);
}

void FiveTonePresenter::StoreControls() {
  FiveToneSettings& w = working_;
  const std::string& ownId = state_.OwnId.Text;
  w.OwnId = ownId;
  w.OwnIdLength = static_cast<std::uint8_t>(ownId.size());
  const auto value = [&](FiveToneList list) {
    // Falls back to the list's first entry value when nothing is selected.
    return List(list).SelectedValue(List(list).Entries.front().Value);
  };
  w.Standard = static_cast<std::uint8_t>(value(FiveToneList::Standard));
  w.DecodeResponse = static_cast<std::uint8_t>(value(FiveToneList::DecodeResponse));
  w.ToneLength = static_cast<std::uint8_t>(value(FiveToneList::ToneLength));
  w.IntervalA = static_cast<std::uint8_t>(value(FiveToneList::IntervalA));
  w.TenthsTime = static_cast<std::uint8_t>(value(FiveToneList::TenthsTime));
  w.IntervalB = static_cast<std::uint8_t>(value(FiveToneList::IntervalB));
  w.OptionalValue = static_cast<std::uint8_t>(value(FiveToneList::OptionalValue));
  w.FirstDigitDelay = static_cast<std::int16_t>(value(FiveToneList::FirstDigitDelay));
  w.PauseCode = static_cast<std::int16_t>(value(FiveToneList::PauseCode));
  w.PauseTime = static_cast<std::int16_t>(value(FiveToneList::PauseTime));
  w.SideTone = state_.SideTone.Checked ? 1 : 0;

  for (int which = 0; which < 2; ++which) {
    FiveToneEntry& code = which == 0 ? w.PttIdBegin : w.PttIdEnd;
    const PttIdState& ptt = state_.PttIds[static_cast<std::size_t>(which)];
    // Each PTT ID code is prepared against the current own ID as it is written, with its digit
    // count set to the prepared length.
    const std::string prepared = PrepareFiveToneCode(ptt.Code.Text, ownId);
    code.Code = prepared;
    code.DigitCount = static_cast<std::uint8_t>(prepared.size());
    code.Standard = static_cast<std::uint8_t>(ptt.Standard.SelectedValue(0));
    code.ToneLength = static_cast<std::uint8_t>(ptt.ToneLength.SelectedValue(kDefaultFiveToneLength));
  }

  for (FiveToneEntry& entry : w.Codes) {
    std::string code = entry.Code.Trimmed();
    // Codes of one or two keys are kept as they are. Longer ones are re-addressed against the
    // current own ID and then prepared.
    if (code.size() > 2) {
      if (code.starts_with("E2") || code.starts_with("E6")) {
        code = code.substr(0, 2) + ownId;
      } else if (CarriesOwnId(code, ownId)) {
        code = code.substr(0, 6) + ownId;
      }
      code = PrepareFiveToneCode(code, ownId);
      entry.Code = code;
    }
    // The count is capped at the table's code length and otherwise follows the code's size, for
    // short codes too.
    entry.DigitCount = static_cast<std::uint8_t>(std::min<std::size_t>(code.size(), kFiveToneCodeDigits));
    if (!IsToneLength(entry.ToneLength)) entry.ToneLength = kDefaultFiveToneLength;
  }
}

std::string FiveTonePresenter::TypePttIdCode(int which, std::string_view typed) {
  if (which < 0 || which > 1) return {};
  // Keeps only hex digits, up to kPttIdCodeDigits.
  std::string kept = KeepHex(typed, kPttIdCodeDigits);
  state_.PttIds[static_cast<std::size_t>(which)].Code.Text = kept;
  return kept;
}

void FiveTonePresenter::LeavePttIdCode(int which) {
  if (which < 0 || which > 1) return;
  TextField& code = state_.PttIds[static_cast<std::size_t>(which)].Code;
  // Prepared against the own ID as the field shows it now, which may not have been confirmed by
  // LeaveOwnId yet.
  code.Text = PrepareFiveToneCode(code.Text, state_.OwnId.Text);
}

void FiveTonePresenter::SelectPttIdStandard(int which, int index) {
  if (which < 0 || which > 1) return;
  PttIdState& ptt = state_.PttIds[static_cast<std::size_t>(which)];
  if (index < 0 || index >= static_cast<int>(ptt.Standard.Entries.size())) return;
  ptt.Standard.Selected = index;
  const int standard = ptt.Standard.SelectedValue(0);
  DescribeToneSet(standard);
  // As with the main tone set, a new set brings its default tone length.
  ptt.ToneLength.SelectValueOrFirst(ToneSetTable::At(standard)->ToneLength);
}

void FiveTonePresenter::SelectPttIdToneLength(int which, int index) {
  if (which < 0 || which > 1) return;
  ChoiceList& lengths = state_.PttIds[static_cast<std::size_t>(which)].ToneLength;
  if (index >= 0 && index < static_cast<int>(lengths.Entries.size())) lengths.Selected = index;
}

void FiveTonePresenter::SelectInfoNumber(int index) {
  if (index < 0 || index >= static_cast<int>(state_.InfoNumber.Entries.size())) return;
  // Saved before the selection changes, so edits land in the info code they were made on.
  SaveInfoCode();
  state_.InfoNumber.Selected = index;
  shownInfoCode_ = state_.InfoNumber.SelectedValue(1);
  state_.InfoFrameTitle = texts_.LanguageText(keys::InfoFrame) + std::to_string(shownInfoCode_);
  ShowInfoCode();
}

void FiveTonePresenter::SaveInfoCode() {
  // Nothing is saved while no valid info code is on view.
  if (shownInfoCode_ < 1 || shownInfoCode_ > kInfoCodeCount) return;
  InfoCode& info = working_.InfoCodes[static_cast<std::size_t>(shownInfoCode_ - 1)];
  info.Function = static_cast<std::uint8_t>(state_.InfoFunction.SelectedValue(kIndividualCall));
  info.Response = static_cast<std::uint8_t>(state_.InfoResponse.SelectedValue(0));
  info.Code = state_.InfoCode.Text;
  // The digit count follows the typed text, so an empty box stores 0.
  info.DigitCount = static_cast<std::uint8_t>(state_.InfoCode.Text.size());
  info.Name = state_.InfoName.Text;
}

void FiveTonePresenter::ShowInfoCode() {
  // Expects shownInfoCode_ from 1 to kInfoCodeCount; the index is not checked here.
  const InfoCode& info = working_.InfoCodes[static_cast<std::size_t>(shownInfoCode_ - 1)];
  std::vector<ListEntry> functions;
  for (int i = 0; i < static_cast<int>(keys::Functions.size()); ++i) {
    functions.push_back({SectionText(keys::Functions[static_cast<std::size_t>(i)]), i});
  }
  state_.InfoFunction = ChoiceListOf(std::move(functions), info.Function);
  // The stored response is set as an index first; ApplyFunctionRules then limits it to what the
  // function allows.
  state_.InfoResponse.Selected = info.Response;
  ApplyFunctionRules();
  state_.InfoCode.Text = InfoDigits(info);
  // The name is shown only for functions that carry one.
  state_.InfoName.Text = state_.InfoName.Enabled ? info.Name.Trimmed() : "";
}

void FiveTonePresenter::SelectInfoFunction(int index) {
  if (index < 0 || index >= static_cast<int>(state_.InfoFunction.Entries.size())) return;
  const bool changed = index != state_.InfoFunction.Selected;
  state_.InfoFunction.Selected = index;
  ApplyFunctionRules();
  // Switching to group call resets the response to the first entry; choosing the same function
  // again keeps it.
  if (changed && state_.InfoFunction.SelectedValue(0) == kGroupCall) state_.InfoResponse.Selected = 0;
}

// Which responses the shown function allows: remote kill, stun and wake always answer with the
// alert and transpond, all call and status check never answer, a group call may only alert.
void FiveTonePresenter::ApplyFunctionRules() {
  const int function = state_.InfoFunction.SelectedValue(kIndividualCall);
  // A missing selection (-1) counts as 0.
  const int kept = std::max(state_.InfoResponse.Selected, 0);
  std::vector<ListEntry> responses;
  for (int i = 0; i < static_cast<int>(keys::Responses.size()); ++i) {
    responses.push_back({SectionText(keys::Responses[static_cast<std::size_t>(i)]), i});
  }
  int selected = kept;
  bool enabled = true;
  if (function == kAllCall || function == kStatusCheck) {
    selected = 0;
    enabled = false;
  } else if (function == kGroupCall) {
    // Group call drops the last response, and a kept response above 1 becomes 1.
    responses.pop_back();
    selected = std::min(kept, 1);
  } else if (function == kKill || function == kStun || function == kWake) {
    selected = 2;
    enabled = false;
  }
  // The final clamp keeps the selection within the rebuilt list, even for the fixed choice made
  // for kill, stun and wake.
  selected = std::min(selected, static_cast<int>(responses.size()) - 1);
  state_.InfoResponse.Entries = std::move(responses);
  state_.InfoResponse.Selected = selected;
  state_.InfoResponse.Enabled = enabled;
  // Every function except individual call and status check carries a name; for those two the name
  // is cleared.
  const bool named = function != kIndividualCall && function != kStatusCheck;
  state_.InfoName.Enabled = named;
  if (!named) state_.InfoName.Text.clear();
}

void FiveTonePresenter::SelectInfoResponse(int index) {
  // While the response is locked, a new selection is ignored.
  if (!state_.InfoResponse.Enabled) return;
  if (index >= 0 && index < static_cast<int>(state_.InfoResponse.Entries.size())) {
    state_.InfoResponse.Selected = index;
  }
}

std::string FiveTonePresenter::TypeInfoCode(std::string_view typed) {
  state_.InfoCode.Text = KeepHex(typed, kInfoCodeDigits);
  return state_.InfoCode.Text;
}

std::string FiveTonePresenter::TypeInfoName(std::string_view typed) {
  // A locked name stays as it was, and its text is returned unchanged.
  if (!state_.InfoName.Enabled) return state_.InfoName.Text;
  std::string kept;
  for (const char c : typed) {
    if (kept.size() < kNameLength && c >= ' ' && c <= '~') kept.push_back(c);
  }
  state_.InfoName.Text = kept;
  return kept;
}

bool FiveTonePresenter::KillStunWakeWork() {
  const auto& infos = working_.InfoCodes;
  const auto remote = [](int function) {
    return function == kKill || function == kStun || function == kWake;
  };
  bool works = true;
  const bool killOrStun = std::ranges::any_of(
      infos, [](const InfoCode& i) { return i.Function == kKill || i.Function == kStun; });
  const bool wake = std::ranges::any_of(infos, [](const InfoCode& i) { return i.Function == kWake; });
  if (killOrStun && !wake) {
    prompter_.Tell(SectionText(keys::KillNeedsWake), PromptIcon::Warning);
    works = false;
  }
  // Second check: a kill, stun or wake code may not have the same digits as an info code with a
  // different function. Both checks run, so both warnings can appear.
  bool shared = false;
  for (const InfoCode& a : infos) {
    for (const InfoCode& b : infos) {
      shared = shared || (remote(a.Function) && a.Function != b.Function && InfoDigits(a) == InfoDigits(b));
    }
  }
  if (shared) {
    prompter_.Tell(SectionText(keys::KillCodeShared), PromptIcon::Warning);
    works = false;
  }
  return works;
}

void FiveTonePresenter::DescribeToneSet(int standard) {
  const std::optional<ToneSet> set = ToneSetTable::At(standard);
  // An unknown set leaves the previous description on view.
  if (!set) return;
  std::string text = std::string(set->Name) + "\n" + SectionText(keys::Frequency) + "(Hz)\n";
  // One line per digit of the set: the hex digit, a space, then its frequency.
  for (std::size_t digit = 0; digit < set->Frequencies.size(); ++digit) {
    text += kHexDigits[digit];
    text += " ";
    text += set->Frequencies[digit];
    text += "\n";
  }
  text += SectionText(keys::DefaultToneLength) + "(ms) " + std::to_string(set->ToneLength) + "\n";
  text += SectionText(keys::GroupTone) + " A";
  // The repeat tone line appears only for sets with ELine.
  if (set->ELine) text += "\n" + SectionText(keys::RepeatTone) + " E";
  state_.ToneSetDescription = std::move(text);
}

std::string FiveTonePresenter::RowType(const FiveToneEntry& entry) const {
  // Empty rows and one-key codes have no type, so they are not special calls.
  if (entry.EmptyFlag != 0) return {};
  const std::string code = entry.Code.Trimmed();
  if (code.size() <= 1) return {};
  // ANI is tested first, so a code that carries the own ID counts as ANI whatever its prefix.
  if (CarriesOwnId(code, state_.OwnId.Text)) return std::string(kAniType);
  // A data message needs at least the eight-key header.
  if (code.starts_with("E1") && code.size() >= kMessageStart) return SectionText(keys::DataMessage);
  if (code.starts_with("E6") && code.size() >= 6) return std::string(kPttIdType);
  return {};
}

std::string FiveTonePresenter::RowCode(const FiveToneEntry& entry) const {
  if (entry.EmptyFlag != 0) return {};
  const std::string code = entry.Code.Trimmed();
  if (code.size() > 1) {
    // ANI rows show Mid5ToneNoE(code, 1, 5) followed by the key at position 5.
    if (CarriesOwnId(code, state_.OwnId.Text)) return Mid5ToneNoE(code, 1, 5) + code.substr(5, 1);
    if (code.starts_with("E1") && code.size() >= kMessageStart) {
      // Data-message rows show part of the header, eight spaces, the message prefix and the
      // decoded text.
      return Mid5ToneNoE(code, 3, 5) + std::string(8, ' ') + SectionText(keys::MessagePrefix) +
             MessageOf(code);
    }
    // PTT ID rows show no code, so CanEditCell checks the row type to keep their other cells
    // editable.
    if (code.starts_with("E6") && code.size() >= 6) return {};
  }
  // Plain codes are cut, or padded with "E", to their digit count.
  return CutOrExtend(code, entry.DigitCount);
}

std::string FiveTonePresenter::CellText(int row, int column) const {
  if (row < 0 || row >= kFiveToneCodeCount) return {};
  const FiveToneEntry& entry = Entry(row);
  const bool empty = entry.EmptyFlag != 0;
  switch (column) {
    case kNumberColumn:
      // Row numbers are shown from 0.
      return std::to_string(row);
    case kTypeColumn:
      return RowType(entry);
    case kCodeColumn:
      return RowCode(entry);
    case kToneSetColumn:
      // Empty rows show the first set, and a standard outside the table also falls back to the
      // first set.
      return std::string(ToneSetTable::At(empty ? 0 : entry.Standard).value_or(ToneSetTable::All()[0]).Name);
    case kToneLengthColumn:
      return std::to_string(empty ? kDefaultFiveToneLength : ToneLengthShown(entry.ToneLength));
    case kNameColumn:
      return empty ? std::string() : entry.Name.Trimmed();
    default:
      return {};
  }
}

bool FiveTonePresenter::IsSpecialCall(int row) const {
  return row >= 0 && row < kFiveToneCodeCount && !RowType(Entry(row)).empty();
}

bool FiveTonePresenter::CanEditCell(int row, int column) const {
  if (row < 0 || row >= kFiveToneCodeCount) return false;
  // A special call's code is locked here and changes only through ApplySpecialCall or
  // ResetSpecialCall.
  if (column == kCodeColumn) return !IsSpecialCall(row);
  if (column < kToneSetColumn || column > kNameColumn) return false;
  // The tone set, length and name cells are editable only when the row shows a code or is a PTT ID
  // row.
  return !CellText(row, kCodeColumn).empty() || RowType(Entry(row)) == kPttIdType;
}

std::string FiveTonePresenter::FilterCellText(int column, std::string_view typed) const {
  if (column == kCodeColumn) return KeepHex(typed, kListCodeDigits);
  if (column == kNameColumn) {
    std::string kept;
    for (const char c : typed) {
      if (kept.size() < kNameLength && c >= ' ' && c <= '~') kept.push_back(c);
    }
    return kept;
  }
  // Other columns accept no typed text.
  return {};
}

void FiveTonePresenter::SetCellText(int row, int column, std::string_view text) {
  if (!CanEditCell(row, column)) return;
  FiveToneEntry& entry = Entry(row);
  if (column == kCodeColumn) {
    // The text is filtered again here, so SetCellText does not depend on the view calling
    // FilterCellText first.
    const std::string code = PrepareFiveToneCode(FilterCellText(kCodeColumn, text), state_.OwnId.Text);
    if (code.empty()) {
      // An empty code marks the row empty; its code and count are still cleared below.
      entry.EmptyFlag = 1;
    } else {
      // A row that becomes present drops its stale set, length and name.
      MakePresent(entry);
    }
    entry.Code = code;
    entry.DigitCount = static_cast<std::uint8_t>(code.size());
  } else if (column == kNameColumn) {
    // The name is stored trimmed.
    entry.Name = KeepName(text);
  }
}

ChoiceList FiveTonePresenter::CellChoices(int row, int column) const {
  if (row < 0 || row >= kFiveToneCodeCount) return {};
  const FiveToneEntry& entry = Entry(row);
  // Only the tone set and tone length columns offer choices, built from the entry's own values.
  if (column == kToneSetColumn) return ChoiceListOf(ToneSetEntries(), entry.Standard);
  if (column == kToneLengthColumn)
    return ChoiceListOf(ToneLengthEntries(), ToneLengthShown(entry.ToneLength));
  return {};
}

void FiveTonePresenter::SetCellChoice(int row, int column, int value) {
  if (!CanEditCell(row, column)) return;
  FiveToneEntry& entry = Entry(row);
  if (column == kToneSetColumn && IsToneSet(value)) {
    // The description is refreshed even when the same set is chosen again.
    DescribeToneSet(value);
    // Choosing the same set again keeps a custom tone length.
    if (value == entry.Standard) return;
    entry.Standard = static_cast<std::uint8_t>(value);
    // A new set brings its default tone length.
    entry.ToneLength = static_cast<std::uint8_t>(ToneSetTable::At(value)->ToneLength);
  } else if (column == kToneLengthColumn && IsToneLength(value)) {
    entry.ToneLength = static_cast<std::uint8_t>(value);
  }
}

bool FiveTonePresenter::ResetSpecialCall(int row) {
  // Only special-call rows can be reset, and Cancel leaves the row as it is.
  if (!IsSpecialCall(row)) return false;
  const std::string_view question = BuiltInTextOf(BuiltInText::ResetSpecialCall, texts_.LanguageId());
  if (prompter_.Ask(question, PromptButtons::OkCancel, PromptIcon::Question) != PromptAnswer::Ok)
    return false;
  FiveToneEntry& entry = Entry(row);
  // Clears the code and count but leaves EmptyFlag alone, so the row stays present with no code.
  entry.DigitCount = 0;
  entry.Code = "";
  return true;
}

void FiveTonePresenter::ApplySpecialCall(SpecialTarget target, int row, std::string_view code,
                                         int separator) {
  const std::string prepared = PrepareFiveToneCode(code, state_.OwnId.Text);
  if (target == SpecialTarget::ListEntry) {
    if (row < 0 || row >= kFiveToneCodeCount) return;
    FiveToneEntry& entry = Entry(row);
    MakePresent(entry);
    entry.Code = prepared;
    // The count is capped at the table's code length, even when the prepared code is longer.
    entry.DigitCount = static_cast<std::uint8_t>(std::min<std::size_t>(prepared.size(), kFiveToneCodeDigits));
  } else {
    // PttIdBegin fills the first box and any other non-list target fills the second; the code is
    // cut to kPttIdCodeDigits.
    state_.PttIds[target == SpecialTarget::PttIdBegin ? 0 : 1].Code.Text =
        prepared.substr(0, kPttIdCodeDigits);
  }
  // Only separators 0 to 15 are stored; other values leave the working copy's separator as it was.
  if (separator >= 0 && separator <= 15) working_.Separator = static_cast<std::int16_t>(separator);
}

bool FiveTonePresenter::Ok() {
  // The own ID must have exactly kOwnIdDigits digits.
  if (state_.OwnId.Text.size() != kOwnIdDigits) {
    prompter_.Tell(texts_.SectionText(text_key::kMsg, text_key::IdTooShort), PromptIcon::Warning);
    return false;
  }
  // The controls and the info code on view go into working_ first, because KillStunWakeWork reads
  // working_.InfoCodes.
  StoreControls();
  SaveInfoCode();
  // A refusal keeps the edits in working_ but leaves the configuration untouched.
  if (!KillStunWakeWork()) return false;

  // The whole working copy is committed at once.
  configuration_.FiveTone = working_;
  const auto twoTone = TwoTonePresence(configuration_.TwoTone);
  // Taken after the commit, so the repairs see the new five-tone table.
  const auto fiveTone = FiveTonePresence(configuration_.FiveTone);
  RepairSignallingRefs(configuration_.Channels, {twoTone, fiveTone});
  RepairAlertIdCode(configuration_.Alert, configuration_.FiveTone);
  return true;
}

}  // namespace hvt
