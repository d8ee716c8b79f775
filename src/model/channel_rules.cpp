/*
 * Holds the rules a channel must keep against a band's limits, and the values derived from them.
 * Band rows decide whether a receive frequency is allowed and which transmit range goes with it.
 * TransmitFrequency turns direction and field into an absolute frequency, and TransmitSettingFor
 * turns a receive and transmit pair back into a direction and offset, capping large offsets. Name
 * cleanup, custom-tone clamping and the allowed squelch modes feed ChannelFaults, which lists
 * every broken rule rather than stopping at the first.
 */
#include "model/channel_rules.h"

#include <algorithm>
#include <cstdlib>

#include "model/decimal_text.h"
#include "model/frequency_checks.h"
#include "model/text.h"
#include "model/tones.h"

namespace hvt {

namespace {

// Squelch modes 3 and 4 have no names here; AllowedSquelchModes offers them only when a tone and
// optional signalling are both set.
constexpr int kSquelchCarrier = 0;
constexpr int kSquelchTone = 1;
constexpr int kSquelchSignalling = 2;

// Rows are scanned from 0, so a frequency that lies in two overlapping ranges belongs to the lower
// row.
std::optional<int> FirstRowHolding(const std::array<FrequencyRange, kBandRows>& ranges, Frequency value) {
  for (int row = 0; row < kBandRows; ++row) {
    if (ranges[static_cast<std::size_t>(row)].Contains(value)) return row;
  }
  return std::nullopt;
}

}  // namespace

bool ReceiveAllowed(const BandLimits& limits, Frequency rx) {
  return FirstRowHolding(limits.Rx, rx).has_value();
}

// The transmit range is the one at the row RxBandRow picks for the receive frequency.
FrequencyRange TransmitRangeFor(const BandLimits& limits, Frequency rx) {
  return limits.Tx[static_cast<std::size_t>(RxBandRow(limits, rx))];
}

std::string RangeText(const FrequencyRange& range) {
  return FormatMHz(range.Min) + "-" + FormatMHz(range.Max) + " MHz";
}

std::string ReceiveRangesText(const BandLimits& limits) {
  return RangeText(limits.Rx[kUhfRow]) + ", " + RangeText(limits.Rx[kVhfRow]);
}

// A negative offset always fails; otherwise the offset is rounded half to even at kMHzDecimals
// before it is compared.
bool OffsetAllowed(Frequency offset) { return offset >= 0 && RoundHalfEven(offset, kMHzDecimals) <= 80; }

std::optional<Frequency> TransmitFrequency(const ChannelRecord& channel) {
  const auto rx = FreqRecordValue(channel.RxFreq.Raw());
  if (!rx) return std::nullopt;
  // With no direction the TxFreq field is ignored, even when it is not a valid frequency.
  if (channel.OffsetDir == kOffsetOff) return rx;
  const auto field = FreqRecordValue(channel.TxFreq.Raw());
  if (!field) return std::nullopt;
  switch (channel.OffsetDir) {
    case kOffsetPlus:
      return *rx + *field;
    case kOffsetMinus:
      return *rx - *field;
    default:
      // Taken as the radio takes it: a zero here is 0 MHz.
      return *field;
  }
}

TransmitSetting TransmitSettingFor(const BandLimits& limits, int channelNumber, Frequency rx, Frequency tx) {
  const auto rxRow = FirstRowHolding(limits.Rx, rx);
  const auto txRow = FirstRowHolding(limits.Tx, tx);
  // The RT channel, a frequency outside every row, or a transmit frequency in another row than the
  // receive one are all stored as a separate transmit frequency.
  if (channelNumber == kRtChannel || !rxRow || !txRow || *rxRow != *txRow) {
    return {.Direction = kOffsetSeparateTx, .Field = tx, .Transmit = tx};
  }
  // For example, receive 145.0 and transmit 145.6 in the same row give plus with field 0.6; equal
  // frequencies give no direction and field 0.
  TransmitSetting setting{.Direction = tx > rx   ? kOffsetPlus
                                       : tx < rx ? kOffsetMinus
                                                 : kOffsetOff,
                          .Field = std::llabs(tx - rx),
                          .Transmit = tx};
  if (setting.Direction == kOffsetOff || OffsetAllowed(setting.Field)) return setting;
  // An offset that is too large is cut to kMaxOffset, and Transmit is moved to match, so the
  // caller sees the frequency actually kept; Capped tells it this happened.
  setting.Field = kMaxOffset;
  setting.Transmit = setting.Direction == kOffsetPlus ? rx + kMaxOffset : rx - kMaxOffset;
  setting.Capped = true;
  return setting;
}

bool IsNameCharacter(char c) { return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-'; }

ChannelName ChannelNameOf(std::string_view text) {
  std::string name;
  for (const char raw : text) {
    // Letters are upper-cased, characters other than A-Z, 0-9, '-' and space are dropped, and
    // spaces are dropped until the first kept character. For example, " ab#c" becomes "ABC" with
    // Changed true.
    const char c = raw >= 'a' && raw <= 'z' ? static_cast<char>(raw - 'a' + 'A') : raw;
    if (IsNameCharacter(c) || (c == ' ' && !name.empty())) name += c;
  }
  if (name.size() > kChannelNameLength) name.resize(kChannelNameLength);
  name = std::string(TextTrim(name));
  // Changed compares with the trimmed input, so any lower-case letter counts as a change even when
  // the name reads the same.
  return {.Text = name, .Changed = name != TextTrim(text)};
}

bool CustomToneAllowed(int tenths) { return tenths >= kCustomToneMin && tenths <= kCustomToneMax; }

int CustomToneTenths(std::string_view text) {
  // Text that does not parse gives the fallback. Any parsed value is pulled into kCustomToneMin
  // through kCustomToneMax instead of being refused.
  const auto tenths = ParseScaled(text, 1);
  if (!tenths) return kCustomToneFallback;
  return static_cast<int>(std::clamp<std::int64_t>(*tenths, kCustomToneMin, kCustomToneMax));
}

std::vector<int> AllowedSquelchModes(const ChannelRecord& channel) {
  // Talk-around without reverse allows carrier squelch only; with reverse, the encode tone type
  // decides instead of the decode one.
  if (channel.Reverse == 0 && channel.TalkAround != 0) return {kSquelchCarrier};
  const int toneType = channel.Reverse != 0 ? channel.EncodeType : channel.DecodeType;
  const bool signalling = channel.OptSignal != kSignallingNone;
  if (toneType != kToneNone && signalling) return {0, 1, 2, 3, 4};
  if (toneType != kToneNone) return {kSquelchCarrier, kSquelchTone};
  if (signalling) return {kSquelchCarrier, kSquelchSignalling};
  return {kSquelchCarrier};
}

int SquelchModeFor(const ChannelRecord& channel) {
  const std::vector<int> allowed = AllowedSquelchModes(channel);
  // A stored mode outside the allowed list is replaced by carrier squelch; ChannelFaults uses this
  // mismatch to report the mode.
  return std::ranges::find(allowed, channel.SquelchMode) != allowed.end() ? channel.SquelchMode
                                                                          : kSquelchCarrier;
}

std::vector<ChannelRuleFault> ChannelFaults(const ChannelRecord& channel, const BandLimits& limits) {
  std::vector<ChannelRuleFault> faults;
  const auto rx = FreqRecordValue(channel.RxFreq.Raw());
  const auto tx = TransmitFrequency(channel);
  // The frequency checks stop at the first of these two failures; the offset and transmit-range
  // checks run only when both frequencies exist and receive is allowed.
  if (!rx || !tx) {
    faults.push_back({.Kind = ChannelFault::NoFrequency});
  } else if (!ReceiveAllowed(limits, *rx)) {
    faults.push_back({.Kind = ChannelFault::ReceiveOutside, .Value = *rx});
  } else {
    const bool shifted = channel.OffsetDir == kOffsetPlus || channel.OffsetDir == kOffsetMinus;
    const Frequency offset = std::llabs(*tx - *rx);
    // The offset limit applies only to plus and minus, but the transmit range is checked for every
    // direction.
    if (shifted && !OffsetAllowed(offset)) {
      faults.push_back({.Kind = ChannelFault::OffsetAboveMaximum, .Value = offset});
    }
    if (const FrequencyRange range = TransmitRangeFor(limits, *rx); !range.Contains(*tx)) {
      faults.push_back({.Kind = ChannelFault::TransmitOutside, .Value = *tx, .Allowed = range});
    }
  }
  const std::string_view name = TextTrim(channel.Name.Raw());
  // The name is checked after trimming, and lower-case letters fail here because only upper case
  // is accepted.
  if (!std::ranges::all_of(name, [](char c) { return IsNameCharacter(c) || c == ' '; })) {
    faults.push_back({.Kind = ChannelFault::NameCharacters});
  }
  // The custom tone's range matters only when a CTCSS encode or decode selects the custom entry.
  const bool usesCustomTone =
      (channel.EncodeType == kToneCtcss && CtcssIndex(channel.EncodeCtcss) == kCustomCtcssIndex) ||
      (channel.DecodeType == kToneCtcss && CtcssIndex(channel.DecodeCtcss) == kCustomCtcssIndex);
  if (usesCustomTone && !CustomToneAllowed(channel.CustomCtcss)) {
    faults.push_back({.Kind = ChannelFault::CustomToneOutside, .Value = channel.CustomCtcss});
  }
  if (channel.Reverse != 0 && channel.TalkAround != 0) {
    faults.push_back({.Kind = ChannelFault::ReverseWithTalkAround});
  }
  if (SquelchModeFor(channel) != channel.SquelchMode) {
    faults.push_back({.Kind = ChannelFault::SquelchModeNotAllowed, .Value = channel.SquelchMode});
  }
  return faults;
}

int NormalChannelCount(const ChannelTable& table) {
  // Special channels are not counted.
  return static_cast<int>(std::ranges::count_if(
      table.Channels(), [](const ChannelRecord& c) { return IsNormalChannel(c.ChannelNumber); }));
}

// Both memory channel options are passed through RepairChannelRef against the current channel
// table and written back.
void RepairChannelRefsAfterDeletes(Configuration& configuration) {
  OptionSettings& options = configuration.Options;
  options.MemoryChannelA =
      static_cast<std::int16_t>(RepairChannelRef(configuration.Channels, options.MemoryChannelA));
  options.MemoryChannelB =
      static_cast<std::int16_t>(RepairChannelRef(configuration.Channels, options.MemoryChannelB));
}

}  // namespace hvt
