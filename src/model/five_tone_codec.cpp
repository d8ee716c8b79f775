/*
 * Encodes and decodes the 5-tone region of the radio image: scalar settings with a five-digit own
 * ID, two PTT ID code entries, a block of info codes, and a list of codes, each flagged present by
 * one bit. Code entries pack two hex digits per byte, while info codes keep one digit per byte;
 * both pad missing digits with 'E' up to their digit count. Encoding writes straight into the
 * image in a fixed order (scalars, PTT IDs, info codes, then listed codes) and returns at the
 * first value it refuses, leaving what it wrote before. Decoding reads the same layout and treats
 * 0xFF in an info code's header bytes as zero.
 */
#include "model/five_tone_codec.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include "model/packed_field.h"
#include "model/text.h"

namespace hvt {

namespace {

constexpr int kInfoCodeArea = memory_map::kFiveToneSettings;
constexpr int kAreaSize = 384;
constexpr int kEntrySize = 32;
constexpr int kPttIdBegin = 0x1BE0;
constexpr int kPttIdEnd = 0x1C00;
constexpr int kPresenceSize = 16;

// Scalar settings.
constexpr int kReserved0 = 0x1C40;
constexpr int kDecodeResponse = 0x1C41;
constexpr int kStandard = 0x1C42;
constexpr int kOwnIdLength = 0x1C43;
constexpr int kToneLength = 0x1C44;
constexpr int kOwnIdDigits = 0x1C45;
constexpr int kOwnIdDigitCount = 5;
constexpr int kOwnIdWidth = 6;
constexpr int kIntervalA = 0x1C4B;
constexpr int kIntervalB = 0x1C4C;
constexpr int kOptionalValue = 0x1C4D;
constexpr int kTenthsTime = 0x1C4E;
constexpr int kFirstDigitDelay = 0x1C4F;
constexpr int kSideTone = 0x1C50;
constexpr int kSeparator = 0x1C51;
constexpr int kPauseCode = 0x1C52;
constexpr int kPauseTime = 0x1C53;

// Info code entry offsets: one digit per byte.
constexpr int kInfoFunction = 0;
constexpr int kInfoResponse = 1;
constexpr int kInfoDigitCount = 2;
constexpr int kInfoDigits = 3;
constexpr int kInfoName = 16;

// Code entry offsets: two digits per byte.
constexpr int kCodeStandard = 1;
constexpr int kCodeDigitCount = 2;
constexpr int kCodeToneLength = 3;
constexpr int kCodeDigits = 4;
constexpr int kCodeDigitBytes = kFiveToneCodeDigits / 2;
constexpr int kCodeName = 24;

constexpr int kNameLength = 7;

constexpr std::size_t At(int address) { return static_cast<std::size_t>(address); }

// List entry i starts kEntrySize (32) bytes after entry i-1, counting from kFiveToneCodeList.
int ListEntryAddress(int index) { return memory_map::kFiveToneCodeList + index * kEntrySize; }

struct PresenceBit {
  int Address;
  std::uint8_t Mask;
};

// Code index i uses bit i%8 of presence byte i/8: index 10 gives the second byte with mask 0x04.
PresenceBit PresenceBitOf(int index) {
  return {memory_map::kFiveTonePresence + index / 8, static_cast<std::uint8_t>(1U << (index % 8))};
}

std::uint8_t ToneLengthOrDefault(int ms) {
  // Tone lengths outside 30 to 120 ms fall back to kDefaultFiveToneLength, both when written and
  // when read.
  return ms >= 30 && ms <= 120 ? static_cast<std::uint8_t>(ms) : kDefaultFiveToneLength;
}

std::optional<std::uint8_t> HexValue(char c) {
  if (c >= '0' && c <= '9') return static_cast<std::uint8_t>(c - '0');
  if (c >= 'A' && c <= 'F') return static_cast<std::uint8_t>(c - 'A' + 10);
  if (c >= 'a' && c <= 'f') return static_cast<std::uint8_t>(c - 'a' + 10);
  return std::nullopt;
}

// The digits the radio sends: the code padded with repeat tones to its digit count, or cut to it.
std::string DigitText(std::string_view code, int digitCount) {
  std::string text(TextTrim(code));
  // Example: "123" with count 5 gives "123EE"; with count 2 it gives "12".
  text.resize(static_cast<std::size_t>(digitCount), 'E');
  return text;
}

// A digit count beyond the entry's room still goes to the radio as it stands, but the digits stop
// at the entry's end so that the name and the neighbouring entries stay intact.
void LimitTo(std::string& digits, int room) {
  if (digits.size() > static_cast<std::size_t>(room)) digits.resize(static_cast<std::size_t>(room));
}

std::string NotADigit(std::string_view label, char digit, std::string_view kind) {
  return std::string(label) + ": digit '" + digit + "' is not a " + std::string(kind) + " digit";
}

EncodeResult WriteCodeEntry(const FiveToneEntry& entry, std::string_view label, bool withName,
                            RadioImage& image, int a) {
  image[At(a + kCodeStandard)] = entry.Standard;
  image[At(a + kCodeDigitCount)] = entry.DigitCount;
  image[At(a + kCodeToneLength)] = ToneLengthOrDefault(entry.ToneLength);

  // An entry flagged empty writes no digits at all, but its header bytes are still written.
  std::string digits = entry.EmptyFlag > 0 ? std::string() : DigitText(entry.Code.Raw(), entry.DigitCount);
  // An odd digit count gets one more 'E' so that every byte holds a pair: "123" becomes "123E",
  // stored as 0x12 0x3E.
  if (digits.size() % 2 == 1) digits += 'E';
  LimitTo(digits, kFiveToneCodeDigits);
  // Digit bytes after the last pair are left as the image had them.
  for (std::size_t i = 0; i < digits.size(); i += 2) {
    // Any digit that is not hexadecimal refuses the entry, naming the label and that character.
    const auto high = HexValue(digits[i]);
    const auto low = HexValue(digits[i + 1]);
    if (!high) return EncodeResult::Failure(EncodeCheck::Refused, NotADigit(label, digits[i], "hexadecimal"));
    if (!low)
      return EncodeResult::Failure(EncodeCheck::Refused, NotADigit(label, digits[i + 1], "hexadecimal"));
    // The first digit of a pair is the high nibble.
    image[At(a + kCodeDigits) + i / 2] = static_cast<std::uint8_t>(*high << 4U | *low);
  }

  if (withName) {
    // The raw field: a name never set is NULs and reaches the radio as zero bytes.
    for (int i = 0; i < kNameLength; ++i) {
      image[At(a + kCodeName + i)] = static_cast<std::uint8_t>(entry.Name.Raw()[At(i)]);
    }
  }
  return EncodeResult::Success();
}

EncodeResult WriteInfoCode(const InfoCode& info, std::string_view label, RadioImage& image, int a) {
  image[At(a + kInfoFunction)] = info.Function;
  image[At(a + kInfoResponse)] = info.Response;
  image[At(a + kInfoDigitCount)] = info.DigitCount;

  std::string digits = DigitText(info.Code.Raw(), info.DigitCount);
  // Each digit takes a whole byte from kInfoDigits onward, up to kInfoCodeDigits of them.
  LimitTo(digits, kInfoCodeDigits);
  for (std::size_t i = 0; i < digits.size(); ++i) {
    const auto value = HexValue(digits[i]);
    if (!value)
      return EncodeResult::Failure(EncodeCheck::Refused, NotADigit(label, digits[i], "hexadecimal"));
    image[At(a + kInfoDigits) + i] = *value;
  }

  const std::string_view name = TextTrim(info.Name.Raw());
  // An empty name writes seven zero bytes. A set name is padded with spaces to seven, so "AB"
  // writes 'A', 'B' and five 0x20 bytes, and a longer name is cut at seven.
  for (int i = 0; i < kNameLength; ++i) {
    std::uint8_t byte = 0x00;
    if (!name.empty())
      byte = At(i) < name.size() ? static_cast<std::uint8_t>(name[At(i)]) : std::uint8_t{0x20};
    image[At(a + kInfoName + i)] = byte;
  }
  return EncodeResult::Success();
}

EncodeResult WriteScalars(const FiveToneSettings& s, RadioImage& image) {
  // These five header bytes are copied straight from the record.
  image[At(kReserved0)] = s.Reserved0;
  image[At(kDecodeResponse)] = s.DecodeResponse;
  image[At(kStandard)] = s.Standard;
  image[At(kOwnIdLength)] = s.OwnIdLength;
  image[At(kToneLength)] = s.ToneLength;

  for (int k = 0; k < kOwnIdDigitCount; ++k) {
    std::uint8_t digit = 0;
    // Only the first OwnIdLength characters must be decimal; each is stored as its value 0 to 9,
    // and the rest of the five bytes are 0.
    if (k < s.OwnIdLength) {
      const char c = s.OwnId.Raw()[At(k)];
      if (c < '0' || c > '9')
        return EncodeResult::Failure(EncodeCheck::Refused, NotADigit("5-tone OwnId", c, "decimal"));
      digit = static_cast<std::uint8_t>(c - '0');
    }
    image[At(kOwnIdDigits + k)] = digit;
  }
  // The byte after the five digits, just before IntervalA, is always cleared.
  image[At(kOwnIdDigits + kOwnIdDigitCount)] = 0x00;

  struct ScalarByte {
    int Address;
    std::string_view Name;
    int Value;
  };
  const ScalarByte bytes[] = {
      {kIntervalA, "IntervalA", s.IntervalA},
      {kIntervalB, "IntervalB", s.IntervalB},
      {kOptionalValue, "OptionalValue", s.OptionalValue},
      {kTenthsTime, "TenthsTime", s.TenthsTime},
      {kFirstDigitDelay, "FirstDigitDelay", s.FirstDigitDelay},
      {kSideTone, "SideTone", s.SideTone},
      {kSeparator, "Separator", s.Separator},
      {kPauseCode, "PauseCode", s.PauseCode},
      {kPauseTime, "PauseTime", s.PauseTime},
  };
  constexpr int kByteWidth = 8;
  for (const ScalarByte& byte : bytes) {
    // Each of these nine values must fit 8 bits, or the encode is refused with the field's name.
    if (!FitsBits(byte.Value, kByteWidth))
      return EncodeResult::Failure(EncodeCheck::Refused,
                                   "5-tone: " + Describe({byte.Name, byte.Value, kByteWidth}));
    image[At(byte.Address)] = static_cast<std::uint8_t>(byte.Value);
  }
  return EncodeResult::Success();
}

}  // namespace

EncodeResult SetCommDataBy5Tone(const FiveToneSettings& record, RadioImage& image,
                                AutoTestRecording* recording) {
  // Each step returns at its first refusal; bytes written by earlier steps stay in the image.
  if (EncodeResult written = WriteScalars(record, image); !written) return written;
  if (EncodeResult written =
          WriteCodeEntry(record.PttIdBegin, "5-tone PttIdBegin", false, image, kPttIdBegin);
      !written) {
    return written;
  }
  if (EncodeResult written = WriteCodeEntry(record.PttIdEnd, "5-tone PttIdEnd", false, image, kPttIdEnd);
      !written) {
    return written;
  }
  for (int i = 0; i < kInfoCodeCount; ++i) {
    const std::string label = "5-tone info code " + std::to_string(i + 1);
    EncodeResult written =
        WriteInfoCode(record.InfoCodes[At(i)], label, image, kInfoCodeArea + i * kEntrySize);
    if (!written) return written;
  }

  // Recording marks the info code area and the presence bytes here, and each list entry below as
  // it is written.
  const bool marking = recording != nullptr && recording->Records(AutoTestGroup::FiveTone);
  if (marking) {
    recording->Blocks.MarkBlocks(kInfoCodeArea, kAreaSize);
    recording->Blocks.MarkBlocks(memory_map::kFiveTonePresence, kPresenceSize);
  }

  for (int i = 0; i < kFiveToneCodeCount; ++i) {
    const FiveToneEntry& entry = record.Codes[At(i)];
    // A code flagged empty is skipped: its presence bit is not set and its entry bytes are not
    // touched.
    if (entry.EmptyFlag != 0) continue;
    const PresenceBit bit = PresenceBitOf(i);
    image[At(bit.Address)] |= bit.Mask;
    const std::string label = "5-tone code " + std::to_string(i + 1);
    // List entries include the seven-byte name; PTT ID entries do not.
    EncodeResult written = WriteCodeEntry(entry, label, true, image, ListEntryAddress(i));
    if (!written) return written;
    if (marking) recording->Blocks.MarkBlocks(ListEntryAddress(i), kEntrySize);
  }
  return EncodeResult::Success();
}

namespace {

// Up to seven characters, ending early at the first 0x00 or 0xFF byte.
std::string NameAt(const RadioImage& image, int address) {
  std::string name;
  for (int i = 0; i < kNameLength; ++i) {
    const std::uint8_t byte = image[At(address + i)];
    // Both 0x00 and 0xFF end the name, so erased bytes give an empty name.
    if (byte == 0x00 || byte == 0xFF) break;
    name += static_cast<char>(byte);
  }
  return name;
}

// Unlike the code list, info codes keep one digit per byte, shown without a leading zero.
std::string InfoDigitText(std::uint8_t byte) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  // Values 0 to 15 give one character, with 0x0A giving "A"; a larger byte gives ByteToHex's form
  // of it.
  return byte < 16 ? std::string(1, kDigits[byte]) : ByteToHex(byte);
}

void CutTo(std::string& text, int length) {
  if (text.size() > static_cast<std::size_t>(length)) text.resize(static_cast<std::size_t>(length));
}

// Reads no further than the field can hold: digits beyond it would be cut off anyway.
void ReadCodeEntry(const RadioImage& image, int a, bool withName, FiveToneEntry& entry) {
  entry.Standard = image[At(a + kCodeStandard)];
  entry.DigitCount = image[At(a + kCodeDigitCount)];
  entry.ToneLength = ToneLengthOrDefault(image[At(a + kCodeToneLength)]);
  // Only the bytes the digit count needs are read, at most kCodeDigitBytes: count 3 reads two
  // bytes, and 0x12 0x3E gives "123E", which is cut to "123".
  const int byteCount = std::min((entry.DigitCount + 1) / 2, kCodeDigitBytes);
  std::string digits;
  for (int i = 0; i < byteCount; ++i) digits += ByteToHex(image[At(a + kCodeDigits + i)]);
  CutTo(digits, entry.DigitCount);
  entry.Code = digits;
  if (withName) entry.Name = NameAt(image, a + kCodeName);
}

void ReadInfoCode(const RadioImage& image, int a, InfoCode& info) {
  const auto byteOrZero = [&image](int address) -> std::uint8_t {
    const std::uint8_t byte = image[At(address)];
    // 0xFF, as erased memory holds, reads as 0 in these three header bytes.
    return byte == 0xFF ? std::uint8_t{0} : byte;
  };
  info.Function = byteOrZero(a + kInfoFunction);
  info.Response = byteOrZero(a + kInfoResponse);
  info.DigitCount = byteOrZero(a + kInfoDigitCount);
  // One byte is read per digit, at most kInfoCodeDigits, and the result is then cut to the digit
  // count.
  const int byteCount = std::min<int>(info.DigitCount, kInfoCodeDigits);
  std::string digits;
  for (int i = 0; i < byteCount; ++i) digits += InfoDigitText(image[At(a + kInfoDigits + i)]);
  CutTo(digits, info.DigitCount);
  info.Code = digits;
  info.Name = NameAt(image, a + kInfoName);
}

}  // namespace

void GetCommDataBy5Tone(const RadioImage& image, FiveToneSettings& record) {
  record.Reserved0 = image[At(kReserved0)];
  record.DecodeResponse = image[At(kDecodeResponse)];
  record.Standard = image[At(kStandard)];
  record.OwnIdLength = image[At(kOwnIdLength)];
  record.ToneLength = image[At(kToneLength)];

  // The radio's length byte is trusted as it stands; the text keeps a NUL after the digits.
  std::string ownId;
  // Each stored byte becomes its decimal text, and the loop stops once six characters are
  // collected: length 3 with bytes 1, 2, 3 gives "123", followed by the NUL.
  for (int k = 0; k < record.OwnIdLength && ownId.size() < At(kOwnIdWidth); ++k) {
    ownId += std::to_string(image[At(kOwnIdDigits + k)]);
  }
  ownId += '\0';
  // Cutting to six can drop the NUL when the digits already fill the width.
  CutTo(ownId, kOwnIdWidth);
  record.OwnId = ownId;

  record.IntervalA = image[At(kIntervalA)];
  record.IntervalB = image[At(kIntervalB)];
  record.OptionalValue = image[At(kOptionalValue)];
  record.TenthsTime = image[At(kTenthsTime)];
  record.FirstDigitDelay = image[At(kFirstDigitDelay)];
  record.SideTone = image[At(kSideTone)];
  record.Separator = image[At(kSeparator)];
  record.PauseCode = image[At(kPauseCode)];
  record.PauseTime = image[At(kPauseTime)];

  // PTT ID entries are read without a name, as they are written.
  ReadCodeEntry(image, kPttIdBegin, false, record.PttIdBegin);
  ReadCodeEntry(image, kPttIdEnd, false, record.PttIdEnd);
  for (int i = 0; i < kInfoCodeCount; ++i)
    ReadInfoCode(image, kInfoCodeArea + i * kEntrySize, record.InfoCodes[At(i)]);

  for (int i = 0; i < kFiveToneCodeCount; ++i) {
    FiveToneEntry& entry = record.Codes[At(i)];
    const PresenceBit bit = PresenceBitOf(i);
    const bool present = (image[At(bit.Address)] & bit.Mask) != 0;
    // Absent codes get EmptyFlag 1 and keep whatever other values the record already held.
    entry.EmptyFlag = present ? 0 : 1;
    if (present) ReadCodeEntry(image, ListEntryAddress(i), true, entry);
  }
}

}  // namespace hvt
