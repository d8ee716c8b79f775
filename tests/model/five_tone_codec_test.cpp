/*
 * These tests pin down how the five-tone settings record maps onto the radio image.
 * SetCommDataBy5Tone writes the scalars and own ID, two PTT ID entries, eight info codes, a code
 * list of 32-byte entries and a presence bitmap at fixed addresses. GetCommDataBy5Tone reads them
 * back into a record that already exists. Settings gives a record the encoder accepts, Encode
 * wraps a successful encode, and Noise fills every field with 0x5A so that any field the decoder
 * skips shows up. The tests cover exact layouts, where a failure stops, bounds on oversized
 * counts, automatic-test block marking and round trips in both directions.
 */
#include "model/five_tone_codec.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/five_tone_code_entry.h"
#include "support/image_bytes.h"
#include "support/record_printer.h"
#include "support/rich_configuration.h"

namespace hvt {
namespace {

using namespace std::string_literals;

// The info codes fill 0x1AE0-0x1BDF as eight 32-byte records, each PTT ID takes 32 bytes, and the
// scalars start at 0x1C40. The code list runs 3200 bytes, from 0x1C60 up to 0x28E0.
constexpr int kInfoCodes = 0x1AE0;
constexpr int kPttIdBegin = 0x1BE0;
constexpr int kPttIdEnd = 0x1C00;
constexpr int kScalars = 0x1C40;
constexpr int kCodeList = 0x1C60;
constexpr int kPresence = 0x30E0;

// Entries are numbered from 1: entry 1 is at 0x1C60 and entry 100 at 0x1C60 + 99 * 32 = 0x28C0.
int ListEntry(int number) { return kCodeList + 32 * (number - 1); }

// A new configuration whose own ID passed the editor's check.
FiveToneSettings Settings() {
  FiveToneSettings s;
  ResetFiveTone(s);
  // The length must match the number of decimal digits in OwnId. A test that shortens the ID
  // without the length expects the encoder to fail.
  s.OwnIdLength = 5;
  s.OwnId = "12345";
  return s;
}

// EXPECT_TRUE does not stop the test, so a failed encode still returns whatever part of the image
// was written. A null recording means no blocks are marked.
RadioImage Encode(const FiveToneSettings& s) {
  RadioImage image;
  EXPECT_TRUE(SetCommDataBy5Tone(s, image, nullptr));
  return image;
}

// Everything decodable set to values no decoder would produce by accident.
FiveToneSettings Noise() {
  FiveToneSettings s;
  // A 0x5A-filled file buffer gives each field a recognisable value, for example 0x5A in Reserved2
  // and 0x5A5A in EmptyFlag.
  EXPECT_TRUE(FromFileBytes(Bytes(FileSize<FiveToneSettings>(), 0x5A), s));
  return s;
}

TEST(FiveToneCodec, ScalarsAndOwnIdDigitsFillTheirTwentyBytes) {
  FiveToneSettings s = Settings();
  s.Reserved0 = 0xA5;
  s.DecodeResponse = 2;
  s.Standard = 13;
  s.ToneLength = 120;
  s.TenthsTime = 250;
  s.IntervalA = 1;
  s.IntervalB = 255;
  s.OptionalValue = 75;
  s.FirstDigitDelay = 200;
  s.SideTone = 1;
  s.Separator = 15;
  s.PauseCode = 0x0B;
  s.PauseTime = 0;
  const RadioImage image = Encode(s);
  // The image order differs from the assignment order. It is Reserved0, DecodeResponse, Standard,
  // OwnIdLength, ToneLength, five ID digits, a zero byte, IntervalA, IntervalB, OptionalValue,
  // TenthsTime, FirstDigitDelay, SideTone, Separator, PauseCode, PauseTime.
  EXPECT_EQ(Slice(image, kScalars, 20),
            (Bytes{0xA5, 2, 13, 5, 120, 1, 2, 3, 4, 5, 0, 1, 255, 75, 250, 200, 1, 15, 0x0B, 0}));
}

TEST(FiveToneCodec, OwnIdTakesOnlyItsLengthAndDecodesWithATrailingNul) {
  struct Case {
    const char* OwnId;
    int Length;
    Bytes Digits;
    std::string Decoded;
  };
  // Only OwnIdLength characters are converted; the rest are written as zeros. For example, "12345"
  // with length 3 gives 1,2,3,0,0 and decodes to "123", a NUL and two spaces. With length 0,
  // letters pass because none are read.
  const Case cases[] = {
      {"12345", 5, {1, 2, 3, 4, 5}, "12345\0"s},
      {"90000", 5, {9, 0, 0, 0, 0}, "90000\0"s},
      {"12345", 3, {1, 2, 3, 0, 0}, "123\0  "s},
      {"ABCDE", 0, {0, 0, 0, 0, 0}, "\0     "s},
  };
  for (const Case& c : cases) {
    FiveToneSettings s = Settings();
    s.OwnId = c.OwnId;
    s.OwnIdLength = static_cast<std::uint8_t>(c.Length);
    const RadioImage image = Encode(s);
    EXPECT_EQ(Slice(image, 0x1C45, 5), c.Digits) << c.OwnId << "/" << c.Length;
    // The byte after the five digits stays zero whatever the length.
    EXPECT_EQ(image[0x1C4A], 0);
    FiveToneSettings decoded = Noise();
    GetCommDataBy5Tone(image, decoded);
    EXPECT_EQ(decoded.OwnId.Raw(), c.Decoded) << c.OwnId << "/" << c.Length;
  }
}

TEST(FiveToneCodec, ListEntriesPackTwoDigitsPerByte) {
  struct Case {
    const char* What;
    FiveToneEntry Entry;
    Bytes Digits;
    std::uint8_t ToneLength;
    Bytes Name;
  };
  // Each byte holds two hex digits, high nibble first, and a 0xE nibble pads the code up to its
  // count. For example, "12345" with count 5 gives 0x12 0x34 0x5E, and "12" with count 5 gives
  // 0x12 0xEE 0xEE. A tone length outside 30-120 is written as 70. The name is padded with spaces
  // to seven bytes, but an all-NUL name stays zero.
  const Case cases[] = {
      {"odd count padded with a repeat tone",
       FiveToneCodeEntry("12345", 5, 6, 100, "AB"),
       {0x12, 0x34, 0x5E},
       100,
       Ascii("AB     ")},
      {"short code padded to its count",
       FiveToneCodeEntry("12", 5),
       {0x12, 0xEE, 0xEE},
       70,
       Ascii("       ")},
      {"long code cut to its count", FiveToneCodeEntry("123456", 4), {0x12, 0x34}, 70, Ascii("       ")},
      {"digits beyond the count are not converted",
       FiveToneCodeEntry("12G", 2),
       {0x12},
       70,
       Ascii("       ")},
      {"lower-case hexadecimal", FiveToneCodeEntry("ab", 2), {0xAB}, 70, Ascii("       ")},
      {"no digits", FiveToneCodeEntry("123", 0, 13, 30, "NAME567"), {}, 30, Ascii("NAME567")},
      {"tone length below 30", FiveToneCodeEntry("1", 1, 0, 25), {0x1E}, 70, Ascii("       ")},
      {"tone length above 120", FiveToneCodeEntry("1", 1, 0, 121), {0x1E}, 70, Ascii("       ")},
      {"tone length 120 kept", FiveToneCodeEntry("1", 1, 0, 120), {0x1E}, 120, Ascii("       ")},
      {"name never set",
       FiveToneCodeEntry("1", 1, 0, 70, FixedText<7>(std::string(7, '\0'))),
       {0x1E},
       70,
       Bytes(7, 0x00)},
  };
  for (const Case& c : cases) {
    FiveToneSettings s = Settings();
    s.Codes[0] = c.Entry;
    const RadioImage image = Encode(s);
    // Byte 0, any digit bytes not used and byte 31 stay zero; only Standard, DigitCount,
    // ToneLength, the digits from byte 4 and the name from byte 24 are filled.
    Bytes expected(32, 0x00);
    expected[1] = c.Entry.Standard;
    expected[2] = c.Entry.DigitCount;
    expected[3] = c.ToneLength;
    std::copy(c.Digits.begin(), c.Digits.end(), expected.begin() + 4);
    std::copy(c.Name.begin(), c.Name.end(), expected.begin() + 24);
    EXPECT_EQ(Slice(image, ListEntry(1), 32), expected) << c.What;
  }
}

TEST(FiveToneCodec, PresenceBitmapListsExactlyThePresentEntries) {
  FiveToneSettings s = Settings();
  for (int number : {1, 8, 9, 100}) s.Codes[number - 1] = FiveToneCodeEntry("1", 1);
  s.Codes[1] = FiveToneCodeEntry("12", 2);
  s.Codes[1].EmptyFlag = 1;
  const RadioImage image = Encode(s);

  // Entry n sets bit (n-1)%8 of byte (n-1)/8, counting from the lowest bit. Entries 1 and 8 give
  // 0x81, entry 9 gives byte 1 = 0x01, and entry 100 (index 99) gives byte 12 = 0x08. Entry 2 is
  // flagged empty, so its bit is clear and its 32 bytes are not written.
  Bytes bitmap(16, 0x00);
  bitmap[0] = 0x81;
  bitmap[1] = 0x01;
  bitmap[12] = 0x08;
  EXPECT_EQ(Slice(image, kPresence, 16), bitmap);
  EXPECT_EQ(Slice(image, ListEntry(2), 32), Bytes(32, 0x00)) << "an empty entry is not written";
  EXPECT_EQ(image[ListEntry(100) + 2], 1);
}

TEST(FiveToneCodec, PttIdCodesCarryNoNameAndAnEmptyOneNoDigits) {
  FiveToneSettings s = Settings();
  s.PttIdBegin = FiveToneCodeEntry("123", 3, 2, 90, "IGNORED");
  s.PttIdEnd = FiveToneCodeEntry("4567", 4, 9, 10, "IGNORED");
  s.PttIdEnd.EmptyFlag = 1;
  const RadioImage image = Encode(s);

  // The begin code "123" packs to 0x12 0x3E with the E pad. The name is never written, and the end
  // code's tone length of 10 becomes 70 even though it is empty.
  Bytes begin(32, 0x00);
  begin[1] = 2;
  begin[2] = 3;
  begin[3] = 90;
  begin[4] = 0x12;
  begin[5] = 0x3E;
  EXPECT_EQ(Slice(image, kPttIdBegin, 32), begin);
  Bytes end(32, 0x00);
  end[1] = 9;
  end[2] = 4;
  end[3] = 70;
  EXPECT_EQ(Slice(image, kPttIdEnd, 32), end) << "the count stays, the digits go";
}

TEST(FiveToneCodec, InfoCodesKeepOneDigitPerByteAndSpacePaddedNames) {
  FiveToneSettings s = Settings();
  s.InfoCodes[0] = {.Function = 3, .Response = 2, .DigitCount = 5, .Code = "1A2", .Name = "AB"};
  s.InfoCodes[7] = {.Function = 6, .Response = 1, .DigitCount = 2, .Code = "FFFF", .Name = ""};
  const RadioImage image = Encode(s);

  Bytes first(32, 0x00);
  // Info codes keep one digit value per byte from byte 3, padded with 0xE up to the count. So
  // "1A2" with count 5 gives 1,A,2,E,E, while "FFFF" with count 2 keeps only two digits.
  const Bytes head = {3, 2, 5, 0x1, 0xA, 0x2, 0xE, 0xE};
  std::copy(head.begin(), head.end(), first.begin());
  const Bytes name = Ascii("AB     ");
  std::copy(name.begin(), name.end(), first.begin() + 16);
  EXPECT_EQ(Slice(image, kInfoCodes, 32), first);

  Bytes last(32, 0x00);
  last[0] = 6;
  last[1] = 1;
  last[2] = 2;
  last[3] = 0xF;
  last[4] = 0xF;
  EXPECT_EQ(Slice(image, kInfoCodes + 7 * 32, 32), last) << "an empty name gives zero bytes";
}

TEST(FiveToneCodec, EncoderFailsOnUnconvertibleValuesAndKeepsWhatItWrote) {
  struct Case {
    const char* What;
    void (*Spoil)(FiveToneSettings&);
    int Written;    // an address the encoder had filled before the failure
    int Unwritten;  // an address it would have filled after it
  };
  // The cases show the write order: own ID and scalars, PTT ID begin, PTT ID end, info codes, then
  // the code list. The encoder stops at the first value it cannot convert, so each case's Written
  // address is earlier in that order and its Unwritten address later.
  const Case cases[] = {
      {"letter in the own ID", [](FiveToneSettings& s) { s.OwnId = "12A45"; }, 0x1C46, 0x1C4B},
      {"own ID shorter than its length", [](FiveToneSettings& s) { s.OwnId = "123"; }, 0x1C47, 0x1C4B},
      {"scalar above a byte", [](FiveToneSettings& s) { s.FirstDigitDelay = 256; }, 0x1C4D, 0x1C53},
      {"negative scalar", [](FiveToneSettings& s) { s.PauseTime = -1; }, 0x1C52, kPttIdBegin + 2},
      {"PTT ID begin digit", [](FiveToneSettings& s) { s.PttIdBegin.Code = "12G4"; }, 0x1C53, kPttIdEnd + 2},
      {"PTT ID end digit", [](FiveToneSettings& s) { s.PttIdEnd.Code = "12 4"; }, kPttIdBegin + 4,
       kInfoCodes + 2},
      {"info code digit", [](FiveToneSettings& s) { s.InfoCodes[3].Code = "1G"; }, kInfoCodes + 2 * 32 + 2,
       kInfoCodes + 4 * 32 + 2},
      {"list entry digit", [](FiveToneSettings& s) { s.Codes[2].Code = "99X9"; }, ListEntry(1) + 2,
       ListEntry(4) + 2},
  };
  for (const Case& c : cases) {
    FiveToneSettings s = Settings();
    s.PttIdBegin = FiveToneCodeEntry("1234", 4);
    s.PttIdEnd = FiveToneCodeEntry("5678", 4);
    // Every region gets non-zero content, so a Written address reads as non-zero only if the
    // encoder reached it.
    for (InfoCode& info : s.InfoCodes) info = {.Function = 1, .DigitCount = 2, .Code = "12"};
    for (int i = 0; i < 4; ++i) s.Codes[i] = FiveToneCodeEntry("9999", 4);
    s.PauseCode = 0x0B;
    c.Spoil(s);
    RadioImage image;
    EXPECT_FALSE(SetCommDataBy5Tone(s, image, nullptr)) << c.What;
    // On failure the image is not cleared; bytes written before the bad value stay in it.
    EXPECT_NE(image[c.Written], 0) << c.What;
    EXPECT_EQ(image[c.Unwritten], 0) << c.What;
  }
}

TEST(FiveToneCodec, AFailureNamesTheEntryOrField) {
  struct Case {
    void (*Spoil)(FiveToneSettings&);
    const char* Detail;
  };
  // The own ID is checked as decimal and all other codes as hexadecimal. Info codes and list
  // entries are named from 1, so InfoCodes[3] is "info code 4" and Codes[2] is "code 3".
  const Case cases[] = {
      {[](FiveToneSettings& s) { s.OwnId = "12A45"; }, "5-tone OwnId: digit 'A' is not a decimal digit"},
      {[](FiveToneSettings& s) { s.FirstDigitDelay = 256; },
       "5-tone: FirstDigitDelay 256 does not fit 8 bits (0-255)"},
      {[](FiveToneSettings& s) { s.PttIdBegin = FiveToneCodeEntry("12G4", 4); },
       "5-tone PttIdBegin: digit 'G' is not a hexadecimal digit"},
      {[](FiveToneSettings& s) { s.InfoCodes[3] = {.DigitCount = 2, .Code = "1G"}; },
       "5-tone info code 4: digit 'G' is not a hexadecimal digit"},
      {[](FiveToneSettings& s) { s.Codes[2] = FiveToneCodeEntry("99X9", 4); },
       "5-tone code 3: digit 'X' is not a hexadecimal digit"},
  };
  for (const Case& c : cases) {
    FiveToneSettings s = Settings();
    c.Spoil(s);
    RadioImage image;
    const EncodeResult result = SetCommDataBy5Tone(s, image, nullptr);
    ASSERT_FALSE(result) << c.Detail;
    EXPECT_EQ(result.Detail, c.Detail);
  }
}

TEST(FiveToneCodec, DigitCountsBeyondTheEntryDoNotSpillIntoNeighbours) {
  FiveToneSettings s = Settings();
  s.PttIdBegin = FiveToneCodeEntry("1234", 4, 3, 80);
  s.InfoCodes[7] = {.Function = 2, .DigitCount = 200, .Code = "123456789ABC", .Name = "LAST"};
  // Forty hex digits exactly fill the twenty digit bytes (4-23) of a list entry. Higher counts,
  // such as 60 or 255, go into byte 2 unchanged but stop the digits before the name.
  const std::string forty = "0123456789ABCDEF0123456789ABCDEF01234567";
  s.Codes[0] = FiveToneCodeEntry(forty.c_str(), 60, 0, 70, "NAME");
  s.Codes[1] = FiveToneCodeEntry("5", 1);
  s.Codes[1].EmptyFlag = 1;
  s.Codes[99] = FiveToneCodeEntry(forty.c_str(), 255);
  const RadioImage image = Encode(s);

  const Bytes entry = Slice(image, ListEntry(1), 32);
  EXPECT_EQ(entry[2], 60) << "the count goes to the radio as it stands";
  EXPECT_EQ(Bytes(entry.begin() + 4, entry.begin() + 8), (Bytes{0x01, 0x23, 0x45, 0x67}));
  // The name is padded with spaces to seven bytes, and byte 31 stays zero.
  EXPECT_EQ(Bytes(entry.begin() + 24, entry.end()), (Bytes{'N', 'A', 'M', 'E', ' ', ' ', ' ', 0}));
  EXPECT_EQ(Slice(image, ListEntry(2), 32), Bytes(32, 0x00));
  EXPECT_EQ(Slice(image, ListEntry(100) + 24, 8), (Bytes{' ', ' ', ' ', ' ', ' ', ' ', ' ', 0}));
  EXPECT_EQ(Slice(image, 0x28E0, 32), Bytes(32, 0x00)) << "nothing beyond the code list";

  const Bytes info = Slice(image, kInfoCodes + 7 * 32, 32);
  // Info code digits occupy bytes 3-14, so twelve digits at most; byte 15 stays zero even with a
  // count of 200.
  EXPECT_EQ(info[15], 0);
  EXPECT_EQ(Bytes(info.begin() + 16, info.end()),
            (Bytes{'L', 'A', 'S', 'T', ' ', ' ', ' ', 0, 0, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(Slice(image, kPttIdBegin, 8), (Bytes{0, 3, 4, 80, 0x12, 0x34, 0, 0}));

  // Decoding gives back the stored count and forty digits, and encoding again reproduces the image
  // byte for byte.
  FiveToneSettings decoded = Settings();
  GetCommDataBy5Tone(image, decoded);
  EXPECT_EQ(decoded.Codes[0].DigitCount, 60);
  EXPECT_EQ(decoded.Codes[0].Code.Raw(), forty);
  EXPECT_EQ(decoded.InfoCodes[7].Code.Raw(), "123456789ABC");
  EXPECT_EQ(Encode(decoded), image);
}

TEST(FiveToneCodec, AutomaticTestMarksTheAreaTheBitmapAndEachWrittenEntry) {
  FiveToneSettings s = Settings();
  s.Codes[0] = FiveToneCodeEntry("1", 1);
  s.Codes[99] = FiveToneCodeEntry("2", 1);

  AutoTestRecording recording;
  recording.Groups.fill(false);
  RadioImage image;
  ASSERT_TRUE(SetCommDataBy5Tone(s, image, &recording));
  EXPECT_EQ(recording.Blocks.Flags()[430], 0) << "nothing without the 5-tone group";

  recording.Groups[static_cast<std::size_t>(AutoTestGroup::FiveTone)] = true;
  ASSERT_TRUE(SetCommDataBy5Tone(s, image, &recording));
  std::vector<int> marked;
  for (int block = 0; block < memory_map::kBlockCount; ++block) {
    if (recording.Blocks.IsMarked(block)) marked.push_back(block);
  }
  std::vector<int> expected;
  // Blocks are 16 bytes. 6880-7263 (0x1AE0-0x1C5F) are blocks 430-453, covering info codes through
  // scalars. Entries 1 and 100 each span two blocks (454-455 and 652-653), and the bitmap at 12512
  // is block 782. Unwritten entries are not marked.
  for (int block = 6880 / 16; block <= 7263 / 16; ++block) expected.push_back(block);
  for (int block : {7264 / 16, 7264 / 16 + 1, 10432 / 16, 10432 / 16 + 1, 12512 / 16})
    expected.push_back(block);
  EXPECT_EQ(marked, expected);
}

TEST(FiveToneCodec, DecoderKeepsWhatTheImageDoesNotCarry) {
  FiveToneSettings source = Settings();
  source.Codes[0] = FiveToneCodeEntry("777", 3, 4, 60, "SEVEN");
  const RadioImage image = Encode(source);

  FiveToneSettings s = Settings();
  s.Codes[0] = FiveToneCodeEntry("1", 1);
  s.Codes[0].Reserved2 = 9;
  s.Codes[1] = FiveToneCodeEntry("4321", 4, 11, 110, "KEEP");
  s.Codes[1].Reserved2 = 8;
  s.PttIdBegin = FiveToneCodeEntry("55", 2, 1, 50, "PTTNAME");
  s.PttIdBegin.EmptyFlag = 1;
  s.PttIdBegin.Reserved2 = 7;
  const FiveToneSettings before = s;
  GetCommDataBy5Tone(image, s);

  // A present entry takes everything from the image except Reserved2, which stays 9.
  FiveToneEntry present = FiveToneCodeEntry("777", 3, 4, 60, "SEVEN");
  present.Reserved2 = 9;
  EXPECT_EQ(s.Codes[0], present);
  // An entry whose bitmap bit is clear only gets EmptyFlag set to 1.
  FiveToneEntry absent = before.Codes[1];
  absent.EmptyFlag = 1;
  EXPECT_EQ(s.Codes[1], absent) << "an absent entry keeps its code and name";
  // Standard, count and code come from the zeroed PTT region, and a tone length of 0 reads back as
  // 70.
  FiveToneEntry ptt = before.PttIdBegin;
  ptt.Standard = 0;
  ptt.DigitCount = 0;
  ptt.ToneLength = 70;
  ptt.Code = "";
  EXPECT_EQ(s.PttIdBegin, ptt) << "the flag, the spare byte and the name are not in the image";
}

TEST(FiveToneCodec, DecoderMakesSenseOfForeignBytes) {
  RadioImage image;
  // The whole area from info codes through the code list is set to 0xFF before specific records
  // are overwritten.
  for (int a = kInfoCodes; a < kCodeList + 3200; ++a) image[static_cast<std::size_t>(a)] = 0xFF;
  Put(image, kInfoCodes + 32, {1, 2, 4, 0x0A, 0x1F, 0x00, 0x0F});  // info code 2: a digit byte above 15
  Put(image, kInfoCodes + 32 + 16, {'A', 'B', 0x00, 'C'});
  Put(image, kPresence, {0x03});
  Put(image, ListEntry(2), {0, 1, 3, 0, 0xAB, 0xCE});  // tone length 0
  Put(image, ListEntry(2) + 24, {'X', 0xFF, 'Y'});

  FiveToneSettings s = Noise();
  GetCommDataBy5Tone(image, s);

  // An info code of all 0xFF decodes to a default InfoCode. Info code 2's name stops at the 0x00
  // byte, giving "AB".
  EXPECT_EQ(s.InfoCodes[0], InfoCode{}) << "0xFF reads as 0 and ends the name";
  EXPECT_EQ(s.InfoCodes[1],
            (InfoCode{.Function = 1, .Response = 2, .DigitCount = 4, .Code = "A1F0", .Name = "AB"}));
  // Entry 1 is present, with bit 0 of 0x03, and all 0xFF: its count of 255 is kept, but only forty
  // digits are read and a 0xFF name byte gives an empty name.
  EXPECT_EQ(s.Codes[0].DigitCount, 255);
  EXPECT_EQ(s.Codes[0].Code.Raw(), std::string(40, 'F'));
  EXPECT_EQ(s.Codes[0].Name, FixedText<7>(""));
  // Entry 2 reads three digits from 0xAB 0xCE, leaving the pad E. A tone length of 0 becomes 70,
  // and the name stops at 0xFF. Reserved2 keeps the 0x5A from Noise.
  EXPECT_EQ(
      s.Codes[1],
      (FiveToneEntry{
          .Reserved2 = 0x5A, .Standard = 1, .DigitCount = 3, .ToneLength = 70, .Code = "ABC", .Name = "X"}));
  EXPECT_EQ(s.Codes[2].EmptyFlag, 1);
  EXPECT_EQ(s.PttIdBegin.ToneLength, 70);
}

TEST(FiveToneCodec, RecordSurvivesAnImageRoundTrip) {
  const FiveToneSettings original = RichFiveTone();
  const RadioImage image = Encode(original);

  FiveToneSettings decoded = Noise();
  // The decoder writes neither absent entries nor Reserved2, so both are copied from the original.
  // EmptyFlag gets 0x5A5A so that the decoder must set it itself.
  for (int j = 0; j < kFiveToneCodeCount; ++j) {
    if (original.Codes[j].EmptyFlag != 0) decoded.Codes[j] = original.Codes[j];
    decoded.Codes[j].EmptyFlag = 0x5A5A;
    decoded.Codes[j].Reserved2 = original.Codes[j].Reserved2;
  }
  // PTT IDs carry no flag, spare byte or name in the image.
  const auto keepUncarried = [](const FiveToneEntry& from, FiveToneEntry& to) {
    to.EmptyFlag = from.EmptyFlag;
    to.Reserved2 = from.Reserved2;
    to.Name = from.Name;
  };
  keepUncarried(original.PttIdBegin, decoded.PttIdBegin);
  keepUncarried(original.PttIdEnd, decoded.PttIdEnd);
  GetCommDataBy5Tone(image, decoded);
  EXPECT_EQ(decoded, original);
}

TEST(FiveToneCodec, RadioImageSurvivesADecodeAndEncode) {
  RadioImage radio;
  // Only forms the encoder itself produces are used: E padding, space-padded names and tone
  // lengths the encoder keeps. That way image to record to image comes back the same.
  Put(radio, kScalars, {0x07, 1, 9, 5, 40, 5, 4, 3, 2, 1, 0, 3, 250, 0, 100, 9, 1, 14, 0x0D, 255});
  Put(radio, kInfoCodes, {4, 2, 6, 1, 2, 3, 4, 5, 0xF});
  Put(radio, kInfoCodes + 16, Ascii("KILL   "));
  Put(radio, kInfoCodes + 32, {1, 0, 12, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 0xA, 0xB});
  Put(radio, kInfoCodes + 7 * 32, {5, 2, 1, 0xE});
  Put(radio, kInfoCodes + 7 * 32 + 16, Ascii("WAKE UP"));
  Put(radio, kPttIdBegin, {0, 10, 5, 90, 0x12, 0x34, 0x5E});
  Put(radio, kPttIdEnd,
      {0, 13, 24, 120, 0x1E, 0x1E, 0x12, 0x34, 0x56, 0x78, 0x9A, 0xBC, 0xDE, 0xF0, 0x1E, 0x1E});
  Put(radio, ListEntry(1), {0, 6, 40, 100});
  Bytes fortyDigits;
  // The digit bytes cycle 0x01, 0x11, 0x21 up to 0xF1 and then start again, so all sixteen high
  // nibbles appear.
  for (int i = 0; i < 20; ++i) fortyDigits.push_back(static_cast<std::uint8_t>(0x10 * (i % 16) + 1));
  Put(radio, ListEntry(1) + 4, fortyDigits);
  Put(radio, ListEntry(1) + 24, Ascii("ALPHA  "));
  Put(radio, ListEntry(50), {0, 3, 7, 45, 0x98, 0x76, 0x54, 0x3E});
  Put(radio, ListEntry(50) + 24, Ascii("B C D E"));
  Put(radio, ListEntry(100), {0, 0, 0, 70});
  Put(radio, ListEntry(100) + 24, Ascii("       "));
  // Bitmap bytes 0, 6 and 12 mark entries 1, 50 (index 49, bit 1) and 100 (index 99, bit 3).
  Put(radio, kPresence, {0x01});
  Put(radio, kPresence + 6, {0x02});
  Put(radio, kPresence + 12, {0x08});

  FiveToneSettings s = Settings();
  GetCommDataBy5Tone(radio, s);
  const RadioImage image = Encode(s);
  // 384 bytes from 0x1AE0 end at 0x1C60, covering the info codes, both PTT IDs and the scalars.
  EXPECT_EQ(Slice(image, kInfoCodes, 384), Slice(radio, kInfoCodes, 384));
  EXPECT_EQ(Slice(image, kCodeList, 3200), Slice(radio, kCodeList, 3200));
  EXPECT_EQ(Slice(image, kPresence, 16), Slice(radio, kPresence, 16));
}

}  // namespace
}  // namespace hvt
