#pragma once

// A form: labelled lists and check boxes in group boxes, each showing one field of one record.
//
// A form is one table of rows. Each row says its caption, the group it sits in, its entries, the
// record field it shows and when it is enabled; a check box is a row without entries that shows
// off (0) or on (1). Form reads the table against a record, FormPresenter keeps the dialog's
// contract on top of it, one view draws every form from the same rows and printing walks them.
// Adding a field to a form is adding a row.
//
// Rules see the form as it is shown (FormValues). After every event the rows are renewed from
// the top down, so a row's entries or enabling may follow any row above it.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "editors/presenter.h"
#include "i18n/language_texts.h"
#include "model/record.h"

namespace hvt {

struct ChannelTable;
struct DtmfSettings;
struct FiveToneSettings;

// A language text followed by literal text; either may be empty.
struct FormText {
  std::int32_t Key = 0;  // 0: none
  std::string_view Literal;

  std::string In(const LanguageTexts& texts) const;
};

// A record field by the name HVT_FIELDS gives it, or one element of an array field.
struct FormField {
  static constexpr int kWhole = -1;

  constexpr FormField() = default;
  constexpr FormField(const char* name, int element = kWhole) : Name(name), Element(element) {}

  std::string_view Name;
  int Element = kWhole;

  constexpr bool operator==(const FormField&) const = default;
};

// What lists offer besides texts: the records whose entries they show. A form names only those it
// needs.
struct FormSources {
  const LanguageTexts& Texts;
  const ChannelTable* Channels = nullptr;
  const DtmfSettings* Dtmf = nullptr;
  const FiveToneSettings* FiveTone = nullptr;
};

struct FormRowState;

// The values a form shows, by field, as its rules read them.
class FormValues {
 public:
  explicit FormValues(const std::vector<FormRowState>& rows) : rows_(rows) {}

  // The selected entry's value of the row showing `field`; 0 while it has none (a row not yet
  // renewed included), 1 for a checked box.
  int operator[](FormField field) const;

 private:
  const std::vector<FormRowState>& rows_;
};

using FormEntries = std::vector<ListEntry> (*)(const FormSources& sources, const FormValues& shown);
using FormRule = bool (*)(const FormValues& shown);

inline constexpr FormEntries kCheckBox = nullptr;

struct FormGroup {
  FormText Title;
  int Column = 0;  // the view's columns, from the left
};

struct FormRow {
  FormText Caption;
  const FormGroup* Group = nullptr;
  FormEntries Entries = kCheckBox;
  FormField Field;
  FormRule Enabled = nullptr;  // nullptr: always

  // What a stored value the entries lack shows; without it, the first entry.
  std::optional<int> Unlisted;
  // What the row shows while disabled; without it, what it showed.
  std::optional<int> WhileDisabled;
  // When the entries change, select the first one rather than the value shown before.
  bool FirstOnNewEntries = false;
  // The caption says nothing without its group's title, which a screen reader and the printout
  // then put before it.
  bool NamedWithGroup = false;
};

struct FormTable {
  FormText Title;
  std::span<const FormGroup> Groups;  // in reading order, column by column
  std::span<const FormRow> Rows;      // in print order, which is also their order within a group
};

struct FormRowState {
  FormField Field;
  std::size_t Group = 0;  // into FormState::GroupTitles
  std::string Caption;
  std::string Name;  // the caption, or the group's title and the caption
  ChoiceList List;   // a check box's entries are off (0) and on (1)

  bool Checked() const { return List.SelectedValue(0) == 1; }
};

struct FormState {
  std::string Title;
  std::vector<std::string> GroupTitles;  // as the table's groups
  std::vector<FormRowState> Rows;        // as the table's rows
  std::string OkText;
  std::string CancelText;

  // The row showing `field`; std::out_of_range when none does.
  const FormRowState& operator[](FormField field) const;
};

namespace detail {

// Calls `act` with the field `field` names in `record`; false when the record has no such integer
// field or element.
template <class R, class Act>
constexpr bool OnField(R& record, FormField field, Act&& act) {
  bool found = false;
  std::remove_const_t<R>::VisitFields(record, [&](const char* name, auto& value) {
    if (found || std::string_view(name) != field.Name) return;
    using T = std::remove_cvref_t<decltype(value)>;
    if constexpr (std::is_integral_v<T>) {
      if (field.Element == FormField::kWhole) {
        act(value);
        found = true;
      }
    } else if constexpr (IsStdArray<T>::value) {
      if constexpr (std::is_integral_v<typename T::value_type>) {
        if (field.Element >= 0 && static_cast<std::size_t>(field.Element) < value.size()) {
          act(value[static_cast<std::size_t>(field.Element)]);
          found = true;
        }
      }
    }
  });
  return found;
}

}  // namespace detail

// True when every row of `table` names an integer field of R, no two rows the same one, and every
// row's group is one of the table's: what a form's table asserts at compile time.
template <Record R>
consteval bool IsFormOf(const FormTable& table) {
  R record{};
  for (std::size_t i = 0; i < table.Rows.size(); ++i) {
    const FormRow& row = table.Rows[i];
    if (!detail::OnField(record, row.Field, [](auto&) {})) return false;
    for (std::size_t j = 0; j < i; ++j) {
      if (table.Rows[j].Field == row.Field) return false;
    }
    bool grouped = false;
    for (const FormGroup& group : table.Groups) grouped = grouped || &group == row.Group;
    if (!grouped) return false;
  }
  return true;
}

// A form's table read against a record: what its rows show and how events change that.
class Form {
 public:
  template <Record R>
  Form(const FormTable& table, const R& record, const FormSources& sources)
      : table_(table), sources_(sources) {
    std::vector<int> stored;
    for (const FormRow& row : table.Rows) {
      int value = 0;
      detail::OnField(record, row.Field, [&value](const auto& field) { value = static_cast<int>(field); });
      stored.push_back(value);
    }
    Load(stored);
  }

  const FormTable& Table() const { return table_; }
  const FormState& State() const { return state_; }

  // The row showing `field`; npos when none does.
  static constexpr std::size_t npos = static_cast<std::size_t>(-1);
  std::size_t RowOf(FormField field) const;

  // Ignored on a disabled row, for a row or an index outside the form.
  void SelectEntry(std::size_t row, int index);
  void SetChecked(std::size_t row, bool checked);

  // Every row's shown value into its field; a list without a selection stores its first entry.
  template <Record R>
  void WriteTo(R& record) const {
    for (std::size_t i = 0; i < table_.Rows.size(); ++i) {
      const int value = StoredValue(i);
      detail::OnField(record, table_.Rows[i].Field, [value](auto& field) {
        field = static_cast<std::remove_cvref_t<decltype(field)>>(value);
      });
    }
  }

 private:
  void Load(const std::vector<int>& stored);
  void Renew();
  int StoredValue(std::size_t row) const;

  const FormTable& table_;
  FormSources sources_;
  FormState state_;
};

// The presenter of a form's dialog: the form on a working copy, written back by OK.
class FormPresenter : public DialogPresenter {
 public:
  using ViewState = FormState;

  const FormTable& Table() const { return form_.Table(); }
  const FormState& State() const { return form_.State(); }
  std::size_t RowOf(FormField field) const { return form_.RowOf(field); }

  // Events on a disabled row, and rows or indexes outside the form, are ignored.
  void SelectEntry(std::size_t row, int index) { form_.SelectEntry(row, index); }
  void SelectEntry(FormField field, int index) { form_.SelectEntry(form_.RowOf(field), index); }
  void SetChecked(std::size_t row, bool checked) { form_.SetChecked(row, checked); }
  void SetChecked(FormField field, bool checked) { form_.SetChecked(form_.RowOf(field), checked); }

  // Stores what every row shows; the record's other fields stay as they are.
  [[nodiscard]] bool Ok() override;

 protected:
  template <Record R>
  FormPresenter(const FormTable& table, R& record, const FormSources& sources, Prompter& prompter)
      : DialogPresenter(prompter), form_(table, record, sources), writeBack_([&record](const Form& form) {
          R written = record;
          form.WriteTo(written);
          record = written;
        }) {}

 private:
  Form form_;
  std::function<void(const Form&)> writeBack_;
};

}  // namespace hvt
