/*
 * Tests CompareConfigurations, which turns two configurations, each with or without test-mode
 * data, into an ordered list of differences labelled in a given language. A parameterised suite
 * edits one field of each kind of record in a copy of a six-channel base and expects exactly one
 * difference with the label the editors show, the declared field name and both displayed values.
 * Further tests cover identical inputs, padded texts, moved channels, the order of results, test
 * data present on one side only, and a second language. PrintTo gives gtest a readable form of a
 * Difference when an expectation fails.
 */
#include "compare/configuration_comparison.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

#include "model/band.h"
#include "model/new_configuration.h"
#include "model/text.h"
#include "model/tones.h"

namespace hvt {

// It sits in namespace hvt, beside Difference, so that gtest finds it by argument-dependent
// lookup.
void PrintTo(const Difference& d, std::ostream* out) {
  *out << ComparedRecordKey(d.Record) << " [" << d.Entry << "#" << d.EntryIndex << "] " << d.Field << " ("
       << d.Declared << "): \"" << d.A << "\" -> \"" << d.B << "\" presence " << static_cast<int>(d.Present);
}

namespace {

const LanguageTexts kEnglish = LanguageTexts::Load(1, HVT_DATA_DIR "/language/english.ini");
const LanguageTexts kChinese = LanguageTexts::Load(2, HVT_DATA_DIR "/language/chinese.ini");

// A UHF configuration with channels 1-6, channel n receiving on 446.00625 + n x 12.5 kHz.
Configuration Base() {
  Configuration records;
  // Defaults come from the full band's limits; the default channels are then dropped so that only
  // the six below remain.
  ResetToDefaults(records, LimitsOf(BandVariant::Full));
  records.Channels = {};
  const char* frequencies[] = {"446.01875", "446.03125", "446.04375", "446.05625", "446.06875", "446.08125"};
  for (int n = 1; n <= 6; ++n) {
    ChannelRecord channel = CreateChannel(n, frequencies[n - 1]);
    // Named so that every channel has a non-empty name to compare.
    channel.Name = "PMR" + std::to_string(n);
    EXPECT_TRUE(AddChannel(records.Channels, channel));
  }
  return records;
}

// Assumes the channel exists in the list.
ChannelRecord& Channel(Configuration& records, int number) { return *records.Channels.Find(number); }

std::vector<Difference> Compare(const Configuration& a, const Configuration& b,
                                const LanguageTexts& texts = kEnglish) {
  // Each configuration becomes a side with no test-mode data.
  return CompareConfigurations({a}, {b}, texts);
}

struct SingleChange {
  const char* Name;
  // Expected is the single difference the edit must produce. Channels carry their shown number as
  // Entry and their number as EntryIndex, and record-wide settings carry "" and -1.
  std::function<void(Configuration&)> Edit;  // applied to side B
  Difference Expected;
};

using R = ComparedRecord;

class SingleChangeTest : public testing::TestWithParam<SingleChange> {};

TEST_P(SingleChangeTest, IsFoundOnceWithTheTextsTheEditorsShow) {
  const Configuration a = Base();
  Configuration b = a;
  GetParam().Edit(b);
  // b is a copy of a, so the edit is the only change.
  EXPECT_EQ(Compare(a, b), std::vector{GetParam().Expected});
}

const SingleChange kSingleChanges[] = {
    {"ChannelReceive",
     [](Configuration& c) { Channel(c, 5).RxFreq = CreateChannel(5, "446.10625").RxFreq; },
     {R::Channels, "5", 5, "RX Freq (MHz)", "RxFreq", "446.06875", "446.10625"}},
    {"ChannelPower",
     [](Configuration& c) { Channel(c, 3).Power = 2; },
     {R::Channels, "3", 3, "Power", "Power", "Low", "High"}},
    {"ChannelDecodeTone",
     [](Configuration& c) {
       // Two fields change, yet the test expects one difference: DecodeType, shown as the decoded
       // tone "88.5".
       Channel(c, 2).DecodeType = kToneCtcss;
       Channel(c, 2).DecodeCtcss = 9;
     },
     {R::Channels, "2", 2, "Decode CTCSS/DCS", "DecodeType", "None", "88.5"}},
    {"ChannelOnlyInA",
     [](Configuration& c) { DeleteChannel(c.Channels, 6); },
     {R::Channels, "6", 6, "RX Freq (MHz)", "", "446.08125", "", Presence::OnlyInA}},
    {"ChannelOnlyInB",
     [](Configuration& c) { ASSERT_TRUE(AddChannel(c.Channels, CreateChannel(201, "440.00000"))); },
     {R::Channels, "VFO1", 201, "RX Freq (MHz)", "", "", "440.00000", Presence::OnlyInB}},
    {"ChannelFieldNeverShown",
     [](Configuration& c) { Channel(c, 1).Reserved[3] = 7; },
     {R::Channels, "1", 1, "Reserved[3]", "Reserved[3]", "0", "7"}},
    {"CustomToneOfAChannelWithoutOne",
     [](Configuration& c) { Channel(c, 4).CustomCtcss = 1000; },
     {R::Channels, "4", 4, "CustomCtcss", "CustomCtcss", "2511", "1000"}},
    {"SquelchLevel",
     [](Configuration& c) { c.Options.SquelchLevelA = 7; },
     {R::Functions, "", -1, "Squelch Level A", "SquelchLevelA", "Off", "7"}},
    {"Key",
     [](Configuration& c) { c.Options.KeyFunction[0] = 2; },
     {R::Keys, "", -1, "Key Mode 1 P1", "KeyFunction[0]", "A/B", "V/M"}},
    {"ScanType",
     [](Configuration& c) { c.Scan.ScanType = 1; },
     {R::Scan, "", -1, "Scan Type", "ScanType", "Off", "Priority Scan"}},
    {"AlarmType",
     [](Configuration& c) { c.Alert.AlarmType = 1; },
     {R::Alarm, "", -1, "Alarm Type", "AlarmType", "Local Alarm", "Remote Alarm"}},
    {"BookEntry",
     [](Configuration& c) { c.Book.Entries[2].Name = "BOB"; },
     {R::Book, "3", 2, "Name", "Name", "", "BOB"}},
    {"DtmfCode",
     [](Configuration& c) { c.Dtmf.DtmfCodes[2].Code = "12EF"; },
     {R::Dtmf, "M3", 2, "Code", "Code", "", "12*#"}},
    {"DtmfSetting",
     [](Configuration& c) { c.Dtmf.PreSendDelay = 3; },
     {R::Dtmf, "", -1, "Pre-send Delay (ms)", "PreSendDelay", "200", "30"}},
    {"FiveToneSetting",
     [](Configuration& c) { c.FiveTone.Standard = 2; },
     {R::FiveTone, "", -1, "Tone Set", "Standard", "ZVEI1", "ZVEI3"}},
    {"TwoToneSetting",
     [](Configuration& c) { c.TwoTone.ToneOrder = 1; },
     {R::TwoTone, "", -1, "Tone Pair", "ToneOrder", "A-B", "A-C"}},
    {"FiveToneEntryAdded",
     [](Configuration& c) { c.FiveTone.Codes[4].EmptyFlag = 0; },
     {R::FiveTone, "5", 4, "", "", "", "", Presence::OnlyInB}},
    {"Band",
     [](Configuration& c) { c.BandVariant = 0; },
     {R::Radio, "", -1, "Band", "BandVariant",
      "UHF{Rx(400 - 490 MHz) Tx(400 - 490 MHz)} VHF{Rx(136 - 174 MHz) Tx(136 - 174 MHz)}",
      "UHF{Rx(400 - 490 MHz) Tx(420 - 450 MHz)} VHF{Rx(136 - 174 MHz) Tx(144 - 148 MHz)}"}},
};

// Each case's Name becomes the suffix of its test name.
INSTANTIATE_TEST_SUITE_P(EveryRecord, SingleChangeTest, testing::ValuesIn(kSingleChanges),
                         [](const auto& change) { return std::string(change.param.Name); });

TEST(ConfigurationComparisonTest, IdenticalConfigurationsDoNotDiffer) {
  const Configuration a = Base();
  EXPECT_TRUE(Compare(a, a).empty());
  const TestModeData values{};
  // Equal test-mode data on both sides adds nothing.
  EXPECT_TRUE(CompareConfigurations({a, &values}, {a, &values}, kEnglish).empty());
}

// A radio pads texts with NULs where a file has blanks; what follows the text is no difference.
TEST(ConfigurationComparisonTest, TextsDifferOnlyInWhatTheyShow) {
  const Configuration a = Base();
  Configuration b = a;
  // Everything after the first NUL is ignored, so this name still reads "PMR1".
  Channel(b, 1).Name.Assign(std::string_view("PMR1\0\0X", 7));
  // A code of NULs only shows the same as the base's code, so it is no difference.
  b.Book.Entries[0].Code.Assign(std::string_view("\0\0\0\0\0", 5));
  EXPECT_TRUE(Compare(a, b).empty());
  // A visible change in the name gives exactly one difference.
  Channel(b, 1).Name = "PMR2";
  EXPECT_EQ(Compare(a, b).size(), 1U);
}

TEST(ConfigurationComparisonTest, AMovedChannelLeavesOneNumberAndTakesAnother) {
  const Configuration a = Base();
  Configuration b = a;
  // A changed ChannelNumber is not a field difference: the old number is reported as present only
  // in A and the new one only in B, both with the channel's receive frequency 446.05625.
  Channel(b, 4).ChannelNumber = 10;
  const auto differences = Compare(a, b);
  ASSERT_EQ(differences.size(), 2U);
  EXPECT_EQ(differences[0],
            (Difference{R::Channels, "4", 4, "RX Freq (MHz)", "", "446.05625", "", Presence::OnlyInA}));
  EXPECT_EQ(differences[1],
            (Difference{R::Channels, "10", 10, "RX Freq (MHz)", "", "", "446.05625", Presence::OnlyInB}));
}

TEST(ConfigurationComparisonTest, DifferencesComeByRecordThenEntry) {
  const Configuration a = Base();
  // The edits are made out of order on purpose; the results come sorted by record (channels,
  // functions, book) and then by entry index.
  Configuration b = a;
  b.Book.Entries[0].Name = "ANN";
  Channel(b, 6).Power = 2;
  Channel(b, 2).Power = 2;
  b.Options.SquelchLevelA = 7;
  std::vector<std::pair<R, int>> order;
  for (const Difference& d : Compare(a, b)) order.emplace_back(d.Record, d.EntryIndex);
  const std::vector<std::pair<R, int>> expected = {
      {R::Channels, 2}, {R::Channels, 6}, {R::Functions, -1}, {R::Book, 0}};
  EXPECT_EQ(order, expected);
}

TEST(ConfigurationComparisonTest, TestDataIsComparedWhenBothSidesHaveIt) {
  const Configuration records = Base();
  TestModeData a{};
  TestModeData b{};
  // Reported under the TestData record with "Values[4]" both as its label and as its declared
  // name.
  b.Values[4] = 12;
  EXPECT_EQ(CompareConfigurations({records, &a}, {records, &b}, kEnglish),
            (std::vector{Difference{R::TestData, "", -1, "Values[4]", "Values[4]", "0", "12"}}));
  // When only one side has test-mode data, that data is not compared at all.
  EXPECT_TRUE(CompareConfigurations({records, &a}, {records}, kEnglish).empty());
}

TEST(ConfigurationComparisonTest, SpeaksTheCurrentLanguage) {
  const Configuration a = Base();
  Configuration b = a;
  Channel(b, 1).Power = 2;
  // The field label and the record name both come from the Chinese texts.
  const auto differences = Compare(a, b, kChinese);
  ASSERT_EQ(differences.size(), 1U);
  EXPECT_EQ(differences[0].Field, "功率");
  EXPECT_EQ(ComparedRecordName(R::Channels, kChinese), "信道列表");
}

}  // namespace
}  // namespace hvt
