/*
 * Exercises AppContext start-up and saving against a temporary folder that serves as both its data
 * folder and its settings folder, seeded with two language files of one key each. Start takes the
 * language from the locale, the port and first-run flag from language/mysetup.ini and the feature
 * words from Setting.ini, and the tests check that it writes nothing. Only MarkFirstRunDone,
 * SavePortNumber and SaveFeatureWords write. Each test writes its input files before starting a
 * context, and starts a second one to see what a save left behind.
 */
#include "app/app_context.h"

#include <gtest/gtest.h>

#include "app/settings_files.h"
#include "i18n/language.h"
#include "support/file_bytes.h"
#include "support/temp_folder.h"

namespace hvt {
namespace {

namespace fs = std::filesystem;

class AppContextTest : public testing::Test {
 protected:
  void SetUp() override {
    // The language folder must exist before Write puts files into it, and the language files must
    // exist before any Start in a test.
    fs::create_directories(root_ / "language");
    Write("language/english.ini", "[OTHER]\n101=OK\n");
    Write("language/chinese.ini", "[OTHER]\n101=确定\n");
  }

  void Write(const std::string& name, std::string_view bytes) { WriteFileBytes(root_ / name, bytes); }
  std::string Read(const std::string& name) { return FileText(root_ / name); }

  TempFolder root_;
  // Both folders are the same root here, so the setup file a save writes is the one the test
  // wrote; the last tests pass two different folders to tell them apart.
  AppFolders folders_ = {root_.Path(), root_.Path()};
};

TEST_F(AppContextTest, StartsWithTheModelVersionAndFullBand) {
  const AppContext context = AppContext::Start(folders_, "en_US");
  EXPECT_EQ(context.ModelName(), "HVT7300");
  EXPECT_EQ(context.ModelTitle(), "HVT7300");
  EXPECT_EQ(context.Band(), BandVariant::Full);
  EXPECT_EQ(context.BandText(),
            "UHF{Rx(400 - 490 MHz) Tx(400 - 490 MHz)} VHF{Rx(136 - 174 MHz) Tx(136 - 174 MHz)}");
  // The limits are kept in tens of hertz: the band text's 136 MHz is 13600000 and its 174 MHz is
  // 17400000.
  EXPECT_EQ(context.Limits().Tx[kVhfRow], (FrequencyRange{13600000, 17400000}));
}

TEST_F(AppContextTest, RestrictedBandLimitsOnlyTheTransmitRanges) {
  AppContext context = AppContext::Start(folders_, "en_US");
  context.ApplyBandVariant(BandVariant::Restricted);
  // The receive range of UHF stays at the full band's 400 to 490 MHz; only transmit narrows, to
  // 420 to 450 MHz on UHF and 144 to 148 MHz on VHF.
  EXPECT_EQ(context.Limits().Rx[kUhfRow], (FrequencyRange{40000000, 49000000}));
  EXPECT_EQ(context.Limits().Tx[kUhfRow], (FrequencyRange{42000000, 45000000}));
  EXPECT_EQ(context.Limits().Tx[kVhfRow], (FrequencyRange{14400000, 14800000}));
  EXPECT_EQ(context.BandText(), BandText(BandVariant::Restricted));
}

TEST_F(AppContextTest, LanguageAndItsFileFollowTheLocale) {
  const AppContext chinese = AppContext::Start(folders_, "zh_CN");
  EXPECT_EQ(chinese.LanguageId(), kChinese);
  EXPECT_EQ(chinese.LanguageFileOf(chinese.LanguageId()), root_ / "language" / "chinese.ini");
  EXPECT_EQ(chinese.Texts().LanguageText(101), "确定");
  // The Chinese file holds only key 101, so the box title has to come from the built-in texts of
  // that language.
  EXPECT_EQ(chinese.Texts().BuiltIn(BuiltInText::BoxTitle), "警告");

  AppContext taiwan = AppContext::Start(folders_, "zh_TW");
  // Only zh_CN selects Chinese here: zh_TW falls back to English until SetLanguage switches it,
  // and that switch also reloads the texts.
  EXPECT_EQ(taiwan.LanguageId(), kEnglish);
  EXPECT_EQ(taiwan.Texts().LanguageText(101), "OK");
  taiwan.SetLanguage(kChinese);
  EXPECT_EQ(taiwan.Texts().LanguageText(101), "确定");
}

TEST_F(AppContextTest, StartWritesNothingAndTheFirstRunIsMarkedDoneOnlyWhenAsked) {
  const std::string setup = "[language]\r\nIsFirstRun=1\r\ncomPort= 3 \r\n";
  Write("language/mysetup.ini", setup);
  AppContext first = AppContext::Start(folders_, "en_US");
  EXPECT_TRUE(first.FirstRun());
  EXPECT_EQ(first.PortNumber(), 3);
  // Start leaves the file byte for byte as written, CRLF endings and the padded " 3 " included.
  EXPECT_EQ(Read("language/mysetup.ini"), setup);
  EXPECT_FALSE(fs::exists(root_ / "Setting.ini"));

  ASSERT_TRUE(first.MarkFirstRunDone());
  // The rewrite uses LF endings, trims the port to "3" and adds an empty comPortName key.
  EXPECT_EQ(Read("language/mysetup.ini"), "[language]\nIsFirstRun=0\ncomPort=3\ncomPortName=\n");
  const AppContext later = AppContext::Start(folders_, "en_US");
  EXPECT_FALSE(later.FirstRun());
  EXPECT_EQ(later.PortNumber(), 3);
}

TEST_F(AppContextTest, MissingOrBadSetupKeysGivePortZero) {
  for (const std::string_view content :
       {std::string_view(""), std::string_view("[language]\ncomPort=COM4\nIsFirstRun=yes\n"),
        std::string_view("[language]\ncomPort=99999\n")}) {
    Write("language/mysetup.ini", content);
    const AppContext context = AppContext::Start(folders_, "en_US");
    EXPECT_EQ(context.PortNumber(), 0) << content;
    EXPECT_FALSE(context.FirstRun()) << content;
    EXPECT_EQ(Read("language/mysetup.ini"), content);
  }
}

TEST_F(AppContextTest, ALargeSetupFileIsReadWholeAndKeptWholeWhenThePortIsSaved) {
  std::string setup = "[notes]\n";
  // Notes are added until the file passes 100 KiB, which puts the [language] section well beyond
  // the first 64 KiB.
  for (int line = 0; setup.size() < 100 * 1024; ++line) setup += "note" + std::to_string(line) + "=kept\n";
  setup += "[language]\nIsFirstRun=1\ncomPort=5\n";
  Write("language/mysetup.ini", setup);
  AppContext context = AppContext::Start(folders_, "en_US");
  EXPECT_EQ(context.PortNumber(), 5) << "the keys after the first 64 KiB count too";
  EXPECT_TRUE(context.FirstRun());
  // SetPortName("COM6") is saved as comPort=6. IsFirstRun stays 1, and everything before
  // [language] must come back unchanged.
  context.SetPortName("COM6");
  ASSERT_TRUE(context.SavePortNumber());
  const std::string saved = Read("language/mysetup.ini");
  EXPECT_EQ(saved.substr(0, setup.find("[language]")), setup.substr(0, setup.find("[language]")));
  EXPECT_NE(saved.find("[language]\nIsFirstRun=1\ncomPort=6\n"), std::string::npos);
}

TEST_F(AppContextTest, ASetupFileThatCannotBeReadIsNeverWrittenOver) {
  // A folder stands where the file should be, so reading fails; both saves must then refuse rather
  // than replace it.
  fs::create_directories(root_ / "language" / "mysetup.ini");  // a folder where the file should be
  AppContext context = AppContext::Start(folders_, "en_US");
  EXPECT_EQ(context.PortNumber(), 0);
  context.SetPortName("COM4");
  EXPECT_FALSE(context.SavePortNumber());
  EXPECT_FALSE(context.MarkFirstRunDone());
  EXPECT_TRUE(fs::is_directory(root_ / "language" / "mysetup.ini"));
}

// The band templates may be missing: a new configuration comes from the other one or the defaults.
TEST_F(AppContextTest, DataFolderNamesTheLanguageFilesItLacks) {
  EXPECT_TRUE(MissingDataFiles(root_.Path()).empty()) << "no templates at all";
  fs::remove(root_ / "language/chinese.ini");
  // Missing files are named relative to the data folder, English before Chinese.
  EXPECT_EQ(MissingDataFiles(root_.Path()), (std::vector<fs::path>{"language/chinese.ini"}));
  fs::remove(root_ / "language/english.ini");
  EXPECT_EQ(MissingDataFiles(root_.Path()),
            (std::vector<fs::path>{"language/english.ini", "language/chinese.ini"}));
}

TEST_F(AppContextTest, FeatureWordsEnableTwoTone) {
  struct Case {
    std::string Bytes;
    bool Present;
    FeatureWords Words;
  };
  // Setting.ini holds four signed 16-bit little-endian words. "\x05\x00" is 5 and "\xFF\xFF" is
  // -1. The three-byte file gives 5, then 1 from its lone low byte, then zeros. A missing file
  // gives all zeros. Two-tone follows word 1.
  const Case cases[] = {
      {std::string("\x00\x00\x01\x00\x00\x00\x00\x00", 8), true, {0, 1, 0, 0}},
      {std::string("\x05\x00\x00\x00\x07\x00\xFF\xFF", 8), true, {5, 0, 7, -1}},
      {std::string("\x05\x00\x01", 3), true, {5, 1, 0, 0}},
      {"", false, {0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    fs::remove(root_ / "Setting.ini");
    if (c.Present) Write("Setting.ini", c.Bytes);
    const AppContext context = AppContext::Start(folders_, "en_US");
    EXPECT_EQ(context.Features(), c.Words);
    EXPECT_EQ(context.TwoToneEnabled(), c.Words[1] != 0);
  }
}

TEST_F(AppContextTest, FeatureWordsAreWrittenBackAsRead) {
  const std::string bytes("\x05\x00\x01\x00\x07\x00\xFF\xFF", 8);
  Write("Setting.ini", bytes);
  const AppContext context = AppContext::Start(folders_, "en_US");
  // With the file removed, the save must write all eight bytes from the words kept in memory.
  fs::remove(root_ / "Setting.ini");
  ASSERT_TRUE(context.SaveFeatureWords());
  EXPECT_EQ(Read("Setting.ini"), bytes);

  // Eight zero bytes followed by text: the save overwrites only the first eight bytes.
  Write("Setting.ini", std::string(8, '\0') + "and what follows");
  ASSERT_TRUE(context.SaveFeatureWords());
  EXPECT_EQ(Read("Setting.ini"), bytes + "and what follows") << "a longer file keeps its tail";
}

TEST_F(AppContextTest, SettingsComeFromTheDataFolderUntilTheUserHasHisOwn) {
  const fs::path userFolder = root_ / "user";
  Write("language/mysetup.ini", "[language]\nIsFirstRun=1\ncomPort=2\n");
  // The data folder holds the setup file; the user folder does not exist yet.
  AppContext context = AppContext::Start({root_.Path(), userFolder}, "en_US");
  EXPECT_TRUE(context.FirstRun());
  EXPECT_EQ(context.PortNumber(), 2);
  EXPECT_FALSE(fs::exists(userFolder)) << "start-up creates nothing";
  ASSERT_TRUE(context.MarkFirstRunDone());
  EXPECT_EQ(Read("language/mysetup.ini"), "[language]\nIsFirstRun=1\ncomPort=2\n")
      << "the installed file stays";
  // The first-run mark goes to a new setup file in the user folder, which carries the port over,
  // and later starts read that file.
  EXPECT_EQ(ReadSetupSettings(SetupFilePath(userFolder)).PortNumber, 2);
  EXPECT_FALSE(AppContext::Start({root_.Path(), userFolder}, "en_US").FirstRun());
}

TEST_F(AppContextTest, UnwritableSettingsFolderDoesNotStopStartUp) {
  Write("language/mysetup.ini", "[language]\nIsFirstRun=1\ncomPort=2\n");
  // A plain file at the settings folder's path keeps any save from creating that folder.
  Write("blocker", "a file where the settings folder should be");
  AppContext context = AppContext::Start({root_.Path(), root_ / "blocker"}, "en_US");
  EXPECT_EQ(context.PortNumber(), 2);
  EXPECT_FALSE(context.SaveFeatureWords());
  context.SetPortName("COM4");
  EXPECT_FALSE(context.SavePortNumber());
}

TEST_F(AppContextTest, PortIsKeptAsANumberForComPortsAndAsANameOtherwise) {
  struct Case {
    const char* Name;
    int Number;
    const char* Kept;
  };
  // Only "COM" followed by digits alone yields a number. "COM", "COM3x" and non-COM names give 0
  // and are kept by name.
  for (const Case& c : {Case{"COM3", 3, "COM3"}, Case{"/dev/ttyUSB0", 0, "/dev/ttyUSB0"},
                        Case{"virtual", 0, "virtual"}, Case{"COM", 0, "COM"}, Case{"COM3x", 0, "COM3x"}}) {
    AppContext context = AppContext::Start(folders_, "en_US");
    context.SetPortName(c.Name);
    ASSERT_TRUE(context.SavePortNumber());
    const AppContext next = AppContext::Start(folders_, "en_US");
    EXPECT_EQ(next.PortNumber(), c.Number) << c.Name;
    EXPECT_EQ(next.PortName(), c.Kept) << c.Name;
  }
}

}  // namespace
}  // namespace hvt
