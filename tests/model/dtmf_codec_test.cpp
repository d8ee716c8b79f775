/*
 * Tests the DTMF codec, which writes DtmfSettings into the radio image and reads them back. Codes
 * sit in 16-byte slots from 6544, one digit per byte with 0xFF filling. PTT ID begin, PTT ID end,
 * stun and kill codes have fixed slots from 0x1A90 to 0x1AC0, the option bytes start at 0x1AD0,
 * and two presence bytes at 12910 flag which numbered codes exist. SetCommDataByDTMF encodes,
 * normalising option bytes on a copy and optionally marking blocks in an AutoTestRecording.
 * GetCommDataByDTMF decodes into an existing record, whose fields outside the image survive.
 */
#include "model/dtmf_codec.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "model/text.h"
#include "support/image_bytes.h"
#include "support/record_printer.h"
#include "support/rich_configuration.h"

namespace hvt {
namespace {

// A code as the editor stores it: the typed keys mapped to hexadecimal digits, then a NUL.
template <std::size_t Width = 24>
DtmfCodeEntry<Width> Typed(std::string_view keys) {
  // The stored text is the keys mapped to hexadecimal digits plus a NUL, so "12*#" becomes "12EF".
  // DigitCount is the number of keys typed.
  return {DtmfShowToStore(keys) + '\0', static_cast<std::int16_t>(keys.size())};
}

DtmfSettings NewSettings() {
  DtmfSettings settings;
  // Every test starts from the reset defaults, so only the fields it sets differ.
  ResetDtmfSettings(settings);
  return settings;
}

// Digits, then 0xFF up to 16 bytes.
Bytes CodeBytes(Bytes digits) {
  // An unused code byte is 0xFF. A list longer than 16 would be cut to 16.
  digits.resize(16, 0xFF);
  return digits;
}

TEST(DtmfCodec, CodesAreWrittenDigitByDigitWithTheirPresenceBits) {
  struct Case {
    int Index;
    DtmfCodeEntry<24> Entry;
    Bytes Digits;
  };
  const std::vector<Case> cases = {
      {0, Typed("12*#"), {0x01, 0x02, 0x0E, 0x0F}},
      {7, Typed("0123456789ABCD*#"), {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}},
      {8, {"123", 17}, {}},             // a count above 16 writes nothing
      {9, {"12345", 2}, {0x01, 0x02}},  // only DigitCount digits
      {10, {"12", 5}, {0x01, 0x02}},    // never more than the text holds
      {11, {"1G", 1}, {0x01}},          // a bad character beyond the count is not read
      {12, {"ab", 2}, {0x0A, 0x0B}},
      {13, {"12", -1}, {}},
      {14, {"", 3}, {}},
  };
  // Codes without a case keep their reset value, and code 15 is checked below as an empty code.
  DtmfSettings settings = NewSettings();
  for (const Case& c : cases) settings.DtmfCodes[static_cast<std::size_t>(c.Index)] = c.Entry;
  // The keys * and # are stored as E and F.
  EXPECT_EQ(settings.DtmfCodes[0].Code.Trimmed(), "12EF");

  RadioImage image;
  ASSERT_TRUE(SetCommDataByDTMF(settings, image, nullptr));
  for (const Case& c : cases)
    EXPECT_EQ(Slice(image, 6544 + 16 * c.Index, 16), CodeBytes(c.Digits)) << c.Index;
  // An empty code writes only 0xFF. In the presence bytes, codes 0 and 7 set bits 0 and 7 of the
  // first byte, giving 0x81. Codes 9 to 12 set bits 1 to 4 of the second, giving 0x1E. Codes 8, 13
  // and 14 write no digits and get no bit.
  EXPECT_EQ(Slice(image, 6544 + 16 * 15, 16), CodeBytes({})) << "an empty code";
  // Codes 0, 7 | 9, 10, 11, 12.
  EXPECT_EQ(Slice(image, 12910, 2), (Bytes{0x81, 0x1E}));
}

TEST(DtmfCodec, PttIdKillAndStunCodesHaveFixedSlotsAndNoPresenceBits) {
  DtmfSettings settings = NewSettings();
  settings.PttIdBegin = Typed("1");
  // Typed maps * to E, so it is written as 0x0E. A raw * in the stored text fails, as a later test
  // shows.
  settings.PttIdEnd = Typed("2*");
  settings.StunCode = Typed<14>("3");
  settings.KillCode = Typed<14>("1234567890ABCD");
  RadioImage image;
  ASSERT_TRUE(SetCommDataByDTMF(settings, image, nullptr));
  EXPECT_EQ(Slice(image, 0x1A90, 16), CodeBytes({0x01}));
  EXPECT_EQ(Slice(image, 0x1AA0, 16), CodeBytes({0x02, 0x0E}));
  EXPECT_EQ(Slice(image, 0x1AB0, 16), CodeBytes({0x03}));
  EXPECT_EQ(Slice(image, 0x1AC0, 16), CodeBytes({1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 10, 11, 12, 13}));
  // None of these fixed slots touches the presence bytes.
  EXPECT_EQ(Slice(image, 12910, 2), (Bytes{0x00, 0x00}));
}

TEST(DtmfCodec, OptionBytesAreWrittenFromANormalisedCopy) {
  DtmfSettings settings = NewSettings();
  settings.GroupCode = 12;
  settings.DecodeResponse = 2;
  settings.PreSendDelay = 1;
  settings.FirstDigitDelay = 250;
  settings.ResetTime = 250;
  settings.OwnId = "456";
  settings.IdDisplay = 1;
  settings.PostSendDelay = 250;
  settings.PauseTime = 75;
  RadioImage image;
  ASSERT_TRUE(SetCommDataByDTMF(settings, image, nullptr));
  // The bytes are Separator (reset value 14), GroupCode, DecodeResponse, PreSendDelay,
  // FirstDigitDelay and ResetTime. Then come the three OwnId digits 4 5 6, IdDisplay,
  // PostSendDelay and PauseTime, with zeros after.
  EXPECT_EQ(Slice(image, 0x1AD0, 16), (Bytes{14, 12, 2, 1, 250, 250, 4, 5, 6, 1, 250, 75, 0, 0, 0, 0}));

  struct Case {
    const char* What;
    std::int16_t DtmfSettings::*Field;
    std::int16_t Value;
    int Address;
    std::uint8_t Written;
  };
  // A Separator outside 10-15 is written as 14. A GroupCode outside 10-15 is written as 0xFF. A
  // DecodeResponse above 2 and a FirstDigitDelay above 250 are written as 0.
  const Case cases[] = {
      {"separator below A", &DtmfSettings::Separator, 9, 0x1AD0, 14},
      {"separator beyond #", &DtmfSettings::Separator, 16, 0x1AD0, 14},
      {"separator #", &DtmfSettings::Separator, 15, 0x1AD0, 15},
      {"group code off", &DtmfSettings::GroupCode, 255, 0x1AD1, 0xFF},
      {"group code below A", &DtmfSettings::GroupCode, 9, 0x1AD1, 0xFF},
      {"group code A", &DtmfSettings::GroupCode, 10, 0x1AD1, 10},
      {"decode response beyond the list", &DtmfSettings::DecodeResponse, 3, 0x1AD2, 0},
      {"first digit delay beyond 2500 ms", &DtmfSettings::FirstDigitDelay, 251, 0x1AD4, 0},
  };
  for (const Case& c : cases) {
    DtmfSettings changed = NewSettings();
    changed.*c.Field = c.Value;
    RadioImage out;
    ASSERT_TRUE(SetCommDataByDTMF(changed, out, nullptr)) << c.What;
    EXPECT_EQ(out[static_cast<std::size_t>(c.Address)], c.Written) << c.What;
    // Normalisation applies only to the copy that is written, never to the caller's settings.
    EXPECT_EQ(changed.*c.Field, c.Value) << c.What << ": the live record keeps its value";
  }
}

TEST(DtmfCodec, OwnIdIsWrittenAsThreeDigitsAndNormalisedInTheLiveRecord) {
  struct Case {
    std::string OwnId;
    Bytes Written;
    std::string Stored;
  };
  // Up to three characters before any NUL are read, and short ids are padded with 0. If any
  // character read is not a decimal digit, the whole id becomes 000.
  const Case cases[] = {
      {"12", {1, 2, 0}, "120"},
      {"1234", {1, 2, 3}, "123"},
      {std::string("7\0 ab", 5), {7, 0, 0}, "700"},  // the text ends at its NUL
      {"", {0, 0, 0}, "000"},
      {"1a", {0, 0, 0}, "000"},
      {" 12", {0, 0, 0}, "000"},
      {"-12", {0, 0, 0}, "000"},
  };
  for (const Case& c : cases) {
    DtmfSettings settings = NewSettings();
    settings.OwnId = c.OwnId;
    settings.IdLength = 5;
    RadioImage image;
    ASSERT_TRUE(SetCommDataByDTMF(settings, image, nullptr)) << c.OwnId;
    EXPECT_EQ(Slice(image, 0x1AD6, 3), c.Written) << c.OwnId;
    // Unlike the option bytes, OwnId is normalised in the caller's record, while IdLength stays as
    // it was.
    EXPECT_EQ(settings.OwnId, FixedText<5>(c.Stored + '\0')) << c.OwnId;
    EXPECT_EQ(settings.IdLength, 5) << c.OwnId;
  }
}

TEST(DtmfCodec, EncoderFailsAndLeavesTheRecordWhenAValueCannotBeWritten) {
  struct Case {
    const char* What;
    void (*Spoil)(DtmfSettings&);
  };
  const Case cases[] = {
      {"non-hexadecimal code digit",
       [](DtmfSettings& s) {
         s.DtmfCodes[3] = {"1G", 2};
       }},
      {"last code",
       [](DtmfSettings& s) {
         s.DtmfCodes[15] = {"12 4", 4};
       }},
      {"unmapped * in the kill code",
       [](DtmfSettings& s) {
         s.KillCode = {"12*", 3};
       }},
      {"unmapped # in the PTT ID",
       [](DtmfSettings& s) {
         s.PttIdBegin = {"#", 1};
       }},
      {"pre-send delay beyond a byte", [](DtmfSettings& s) { s.PreSendDelay = 256; }},
      {"negative reset time", [](DtmfSettings& s) { s.ResetTime = -1; }},
      {"negative decode response", [](DtmfSettings& s) { s.DecodeResponse = -1; }},
      {"negative first digit delay", [](DtmfSettings& s) { s.FirstDigitDelay = -1; }},
      {"ID display beyond a byte", [](DtmfSettings& s) { s.IdDisplay = 300; }},
      {"post-send delay beyond a byte", [](DtmfSettings& s) { s.PostSendDelay = 256; }},
      {"negative pause time", [](DtmfSettings& s) { s.PauseTime = -5; }},
  };
  for (const Case& c : cases) {
    DtmfSettings settings = NewSettings();
    // An id of 12 would be normalised to 120 if encoding got that far, so an unchanged record
    // shows that a failure leaves it alone.
    settings.OwnId = "12";
    c.Spoil(settings);
    const DtmfSettings before = settings;
    AutoTestRecording recording;
    recording.Groups.fill(true);
    RadioImage image;
    EXPECT_FALSE(SetCommDataByDTMF(settings, image, &recording)) << c.What;
    EXPECT_EQ(settings, before) << c.What;
    // Block 409 is 6544/16, the first DTMF block, and a failed encode must not mark it.
    EXPECT_FALSE(recording.Blocks.IsMarked(409)) << c.What;
  }
}

TEST(DtmfCodec, AFailureNamesTheCodeOrFieldAndWritesNothing) {
  struct Case {
    void (*Spoil)(DtmfSettings&);
    const char* Detail;
  };
  // Codes are named M1 onwards, so index 2 is M3. The option failures give the field, its value
  // and the 8-bit range.
  const Case cases[] = {
      {[](DtmfSettings& s) {
         s.DtmfCodes[2] = {"1X", 2};
       },
       "DTMF code M3: digit 'X' is not a DTMF digit"},
      {[](DtmfSettings& s) {
         s.DtmfCodes[15] = {"12 4", 4};
       },
       "DTMF code M16: digit ' ' is not a DTMF digit"},
      {[](DtmfSettings& s) {
         s.KillCode = {"12*", 3};
       },
       "DTMF KillCode: digit '*' is not a DTMF digit"},
      {[](DtmfSettings& s) {
         s.PttIdEnd = {"#", 1};
       },
       "DTMF PttIdEnd: digit '#' is not a DTMF digit"},
      {[](DtmfSettings& s) { s.PreSendDelay = 256; }, "DTMF: PreSendDelay 256 does not fit 8 bits (0-255)"},
      {[](DtmfSettings& s) { s.DecodeResponse = -1; }, "DTMF: DecodeResponse -1 does not fit 8 bits (0-255)"},
      {[](DtmfSettings& s) { s.PauseTime = -5; }, "DTMF: PauseTime -5 does not fit 8 bits (0-255)"},
  };
  for (const Case& c : cases) {
    // RichDtmf fills every part of the record, so any byte written before the failure would show
    // in the image check.
    DtmfSettings settings = RichDtmf();
    c.Spoil(settings);
    RadioImage image;
    const EncodeResult result = SetCommDataByDTMF(settings, image, nullptr);
    ASSERT_FALSE(result) << c.Detail;
    EXPECT_EQ(result.Detail, c.Detail);
    EXPECT_EQ(image, RadioImage{}) << c.Detail;
  }
}

TEST(DtmfCodec, EveryByteValueOfThePlainOptionBytesReadsBack) {
  using Field = std::int16_t DtmfSettings::*;
  // These bytes are read and written as they are, unlike the four option bytes that are
  // normalised.
  for (const Field field : {&DtmfSettings::PreSendDelay, &DtmfSettings::ResetTime, &DtmfSettings::IdDisplay,
                            &DtmfSettings::PostSendDelay, &DtmfSettings::PauseTime}) {
    for (int value = 0; value <= 0xFF; ++value) {
      DtmfSettings settings = RichDtmf();
      settings.*field = static_cast<std::int16_t>(value);
      RadioImage image;
      ASSERT_TRUE(SetCommDataByDTMF(settings, image, nullptr));
      // Decoding into a copy keeps fields that the image does not hold, such as AniEnabled, so the
      // whole record can be compared.
      DtmfSettings decoded = settings;
      GetCommDataByDTMF(image, decoded);
      ASSERT_EQ(decoded, settings) << value;
    }
  }
}

TEST(DtmfCodec, AutomaticTestMarksTheDtmfBlocksAndThePresenceBits) {
  std::vector<int> expected;
  // Blocks 409 to 429 cover the code slots, the fixed slots and the option bytes, and block 806
  // holds the presence bytes at 12910.
  for (int block = 6544 / 16; block <= 6879 / 16; ++block) expected.push_back(block);
  expected.push_back(12910 / 16);

  for (const bool ticked : {true, false}) {
    AutoTestRecording recording;
    // Every other group gets the opposite setting from group 6, so only group 6 decides the
    // marking.
    recording.Groups.fill(!ticked);
    recording.Groups[6] = ticked;
    DtmfSettings settings = NewSettings();
    RadioImage image;
    ASSERT_TRUE(SetCommDataByDTMF(settings, image, &recording));
    std::vector<int> marked;
    for (int block = 0; block < 810; ++block) {
      if (recording.Blocks.IsMarked(block)) marked.push_back(block);
    }
    EXPECT_EQ(marked, ticked ? expected : std::vector<int>{}) << ticked;
  }
}

TEST(DtmfCodec, DecoderReplacesOutOfRangeOptionBytes) {
  struct Case {
    std::int16_t DtmfSettings::*Field;
    int Address;
    std::uint8_t Byte;
    std::int16_t Decoded;
  };
  // The decoder repeats the encoder's normalisation: Separator outside 10-15 becomes 14, GroupCode
  // outside 10-15 becomes 255, DecodeResponse above 2 becomes 0, and FirstDigitDelay above 250
  // becomes 0. Other bytes are taken as they are.
  const Case cases[] = {
      {&DtmfSettings::Separator, 0x1AD0, 9, 14},        {&DtmfSettings::Separator, 0x1AD0, 0xFF, 14},
      {&DtmfSettings::Separator, 0x1AD0, 15, 15},       {&DtmfSettings::GroupCode, 0x1AD1, 0xFF, 255},
      {&DtmfSettings::GroupCode, 0x1AD1, 9, 255},       {&DtmfSettings::GroupCode, 0x1AD1, 12, 12},
      {&DtmfSettings::DecodeResponse, 0x1AD2, 3, 0},    {&DtmfSettings::DecodeResponse, 0x1AD2, 2, 2},
      {&DtmfSettings::FirstDigitDelay, 0x1AD4, 251, 0}, {&DtmfSettings::FirstDigitDelay, 0x1AD4, 250, 250},
      {&DtmfSettings::PreSendDelay, 0x1AD3, 255, 255},  {&DtmfSettings::ResetTime, 0x1AD5, 200, 200},
      {&DtmfSettings::IdDisplay, 0x1AD9, 7, 7},         {&DtmfSettings::PostSendDelay, 0x1ADA, 0, 0},
      {&DtmfSettings::PauseTime, 0x1ADB, 75, 75},
  };
  for (const Case& c : cases) {
    RadioImage image;
    image[static_cast<std::size_t>(c.Address)] = c.Byte;
    DtmfSettings settings = NewSettings();
    GetCommDataByDTMF(image, settings);
    EXPECT_EQ(settings.*c.Field, c.Decoded) << "byte " << c.Address << " = " << +c.Byte;
  }
}

TEST(DtmfCodec, DecoderReadsOwnIdAndCodes) {
  RadioImage image;
  const auto put = [&image](int address, Bytes bytes) {
    for (std::size_t i = 0; i < bytes.size(); ++i) image[static_cast<std::size_t>(address) + i] = bytes[i];
  };
  put(0x1AD6, {4, 5, 6});
  // A code ends at its first byte above 0x0F, so this one reads as 1*#.
  put(6544 + 16 * 0, {0x01, 0x0E, 0x0F, 0x10, 0x02});  // present; ends at 0x10
  put(6544 + 16 * 1, {0x03, 0x04});                    // digits, but no presence bit
  put(6544 + 16 * 9, CodeBytes({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}));
  put(6544 + 16 * 10, CodeBytes({}));                             // present, no digits
  put(0x1AB0, {0x05, 0xFF});                                      // stun
  put(0x1AC0, {1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 1, 2, 3, 4, 5, 6});  // kill: 16 digits
  // 0x01 marks code 0, and 0x06 sets bits 1 and 2 of the second byte, which are codes 9 and 10.
  put(12910, {0x01, 0x06});

  DtmfSettings settings = NewSettings();
  settings.AniEnabled = 1;
  settings.SendTime = 4;
  settings.PttIdMode = 2;
  settings.IdLength = 5;
  // Code 1 has no presence bit, so the decoder clears this entry even though its slot holds
  // digits.
  settings.DtmfCodes[1] = Typed("99");
  GetCommDataByDTMF(image, settings);

  EXPECT_EQ(settings.OwnId, FixedText<5>(std::string("456\0", 4)));
  // A decoded id sets IdLength to 3, however long it was before.
  EXPECT_EQ(settings.IdLength, 3);
  EXPECT_EQ(settings.DtmfCodes[0], Typed("1*#"));
  EXPECT_EQ(settings.DtmfCodes[1], DtmfCodeEntry<24>{});
  EXPECT_EQ(settings.DtmfCodes[9], Typed("0123456789ABCD*#"));
  EXPECT_EQ(settings.DtmfCodes[10], Typed(""));
  EXPECT_EQ(settings.StunCode, Typed<14>("5"));
  EXPECT_EQ(settings.KillCode, (DtmfCodeEntry<14>{"12345678901234", 14})) << "cut to what the field holds";
  // The PTT ID begin slot is still zero, and zero bytes are digits, so all 16 bytes read as 0.
  EXPECT_EQ(settings.PttIdBegin, Typed("0000000000000000")) << "cleared bytes are digits 0";
  // AniEnabled, SendTime and PttIdMode are not read from these bytes, so they keep the values set
  // before decoding.
  EXPECT_EQ(settings.AniEnabled, 1);
  EXPECT_EQ(settings.SendTime, 4);
  EXPECT_EQ(settings.PttIdMode, 2);

  // 0x0A in the second id digit is not decimal, so the whole id reads as 000.
  image[0x1AD7] = 0x0A;
  GetCommDataByDTMF(image, settings);
  EXPECT_EQ(settings.OwnId, FixedText<5>(std::string("000\0", 4)));
}

TEST(DtmfCodec, RecordSurvivesEncodeAndDecode) {
  const DtmfSettings settings = RichDtmf();
  DtmfSettings encoded = settings;
  RadioImage image;
  ASSERT_TRUE(SetCommDataByDTMF(encoded, image, nullptr));
  // Encoding RichDtmf leaves the record as it was, so every value in it is already normalised.
  EXPECT_EQ(encoded, settings);

  DtmfSettings decoded = settings;
  // Decoding a blank image first shows that the second decode rewrites every field held in the
  // image, rather than relying on values left in place.
  GetCommDataByDTMF(RadioImage{}, decoded);
  GetCommDataByDTMF(image, decoded);
  EXPECT_EQ(decoded, settings);
}

TEST(DtmfCodec, ImageSurvivesDecodeAndEncode) {
  RadioImage image;
  // 0xFF fills the code slots and the fixed slots, 320 bytes, so each unwritten byte is a blank
  // digit position.
  for (int address = 6544; address < 6864; ++address) image[static_cast<std::size_t>(address)] = 0xFF;
  const auto put = [&image](int address, Bytes bytes) {
    for (std::size_t i = 0; i < bytes.size(); ++i) image[static_cast<std::size_t>(address) + i] = bytes[i];
  };
  put(6544 + 16 * 2, {0x0E, 0x01, 0x02, 0x03, 0x0F});
  put(6544 + 16 * 8, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15});
  put(6544 + 16 * 13, {0x09});
  put(0x1A90, {0x01, 0x02});
  put(0x1AA0, {0x0D});
  put(0x1AB0, {0x03, 0x03, 0x03});
  put(0x1AC0, {1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 1, 2, 3, 4});
  // Each option value is already in range, with GroupCode 0xFF meaning off, so re-encoding writes
  // the same bytes back.
  put(0x1AD0, {11, 0xFF, 1, 30, 40, 50, 9, 0, 1, 0, 60, 5});
  // 0x04 marks code 2, and 0x21 marks codes 8 and 13.
  put(12910, {0x04, 0x21});
  const RadioImage original = image;

  DtmfSettings settings = NewSettings();
  GetCommDataByDTMF(original, settings);
  RadioImage encoded;
  ASSERT_TRUE(SetCommDataByDTMF(settings, encoded, nullptr));
  // The 336 bytes cover the code slots, the fixed slots and the option bytes.
  EXPECT_EQ(Slice(encoded, 6544, 336), Slice(original, 6544, 336));
  EXPECT_EQ(Slice(encoded, 12910, 2), Slice(original, 12910, 2));
}

}  // namespace
}  // namespace hvt
