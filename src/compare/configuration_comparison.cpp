/*
 * Builds the list of differences between two configurations as the comparison window shows them. A
 * Comparison object does all its work in its constructor. It first matches channels by number,
 * then walks every declared field of both configurations and sends each difference by its
 * top-level field: numbered list entries go to Entry, single settings to the editor forms or to
 * the DTMF, 5-tone and 2-tone editor lists, and anything they do not show keeps its declared path
 * and stored value. Forms, editor lists and channel captions are built on first need and cached
 * for the rest of the walk. A final stable sort groups the results by record and entry.
 */
#include "compare/configuration_comparison.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <map>
#include <set>
#include <string_view>
#include <type_traits>

#include "app/channel_grid.h"
#include "editors/alert_form.h"
#include "editors/dtmf_presenter.h"
#include "editors/five_tone_presenter.h"
#include "editors/form.h"
#include "editors/key_form.h"
#include "editors/option_form.h"
#include "editors/scan_form.h"
#include "editors/two_tone_presenter.h"
#include "i18n/caption_title.h"
#include "i18n/channel_item_texts.h"
#include "i18n/text_keys.h"
#include "model/band.h"
#include "model/field_walk.h"
#include "model/five_tone_code_text.h"
#include "model/frequency.h"
#include "model/text.h"

namespace hvt {

namespace {

namespace k = text_key;

using Texts = const LanguageTexts&;

// ---- Channels: the grid's columns and the channel dialog's fields, each over the fields it shows.

struct ChannelView {
  // Two text keys whose captions are joined by a blank, as {GridDecode, GridTone} gives the decode
  // column's two-word caption; a 0 key is skipped by CaptionOf.
  std::array<std::int32_t, 2> Caption;  // joined by a blank; 0 for none
  // The declared channel fields this view reports. ViewOf takes the first view that lists a field,
  // so CustomCtcss, listed by both the decode and encode views, is always reported under decode.
  std::initializer_list<std::string_view> Fields;
  // Renders the whole channel as the column shows it, so one text can depend on several of the
  // listed fields.
  std::string (*Text)(const ChannelRecord& channel, Texts texts);
};

// The order matters only where a field appears in more than one view, as ViewOf stops at the first
// match.
const std::array<ChannelView, 18> kChannelViews = {{
    {{k::GridRx},
     {"RxFreq"},
     [](const ChannelRecord& c, Texts) { return FreqRecordToText(c.RxFreq.Raw()).Text; }},
    {{k::GridTx},
     {"TxFreq", "OffsetDir"},
     [](const ChannelRecord& c, Texts) {
       // The shown transmit text combines the receive frequency, the offset direction and the
       // transmit frequency, so a change to OffsetDir alone appears under the Tx column.
       return TxDisplayText(c.RxFreq.Raw(), c.OffsetDir, c.TxFreq.Raw()).Text;
     }},
    {{k::GridName}, {"Name"}, [](const ChannelRecord& c, Texts) { return FieldValueText(c.Name); }},
    {{k::GridStep}, {"Step"}, [](const ChannelRecord& c, Texts) { return StepText(c.Step); }},
    {{k::GridBandwidth},
     {"Bandwidth"},
     [](const ChannelRecord& c, Texts) { return BandwidthText(c.Bandwidth); }},
    {{k::GridScan}, {"ScanAdd"}, [](const ChannelRecord& c, Texts t) { return ScanText(c.ScanAdd, t); }},
    {{k::GridPower}, {"Power"}, [](const ChannelRecord& c, Texts t) { return PowerText(c.Power, t); }},
    {{k::GridDecode, k::GridTone},
     {"DecodeType", "DecodeCtcss", "DecodeDcs", "CustomCtcss"},
     [](const ChannelRecord& c, Texts t) { return DecodeSignallingText(c, t); }},
    {{k::GridEncode, k::GridTone},
     {"EncodeType", "EncodeCtcss", "EncodeDcs", "CustomCtcss"},
     [](const ChannelRecord& c, Texts t) { return EncodeSignallingText(c, t); }},
    {{k::GridOptSignal},
     {"OptSignal", "DtmfCode", "FiveToneCode"},
     [](const ChannelRecord& c, Texts t) { return OptionalSignallingText(c, t); }},
    {{k::ChannelTxInhibit},
     {"TxForbid"},
     [](const ChannelRecord& c, Texts t) { return OffOnText(c.TxForbid, t); }},
    {{k::ChannelReverse},
     {"Reverse"},
     [](const ChannelRecord& c, Texts t) { return OffOnText(c.Reverse, t); }},
    {{k::ChannelTalkAround},
     {"TalkAround"},
     [](const ChannelRecord& c, Texts t) { return OffOnText(c.TalkAround, t); }},
    {{k::ChannelScramble},
     {"Scramble"},
     [](const ChannelRecord& c, Texts t) { return OffOnText(c.Scramble, t); }},
    {{k::ChannelBusyLock},
     {"BusyLock"},
     [](const ChannelRecord& c, Texts t) { return BusyLockText(c.BusyLock, t); }},
    {{k::ChannelDtmfPttId},
     {"DtmfPttId"},
     [](const ChannelRecord& c, Texts t) { return PttIdText(c.DtmfPttId, t); }},
    {{k::ChannelFiveTonePttId},
     {"FiveTonePttId"},
     [](const ChannelRecord& c, Texts t) { return PttIdText(c.FiveTonePttId, t); }},
    {{k::ChannelSquelchMode},
     {"SquelchMode"},
     [](const ChannelRecord& c, Texts t) { return SquelchModeText(c.SquelchMode, t); }},
}};

// Builds the caption from each non-zero key in turn, with one blank between parts, and returns
// empty when both keys are 0.
std::string CaptionOf(const std::array<std::int32_t, 2>& keys, Texts texts) {
  std::string caption;
  for (std::int32_t key : keys) {
    if (key == 0) continue;
    if (!caption.empty()) caption += ' ';
    caption += CaptionAsLabel(texts.LanguageText(key));
  }
  return caption;
}

// Returns nullptr for a field no view lists; the caller then falls back to the declared path and
// stored values.
const ChannelView* ViewOf(std::string_view field) {
  for (const ChannelView& view : kChannelViews) {
    if (std::ranges::find(view.Fields, field) != view.Fields.end()) return &view;
  }
  return nullptr;
}

// The channel each row shows, as the grid finds it.
std::map<int, const ChannelRecord*> ChannelsByNumber(const ChannelTable& table) {
  // The map keeps channels sorted by number; if two in-use records carried the same number, the
  // later one in the table would replace the earlier.
  std::map<int, const ChannelRecord*> channels;
  for (const ChannelRecord& channel : table.Channels()) {
    // Only rows the grid treats as channel rows and whose InUse is 1 count; any other record is
    // treated as an absent channel.
    if (ChannelGrid::IsChannelRow(channel.ChannelNumber) && channel.InUse == 1)
      channels[channel.ChannelNumber] = &channel;
  }
  return channels;
}

// ---- Lists of numbered entries inside a record.

struct EntryList {
  // The configuration's top-level field name, matched against the first step of a difference's
  // path.
  std::string_view Record;  // the configuration's field holding the list's record
  std::string_view List;    // the record's array field
  // Turns the list's 0-based index into the entry label shown in the listing.
  std::string (*Label)(int index);
  // Whether the entry exists; nullptr when every entry always does.
  bool (*Present)(const Configuration& records, int index);
  // A field's value as the list shows it; nullptr to keep the stored text.
  std::string (*Shown)(std::string_view field, std::string stored);
};

// Index 2 gives "3".
std::string Numbered(int index) { return std::to_string(index + 1); }

// Present is nullptr for the DTMF codes, 5-tone info codes and book, so every slot in those lists
// is compared field by field.
const std::array<EntryList, 5> kEntryLists = {{
    {"Dtmf", "DtmfCodes", [](int i) { return "M" + std::to_string(i + 1); }, nullptr,
     [](std::string_view field, std::string stored) {
       // Only the Code field is converted from its stored form; other fields keep their stored
       // text.
       return field == "Code" ? DtmfStoreToShow(stored) : stored;
     }},
    {"FiveTone", "Codes", Numbered,
     [](const Configuration& r, int i) {
       // A 5-tone code slot counts as present when its EmptyFlag is 0.
       return r.FiveTone.Codes[static_cast<std::size_t>(i)].EmptyFlag == 0;
     },
     [](std::string_view field, std::string stored) {
       // The stored code is passed to Mid5ToneNoE from position 1 over its whole length.
       return field == "Code" ? Mid5ToneNoE(stored, 1, static_cast<int>(stored.size())) : stored;
     }},
    {"FiveTone", "InfoCodes", Numbered, nullptr, nullptr},
    {"TwoTone", "TwoToneEntries", Numbered,
     [](const Configuration& r, int i) {
       return r.TwoTone.TwoToneEntries[static_cast<std::size_t>(i)].EmptyFlag == 0;
     },
     nullptr},
    {"Book", "Entries", Numbered, nullptr, nullptr},
}};

const EntryList* EntryListOf(const FieldPath& path) {
  // Needs a path of at least two steps whose second step names one element; a difference in a
  // whole array is not treated as an entry.
  if (path.size() < 2 || path[1].Element == FieldStep::kWhole) return nullptr;
  for (const EntryList& list : kEntryLists) {
    if (list.Record == path[0].Name && list.List == path[1].Name) return &list;
  }
  return nullptr;
}

// ---- The records' places in the listing.

ComparedRecord RecordOf(std::string_view field) {
  // Options maps to Functions here; FormsOf later moves the fields the key form shows to Keys. Any
  // unlisted top-level field, such as BandVariant, goes to Radio.
  static const std::map<std::string_view, ComparedRecord> records = {
      {"Dtmf", ComparedRecord::Dtmf},         {"TwoTone", ComparedRecord::TwoTone},
      {"FiveTone", ComparedRecord::FiveTone}, {"Options", ComparedRecord::Functions},
      {"Scan", ComparedRecord::Scan},         {"Alert", ComparedRecord::Alarm},
      {"Book", ComparedRecord::Book},
  };
  const auto found = records.find(field);
  return found == records.end() ? ComparedRecord::Radio : found->second;
}

// ---- The DTMF, 5-tone and 2-tone settings: the lists of their editors, by the field each edits.

struct ListedField {
  // The record name, the declared field and the index of the editor list that shows that field.
  std::string_view Record;
  std::string_view Field;
  std::size_t List;
};

// Converts an editor's list enum into the index of its list in the presenter's State().Lists.
template <class E>
constexpr std::size_t ListOf(E list) {
  return static_cast<std::size_t>(list);
}

// The field names differ from the list names, as ToneTime3 maps to LongToneTime. ShownByList
// checks each index against the lists actually read.
constexpr std::array kListedFields = {
    ListedField{"Dtmf", "AniEnabled", ListOf(DtmfList::Ani)},
    ListedField{"Dtmf", "SendTime", ListOf(DtmfList::SendTime)},
    ListedField{"Dtmf", "Separator", ListOf(DtmfList::Separator)},
    ListedField{"Dtmf", "GroupCode", ListOf(DtmfList::GroupCode)},
    ListedField{"Dtmf", "DecodeResponse", ListOf(DtmfList::DecodeResponse)},
    ListedField{"Dtmf", "FirstDigitDelay", ListOf(DtmfList::FirstDigitDelay)},
    ListedField{"Dtmf", "PreSendDelay", ListOf(DtmfList::PreSendDelay)},
    ListedField{"Dtmf", "ResetTime", ListOf(DtmfList::ResetTime)},
    ListedField{"Dtmf", "PostSendDelay", ListOf(DtmfList::PostSendDelay)},
    ListedField{"Dtmf", "PauseTime", ListOf(DtmfList::PauseTime)},
    ListedField{"Dtmf", "IdDisplay", ListOf(DtmfList::IdDisplay)},
    ListedField{"FiveTone", "Standard", ListOf(FiveToneList::Standard)},
    ListedField{"FiveTone", "DecodeResponse", ListOf(FiveToneList::DecodeResponse)},
    ListedField{"FiveTone", "ToneLength", ListOf(FiveToneList::ToneLength)},
    ListedField{"FiveTone", "IntervalA", ListOf(FiveToneList::IntervalA)},
    ListedField{"FiveTone", "TenthsTime", ListOf(FiveToneList::TenthsTime)},
    ListedField{"FiveTone", "IntervalB", ListOf(FiveToneList::IntervalB)},
    ListedField{"FiveTone", "OptionalValue", ListOf(FiveToneList::OptionalValue)},
    ListedField{"FiveTone", "FirstDigitDelay", ListOf(FiveToneList::FirstDigitDelay)},
    ListedField{"FiveTone", "PauseCode", ListOf(FiveToneList::PauseCode)},
    ListedField{"FiveTone", "PauseTime", ListOf(FiveToneList::PauseTime)},
    ListedField{"TwoTone", "ToneTime1", ListOf(TwoToneList::FirstToneTime)},
    ListedField{"TwoTone", "ToneTime2", ListOf(TwoToneList::SecondToneTime)},
    ListedField{"TwoTone", "ToneTime3", ListOf(TwoToneList::LongToneTime)},
    ListedField{"TwoTone", "HundredsTime", ListOf(TwoToneList::Interval)},
    ListedField{"TwoTone", "TenthsTime", ListOf(TwoToneList::TenthsTime)},
    ListedField{"TwoTone", "ToneOrder", ListOf(TwoToneList::TonePair)},
    ListedField{"TwoTone", "DecodeResponse", ListOf(TwoToneList::DecodeResponse)},
};

// An editor's lists as it opens over each side: their captions and the entries they show.
struct EditorLists {
  // Captions are taken from side A only; ShownA and ShownB hold each list's selected text for the
  // two sides, index for index.
  std::vector<std::string> Labels;
  std::vector<std::string> ShownA;
  std::vector<std::string> ShownB;
};

// Returns an empty text when nothing is selected; ShownByList then keeps the stored values.
std::string Shown(const ChoiceList& list) {
  return list.HasSelection() ? list.Entries[static_cast<std::size_t>(list.Selected)].Text : std::string();
}

// Each presenter is built over a copy of its side, so nothing it does reaches the compared
// configuration. The silent prompter keeps it from showing messages.
template <class Presenter, class Settings>
void ReadLists(EditorLists& lists, const Settings& a, const Settings& b, Texts texts) {
  SilentPrompter silent;
  const auto read = [&](const Settings& side, std::vector<std::string>& shown, bool labels) {
    Settings copy = side;
    const Presenter presenter(copy, texts, silent);
    for (std::size_t i = 0; i < presenter.State().Lists.size(); ++i) {
      shown.push_back(Shown(presenter.State().Lists[i]));
      if (labels) lists.Labels.push_back(CaptionAsLabel(presenter.State().ListLabels[i]));
    }
  };
  // Labels are collected only on the first pass, so both sides are assumed to produce the same
  // lists in the same order.
  read(a, lists.ShownA, true);
  read(b, lists.ShownB, false);
}

// A record's forms, read against both sides: the caption and both texts of the row showing a field.
class FormPair {
 public:
  // Holds the same form table read against both sides, so a field's row can be looked up in
  // either.
  FormPair(ComparedRecord record, Form a, Form b) : record_(record), a_(std::move(a)), b_(std::move(b)) {}

  ComparedRecord Record() const { return record_; }
  // Only side A's form is asked whether the field has a row, since both forms use the same table.
  bool Shows(FormField field) const { return a_.RowOf(field) != Form::npos; }
  const FormRowState& RowA(FormField field) const { return a_.State().Rows[a_.RowOf(field)]; }
  const FormRowState& RowB(FormField field) const { return b_.State().Rows[b_.RowOf(field)]; }

 private:
  ComparedRecord record_;
  Form a_;
  Form b_;
};

// Used once: the constructor fills differences_ and Take hands them over. It holds references to
// both configurations, so they must outlive the object.
class Comparison {
 public:
  Comparison(const ComparedSide& a, const ComparedSide& b, Texts texts)
      : a_(a.Records), b_(b.Records), texts_(texts) {
    // Channels are compared first by number; Record skips the Channels and ChannelCount fields
    // when the general walk reaches them.
    CompareChannels();
    ForEachDifference(a_, b_,
                      [this](const FieldPath& path, const auto& x, const auto& y) { Record(path, x, y); });
    // Test data is compared only when both sides have it. Its lines use the declared path as both
    // Field and Declared and carry no entry.
    if (a.TestData != nullptr && b.TestData != nullptr) {
      ForEachDifference(*a.TestData, *b.TestData,
                        [this](const FieldPath& path, const auto& x, const auto& y) {
                          Add({ComparedRecord::TestData,
                               {},
                               -1,
                               FieldPathText(path),
                               FieldPathText(path),
                               FieldValueText(x),
                               FieldValueText(y)});
                        });
    }
    // The stable sort orders by record, then by EntryIndex, and keeps the walk order among equal
    // keys. A record's single settings (index -1) therefore come before its entries: DTMF settings
    // first, then M1 at index 0.
    std::ranges::stable_sort(differences_, [](const Difference& left, const Difference& right) {
      return std::pair(left.Record, left.EntryIndex) < std::pair(right.Record, right.EntryIndex);
    });
  }

  // Moves the result out, so a second call would return an empty list.
  std::vector<Difference> Take() { return std::move(differences_); }

 private:
  void Add(Difference difference) { differences_.push_back(std::move(difference)); }

  void CompareChannels() {
    const auto inA = ChannelsByNumber(a_.Channels);
    const auto inB = ChannelsByNumber(b_.Channels);
    // Only numbers 1 to kChannelCount are looked up on each side.
    for (int number = 1; number <= kChannelCount; ++number) {
      const auto foundA = inA.find(number);
      const auto foundB = inB.find(number);
      const ChannelRecord* channelA = foundA == inA.end() ? nullptr : foundA->second;
      const ChannelRecord* channelB = foundB == inB.end() ? nullptr : foundB->second;
      if (channelA == nullptr && channelB == nullptr) continue;
      // The channel number becomes EntryIndex so the listing can open that channel's editor.
      Difference base{ComparedRecord::Channels, GridRowLabel(number), number};
      // A channel on one side only is reported once, with only that side's receive frequency
      // filled in.
      if (channelA == nullptr || channelB == nullptr) {
        // The whole channel is the difference: named by its receive frequency, as the grid's first column.
        base.Field = CaptionAsLabel(texts_.LanguageText(k::GridRx));
        (channelA != nullptr ? base.A : base.B) =
            FreqRecordToText((channelA ? channelA : channelB)->RxFreq.Raw()).Text;
        base.Present = channelA != nullptr ? Presence::OnlyInA : Presence::OnlyInB;
        Add(std::move(base));
        continue;
      }
      // Several differing fields of one view give one line; for example, DecodeType and
      // DecodeCtcss both differing give a single decode line.
      std::set<const ChannelView*> reported;
      ForEachDifference(*channelA, *channelB, [&](const FieldPath& path, const auto& x, const auto& y) {
        Difference difference = base;
        difference.Declared = FieldPathText(path);
        // Only the first path step is looked up, so an element of an array field maps to the view
        // of the whole field.
        const ChannelView* view = ViewOf(path.front().Name);
        if (view != nullptr) {
          difference.A = view->Text(*channelA, texts_);
          difference.B = view->Text(*channelB, texts_);
        }
        // When the view's texts read the same on both sides, the difference is invisible in the
        // grid, so the declared path and stored values are listed instead.
        if (view != nullptr && difference.A != difference.B) {
          if (!reported.insert(view).second) return;
          difference.Field = ViewCaption(*view);
        } else {
          difference.Field = FieldPathText(path);
          difference.A = FieldValueText(x);
          difference.B = FieldValueText(y);
        }
        Add(std::move(difference));
      });
    }
  }

  // Caches each view's caption by its position in kChannelViews, so the language texts are read
  // once per view.
  const std::string& ViewCaption(const ChannelView& view) {
    std::string& caption = viewCaptions_[static_cast<std::size_t>(&view - kChannelViews.data())];
    if (caption.empty()) caption = CaptionOf(view.Caption, texts_);
    return caption;
  }

  template <class T>
  void Record(const FieldPath& path, const T& x, const T& y) {
    const std::string_view top = path.front().Name;
    // Channels were already compared above, and comparing them again here would report them twice.
    if (top == "Channels" || top == "ChannelCount") return;  // compared by channel number above
    // The path inside the record, without its top-level step.
    const FieldPath inRecord(path.begin() + 1, path.end());
    if (const EntryList* list = EntryListOf(path)) {
      Entry(*list, path, x, y);
      return;
    }
    // A top-level field with no inner path, such as BandVariant, is named by its full path.
    const std::string declared = FieldPathText(inRecord.empty() ? path : inRecord);
    Difference difference{RecordOf(top), {}, -1, declared, declared, FieldValueText(x), FieldValueText(y)};
    // Only a record's direct fields are looked up in forms and editor lists. When one of them
    // shows the field with differing texts, it adds the difference itself and returns true.
    if (inRecord.size() == 1 &&
        (ShownByForm(top, inRecord.front(), difference) || ShownByList(top, inRecord.front(), difference)))
      return;
    // if constexpr keeps the call to Band, which takes ints, from being compiled for non-integral
    // field types.
    if constexpr (std::is_integral_v<T>) {
      if (top == "BandVariant") Band(difference, x, y);
    }
    Add(std::move(difference));
  }

  // The forms of a record, read against both sides when its first difference needs them: most
  // comparisons need few or none.
  const std::vector<FormPair>& FormsOf(ComparedRecord record) {
    // operator[] creates an empty entry on first use. A record with no forms keeps an empty
    // vector, so later calls go through the switch again and find nothing to add.
    std::vector<FormPair>& forms = forms_[record];
    if (!forms.empty()) return forms;
    // Each side's form sources point into that side's channels, DTMF and 5-tone records, so the
    // forms' lists read that side's values.
    const FormSources sourcesA{
        .Texts = texts_, .Channels = &a_.Channels, .Dtmf = &a_.Dtmf, .FiveTone = &a_.FiveTone};
    const FormSources sourcesB{
        .Texts = texts_, .Channels = &b_.Channels, .Dtmf = &b_.Dtmf, .FiveTone = &b_.FiveTone};
    const auto add = [&](ComparedRecord shownIn, const FormTable& table, const auto& ofA, const auto& ofB) {
      forms.emplace_back(shownIn, Form(table, ofA, sourcesA), Form(table, ofB, sourcesB));
    };
    switch (record) {
      case ComparedRecord::Functions:
        add(ComparedRecord::Functions, OptionForm(), a_.Options, b_.Options);
        // The Options record feeds two forms; a field shown by the key form is listed under Keys.
        add(ComparedRecord::Keys, KeyForm(), a_.Options, b_.Options);
        break;
      case ComparedRecord::Scan:
        add(ComparedRecord::Scan, ScanForm(), a_.Scan, b_.Scan);
        break;
      case ComparedRecord::Alarm:
        add(ComparedRecord::Alarm, AlertForm(), a_.Alert, b_.Alert);
        break;
      default:
        break;
    }
    return forms;
  }

  // A difference in a field one of the forms shows, named and valued as the form shows it.
  bool ShownByForm(std::string_view record, const FieldStep& step, Difference& difference) {
    // The form row is identified by the field's name and element, so array elements can have rows
    // of their own.
    const FormField field(step.Name, step.Element);
    for (const FormPair& form : FormsOf(RecordOf(record))) {
      // The first form that shows the field decides its caption and record.
      if (!form.Shows(field)) continue;
      const std::string shownA = Shown(form.RowA(field).List);
      const std::string shownB = Shown(form.RowB(field).List);
      // Same shown text on both sides: returns false so the caller lists the declared path and
      // stored values.
      if (shownA == shownB) return false;
      // The record comes from the form, which is how key settings leave the Functions group.
      difference.Record = form.Record();
      difference.Field = CaptionAsLabel(form.RowA(field).Name);
      difference.A = shownA;
      difference.B = shownB;
      Add(std::move(difference));
      return true;
    }
    return false;
  }

  // A difference in a field the DTMF, 5-tone or 2-tone editor shows in one of its lists.
  bool ShownByList(std::string_view record, const FieldStep& step, Difference& difference) {
    // Only whole fields are looked up; an element of an array field never matches an editor list.
    if (step.Element != FieldStep::kWhole) return false;
    const auto* field = std::ranges::find_if(kListedFields, [&](const ListedField& listed) {
      return listed.Record == record && listed.Field == step.Name;
    });
    if (field == kListedFields.end()) return false;
    const EditorLists& lists = ListsOf(record);
    // Skips the table entry when the presenter produced fewer lists than its index.
    if (field->List >= lists.Labels.size()) return false;
    const std::string& shownA = lists.ShownA[field->List];
    const std::string& shownB = lists.ShownB[field->List];
    // An empty text on either side means the list has no selection there, so the stored values are
    // listed instead.
    if (shownA == shownB || shownA.empty() || shownB.empty()) return false;
    difference.Field = lists.Labels[field->List];
    difference.A = shownA;
    difference.B = shownB;
    Add(std::move(difference));
    return true;
  }

  // Cached by record name. The DTMF presenter is given only the DTMF record, while the 5-tone and
  // 2-tone presenters are given the whole configuration.
  const EditorLists& ListsOf(std::string_view record) {
    EditorLists& lists = lists_[std::string(record)];
    // A record whose presenter yields no lists leaves Labels empty and is read again on each call.
    if (!lists.Labels.empty()) return lists;
    if (record == "Dtmf") {
      ReadLists<DtmfPresenter>(lists, a_.Dtmf, b_.Dtmf, texts_);
    } else if (record == "FiveTone") {
      ReadLists<FiveTonePresenter>(lists, a_, b_, texts_);
    } else if (record == "TwoTone") {
      ReadLists<TwoTonePresenter>(lists, a_, b_, texts_);
    }
    return lists;
  }

  // Names the difference by the band caption; a side whose number BandVariantFromNumber does not
  // recognise keeps its stored text.
  void Band(Difference& difference, int x, int y) {
    difference.Field = CaptionAsLabel(texts_.LanguageText(k::BandLabel));
    const auto text = [](int number, std::string& shown) {
      if (const auto variant = BandVariantFromNumber(number)) shown = std::string(BandText(*variant));
    };
    text(x, difference.A);
    text(y, difference.B);
  }

  template <class T>
  void Entry(const EntryList& list, const FieldPath& path, const T& x, const T& y) {
    // EntryListOf has already ruled out kWhole, so this is the entry's 0-based index.
    const int index = path[1].Element;
    // For DTMF index 2 this gives Entry "M3" and EntryIndex 2.
    Difference difference{RecordOf(list.Record), list.Label(index), index};
    if (list.Present != nullptr) {
      const bool inA = list.Present(a_, index);
      const bool inB = list.Present(b_, index);
      // Differences inside a slot that is empty on both sides are ignored.
      if (!inA && !inB) return;
      if (inA != inB) {
        // The walk reports each differing field of the slot, but an entry present on one side only
        // gives one line per list and index.
        if (!presenceReported_.insert({&list, index}).second) return;
        difference.Present = inA ? Presence::OnlyInA : Presence::OnlyInB;
        Add(std::move(difference));
        return;
      }
    }
    const FieldPath inEntry(path.begin() + 2, path.end());
    // A difference in the entry as a whole, with nothing below its element, is named by the list's
    // field name.
    difference.Field = inEntry.empty() ? std::string(list.List) : FieldPathText(inEntry);
    difference.Declared = difference.Field;
    difference.A = FieldValueText(x);
    difference.B = FieldValueText(y);
    // The shown form is applied only to an entry's direct fields, as Shown is keyed by field name.
    if (list.Shown != nullptr && inEntry.size() == 1) {
      difference.A = list.Shown(inEntry.front().Name, difference.A);
      difference.B = list.Shown(inEntry.front().Name, difference.B);
    }
    Add(std::move(difference));
  }

  const Configuration& a_;
  const Configuration& b_;
  Texts texts_;
  // Forms and editor lists read on first need, kept for the rest of the walk.
  std::map<ComparedRecord, std::vector<FormPair>> forms_;
  std::map<std::string, EditorLists, std::less<>> lists_;
  std::array<std::string, kChannelViews.size()> viewCaptions_;
  // List and index pairs whose one-sided presence is already listed.
  std::set<std::pair<const EntryList*, int>> presenceReported_;
  std::vector<Difference> differences_;
};

}  // namespace

std::vector<Difference> CompareConfigurations(const ComparedSide& a, const ComparedSide& b, Texts texts) {
  return Comparison(a, b, texts).Take();
}

// Radio takes a built-in text; the other records take their menu caption in title form. A value
// outside the enum yields an empty name.
std::string ComparedRecordName(ComparedRecord record, Texts texts) {
  const auto text = [&texts](std::int32_t key) { return CaptionAsTitle(texts.LanguageText(key)); };
  switch (record) {
    case ComparedRecord::Radio:
      return std::string(texts.BuiltIn(BuiltInText::BackupRadio));
    case ComparedRecord::Channels:
      return text(k::ChannelListName);
    case ComparedRecord::Functions:
      return text(k::TreeOptions);
    case ComparedRecord::Keys:
      return text(k::TreeKeys);
    case ComparedRecord::Scan:
      return text(k::TreeScan);
    case ComparedRecord::Alarm:
      return text(k::TreeAlert);
    case ComparedRecord::Dtmf:
      return text(k::TreeDtmf);
    case ComparedRecord::FiveTone:
      return text(k::TreeFiveTone);
    case ComparedRecord::TwoTone:
      return text(k::MenuTwoTone);
    case ComparedRecord::Book:
      return text(k::TreeCommuBook);
    case ComparedRecord::TestData:
      return text(k::TreeTestData);
  }
  return {};
}

std::string_view ComparedRecordKey(ComparedRecord record) {
  // Indexed by the enum's value, so these keys must stay in ComparedRecord's order, one for each
  // of its 11 values.
  static constexpr std::array<std::string_view, 11> kKeys = {"radio",    "channels", "functions", "keys",
                                                             "scan",     "alarm",    "dtmf",      "five_tone",
                                                             "two_tone", "book",     "test_data"};
  return kKeys[static_cast<std::size_t>(record)];
}

}  // namespace hvt
