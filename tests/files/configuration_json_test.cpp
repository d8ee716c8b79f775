/*
 * Tests the JSON text form of a configuration. Text written from many configurations must read
 * back to the same file bytes and the same text, and raw text fields appear as strings, or as
 * hexadecimal when no string can say them. Each single invalid edit must be refused with a field
 * path and line while leaving the target unchanged, and text files are written whole. Varied fills
 * a whole file with random bytes and then restores the parts the rules govern. ShippedTemplate
 * reads a template file from the data folder, and Decoded passes a configuration through a radio
 * image.
 */
#include "files/configuration_json.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "app/factory_template.h"
#include "files/configuration_file.h"
#include "model/codec_chain.h"
#include "model/new_configuration.h"
#include "support/file_bytes.h"
#include "support/rich_configuration.h"
#include "support/temp_folder.h"

namespace hvt {
namespace {

// Every byte that no rule governs at random: the reserved words, the broadcast-FM list, the
// records kept in files only, the slots from the count on, texts with any bytes. The channels in
// use, the options the radio packs and the codes it reads are those of the factory template and
// the rich records, except for what the radio ignores in them.
Configuration Varied(std::uint32_t seed) {
  // Seeded, so each seed gives the same configuration on every run.
  std::mt19937 random(seed);
  std::vector<std::uint8_t> bytes(kConfigurationFileSize);
  std::ranges::generate(bytes, [&random] { return static_cast<std::uint8_t>(random()); });
  Configuration c;
  // Any random bytes of the full size are expected to parse, since the header fields are replaced
  // just after.
  EXPECT_TRUE(FromFileBytes(bytes, c));
  const Configuration ruled = FactoryTemplate(BandVariant::Full);
  // The eight-byte model text with its NUL, built with an explicit length so the NUL is kept.
  c.ModelName = std::string_view("HVT7300\0", 8);
  c.Version = ruled.Version;
  c.BandVariant = ruled.BandVariant;
  c.Dtmf = RichDtmf();
  c.FiveTone = RichFiveTone();
  c.Book = RichBook();
  OptionSettings options = RichOptions();
  // The option fields copied from the random record keep their random bytes; all other options
  // come from the rich record.
  options.DisplayModeB = c.Options.DisplayModeB;
  options.PowerOnPassword = c.Options.PowerOnPassword;
  options.PowerOnDisplayText = c.Options.PowerOnDisplayText;
  options.Reserved = c.Options.Reserved;
  c.Options = options;
  c.Channels.Count = ruled.Channels.Count;
  // Slots below the count become the template's channels but keep their random Step and Reserved;
  // slots from the count on stay random.
  for (int i = 0; i < ruled.Channels.Count; ++i) {
    const auto slot = static_cast<std::size_t>(i);
    ChannelRecord channel = ruled.Channels.Entries[slot];
    channel.Step = c.Channels.Entries[slot].Step;
    channel.Reserved = c.Channels.Entries[slot].Reserved;
    c.Channels.Entries[slot] = channel;
  }
  return c;
}

Configuration ShippedTemplate(int band) {
  Configuration c;
  // The band number picks which template file is read.
  EXPECT_EQ(ReadTemplateFile(std::string(HVT_DATA_DIR) + "/Init/HVT7300_" + std::to_string(band) + ".dat", c),
            FileCheck::Ok);
  return c;
}

// As a read from the radio leaves it: texts cut short with a NUL.
Configuration Decoded() {
  Configuration c = FactoryTemplate(BandVariant::Full);
  Configuration encoded = RichConfiguration();
  // The template's channels replace the rich ones, so the encoded channels are the template's.
  encoded.Channels = c.Channels;
  RadioImage image;
  // The test expects EncodeAll to return a false value before DecodeAll writes the image back into
  // c.
  EXPECT_FALSE(EncodeAll(encoded, image));
  DecodeAll(image, c);
  return c;
}

TEST(ConfigurationJson, TextWrittenReadsBackIntoTheSameFileByteForByte) {
  Configuration fresh;
  ResetToDefaults(fresh, LimitsOf(BandVariant::Restricted));
  Configuration empty = FactoryTemplate(BandVariant::Full);
  // Count 0 while every slot keeps its channel, so the text must carry slots beyond the count.
  empty.Channels.Count = 0;
  const struct {
    const char* What;
    Configuration Value;
  } cases[] = {
      {"the built-in defaults", fresh},
      {"factory template, band 0", FactoryTemplate(BandVariant::Restricted)},
      {"factory template, band 1", FactoryTemplate(BandVariant::Full)},
      {"shipped template 0", ShippedTemplate(0)},
      {"shipped template 1", ShippedTemplate(1)},
      {"no channels, every slot kept", empty},
      {"decoded from an image", Decoded()},
      {"varied 1", Varied(1)},
      {"varied 2", Varied(2)},
      {"varied 3", Varied(3)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.What);
    const std::string text = ConfigurationToJson(c.Value);
    Configuration read;
    const ConfigurationTextResult result = ConfigurationFromJson(text, read);
    ASSERT_TRUE(result) << result.Detail;
    // Comparing file bytes covers every stored byte; writing the read value again must also
    // reproduce the same text.
    EXPECT_EQ(ToFileBytes(read), ToFileBytes(c.Value));
    EXPECT_EQ(ConfigurationToJson(read), text);
  }
}

// Trailing blanks are dropped, but a NUL is kept along with any blanks before it, so "AB  " plus
// NUL keeps both blanks. Bytes that decode as GBK appear as text, and any other bytes give all
// seven bytes in hexadecimal, blanks included.
TEST(ConfigurationJson, TextsReadAsTextAndBytesNoStringCanSayAsHexadecimal) {
  const struct {
    std::string Raw;  // the 7 bytes of a 2-tone entry's name
    std::string Json;
  } cases[] = {
      {"ABC    ", R"("ABC")"},
      {"       ", R"("")"},
      {"A B    ", R"("A B")"},
      {std::string("12\0    ", 7), R"("12\u0000")"},
      {std::string("AB  \0  ", 7), R"("AB  \u0000")"},
      {std::string(7, '\0'), R"("\u0000\u0000\u0000\u0000\u0000\u0000\u0000")"},
      {"\"\\\x7F\t   ", R"("\"\\\u007f\t")"},
      {"\xD6\xD0\xCE\xC4   ", R"("中文")"},
      {"AB\xFF    ", R"({"Bytes": "41 42 FF 20 20 20 20"})"},
      {"\xD6\xD0\xCE   \x80", R"({"Bytes": "D6 D0 CE 20 20 20 80"})"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Json);
    Configuration configuration = FactoryTemplate(BandVariant::Full);
    // Overwrites the first two-tone entry's seven name bytes; Raw() returns them after reading.
    std::ranges::copy(c.Raw, configuration.TwoTone.TwoToneEntries[0].Name.Bytes().begin());
    const std::string text = ConfigurationToJson(configuration);
    const std::size_t first = text.find("\"Name\": ");
    ASSERT_NE(first, std::string::npos);
    // Adding 8 skips `"Name": `; the test takes the first Name in the text to be this entry's.
    EXPECT_EQ(text.substr(first + 8, c.Json.size()), c.Json);
    Configuration read;
    ASSERT_TRUE(ConfigurationFromJson(text, read));
    EXPECT_EQ(read.TwoTone.TwoToneEntries[0].Name.Raw(), c.Raw);
  }
}

TEST(ConfigurationJson, WritesOneFieldALineAndSmallRecordsOnOne) {
  const std::string text = ConfigurationToJson(FactoryTemplate(BandVariant::Full));
  EXPECT_EQ(
      text.rfind("{\n  \"ModelName\": \"HVT7300\",\n  \"BandVariant\": 1,\n  \"Version\": \"V100\",\n", 0),
      0U);
  EXPECT_NE(text.find("\n    \"PttIdBegin\": {\"Code\": \"\", \"DigitCount\": 0},\n"), std::string::npos);
  EXPECT_NE(text.find("\n      \"RxFreq\": \"044550000\",\n"), std::string::npos);
  // Four numbers per line shows that small arrays are written on one line.
  EXPECT_NE(text.find("\n    \"ToneFrequencies\": [3217, 9281, 6265, 20438],\n"), std::string::npos)
      << "a word kept high byte first is one number";
  EXPECT_TRUE(text.ends_with("\n    }\n  ]\n}\n"));
}

int LineAt(const std::string& text, std::size_t at) {
  return static_cast<int>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(at), '\n')) + 1;
}

// Each case finds Anchor, replaces the first From after it with To, and expects a refusal whose
// detail is Detail plus a line suffix chosen by At. Line::None adds nothing; it is used where the
// detail carries no line or already names its own line and column.
TEST(ConfigurationJson, RefusesAnyFieldTheProgramWouldNotTakeWithItsPathAndLine) {
  // Band 0: UHF transmits on 420-450 MHz only. RT is in slot 2, channel 1 in slot 3.
  const Configuration base = FactoryTemplate(BandVariant::Restricted);
  ASSERT_EQ(base.Channels.Entries[2].ChannelNumber, 203);
  ASSERT_EQ(base.Channels.Entries[3].ChannelNumber, 1);
  const std::string text = ConfigurationToJson(base);
  constexpr std::string_view kRt = "\"ChannelNumber\": 203,";
  constexpr std::string_view kChannel1 = "\"ChannelNumber\": 1,";
  constexpr std::string_view kChannel2 = "\"ChannelNumber\": 2,";
  // Where the line a refusal names is.
  enum class Line {
    None,
    OfEdit,
    OfRecord,  // the line before the anchor: the record's opening brace
    OfAnchor,
  };
  const struct {
    const char* What;
    std::string_view Anchor;  // the first `From` after it is edited
    std::string_view From;
    std::string_view To;
    std::string Detail;  // " (line N)" or "at line N" follows, as `Line` says
    Line At = Line::OfEdit;
  } cases[] = {
      {"unknown field", kChannel1, "\"Power\"", "\"Pover\"", "Channels[3].Pover: no such field"},
      {"unknown field that is no name", kChannel1, "\"Power\"", "\"P\\nwer\"",
       "Channels[3].\"P\\nwer\": no such field"},
      {"missing field", kChannel1, "\"Power\": 2,", "", "Channels[3].Power: missing from the object",
       Line::OfRecord},
      {"string for a number", kChannel1, "\"Power\": 2", "\"Power\": \"2\"",
       "Channels[3].Power: a string where a whole number belongs"},
      {"number for a text", kChannel1, "\"Name\": \"U-CAL\"", "\"Name\": 5",
       "Channels[3].Name: a whole number where a text belongs: a string, or {\"Bytes\": \"41 42 20\"} with "
       "every "
       "byte in hexadecimal"},
      {"object for an array", "\"TwoTone\"", "[3217, 9281, 6265, 20438]", "{}",
       "TwoTone.ToneFrequencies: an object where an array of 4 belongs"},
      {"an element short", "\"TwoTone\"", "[3217, 9281, 6265, 20438]", "[3217, 9281, 6265]",
       "TwoTone.ToneFrequencies: 3 elements where 4 belong"},
      {"beyond 16 bits", kChannel1, "\"Power\": 2", "\"Power\": 40000",
       "Channels[3].Power: 40000 is outside -32768 to 32767"},
      {"beyond a byte", "\"Scan\"", "\"ScanType\": 0", "\"ScanType\": 256",
       "Scan.ScanType: 256 is outside 0 to 255"},
      {"negative byte", "\"Scan\"", "\"ScanType\": 0", "\"ScanType\": -1",
       "Scan.ScanType: -1 is outside 0 to 255"},
      {"beyond a word", "\"TwoTone\"", "\"PairFirstTone\": 3217", "\"PairFirstTone\": 65536",
       "TwoTone.PairFirstTone: 65536 is outside 0 to 65535"},
      {"receive frequency outside the bands", kChannel1, "\"043350000\"", "\"091300000\"",
       "Channels[3].RxFreq: \"091300000\" is 913.00000 MHz, outside the receive bands 400.00000-490.00000 "
       "MHz, "
       "136.00000-174.00000 MHz"},
      {"no frequency", kChannel1, "\"043350000\"", "\"04335000X\"",
       "Channels[3].RxFreq: \"04335000X\" is no frequency: 9 digits in units of 10 Hz, such as \"046256250\" "
       "for "
       "462.5625 MHz"},
      {"transmitting on the receive frequency outside the band's", kChannel1, "\"043350000\"",
       "\"046000000\"",
       "Channels[3].RxFreq: the channel transmits on 460.00000 MHz, outside 420.00000-450.00000 MHz, the "
       "transmit range of its receive band"},
      {"offset above 80 MHz", kRt, "\"000100000\"", "\"008100000\"",
       "Channels[2].TxFreq: the offset 81.00000 MHz is above 80 MHz"},
      {"name the radio cannot show", kChannel1, "\"U-CAL\"", "\"u-cal\"",
       "Channels[3].Name: \"u-cal\" holds characters the radio does not show: A-Z, 0-9 and - only"},
      {"text too long", kChannel1, "\"U-CAL\"", "\"U-CALL\"",
       "Channels[3].Name: \"U-CALL\" takes 6 bytes, the field holds 5"},
      {"Chinese too long for its field", kChannel1, "\"U-CAL\"", "\"中文字\"",
       "Channels[3].Name: \"中文字\" takes 6 bytes, the field holds 5"},
      {"character GBK lacks", "\"TwoToneEntries\"", "\"Name\": \"\"", "\"Name\": \"A\\ud83d\\ude00\"",
       "TwoTone.TwoToneEntries[0].Name: \"A😀\" holds '😀', which GBK has no code for"},
      {"hexadecimal that is not the field's bytes", kChannel1, "\"U-CAL\"", "{\"Bytes\": \"41 42\"}",
       "Channels[3].Name: \"41 42\" is not 5 bytes in hexadecimal, two digits each, one blank between them"},
      {"another model", "", "\"HVT7300\"", "\"HVT7400\"",
       "ModelName: model \"HVT7400\", expected \"HVT7300\""},
      {"another version", "", "\"V100\"", "\"V200\"", "Version: version \"V200\", expected \"V100\""},
      {"band variant 2", "", "\"BandVariant\": 0", "\"BandVariant\": 2",
       "BandVariant: band variant 2, expected 0 or 1"},
      {"channel count beyond the slots", "", "\"ChannelCount\": 19", "\"ChannelCount\": 204",
       "ChannelCount: channel count 204, expected 0-203"},
      {"a channel twice", kChannel2, "\"ChannelNumber\": 2,", "\"ChannelNumber\": 1,",
       "Channels[4].ChannelNumber: channel 1 is at Channels[3] already"},
      {"a value the slot's bits cannot hold", kChannel1, "\"Power\": 2", "\"Power\": 4",
       "Channels[3].Power: 4 does not fit 2 bits (0-3)"},
      {"an option the image's byte cannot hold", "\"Options\"", "\"KeyBeep\": 0", "\"KeyBeep\": 256",
       "Options.KeyBeep: 256 does not fit 8 bits (0-255)", Line::OfAnchor},
      {"no channel number", kChannel1, "\"ChannelNumber\": 1,", "\"ChannelNumber\": 0,",
       "Channels[3]: channel 0: not a channel number (1-203)", Line::OfRecord},
      {"a code digit the radio does not have", "\"DtmfCodes\"", "{\"Code\": \"\", \"DigitCount\": 0}",
       "{\"Code\": \"12G\", \"DigitCount\": 3}",
       "the radio does not take the configuration: SetCommDataByDTMFError: DTMF code M1: digit 'G' is not a "
       "DTMF digit",
       Line::None},
      {"trailing comma", "", "\"Version\": \"V100\",", "\"Version\": \"V100\",,",
       "line 4, column 21: ',' where a member name in double quotes belongs", Line::None},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.What);
    // An empty Anchor is found at offset 0, so the search starts at the top.
    const std::size_t at = text.find(c.From, text.find(c.Anchor));
    ASSERT_NE(at, std::string::npos);
    const std::string edited = std::string(text).replace(at, c.From.size(), c.To);
    const std::size_t anchor = c.Anchor.empty() ? 0 : text.find(c.Anchor);
    std::string detail = c.Detail;
    switch (c.At) {
      case Line::None:
        break;
      case Line::OfEdit:
        // The edit stays within one line, so counting in the edited text gives the line of the
        // edit.
        detail += " (line " + std::to_string(LineAt(edited, at)) + ")";
        break;
      case Line::OfRecord:
        // Details ending in "object" take " at line N", others " (line N)". N is the line before
        // the anchor, where the record's brace opens.
        detail += (detail.ends_with("object") ? " at line " : " (line ") +
                  std::to_string(LineAt(text, anchor) - 1) + (detail.ends_with("object") ? "" : ")");
        break;
      case Line::OfAnchor:
        detail += " (line " + std::to_string(LineAt(text, anchor)) + ")";
        break;
    }
    // Starts from a configuration other than the base one, so a partial copy of the refused text
    // would show as a difference.
    Configuration into = FactoryTemplate(BandVariant::Full);
    const Configuration before = into;
    const ConfigurationTextResult result = ConfigurationFromJson(edited, into);
    EXPECT_EQ(result.What, ConfigurationText::Refused);
    EXPECT_EQ(result.Detail, detail);
    EXPECT_EQ(into, before) << "nothing is taken from refused text";
  }
}

// The cut at 200 bytes is expected to fall inside a string. The reported line is the number of
// newlines before the cut plus one, prefixed with the file name.
TEST(ConfigurationJson, ATruncatedFileIsRefusedWhereItEnds) {
  TempFolder folder;
  const std::string text = ConfigurationToJson(FactoryTemplate(BandVariant::Full));
  WriteFileBytes(folder / "cut.json", std::string_view(text).substr(0, 200));
  Configuration into;
  const ConfigurationTextResult result = ReadConfigurationTextFile(folder / "cut.json", into);
  EXPECT_EQ(result.What, ConfigurationText::Refused);
  const int lines = static_cast<int>(std::count(text.begin(), text.begin() + 200, '\n'));
  EXPECT_EQ(result.Detail.rfind("cut.json: line " + std::to_string(lines + 1) + ", column ", 0), 0U)
      << result.Detail;
  EXPECT_TRUE(result.Detail.ends_with(": the text ends inside a string")) << result.Detail;

  // A missing file is a FileError whose detail starts with its path.
  const ConfigurationTextResult missing = ReadConfigurationTextFile(folder / "none.json", into);
  EXPECT_EQ(missing.What, ConfigurationText::FileError);
  EXPECT_EQ(missing.Detail.rfind((folder / "none.json").string() + ": ", 0), 0U) << missing.Detail;
}

// The file must hold exactly the generated text and read back equal; a write into a missing folder
// must be a FileError whose detail names that folder.
TEST(ConfigurationJson, TextFileIsWrittenWholeOrNotAtAll) {
  TempFolder folder;
  const Configuration configuration = FactoryTemplate(BandVariant::Restricted);
  ASSERT_TRUE(WriteConfigurationTextFile(folder / "a.json", configuration));
  EXPECT_EQ(FileText(folder / "a.json"), ConfigurationToJson(configuration));
  Configuration read;
  ASSERT_TRUE(ReadConfigurationTextFile(folder / "a.json", read));
  EXPECT_EQ(read, configuration);

  const ConfigurationTextResult refused =
      WriteConfigurationTextFile(folder / "no folder" / "a.json", configuration);
  EXPECT_EQ(refused.What, ConfigurationText::FileError);
  EXPECT_NE(refused.Detail.find("no folder"), std::string::npos) << refused.Detail;
}

}  // namespace
}  // namespace hvt
