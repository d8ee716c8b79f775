/*
 * These tests cover the generic form presenter, which runs a constexpr table of rows over a record
 * declared with HVT_FIELDS. Each row's entry list and enabled rule read the values currently shown
 * in the form. After every event, the rows below the changed one are worked out again, so a change
 * can pass down more than one row. Events change only the form; Ok writes the shown values back,
 * and Cancel leaves the record alone. IsFormOf rejects bad tables at compile time, and a rule that
 * reads an unknown name throws when the form is built.
 */
#include "editors/form.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "support/scripted_prompter.h"

namespace hvt {
namespace {

// A record and a form small enough to show every kind of rule once.
struct Sample {
  std::uint8_t Mode = 0;
  std::uint8_t Pick = 0;
  std::int16_t Level = 0;
  std::uint8_t Flag = 0;
  // Only element 1 of this array has a row, so element 0 has to survive Ok.
  std::array<std::int16_t, 2> Pair{};
  // No row shows this field, so Ok must leave its value as it was.
  std::uint8_t Untouched = 0;

  HVT_FIELDS(Mode, Pick, Level, Flag, Pair, Untouched)

  bool operator==(const Sample&) const = default;
};

// The form takes its texts from this small in-memory table instead of a language file.
const LanguageTexts kTexts = LanguageTexts::FromText(1, "[OTHER]\n5303=Off\n5304=On\n");

std::vector<ListEntry> Modes(const FormSources&, const FormValues&) { return {{"off", 0}, {"on", 1}}; }
// Mode on offers B as well.
std::vector<ListEntry> Picks(const FormSources&, const FormValues& shown) {
  if (shown["Mode"] == 1) return {{"A", 10}, {"B", 20}, {"C", 30}};
  return {{"A", 10}, {"C", 30}};
}
std::vector<ListEntry> Levels(const FormSources&, const FormValues&) {
  return {{"1", 1}, {"2", 2}, {"3", 3}};
}
std::vector<ListEntry> Sides(const FormSources&, const FormValues&) { return {{"x", 5}, {"y", 6}}; }

bool ModeOn(const FormValues& shown) { return shown["Mode"] == 1; }
bool PickedB(const FormValues& shown) { return shown["Pick"] == 20; }
// Names a field no row has. Form must throw instead of reading 0.
bool ReadsANameNoRowHas(const FormValues& shown) { return shown["Nope"] == 1; }

constexpr FormGroup kGroups[] = {{{0, "Group"}, 0}};

// Level shows 1 while Pick is not B. The Side row shows Pair[1], and it chooses 6 when the stored
// value is not among its entries.
constexpr FormRow kRows[] = {
    {{0, "Mode"}, &kGroups[0], Modes, "Mode"},
    {{0, "Pick"}, &kGroups[0], Picks, "Pick", ModeOn},
    {.Caption = {0, "Level"},
     .Group = &kGroups[0],
     .Entries = Levels,
     .Field = "Level",
     .Enabled = PickedB,
     .WhileDisabled = 1},
    {{0, "Flag"}, &kGroups[0], kCheckBox, "Flag", ModeOn},
    {.Caption = {0, "Side"}, .Group = &kGroups[0], .Entries = Sides, .Field = {"Pair", 1}, .Unlisted = 6},
};
constexpr FormTable kForm{{0, "Sample"}, kGroups, kRows};
// Checked at compile time: every field name and index in kForm exists in Sample.
static_assert(IsFormOf<Sample>(kForm));

class SamplePresenter final : public FormPresenter {
 public:
  SamplePresenter(Sample& sample, Prompter& prompter)
      : FormPresenter(kForm, sample, {.Texts = kTexts}, prompter) {}
};

std::string Shown(const FormRowState& row) {
  return row.List.HasSelection() ? row.List.Entries[static_cast<std::size_t>(row.List.Selected)].Text
                                 : "<none>";
}

std::size_t IndexOf(const FormRowState& row, const std::string& text) {
  for (std::size_t i = 0; i < row.List.Entries.size(); ++i) {
    if (row.List.Entries[i].Text == text) return i;
  }
  // Records a failure but returns 0, so the test goes on with the first entry.
  ADD_FAILURE() << "no entry " << text;
  return 0;
}

class FormTest : public testing::Test {
 protected:
  // No form here may raise a message.
  void TearDown() override { EXPECT_TRUE(prompter_.Messages.empty()); }

  void Choose(SamplePresenter& presenter, FormField field, const std::string& text) {
    presenter.SelectEntry(field, static_cast<int>(IndexOf(presenter.State()[field], text)));
  }

  // Pair[1] is 9, which is not among Sides' 5 and 6, so the row shows its Unlisted choice.
  Sample sample_{.Mode = 1, .Pick = 20, .Level = 3, .Pair = {-7, 9}, .Untouched = 42};
  ScriptedPrompter prompter_;
};

TEST_F(FormTest, RowsFollowTheRowsAboveThemAfterEveryEvent) {
  SamplePresenter presenter(sample_, prompter_);
  const FormState& s = presenter.State();
  // Mode 1 offers B, so the stored 20 shows as B.
  EXPECT_EQ(Shown(s["Pick"]), "B");
  EXPECT_TRUE(s["Level"].List.Enabled);
  EXPECT_EQ(Shown(s["Level"]), "3");

  // A row two steps below the event follows it: Pick's choice disables Level, which then shows
  // what a disabled Level shows.
  Choose(presenter, "Pick", "A");
  EXPECT_FALSE(s["Level"].List.Enabled);
  EXPECT_EQ(Shown(s["Level"]), "1");

  // Entries that change keep the value shown while it is offered, else show the first entry.
  Choose(presenter, "Pick", "C");
  // Mode off drops B from the list. C is still offered, so it stays selected.
  Choose(presenter, "Mode", "off");
  EXPECT_EQ((std::vector<ListEntry>{{"A", 10}, {"C", 30}}), s["Pick"].List.Entries);
  EXPECT_EQ(Shown(s["Pick"]), "C");
  EXPECT_FALSE(s["Pick"].List.Enabled || s["Flag"].List.Enabled);

  // Disabled rows take no event.
  presenter.SetChecked("Flag", true);
  // Both rows are disabled now, so these events leave them unchanged.
  presenter.SelectEntry("Pick", 0);
  EXPECT_FALSE(s["Flag"].Checked());
  EXPECT_EQ(Shown(s["Pick"]), "C");

  Choose(presenter, "Mode", "on");
  Choose(presenter, "Pick", "B");
  EXPECT_TRUE(s["Level"].List.Enabled);
  Choose(presenter, "Mode", "off");  // B is not offered without the mode
  // B is no longer offered, so the first entry, A, is shown. A in turn disables Level.
  EXPECT_EQ(Shown(s["Pick"]), "A");
  EXPECT_FALSE(s["Level"].List.Enabled);
}

TEST_F(FormTest, OnlyOkWritesAndFieldsNoRowShowsStayAsTheyWere) {
  sample_.Flag = 2;  // not off or on: shows off, which OK stores
  const Sample opened = sample_;
  {
    SamplePresenter presenter(sample_, prompter_);
    EXPECT_EQ(Shown(presenter.State()[{"Pair", 1}]), "y") << "an unlisted value shows the row's choice";
    Choose(presenter, "Pick", "C");
    presenter.SetChecked("Flag", true);
    EXPECT_EQ(sample_, opened) << "events change the form, not the record";
    // Cancel is called after the changes, so the check below shows they are discarded.
    presenter.Cancel();
  }
  EXPECT_EQ(sample_, opened);

  SamplePresenter presenter(sample_, prompter_);
  Choose(presenter, "Pick", "C");
  presenter.SetChecked("Flag", true);
  ASSERT_TRUE(presenter.Ok());
  Sample expected = opened;
  expected.Pick = 30;
  expected.Level = 1;  // disabled once C was picked
  expected.Flag = 1;
  // Ok also stores the Unlisted choice the row showed, even though nobody touched the row.
  expected.Pair[1] = 6;
  EXPECT_EQ(sample_, expected);
}

TEST_F(FormTest, ATableThatNamesWhatItsRecordLacksIsRefused) {
  static constexpr FormGroup kOther[] = {{{0, "Other"}, 0}};
  static constexpr FormRow kMisspelled[] = {{{0, "Mode"}, &kGroups[0], Modes, "Mood"}};
  // Two rows on one field are refused.
  static constexpr FormRow kTwice[] = {{{0, "A"}, &kGroups[0], Modes, "Mode"},
                                       {{0, "B"}, &kGroups[0], Modes, "Mode"}};
  // Index 2 is past the end of the two-element array.
  static constexpr FormRow kPastTheArray[] = {{{0, "Side"}, &kGroups[0], Sides, {"Pair", 2}}};
  // A whole array needs an index.
  static constexpr FormRow kWholeArray[] = {{{0, "Side"}, &kGroups[0], Sides, "Pair"}};
  // The row's group is not among the table's groups.
  static constexpr FormRow kForeignGroup[] = {{{0, "Mode"}, &kOther[0], Modes, "Mode"}};
  static_assert(!IsFormOf<Sample>(FormTable{{}, kGroups, kMisspelled}));
  static_assert(!IsFormOf<Sample>(FormTable{{}, kGroups, kTwice}));
  static_assert(!IsFormOf<Sample>(FormTable{{}, kGroups, kPastTheArray}));
  static_assert(!IsFormOf<Sample>(FormTable{{}, kGroups, kWholeArray}));
  static_assert(!IsFormOf<Sample>(FormTable{{}, kGroups, kForeignGroup}));

  // A rule reading a field no row shows fails loudly instead of reading 0.
  static constexpr FormRow kBadRule[] = {{{0, "Mode"}, &kGroups[0], Modes, "Mode", ReadsANameNoRowHas}};
  static constexpr FormTable kBad{{}, kGroups, kBadRule};
  // The rule reads "Nope" while Form is being built, and Form throws.
  EXPECT_THROW((void)Form(kBad, sample_, {.Texts = kTexts}), std::out_of_range);
}

}  // namespace
}  // namespace hvt
