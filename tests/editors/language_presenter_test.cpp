/*
 * These tests cover the language dialog against language files written into a temporary folder,
 * which serves as both app folders. The list is drawn in the current language's texts and selects
 * the current language. Ok switches the AppContext's language and texts only if the chosen file
 * can be read; otherwise it warns, stays open and keeps the current language. Cancel, or picking
 * the same language, changes nothing, and a locale given at startup stays even without its file.
 */
#include "editors/language_presenter.h"

#include <gtest/gtest.h>

#include "i18n/language.h"
#include "support/file_bytes.h"
#include "support/scripted_prompter.h"
#include "support/temp_folder.h"

namespace hvt {
namespace {

namespace fs = std::filesystem;

class LanguagePresenterTest : public testing::Test {
 protected:
  void SetUp() override { WriteLanguageFiles(); }

  void WriteLanguageFiles() {
    fs::create_directories(root_ / "language");
    // Only English has text 1504, so the warning in these tests comes from the English texts that
    // are current when it is shown.
    WriteFileBytes(English(),
                   "[OTHER]\n101=OK\n102=Cancel\n1501=English\n1502=Chinese\n1503=Language\n"
                   "1504=Cannot read the language file:\n");
    WriteFileBytes(Chinese(), "[OTHER]\n101=确定\n102=取消\n1501=英语\n1502=简体中文\n1503=语言\n");
  }

  void TearDown() override { EXPECT_TRUE(prompter_.ScriptUsedUp()); }

  fs::path English() const { return root_ / "language" / "english.ini"; }
  fs::path Chinese() const { return root_ / "language" / "chinese.ini"; }

  TempFolder root_;
  // The data folder and the settings folder are the same temporary folder.
  AppFolders folders_ = {root_.Path(), root_.Path()};
  ScriptedPrompter prompter_;
};

TEST_F(LanguagePresenterTest, OpensAtTheCurrentLanguageInItsTexts) {
  const struct {
    std::string Locale;
    std::vector<ListEntry> Entries;
    int Selected;
    std::string Title;
  } cases[] = {
      {"en_US", {{"English", kEnglish}, {"Chinese", kChinese}}, 0, "Language"},
      {"zh_CN", {{"英语", kEnglish}, {"简体中文", kChinese}}, 1, "语言"},
  };
  for (const auto& c : cases) {
    AppContext context = AppContext::Start(folders_, c.Locale);
    const LanguagePresenter presenter(context, prompter_);
    EXPECT_EQ(presenter.State().Languages.Entries, c.Entries) << c.Locale;
    // The selection is the index of the current language: 0 for en_US and 1 for zh_CN.
    EXPECT_EQ(presenter.State().Languages.Selected, c.Selected) << c.Locale;
    EXPECT_EQ(presenter.State().Title, c.Title);
    // Title and label are both expected to show the same text.
    EXPECT_EQ(presenter.State().Label, c.Title);
  }
}

TEST_F(LanguagePresenterTest, OkSwitchesAndCancelOrTheSameLanguageChangesNothing) {
  AppContext context = AppContext::Start(folders_, "en_US");
  LanguagePresenter cancelled(context, prompter_);
  cancelled.SelectEntry(1);
  cancelled.Cancel();
  EXPECT_EQ(context.LanguageId(), kEnglish);

  LanguagePresenter same(context, prompter_);
  // Ok on the current language succeeds but reports no change.
  EXPECT_TRUE(same.Ok());
  EXPECT_FALSE(same.Changed());

  LanguagePresenter switched(context, prompter_);
  switched.SelectEntry(1);
  EXPECT_TRUE(switched.Ok());
  EXPECT_TRUE(switched.Changed());
  EXPECT_EQ(context.LanguageId(), kChinese);
  EXPECT_EQ(context.LanguageFileOf(context.LanguageId()), Chinese());
  // The context's texts now come from the Chinese file.
  EXPECT_EQ(context.Texts().LanguageText(101), "确定");
  EXPECT_TRUE(prompter_.Messages.empty());
}

TEST_F(LanguagePresenterTest, ALanguageWhoseFileCannotBeReadIsRefusedAndTheCurrentOneStays) {
  const struct {
    const char* What;
    std::function<void(const fs::path&)> Spoil;
  } cases[] = {
      {"missing", [](const fs::path& file) { fs::remove(file); }},
      {"a folder in its place",
       [](const fs::path& file) {
         fs::remove(file);
         fs::create_directory(file);
       }},
      {"empty", [](const fs::path& file) { WriteFileBytes(file, ""); }},
      {"no texts", [](const fs::path& file) { WriteFileBytes(file, "[MSG]\n9001=?\n"); }},
  };
  for (const auto& c : cases) {
    // Each case rewrites the files, because the previous case removed the Chinese one.
    WriteLanguageFiles();
    AppContext context = AppContext::Start(folders_, "en_US");
    // The file is spoiled after Start, so the context still starts in English.
    c.Spoil(Chinese());
    prompter_.Messages.clear();

    LanguagePresenter presenter(context, prompter_);
    presenter.SelectEntry(1);
    // Ok returns false, so the dialog stays open.
    EXPECT_FALSE(presenter.Ok()) << c.What << ": the dialog stays open to choose again";
    EXPECT_FALSE(presenter.Changed()) << c.What;
    EXPECT_EQ(context.LanguageId(), kEnglish) << c.What;
    EXPECT_EQ(context.Texts().LanguageText(101), "OK") << c.What;
    ASSERT_EQ(prompter_.Messages.size(), 1U) << c.What;
    // The warning gives the English text followed by the path of the file that failed.
    EXPECT_EQ(prompter_.Messages[0].Text, "Cannot read the language file:\n" + Chinese().string()) << c.What;
    EXPECT_EQ(prompter_.Messages[0].Icon, PromptIcon::Warning);
    // remove_all also clears the folder left by the second case.
    fs::remove_all(Chinese());
  }
}

TEST_F(LanguagePresenterTest, TheCommandLinesLanguageStillLoadsWithoutItsFile) {
  fs::remove(Chinese());
  AppContext context = AppContext::Start(folders_, "zh_CN");
  EXPECT_EQ(context.LanguageId(), kChinese);
  // The language is kept, but with no file its texts are empty.
  EXPECT_EQ(context.Texts().LanguageText(101), "");
}

}  // namespace
}  // namespace hvt
