/*
 * Converts between the channel table and the radio image. SetCommDataByFrequency writes each entry
 * into its slot: receive and transmit frequency bytes, the bit fields of kSlotLayout and a
 * space-padded five-byte name. It then sets the in-use and scan-add bitmap bits of normal
 * channels. GetCommDataByFrequency reads the bitmaps and slots back into a compacted table in
 * channel-number order. kSlotLayout is the one layout used for packing, for unpacking and for the
 * UnfitChannelField check, so the three always agree on byte, shift and width.
 */
#include "model/channel_codec.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "model/frequency.h"
#include "model/frequency_checks.h"
#include "model/packed_field.h"
#include "model/text.h"

namespace hvt {

namespace {

using memory_map::kChannelSlotSize;

// Slot byte offsets of the fields outside the packed layout.
constexpr int kRxFreq = 0;
constexpr int kTxFreq = 4;
constexpr int kName = 25;
constexpr int kNameLength = 5;

// Binds each PackedField entry to the ChannelRecord member of the same name, with its byte offset,
// bit shift and bit width in the slot; a 16-bit entry such as DecodeDcs at byte 14 spans bytes 14
// and 15.
#define HVT_SLOT_FIELD(Field, ByteOffset, Shift, Width) \
  HVT_PACKED_FIELD(ChannelRecord, Field, ByteOffset, Shift, Width)

// Bytes 9-23 and 30-31 of a slot.
const std::array<PackedField<ChannelRecord>, 22> kSlotLayout = {{
    HVT_SLOT_FIELD(OffsetDir, 9, 0, 2),      HVT_SLOT_FIELD(Power, 9, 2, 2),
    HVT_SLOT_FIELD(Scramble, 9, 4, 1),       HVT_SLOT_FIELD(TalkAround, 9, 7, 1),
    HVT_SLOT_FIELD(TxForbid, 10, 0, 1),      HVT_SLOT_FIELD(Reverse, 10, 1, 1),
    HVT_SLOT_FIELD(Bandwidth, 10, 2, 2),     HVT_SLOT_FIELD(EncodeType, 11, 0, 2),
    HVT_SLOT_FIELD(DecodeType, 11, 2, 2),    HVT_SLOT_FIELD(DtmfCode, 11, 4, 4),
    HVT_SLOT_FIELD(DecodeCtcss, 12, 0, 8),   HVT_SLOT_FIELD(EncodeCtcss, 13, 0, 8),
    HVT_SLOT_FIELD(DecodeDcs, 14, 0, 16),    HVT_SLOT_FIELD(EncodeDcs, 16, 0, 16),
    HVT_SLOT_FIELD(BusyLock, 18, 0, 8),      HVT_SLOT_FIELD(DtmfPttId, 19, 0, 4),
    HVT_SLOT_FIELD(FiveTonePttId, 19, 4, 4), HVT_SLOT_FIELD(SquelchMode, 20, 0, 8),
    HVT_SLOT_FIELD(OptSignal, 21, 0, 8),     HVT_SLOT_FIELD(TwoToneCode, 22, 0, 8),
    HVT_SLOT_FIELD(FiveToneCode, 23, 0, 8),  HVT_SLOT_FIELD(CustomCtcss, 30, 0, 16),
}};

#undef HVT_SLOT_FIELD

// How a detail names the channel: "channel 12", "channel VFO1".
std::string ChannelName(int number) { return "channel " + ChannelLabel(number); }

// Picks the receive or transmit field and its converter. On failure it fills detail with the
// channel, the field and the raw text, which WriteSlot passes on as the refusal text.
std::optional<ImageFrequency> FrequencyBytes(const ChannelRecord& c, bool transmit, std::string& detail) {
  const std::string_view text = transmit ? c.TxFreq.Raw() : c.RxFreq.Raw();
  auto bytes = transmit ? TxFreqRecordToImage(text) : FreqRecordToImage(text);
  if (!bytes) {
    detail = ChannelName(c.ChannelNumber) + ": " + (transmit ? "TxFreq" : "RxFreq") + " '" +
             std::string(text) + "' is not a frequency";
  }
  return bytes;
}

// The RT channel keeps no offset: its transmit field is the transmit frequency itself, and an
// empty field is transmitting where it receives. A zero or an offset there would make the radio
// transmit at that value.
std::optional<ImageFrequency> RtTransmitBytes(const ChannelRecord& c, std::string& detail) {
  // WriteSlot sends a separate-transmit RT channel to FrequencyBytes, so every other direction
  // value lands here; all but plus and minus give the empty field.
  if (c.OffsetDir != kOffsetPlus && c.OffsetDir != kOffsetMinus)
    return ImageFrequency{0xFF, 0xFF, 0xFF, 0xFF};
  const auto rx = FreqRecordValue(c.RxFreq.Raw());
  const auto offset = FreqRecordValue(c.TxFreq.Raw());
  // Either field failing to parse refuses the channel, and the detail always names TxFreq.
  if (!rx || !offset) {
    detail =
        ChannelName(c.ChannelNumber) + ": TxFreq '" + std::string(c.TxFreq.Raw()) + "' is not a frequency";
    return std::nullopt;
  }
  // The absolute frequency goes through text and back into image bytes; for example, receive 145.5
  // MHz, offset 0.6 MHz and direction minus store 144.9 MHz.
  return FreqRecordToImage(
      FreqTextToRecord(FormatMHz(c.OffsetDir == kOffsetPlus ? *rx + *offset : *rx - *offset)));
}

// Writes nothing unless the whole slot can be written.
EncodeResult WriteSlot(const ChannelRecord& c, std::span<std::uint8_t> slot) {
  std::string detail;
  const auto rx = FrequencyBytes(c, false, detail);
  if (!rx) return EncodeResult::Failure(EncodeCheck::Refused, detail);
  // Only the RT channel with an offset or no direction needs RtTransmitBytes; every other channel
  // stores its TxFreq text as given.
  const bool separateTx = c.ChannelNumber != kRtChannel || c.OffsetDir == kOffsetSeparateTx;
  const auto tx = separateTx ? FrequencyBytes(c, true, detail) : RtTransmitBytes(c, detail);
  if (!tx) return EncodeResult::Failure(EncodeCheck::Refused, detail);
  // Field fit is checked only after both frequencies convert, and frequency bytes are copied only
  // after the fields pack, so a refusal at any step stops before the frequencies are written.
  if (const auto unfit = PackFields(kSlotLayout, c, slot)) {
    return EncodeResult::Failure(EncodeCheck::Refused,
                                 ChannelName(c.ChannelNumber) + ": " + Describe(*unfit));
  }
  std::ranges::copy(*rx, slot.begin() + kRxFreq);
  std::ranges::copy(*tx, slot.begin() + kTxFreq);

  // The trimmed name is copied byte for byte into five bytes, cut after five and padded with 0x20;
  // for example, "AB" is stored as 'A', 'B' and three spaces.
  const std::string_view name = TextTrim(c.Name.Raw());
  for (int i = 0; i < kNameLength; ++i) {
    const auto index = static_cast<std::size_t>(i);
    slot[static_cast<std::size_t>(kName + i)] =
        index < name.size() ? static_cast<std::uint8_t>(name[index]) : std::uint8_t{0x20};
  }
  return EncodeResult::Success();
}

}  // namespace

std::optional<UnfitField> UnfitChannelField(const ChannelRecord& channel) {
  return FirstUnfitField(kSlotLayout, channel);
}

EncodeResult SetCommDataByFrequency(const ChannelTable& table, RadioImage& image,
                                    AutoTestRecording* recording) {
  // Both bitmaps are marked before any channel is checked, so they stay marked even when a later
  // channel is refused.
  const bool marking = recording != nullptr && recording->Records(AutoTestGroup::Channels);
  if (marking) recording->Blocks.MarkBlocks(memory_map::kInUseBitmap, 2 * memory_map::kBitmapSize);

  for (const ChannelRecord& channel : table.Channels()) {
    const int number = channel.ChannelNumber;
    // A number outside the normal channels and outside kFirstSpecialChannel through kRtChannel
    // stops the whole call. Channels earlier in the table stay written in the image.
    if (!IsNormalChannel(number) && (number < kFirstSpecialChannel || number > kRtChannel)) {
      return EncodeResult::Failure(EncodeCheck::Refused, ChannelName(number) + ": not a channel number (1-" +
                                                             std::to_string(kRtChannel) + ")");
    }
    const int slot = ChannelSlotAddress(number);
    // The slot first: a channel that cannot be written leaves its bitmap bits alone too.
    const EncodeResult written =
        WriteSlot(channel, image.Region(static_cast<std::size_t>(slot), kChannelSlotSize));
    if (!written) return written;
    // Special channels have no bitmap bits and are neither marked nor added to the recording's
    // summary.
    if (IsNormalChannel(number)) {
      const ChannelBit inUse = ChannelBitOf(memory_map::kInUseBitmap, number);
      const ChannelBit scanAdd = ChannelBitOf(memory_map::kScanAddBitmap, number);
      // Bits are only ORed in: a bit already set in the image stays set when the channel's flag is
      // 0.
      if (channel.InUse != 0) image[static_cast<std::size_t>(inUse.Address)] |= inUse.Mask;
      if (channel.ScanAdd != 0) image[static_cast<std::size_t>(scanAdd.Address)] |= scanAdd.Mask;
      if (marking) {
        recording->Blocks.MarkBlocks(slot, kChannelSlotSize);
        recording->ChannelSummary.push_back(channel);
      }
    }
  }
  return EncodeResult::Success();
}

namespace {

// False when the slot's receive frequency is absent: the channel does not exist.
bool DecodeSlot(std::span<const std::uint8_t> slot, bool isRtChannel, ChannelRecord& c) {
  // A transmit field that does not decode becomes the zero frequency record rather than failing
  // the channel.
  const auto rx = FreqImageToRecord(slot.subspan<kRxFreq, 4>());
  if (!rx) return false;
  c.RxFreq = *rx;
  const auto tx = FreqImageToRecord(slot.subspan<kTxFreq, 4>());
  c.TxFreq = tx ? std::string_view(*tx) : kZeroFrequencyRecord;

  UnpackFields(kSlotLayout, slot, c);
  // The RT channel's direction bits mean nothing: its transmit field decides.
  if (isRtChannel) c.OffsetDir = tx ? 3 : 0;

  std::string name;
  for (int i = 0; i < kNameLength; ++i) name += NameByteToChar(slot[static_cast<std::size_t>(kName + i)]);
  std::string trimmed(TextTrim(name));
  // A short name keeps one NUL after it, which TextTrim drops wherever the name is used.
  if (trimmed.size() < kNameLength) trimmed += '\0';
  c.Name = trimmed;
  return true;
}

}  // namespace

void GetCommDataByFrequency(const RadioImage& image, ChannelTable& table) {
  // The table is rebuilt in place. Entry Count is the next free position, so each kept channel
  // lands at the lowest unused index.
  table.Count = 0;
  for (int number = 1; number <= kChannelCount; ++number) {
    // Starting from the entry already at this position is what carries over Step, Reserved and any
    // other field DecodeSlot does not set.
    ChannelRecord working = table.Entries[static_cast<std::size_t>(table.Count)];
    working.ChannelNumber = static_cast<std::int16_t>(number);
    if (IsNormalChannel(number)) {
      const ChannelBit inUse = ChannelBitOf(memory_map::kInUseBitmap, number);
      const ChannelBit scanAdd = ChannelBitOf(memory_map::kScanAddBitmap, number);
      working.InUse = (image[static_cast<std::size_t>(inUse.Address)] & inUse.Mask) != 0 ? 1 : 0;
      working.ScanAdd = (image[static_cast<std::size_t>(scanAdd.Address)] & scanAdd.Mask) != 0 ? 1 : 0;
    } else {
      // Special channels have no bitmap bits and count as in use; they are kept whenever their
      // slot's receive frequency decodes.
      working.InUse = 1;
      working.ScanAdd = 0;
    }
    if (working.InUse != 1) continue;
    const auto slot = image.Region(static_cast<std::size_t>(ChannelSlotAddress(number)), kChannelSlotSize);
    // A channel marked in use but with no receive frequency is dropped, and its position is reused
    // by the next channel.
    if (!DecodeSlot(slot, number == kRtChannel, working)) continue;
    table.Entries[static_cast<std::size_t>(table.Count)] = working;
    ++table.Count;
  }
}

}  // namespace hvt
