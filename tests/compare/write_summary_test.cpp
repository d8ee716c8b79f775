#include "compare/write_summary.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "model/band.h"
#include "model/codec_chain.h"
#include "model/new_configuration.h"
#include "support/file_bytes.h"
#include "support/temp_folder.h"

namespace hvt {
namespace {

const LanguageTexts kEnglish = LanguageTexts::Load(1, HVT_DATA_DIR "/language/english.ini");
const LanguageTexts kChinese = LanguageTexts::Load(2, HVT_DATA_DIR "/language/chinese.ini");

constexpr const char* kRadio = "SN7300-000042";

std::tm At(int day, int hour) {
  std::tm time{};
  time.tm_year = 2026 - 1900;
  time.tm_mon = 11;
  time.tm_mday = day;
  time.tm_hour = hour;
  return time;
}

// A UHF configuration with channels 1-6, as a read of a radio holding it gives it back (the VFO
// channels and the values the codecs settle included), as every backup is.
Configuration Base() {
  Configuration records;
  ResetToDefaults(records, LimitsOf(BandVariant::Full));
  records.Channels = {};
  for (int n = 1; n <= 6; ++n) EXPECT_TRUE(AddChannel(records.Channels, CreateChannel(n, "446.00625")));
  RadioImage image;
  EXPECT_FALSE(EncodeAll(records, image).has_value());
  DecodeAll(image, records);
  return records;
}

// What is written: the base with channel 5 received elsewhere and another squelch level.
Configuration Written() {
  Configuration records = Base();
  records.Channels.Find(5)->RxFreq = "044610625";
  records.Options.SquelchLevelA = 7;
  return records;
}

Configuration SquelchOnly() {
  Configuration records = Base();
  records.Options.SquelchLevelA = 7;
  return records;
}

// Settings the radio does not hold: a write cannot change them there.
Configuration OtherScanAndAlert() {
  Configuration records = Written();
  records.Scan.ScanType = 2;
  records.Scan.PriorityMode = 3;
  records.Alert = AlertSettings{};
  records.Alert.AlarmType = 1;
  return records;
}

Configuration OtherName() {
  Configuration records = Base();
  records.Channels.Find(3)->Name = "OTHER";
  return records;
}

struct Kept {
  std::string Serial;
  int Day;
  std::function<Configuration()> Held;  // none: a file that is no configuration
};

TEST(WriteSummary, ComparesWithTheNewestReadOfTheSameRadio) {
  const std::string read1 = "the read of SN7300-000042 at 2026-12-01 10:00:00";
  const std::string read2 = "the read of SN7300-000042 at 2026-12-02 10:00:00";
  struct Case {
    const char* What;
    std::string Serial;
    std::vector<Kept> Backups;
    std::optional<std::size_t> Count;
    std::string Line;
    const LanguageTexts* Texts = &kEnglish;
  };
  const std::vector<Case> cases = {
      {"no backup at all",
       kRadio,
       {},
       std::nullopt,
       "No earlier read of this radio is kept, so the changes cannot be shown."},
      {"only other radios' backups",
       kRadio,
       {{"SN7300-000041", 1, Base}, {"SN7300-0000421", 2, Base}, {"", 3, Base}},
       std::nullopt,
       "No earlier read of this radio is kept, so the changes cannot be shown."},
      {"nothing changes",
       kRadio,
       {{kRadio, 1, Written}},
       0,
       "This write changes nothing since " + read1 + "."},
      {"one change", kRadio, {{kRadio, 1, SquelchOnly}}, 1, "This write makes 1 change since " + read1 + "."},
      {"settings kept in files only are no change to the radio",
       kRadio,
       {{kRadio, 1, OtherScanAndAlert}},
       0,
       "This write changes nothing since " + read1 + "."},
      {"several changes",
       kRadio,
       {{kRadio, 1, OtherName}},
       3,
       "This write makes 3 changes since " + read1 + "."},
      {"the newest read of the radio, not an older one nor another radio's newer one",
       kRadio,
       {{kRadio, 1, Base}, {kRadio, 2, SquelchOnly}, {"SN7300-000043", 3, Written}},
       1,
       "This write makes 1 change since " + read2 + "."},
      {"in Chinese",
       kRadio,
       {{kRadio, 1, Base}},
       2,
       "与2026-12-01 10:00:00 读取的 SN7300-000042相比，本次写入有 2 处改动。",
       &kChinese},
      // Every unnamed radio's reads are kept as "radio_...": none of them can stand for this one.
      {"a radio without a serial number",
       "",
       {{"", 1, Written}},
       std::nullopt,
       "The radio has no serial number, so its earlier reads cannot be found and the changes cannot be "
       "shown."},
      // An older read would not say what the radio held last.
      {"the newest read cannot be opened",
       kRadio,
       {{kRadio, 1, Written}, {kRadio, 2, nullptr}},
       std::nullopt,
       "The changes cannot be shown: " + read2 + " cannot be opened (File Data Error!)."},
  };
  for (const Case& c : cases) {
    TempFolder folder;
    for (const Kept& kept : c.Backups) {
      const BackupResult file = KeepBackup(folder.Path(), Base(), kept.Serial, At(kept.Day, 10));
      ASSERT_TRUE(file) << c.What << file.Detail;
      if (kept.Held) {
        ASSERT_EQ(WriteConfigurationFile(file.Value, kept.Held()), FileCheck::Ok) << c.What;
      } else {
        WriteFileBytes(file.Value, "not a configuration");
      }
    }
    const Configuration written = Written();
    const WriteSummary summary = SummariseWrite(c.Serial, folder.Path(), written, *c.Texts);
    EXPECT_EQ(summary.Line, c.Line) << c.What;
    EXPECT_EQ(summary.Before.has_value(), c.Count.has_value()) << c.What;
    EXPECT_EQ(summary.Changes.size(), c.Count.value_or(0)) << c.What;
    // What the link is given says the same.
    const WriteChanges changes = ChangesSinceLastRead(folder.Path(), written, *c.Texts)(c.Serial);
    EXPECT_EQ(changes.Count, c.Count) << c.What;
    EXPECT_EQ(changes.Summary, c.Line) << c.What;
    EXPECT_FALSE(changes.Show) << c.What;
  }
}

// A configuration whose values the radio settles otherwise (as a template's may be) changes
// nothing on a radio that holds it already.
TEST(WriteSummary, CountsWhatChangesOnTheRadioNotHowTheFileSaysIt) {
  Configuration written;
  ResetToDefaults(written, LimitsOf(BandVariant::Full));
  written.FiveTone.PttIdBegin.ToneLength = 0;
  RadioImage image;
  ASSERT_FALSE(EncodeAll(written, image).has_value());
  Configuration read = written;
  DecodeAll(image, read);
  ASSERT_NE(CompareConfigurations({read}, {written}, kEnglish).size(), 0U)
      << "the radio settles it otherwise";

  TempFolder folder;
  ASSERT_TRUE(KeepBackup(folder.Path(), read, kRadio, At(1, 10)));
  const WriteSummary summary = SummariseWrite(kRadio, folder.Path(), written, kEnglish);
  EXPECT_EQ(summary.Line,
            "This write changes nothing since the read of SN7300-000042 at 2026-12-01 10:00:00.");
  EXPECT_TRUE(summary.Changes.empty());
}

// The differences are those the comparison window lists, the kept read as A.
TEST(WriteSummary, ListsTheChangesFromTheReadToWhatIsWritten) {
  TempFolder folder;
  ASSERT_TRUE(KeepBackup(folder.Path(), Base(), kRadio, At(1, 10)));
  const WriteSummary summary = SummariseWrite(kRadio, folder.Path(), Written(), kEnglish);
  ASSERT_TRUE(summary.Since.has_value());
  EXPECT_EQ(summary.Since->Time, "2026-12-01 10:00:00");
  EXPECT_EQ(summary.Changes, CompareConfigurations({Base()}, {Written()}, kEnglish));
  ASSERT_EQ(summary.Changes.size(), 2U);
  EXPECT_EQ(summary.Changes[0].Declared, "RxFreq");
  EXPECT_EQ(summary.Changes[0].B, "446.10625");
  EXPECT_EQ(summary.Changes[1].Declared, "SquelchLevelA");
}

}  // namespace
}  // namespace hvt
