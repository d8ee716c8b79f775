/*
 * These tests cover the programmable key dialog over OptionSettings, using the real English texts.
 * There are twelve key lists, P1 to P6 in two modes, and each offers seventeen functions ending
 * with NULL. The four shortcut lists offer the same functions without A/B and NULL. A stored code
 * selects the entry with that code; an unknown code shows NULL on a key and the first shortcut
 * entry on a shortcut. Ok writes the shown codes, selections that do not exist are ignored, and
 * Cancel leaves the options as they were.
 */
#include "editors/key_presenter.h"

#include <gtest/gtest.h>

#include "model/key_functions.h"
#include "support/scripted_prompter.h"

namespace hvt {
namespace {

const LanguageTexts kTexts = LanguageTexts::Load(1, HVT_DATA_DIR "/language/english.ini");

std::string Shown(const ChoiceList& list) {
  return list.HasSelection() ? list.Entries[static_cast<std::size_t>(list.Selected)].Text : "<none>";
}

std::vector<std::string> Texts(const ChoiceList& list) {
  std::vector<std::string> texts;
  for (const ListEntry& entry : list.Entries) texts.push_back(entry.Text);
  return texts;
}

// Key indexes 0..5 are mode 1 and 6..11 are mode 2.
const ChoiceList& Key(const KeyPresenter& presenter, int key) {
  return presenter.State()[{"KeyFunction", key}].List;
}

const ChoiceList& Shortcut(const KeyPresenter& presenter, int shortcut) {
  return presenter.State()[{"ShortcutKey", shortcut}].List;
}

std::string Caption(const KeyPresenter& presenter, FormField field) {
  return presenter.State()[field].Caption;
}
std::string Name(const KeyPresenter& presenter, FormField field) { return presenter.State()[field].Name; }

class KeyPresenterTest : public testing::Test {
 protected:
  // Each test starts from the default options.
  void SetUp() override { ResetOptions(options_); }
  void TearDown() override { EXPECT_TRUE(prompter_.Messages.empty()); }

  OptionSettings options_;
  ScriptedPrompter prompter_;
};

TEST_F(KeyPresenterTest, ListsOfferTheFunctionsOfTheirKind) {
  KeyPresenter presenter(options_, kTexts, prompter_);
  const auto& state = presenter.State();
  const std::vector<std::string> all = {"A/B",  "V/M", "SQL", "VOL", "POW", "CDT", "REV", "SCN", "CAL",
                                        "TALK", "BND", "SFT", "MON", "DIR", "TRF", "RDW", "NULL"};
  for (int key = 0; key < 12; ++key) EXPECT_EQ(Texts(Key(presenter, key)), all) << key;
  // Shortcuts offer the key list without its first entry, A/B, and its last, NULL.
  const std::vector<std::string> shortcuts(all.begin() + 1, all.end() - 1);
  for (int shortcut = 0; shortcut < 4; ++shortcut) EXPECT_EQ(Texts(Shortcut(presenter, shortcut)), shortcuts);
  EXPECT_EQ(state.Title, "Programmable Keys");
  EXPECT_EQ(state.GroupTitles, (std::vector<std::string>{"Key Mode 1", "Key Mode 2", "Shortcut Keys"}));
  // The names repeat in both modes: what a screen reader hears says the frame too.
  EXPECT_EQ(Caption(presenter, {"KeyFunction", 5}), "P6");
  EXPECT_EQ(Name(presenter, {"KeyFunction", 11}), "Key Mode 2 P6");
  EXPECT_EQ(Name(presenter, {"ShortcutKey", 3}), "Shortcut Keys PD");
}

TEST_F(KeyPresenterTest, StoredCodesShowByNameAndOkStoresWhatIsShown) {
  const struct {
    int Stored;
    std::string_view KeyShown;
    int KeyAfterOk;
    std::string_view ShortcutShown;
    int ShortcutAfterOk;
  } cases[] = {
      {0, "NULL", 17, "V/M", 2},  {1, "A/B", 1, "V/M", 2},    {2, "V/M", 2, "V/M", 2},
      {9, "CAL", 9, "CAL", 9},    {16, "RDW", 16, "RDW", 16}, {17, "NULL", 17, "V/M", 2},
      {18, "NULL", 17, "V/M", 2}, {-4, "NULL", 17, "V/M", 2},
  };
  for (const auto& c : cases) {
    ResetOptions(options_);
    // Stored as int16, the same type the option arrays hold.
    const auto stored = static_cast<std::int16_t>(c.Stored);
    options_.KeyFunction[3] = stored;
    options_.KeyFunction[11] = stored;
    options_.ShortcutKey[0] = stored;
    KeyPresenter presenter(options_, kTexts, prompter_);
    EXPECT_EQ(Shown(Key(presenter, 3)), c.KeyShown) << c.Stored;
    EXPECT_EQ(Shown(Shortcut(presenter, 0)), c.ShortcutShown) << c.Stored;
    ASSERT_TRUE(presenter.Ok());
    EXPECT_EQ(options_.KeyFunction[3], c.KeyAfterOk) << c.Stored;
    EXPECT_EQ(options_.KeyFunction[11], c.KeyAfterOk) << c.Stored;
    EXPECT_EQ(options_.ShortcutKey[0], c.ShortcutAfterOk) << c.Stored;
  }
}

TEST_F(KeyPresenterTest, SelectionsReachTheirOwnKeysOnly) {
  const OptionSettings before = options_;
  KeyPresenter presenter(options_, kTexts, prompter_);
  // Key entries start at code 1, so index 16 stores 17 and index 7 stores 8.
  presenter.SelectEntry({"KeyFunction", 0}, 16);  // mode 1 P1: NULL
  presenter.SelectEntry({"KeyFunction", 6}, 7);   // mode 2 P1: SCN
  // Shortcut entries start at V/M, code 2, so index 14 stores 16.
  presenter.SelectEntry({"ShortcutKey", 3}, 14);  // PD: RDW
  // Keys and entries that do not exist change nothing.
  presenter.SelectEntry({"KeyFunction", 12}, 0);
  // Index 17 is past the seventeen entries.
  presenter.SelectEntry({"KeyFunction", 1}, 17);
  presenter.SelectEntry({"ShortcutKey", 4}, 0);
  presenter.SelectEntry({"ShortcutKey", 2}, -1);
  // A row index one past the end.
  presenter.SelectEntry(presenter.State().Rows.size(), 0);
  ASSERT_TRUE(presenter.Ok());

  OptionSettings expected = before;
  expected.KeyFunction[0] = 17;
  expected.KeyFunction[6] = 8;
  expected.ShortcutKey[3] = 16;
  EXPECT_EQ(options_, expected);
}

TEST_F(KeyPresenterTest, CancelLeavesTheKeys) {
  const OptionSettings before = options_;
  KeyPresenter presenter(options_, kTexts, prompter_);
  presenter.SelectEntry({"KeyFunction", 2}, 0);
  presenter.SelectEntry({"ShortcutKey", 1}, 0);
  presenter.Cancel();
  EXPECT_EQ(options_, before);
}

}  // namespace
}  // namespace hvt
