/*
 * Turns a FormTable into a FormState that a view can draw. Load resolves every text, builds each
 * row's list in table order and selects the stored value. It then calls Renew, which rebuilds
 * entries and enabling from the top row down through a FormValues view over the same rows.
 * SelectEntry and SetChecked change one selection and renew again. Lookups by FormField are linear
 * and throw std::out_of_range when no row shows the field.
 */
#include "editors/form.h"

#include <stdexcept>
#include <utility>

#include "i18n/text_keys.h"

namespace hvt {

namespace {

// Matches by address, so a group counts only when it is an element of the table's own span; any
// other pointer, null included, falls back to index 0.
std::size_t GroupIndex(const FormTable& table, const FormGroup* group) {
  for (std::size_t g = 0; g < table.Groups.size(); ++g) {
    if (&table.Groups[g] == group) return g;
  }
  return 0;
}

const FormRowState* Find(const std::vector<FormRowState>& rows, FormField field) {
  for (const FormRowState& row : rows) {
    if (row.Field == field) return &row;
  }
  return nullptr;
}

// A rule or a caller naming a field its form does not show is a fault in the code, not in data.
[[noreturn]] void NoRowShows(FormField field) {
  throw std::out_of_range("no row of the form shows " + std::string(field.Name));
}

}  // namespace

std::string FormText::In(const LanguageTexts& texts) const {
  // Key 0 means no language text, so only Literal is used; {KeyModeFrame, " 1"} gives the frame's
  // text followed by " 1".
  return (Key == 0 ? std::string() : texts.LanguageText(Key)) + std::string(Literal);
}

int FormValues::operator[](FormField field) const {
  const FormRowState* row = Find(rows_, field);
  if (row == nullptr) NoRowShows(field);
  // SelectedValue(0) gives the selected entry's value, or 0 when the list has none.
  return row->List.SelectedValue(0);
}

const FormRowState& FormState::operator[](FormField field) const {
  const FormRowState* row = Find(Rows, field);
  if (row == nullptr) NoRowShows(field);
  return *row;
}

std::size_t Form::RowOf(FormField field) const {
  for (std::size_t i = 0; i < table_.Rows.size(); ++i) {
    if (table_.Rows[i].Field == field) return i;
  }
  return npos;
}

void Form::Load(const std::vector<int>& stored) {
  const LanguageTexts& texts = sources_.Texts;
  state_.Title = table_.Title.In(texts);
  for (const FormGroup& group : table_.Groups) state_.GroupTitles.push_back(group.Title.In(texts));
  state_.OkText = texts.LanguageText(text_key::OkButton);
  state_.CancelText = texts.LanguageText(text_key::CancelButton);

  // All rows are sized first, so when a row's Entries rule runs, the rows above it are already
  // filled in.
  state_.Rows.resize(table_.Rows.size());
  for (std::size_t i = 0; i < table_.Rows.size(); ++i) {
    const FormRow& row = table_.Rows[i];
    FormRowState& shown = state_.Rows[i];
    shown.Field = row.Field;
    shown.Caption = row.Caption.In(texts);
    shown.Group = GroupIndex(table_, row.Group);
    // For example, a key row in the first mode group is named "<frame text> 1 P1", while its
    // caption stays "P1".
    shown.Name = row.NamedWithGroup ? state_.GroupTitles[shown.Group] + " " + shown.Caption : shown.Caption;
    // A check box gets two fixed entries, off with value 0 and on with value 1; SetChecked relies
    // on them being at indexes 0 and 1.
    shown.List.Entries = row.Entries == kCheckBox
                             ? std::vector<ListEntry>{{texts.LanguageText(text_key::OptionOff), 0},
                                                      {texts.LanguageText(text_key::OptionOn), 1}}
                             : row.Entries(sources_, FormValues(state_.Rows));
    // A stored value missing from the entries selects Unlisted when the row sets one; otherwise
    // the stored value is tried once more and SelectValueOrFirst settles on the first entry.
    if (!shown.List.SelectValue(stored[i])) shown.List.SelectValueOrFirst(row.Unlisted.value_or(stored[i]));
  }
  // Loading ends with a renewal so that enabling and WhileDisabled apply before anything is shown.
  Renew();
}

void Form::Renew() {
  // `shown` refers to the live rows, so a rule for row i already sees any changes made to the rows
  // above it in this same pass.
  const FormValues shown(state_.Rows);
  for (std::size_t i = 0; i < table_.Rows.size(); ++i) {
    const FormRow& row = table_.Rows[i];
    ChoiceList& list = state_.Rows[i].List;
    if (row.Entries != kCheckBox) {
      std::vector<ListEntry> entries = row.Entries(sources_, shown);
      // The list is rebuilt only when its entries really differ, so an unchanged list keeps its
      // selection and its index.
      if (entries != list.Entries) {
        // FirstOnNewEntries passes kNone so the previous value is not carried over to the new
        // entries.
        const int value = row.FirstOnNewEntries ? ChoiceList::kNone : list.SelectedValue(ChoiceList::kNone);
        list = ChoiceListOf(std::move(entries), value);
      }
    }
    list.Enabled = row.Enabled == nullptr || row.Enabled(shown);
    // A disabled row is forced to its WhileDisabled value after its entries are rebuilt, so that
    // value is looked up among the current entries.
    if (!list.Enabled && row.WhileDisabled) list.SelectValue(*row.WhileDisabled);
  }
}

void Form::SelectEntry(std::size_t row, int index) {
  if (row >= state_.Rows.size()) return;
  ChoiceList& list = state_.Rows[row].List;
  // Disabled rows and indexes outside the entries are ignored, and nothing is renewed for them.
  if (!list.Enabled || index < 0 || index >= static_cast<int>(list.Entries.size())) return;
  list.Selected = index;
  Renew();
}

void Form::SetChecked(std::size_t row, bool checked) {
  if (row >= state_.Rows.size() || table_.Rows[row].Entries != kCheckBox) return;
  SelectEntry(row, checked ? 1 : 0);
}

int Form::StoredValue(std::size_t row) const {
  const ChoiceList& list = state_.Rows[row].List;
  // A list without a selection stores its first entry's value, and an empty list stores 0.
  return list.SelectedValue(list.Entries.empty() ? 0 : list.Entries.front().Value);
}

bool FormPresenter::Ok() {
  // writeBack_ writes into a copy of the record and then assigns it, so this always succeeds and
  // closes the dialog.
  writeBack_(form_);
  return true;
}

}  // namespace hvt
