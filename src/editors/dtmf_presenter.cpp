/*
 * Builds the DTMF editor's view state from a DtmfSettings record, keeps the code boxes and the own
 * ID consistent while the user edits, and writes the record back on OK. The constructor fills
 * every label and choice list from the record and takes two snapshots, opened_ and openedOwnId_,
 * which Ok compares against so that only edited values are rewritten. ownId_ holds the own ID the
 * codes were last addressed with. SelectEntry and LeaveOwnId both rewrite the codes that end in
 * it. EnterCodeBox has to run before ApplyAniCode, which writes into the box that EnterCodeBox
 * chose.
 */
#include "editors/dtmf_presenter.h"

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "i18n/text_keys.h"
#include "model/text.h"

namespace hvt {

namespace {

namespace keys = text_key::dtmf;

// Listed in value order: the value of key i is kFirstSeparator + i, so "A" is 10 and "#" is 15.
constexpr std::array<std::string_view, 6> kSeparatorKeys = {"A", "B", "C", "D", "*", "#"};
constexpr int kFirstSeparator = 10;
// Value 14 is "*", used whenever the stored or selected separator is missing.
constexpr int kDefaultSeparator = 14;
// A called ID of exactly three digits may stand before the separator in a code that re-addressing
// still recognises.
constexpr std::size_t kCalledIdDigits = 3;
constexpr std::size_t kShortestOwnId = 3;
constexpr std::size_t kCodeDigits = 16;
// Kill and stun codes take at most 14 keys; every other box takes 16 (see TypeCode).
constexpr std::size_t kRemoteCodeDigits = 14;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
// An empty string does not count as digits, so an empty stored own ID is shown as zeros.
bool IsDigits(std::string_view text) { return !text.empty() && std::ranges::all_of(text, IsDigit); }

std::string Padded(std::string text, std::size_t length) {
  // Pads on the right and never shortens: "12" with length 3 gives "120", and "12345" stays as it
  // is.
  text.resize(std::max(text.size(), length), '0');
  return text;
}

std::vector<ListEntry> SeparatorEntries() {
  std::vector<ListEntry> entries;
  for (std::size_t i = 0; i < kSeparatorKeys.size(); ++i) {
    // Gives the entries "A"=10 through "#"=15, the same values SeparatorText maps back to keys.
    entries.push_back({std::string(kSeparatorKeys[i]), kFirstSeparator + static_cast<int>(i)});
  }
  return entries;
}

std::vector<ListEntry> MillisecondEntries(int first) {
  std::vector<ListEntry> entries;
  // Values are 10 ms units and the text is in ms: units 25 show "250". With first 0 the list
  // starts at "0"; with first 1 it starts at "10".
  for (int units = first; units <= 250; ++units) entries.push_back({std::to_string(units * 10), units});
  return entries;
}

template <class Entry>
std::string Shown(const Entry& entry) {
  // Converts the stored code to shown keys first, then cuts it to DigitCount; a negative count
  // shows nothing.
  const std::string shown = DtmfStoreToShow(TextTrim(entry.Code.Raw()));
  return shown.substr(0, static_cast<std::size_t>(std::max<int>(entry.DigitCount, 0)));
}

template <class Entry>
void Store(Entry& entry, std::string_view shown) {
  // The digit count follows the shown text, so an emptied box stores a count of 0.
  entry.Code = DtmfShowToStore(shown);
  entry.DigitCount = static_cast<std::int16_t>(shown.size());
}

}  // namespace

std::string DtmfOwnIdCaption(const LanguageTexts& texts) { return texts.LanguageText(keys::OwnId); }

std::string DtmfOwnIdShown(const DtmfSettings& dtmf) {
  // An IdLength outside 3 to 5 falls back to 3. For example, with IdLength 4 a stored "12" shows
  // "1200", "123456" shows "1234", and "12a" shows "0000".
  const std::size_t length =
      dtmf.IdLength >= 3 && dtmf.IdLength <= 5 ? static_cast<std::size_t>(dtmf.IdLength) : kShortestOwnId;
  const std::string stored(TextTrim(dtmf.OwnId.Raw()));
  return IsDigits(stored) ? Padded(stored.substr(0, length), length) : std::string(length, '0');
}

DtmfPresenter::DtmfPresenter(DtmfSettings& dtmf, const LanguageTexts& texts, Prompter& prompter)
    : DialogPresenter(prompter), dtmf_(dtmf), texts_(texts) {
  const auto text = [&texts](std::int32_t key) { return texts.LanguageText(key); };
  const auto option = [&texts](std::string_view key) { return texts.SectionText(text_key::kOption, key); };
  state_.Title = text(text_key::TreeDtmf);
  state_.CodesFrame = text(keys::CodesFrame);
  state_.PttIdFrame = text(keys::PttIdFrame);
  state_.RemoteFrame = text(keys::RemoteFrame);
  state_.SettingsFrame = text(keys::SettingsFrame);
  for (int box = 0; box < kDtmfCodeCount; ++box) {
    state_.CodeLabels[static_cast<std::size_t>(box)] = "M" + std::to_string(box + 1);
  }
  // The four boxes after the M codes take their captions from the five-tone option texts.
  state_.CodeLabels[kPttIdBeginBox] = option(text_key::five_tone::PttIdBegin);
  state_.CodeLabels[kPttIdEndBox] = option(text_key::five_tone::PttIdEnd);
  state_.CodeLabels[kKillBox] = option(text_key::five_tone::Functions[3]);
  state_.CodeLabels[kStunBox] = option(text_key::five_tone::Functions[4]);
  state_.OwnIdLabel = DtmfOwnIdCaption(texts);
  state_.ListLabels = {text(keys::Ani),
                       text(keys::SendTime),
                       text(keys::PttIdMode),
                       text(keys::Separator),
                       text(keys::GroupCode),
                       text(keys::DecodeResponse),
                       text(keys::FirstDigitDelay),
                       text(keys::PreSendDelay),
                       text(keys::ResetTime),
                       text(keys::PostSendDelay),
                       text(keys::PauseTime),
                       text(keys::IdDisplay)};
  state_.SpecialCallText = text(keys::SpecialCall);
  state_.Ok = text(text_key::OkButton);
  state_.Cancel = text(text_key::CancelButton);

  const std::string off = text(text_key::BusyLockOff);
  std::vector<ListEntry> sendTimes;
  for (const int ms : {50, 100, 200, 300, 500}) {
    // Each entry's value is its position, 0 to 4, not the time in ms.
    sendTimes.push_back({std::to_string(ms) + text(keys::Milliseconds), static_cast<int>(sendTimes.size())});
  }
  std::vector<ListEntry> pttModes;
  for (std::size_t i = 0; i < text_key::PttIdModes.size(); ++i) {
    pttModes.push_back({text(text_key::PttIdModes[i]), static_cast<int>(i)});
  }
  // Off comes first, then the same separator keys with values 10 to 15.
  std::vector<ListEntry> groups = {{off, kDtmfGroupCodeOff}};
  for (const ListEntry& entry : SeparatorEntries()) groups.push_back(entry);
  std::vector<ListEntry> responses;
  for (std::size_t i = 0; i < keys::Responses.size(); ++i) {
    responses.push_back({text(keys::Responses[i]), static_cast<int>(i)});
  }
  std::vector<ListEntry> resetTimes;
  for (int tenths = 0; tenths <= 250; ++tenths) {
    // Values are tenths of a second, shown as seconds: 37 shows "3.7".
    resetTimes.push_back({std::to_string(tenths / 10) + "." + std::to_string(tenths % 10), tenths});
  }
  std::vector<ListEntry> pauses = {{off, 0}};
  // Values 5 to 75 are shown as they are; 0 is off.
  for (int value = 5; value <= 75; ++value) pauses.push_back({std::to_string(value), value});
  std::vector<ListEntry> firstDelays = MillisecondEntries(0);

  const DtmfSettings& d = dtmf_;
  List(DtmfList::Ani) = ChoiceListOf({{off, 0}, {text(keys::AniOn), 1}}, d.AniEnabled);
  List(DtmfList::SendTime) = ChoiceListOf(std::move(sendTimes), d.SendTime);
  List(DtmfList::PttIdMode) = ChoiceListOf(std::move(pttModes), d.PttIdMode);
  // The list is filled from the record, so Ok has a value to write back, but it stays hidden.
  List(DtmfList::PttIdMode).Visible = false;
  List(DtmfList::Separator) = ChoiceListOf(SeparatorEntries(), d.Separator);
  List(DtmfList::GroupCode) = ChoiceListOf(std::move(groups), d.GroupCode);
  List(DtmfList::DecodeResponse) = ChoiceListOf(std::move(responses), d.DecodeResponse);
  List(DtmfList::FirstDigitDelay) = ChoiceListOf(std::move(firstDelays), d.FirstDigitDelay);
  List(DtmfList::PreSendDelay) = ChoiceListOf(MillisecondEntries(1), d.PreSendDelay);
  List(DtmfList::ResetTime) = ChoiceListOf(std::move(resetTimes), d.ResetTime);
  List(DtmfList::PostSendDelay) = ChoiceListOf(MillisecondEntries(1), d.PostSendDelay);
  List(DtmfList::PauseTime) = ChoiceListOf(std::move(pauses), d.PauseTime);
  List(DtmfList::IdDisplay) =
      ChoiceListOf({{text(keys::OffOn[0]), 0}, {text(keys::OffOn[1]), 1}}, d.IdDisplay);
  // A stored separator that is none of the six keys is replaced by "*", so SeparatorText and Ok
  // always have a key to work with.
  if (List(DtmfList::Separator).IndexOf(d.Separator) == ChoiceList::kNone) {
    List(DtmfList::Separator).SelectValueOrFirst(kDefaultSeparator);
  }

  for (int box = 0; box < kCodeBoxCount; ++box) {
    // The box and its opened_ copy start with the same text. StoreCode skips any box whose text
    // still equals that copy.
    state_.Codes[static_cast<std::size_t>(box)].Text = CodeShown(box);
    opened_[static_cast<std::size_t>(box)] = CodeShown(box);
  }
  // The same padded ID fills the field, the snapshot Ok compares against, and ownId_ for
  // re-addressing.
  const std::string ownId = DtmfOwnIdShown(d);
  state_.OwnId.Text = ownId;
  openedOwnId_ = ownId;
  ownId_ = ownId;
}

std::string DtmfPresenter::CodeShown(int box) const {
  // Boxes below kDtmfCodeCount read DtmfCodes. Any box not matched by the PTT ID or kill cases
  // falls to the stun code.
  if (box < kDtmfCodeCount) return Shown(dtmf_.DtmfCodes[static_cast<std::size_t>(box)]);
  switch (box) {
    case kPttIdBeginBox:
      return Shown(dtmf_.PttIdBegin);
    case kPttIdEndBox:
      return Shown(dtmf_.PttIdEnd);
    case kKillBox:
      return Shown(dtmf_.KillCode);
    default:
      return Shown(dtmf_.StunCode);
  }
}

std::string DtmfPresenter::SeparatorText() const {
  // Reads the list directly and falls back to 14 ("*") when nothing is selected.
  const int separator =
      state_.Lists[static_cast<std::size_t>(DtmfList::Separator)].SelectedValue(kDefaultSeparator);
  // The clamp keeps the index within 0 to 5 for any value: 12 gives "C", and a value below 10
  // gives "A".
  return std::string(kSeparatorKeys[static_cast<std::size_t>(std::clamp(separator - kFirstSeparator, 0, 5))]);
}

void DtmfPresenter::SelectEntry(DtmfList list, int index) {
  ChoiceList& choices = List(list);
  // An out-of-range index leaves the selection unchanged.
  if (index < 0 || index >= static_cast<int>(choices.Entries.size())) return;
  // ANI cannot be switched off here.
  if (list == DtmfList::Ani && index == 0) index = 1;
  // Taken before the new index applies, because codes are matched against the separator they were
  // built with.
  const std::string before = SeparatorText();
  choices.Selected = index;
  // Only a separator change touches the codes.
  if (list != DtmfList::Separator) return;
  const std::string after = SeparatorText();
  const std::size_t idLength = ownId_.size();
  // Only M1-M16 and the two PTT ID boxes are re-addressed; kill and stun codes are left alone.
  for (int box = 0; box <= kPttIdEndBox; ++box) {
    std::string& code = state_.Codes[static_cast<std::size_t>(box)].Text;
    if (!code.ends_with(ownId_)) continue;
    const std::string_view head = std::string_view(code).substr(0, code.size() - idLength);
    // With own ID "123" and "*" changed to "#": "*123" becomes "#123" and "456*123" becomes
    // "456#123", while "45*123" and "9123" stay.
    if (head == before) {
      code = after + ownId_;
    } else if (head.size() == kCalledIdDigits + 1 && IsDigits(head.substr(0, kCalledIdDigits)) &&
               head.substr(kCalledIdDigits) == before) {
      code = std::string(head.substr(0, kCalledIdDigits)) + after + ownId_;
    }
  }
}

std::string DtmfPresenter::TypeCode(int box, std::string_view typed) {
  if (box < 0 || box >= kCodeBoxCount) return {};
  // Boxes 18 and 19 (kill and stun) keep 14 keys; the others keep 16.
  const std::size_t length = box >= kKillBox ? kRemoteCodeDigits : kCodeDigits;
  std::string kept;
  for (char c : typed) {
    // Lowercase a-d become keys A-D, and any other character or key beyond the limit is dropped:
    // "1a#x9" keeps "1A#9".
    if (c >= 'a' && c <= 'd') c = static_cast<char>(c - 'a' + 'A');
    const bool key = IsDigit(c) || (c >= 'A' && c <= 'D') || c == '*' || c == '#';
    if (key && kept.size() < length) kept.push_back(c);
  }
  state_.Codes[static_cast<std::size_t>(box)].Text = kept;
  return kept;
}

std::string DtmfPresenter::TypeOwnId(std::string_view typed) {
  std::string kept;
  for (const char c : typed) {
    // Only digits are kept, at most five; padding to three waits for LeaveOwnId.
    if (IsDigit(c) && kept.size() < kOwnIdMaxDigits) kept.push_back(c);
  }
  state_.OwnId.Text = kept;
  return kept;
}

void DtmfPresenter::EnterCodeBox(int box) {
  // Kill and stun boxes cannot be chosen. An out-of-range box keeps the earlier choice.
  if (box < 0 || box > kPttIdEndBox) return;
  codeBox_ = box;
  state_.SpecialCallEnabled = true;
}

// Only codes addressed with the own ID being replaced follow it: the separator alone, or a
// three-digit called ID and the separator, in front of it.
void DtmfPresenter::LeaveOwnId() {
  std::string& ownId = state_.OwnId.Text;
  // The padding shows in the field too: "45" becomes "450". If the padded ID equals ownId_, no
  // code moves.
  ownId = Padded(ownId, kShortestOwnId);
  if (ownId == ownId_) return;
  const std::string separator = SeparatorText();
  for (int box = 0; box <= kPttIdEndBox; ++box) {
    std::string& code = state_.Codes[static_cast<std::size_t>(box)].Text;
    // With ownId_ "123", separator "*" and "45" typed: "*123" becomes "*450", "001*123" becomes
    // "001*450", and "7123" stays.
    if (!code.ends_with(ownId_)) continue;
    const std::string_view head = std::string_view(code).substr(0, code.size() - ownId_.size());
    const bool separatorOnly = head == separator;
    const bool withCalledId = head.size() == kCalledIdDigits + 1 &&
                              IsDigits(head.substr(0, kCalledIdDigits)) &&
                              head.substr(kCalledIdDigits) == separator;
    if (separatorOnly || withCalledId) code = std::string(head) + ownId;
  }
  // Later changes are matched against the ID the codes carry now.
  ownId_ = ownId;
}

void DtmfPresenter::ApplyAniCode(std::string_view calledId) {
  // Does nothing until EnterCodeBox has chosen a box.
  if (codeBox_ < 0 || codeBox_ > kPttIdEndBox) return;
  state_.Codes[static_cast<std::size_t>(codeBox_)].Text =
      std::string(calledId) + SeparatorText() + state_.OwnId.Text;
}

void DtmfPresenter::StoreCode(int box) {
  const std::string& shown = state_.Codes[static_cast<std::size_t>(box)].Text;
  // A box still showing what it opened with keeps its stored bytes and digit count untouched.
  if (shown == opened_[static_cast<std::size_t>(box)]) return;
  // Expects a box from 0 to kCodeBoxCount - 1, as Ok passes.
  if (box < kDtmfCodeCount) {
    Store(dtmf_.DtmfCodes[static_cast<std::size_t>(box)], shown);
  } else if (box == kPttIdBeginBox) {
    Store(dtmf_.PttIdBegin, shown);
  } else if (box == kPttIdEndBox) {
    Store(dtmf_.PttIdEnd, shown);
  } else if (box == kKillBox) {
    Store(dtmf_.KillCode, shown);
  } else {
    Store(dtmf_.StunCode, shown);
  }
}

bool DtmfPresenter::Ok() {
  const std::string& kill = state_.Codes[kKillBox].Text;
  // Two empty codes are accepted; only identical non-empty kill and stun codes are refused, before
  // anything is written.
  if (!kill.empty() && kill == state_.Codes[kStunBox].Text) {
    state_.FocusBox = kKillBox;
    prompter_.Tell(texts_.LanguageText(keys::KillEqualsStun), PromptIcon::Warning);
    return false;
  }
  // Clears the focus left by an earlier refusal.
  state_.FocusBox = -1;
  DtmfSettings& d = dtmf_;
  const auto value = [this](DtmfList list) {
    const ChoiceList& choices = state_.Lists[static_cast<std::size_t>(list)];
    // Each list stores its selected value, falling back to its first entry's value.
    return static_cast<std::int16_t>(choices.SelectedValue(choices.Entries.front().Value));
  };
  d.AniEnabled = value(DtmfList::Ani);
  d.SendTime = value(DtmfList::SendTime);
  d.PttIdMode = value(DtmfList::PttIdMode);
  d.Separator = value(DtmfList::Separator);
  d.GroupCode = value(DtmfList::GroupCode);
  d.DecodeResponse = value(DtmfList::DecodeResponse);
  d.FirstDigitDelay = value(DtmfList::FirstDigitDelay);
  d.PreSendDelay = value(DtmfList::PreSendDelay);
  d.ResetTime = value(DtmfList::ResetTime);
  d.PostSendDelay = value(DtmfList::PostSendDelay);
  d.PauseTime = value(DtmfList::PauseTime);
  d.IdDisplay = value(DtmfList::IdDisplay);
  // The own ID is written only when its padded form differs from the one opened, so an untouched
  // ID keeps its stored bytes. When written, IdLength follows the new length and a '\0' follows
  // the digits.
  const std::string ownId = Padded(state_.OwnId.Text, kShortestOwnId);
  if (ownId != openedOwnId_) {
    d.IdLength = static_cast<std::int16_t>(ownId.size());
    d.OwnId = ownId + '\0';
  }
  // Each box is compared with its opened text inside StoreCode.
  for (int box = 0; box < kCodeBoxCount; ++box) StoreCode(box);
  return true;
}

}  // namespace hvt
