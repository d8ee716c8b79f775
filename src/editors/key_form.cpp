/*
 * Builds the constant table behind KeyForm: one group for each of the two key modes and one for
 * the shortcut keys, twelve key rows and four shortcut rows. The static_assert checks that table
 * against OptionSettings at compile time. Both list builders ignore their sources and values, so
 * the lists never depend on other rows.
 */
#include "editors/key_form.h"

#include <string>
#include <vector>

#include "i18n/text_keys.h"
#include "model/key_functions.h"
#include "model/option_settings.h"

namespace hvt {

namespace {

namespace k = text_key;

// Makes one entry per code from first to last inclusive, each with KeyFunctionName as its caption
// and the code as its value.
std::vector<ListEntry> Functions(int first, int last) {
  std::vector<ListEntry> entries;
  for (int code = first; code <= last; ++code) entries.push_back({std::string(KeyFunctionName(code)), code});
  return entries;
}

std::vector<ListEntry> KeyFunctions(const FormSources&, const FormValues&) {
  // The range ends at kNoKeyFunction, which is also each key row's Unlisted value, so that
  // fallback is always among the entries.
  return Functions(kFirstKeyFunction, kNoKeyFunction);
}

std::vector<ListEntry> ShortcutFunctions(const FormSources&, const FormValues&) {
  return Functions(kFirstShortcutFunction, kLastShortcutFunction);
}

constexpr FormGroup kGroups[] = {
    {{k::KeyModeFrame, " 1"}, 0},
    {{k::KeyModeFrame, " 2"}, 1},
    {{k::KeyShortcutFrame}, 2},
};

// The key names repeat in both modes; a screen reader and the printout say the frame with them.
constexpr FormRow Key(const char* name, int mode, int key) {
  // The element is mode * 6 + key: for example, mode 1 key 2 ("P3") is element 8 of KeyFunction.
  // The mode also indexes kGroups, so only 0 and 1 fit here.
  return {.Caption = {0, name},
          .Group = &kGroups[mode],
          .Entries = KeyFunctions,
          .Field = {"KeyFunction", mode * 6 + key},
          .Unlisted = kNoKeyFunction,
          .NamedWithGroup = true};
}

// With no Unlisted value, a stored code outside the shortcut range selects the first shortcut
// function.
constexpr FormRow Shortcut(const char* name, int key) {
  return {.Caption = {0, name},
          .Group = &kGroups[2],
          .Entries = ShortcutFunctions,
          .Field = {"ShortcutKey", key},
          .NamedWithGroup = true};
}

constexpr FormRow kRows[] = {
    Key("P1", 0, 0),   Key("P2", 0, 1),   Key("P3", 0, 2),   Key("P4", 0, 3),
    Key("P5", 0, 4),   Key("P6", 0, 5),   Key("P1", 1, 0),   Key("P2", 1, 1),
    Key("P3", 1, 2),   Key("P4", 1, 3),   Key("P5", 1, 4),   Key("P6", 1, 5),
    Shortcut("PA", 0), Shortcut("PB", 1), Shortcut("PC", 2), Shortcut("PD", 3),
};

constexpr FormTable kForm{{k::KeyDialogTitle}, kGroups, kRows};
// The build fails if any row names a field OptionSettings lacks, names a field twice, or points
// outside kGroups.
static_assert(IsFormOf<OptionSettings>(kForm));

}  // namespace

const FormTable& KeyForm() { return kForm; }

}  // namespace hvt
