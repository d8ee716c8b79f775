/*
 * Turns the numeric items of a ChannelRecord into the words shown for them. Fixed texts come from
 * local tables or literals, language-dependent ones come from LanguageTexts by a text_key key, and
 * tones come from CtcssText and DcsText. Every list lookup goes through Lookup or LookupText,
 * which return an empty string for an index outside the list.
 */
#include "i18n/channel_item_texts.h"

#include <array>
#include <string_view>
#include <utility>

#include "i18n/text_keys.h"
#include "model/channel_codes.h"
#include "model/tones.h"

namespace hvt {

namespace {

template <class Table>
std::string Lookup(const Table& table, int index) {
  // The sign is checked before the cast, so a negative index cannot wrap into a huge size_t that
  // would pass the upper-bound test.
  if (index < 0 || static_cast<std::size_t>(index) >= table.size()) return {};
  return std::string(table[static_cast<std::size_t>(index)]);
}

template <class Keys>
std::string LookupText(const Keys& keys, int index, const LanguageTexts& texts) {
  if (index < 0 || static_cast<std::size_t>(index) >= keys.size()) return {};
  return texts.LanguageText(keys[static_cast<std::size_t>(index)]);
}

// Type 1 picks the CTCSS tone, with CustomCtcss passed along to CtcssText; type 2 picks the DCS
// code; any other type, 0 included, reads as no signalling. Decode and encode both use this
// function, each with its own fields.
std::string ToneText(int type, int ctcss, int dcs, int customCtcss, const LanguageTexts& texts) {
  switch (type) {
    case 1:
      return CtcssText(ctcss, customCtcss);
    case 2:
      return DcsText(dcs);
    default:
      return texts.LanguageText(text_key::NoSignalling);
  }
}

}  // namespace

std::string StepText(int step) { return Lookup(kStepTexts, step); }

std::string BandwidthText(int bandwidth) { return Lookup(kBandwidthTexts, bandwidth); }

std::string ScanText(int scanAdd, const LanguageTexts& texts) {
  return LookupText(text_key::ScanMembership, scanAdd, texts);
}

std::string PowerText(int power, const LanguageTexts& texts) {
  return LookupText(text_key::PowerLevels, power, texts);
}

std::string DecodeSignallingText(const ChannelRecord& channel, const LanguageTexts& texts) {
  return ToneText(channel.DecodeType, channel.DecodeCtcss, channel.DecodeDcs, channel.CustomCtcss, texts);
}

std::string EncodeSignallingText(const ChannelRecord& channel, const LanguageTexts& texts) {
  return ToneText(channel.EncodeType, channel.EncodeCtcss, channel.EncodeDcs, channel.CustomCtcss, texts);
}

std::string OptionalSignallingText(const ChannelRecord& channel, const LanguageTexts& texts) {
  switch (channel.OptSignal) {
    case kSignallingDtmf:
      // The stored code is zero-based but shown one-based, so DtmfCode 0 reads "DTMF M1". The
      // five-tone code below is shown as stored.
      return "DTMF M" + std::to_string(channel.DtmfCode + 1);
    case kSignallingFiveTone:
      return "5tone " + std::to_string(channel.FiveToneCode);
    default:
      return texts.LanguageText(text_key::NoSignalling);
  }
}

std::string BusyLockText(int mode, const LanguageTexts& texts) {
  if (mode == 0) return texts.LanguageText(text_key::BusyLockOff);
  // Mode 0 returns its translated text above, so the table's empty first slot is never returned
  // for it. Modes 1 and 2 give fixed English words, and any other mode gives an empty string.
  return Lookup(std::array<std::string_view, kBusyLockModes>{"", "Repeater", "Busy"}, mode);
}

std::string PttIdText(int mode, const LanguageTexts& texts) {
  return LookupText(text_key::PttIdModes, mode, texts);
}

std::string SquelchModeText(int mode, const LanguageTexts& texts) {
  return LookupText(text_key::SquelchModes, mode, texts);
}

std::string OffOnText(int checked, const LanguageTexts& texts) {
  return texts.LanguageText(checked == 0 ? text_key::OptionOff : text_key::OptionOn);
}

std::string OutOfRangeMessage(const LanguageTexts& texts, std::string_view allowed, std::string_view now) {
  std::string detail = texts.LanguageText(text_key::FrequencyOutOfRangeDetail);
  for (const auto& [marker, value] :
       {std::pair{std::string_view("%1"), allowed}, std::pair{std::string_view("%2"), now}}) {
    // Replaces only the first occurrence of each marker, %1 with the allowed range and then %2
    // with the current value. A marker that the translation lacks is simply skipped.
    if (const std::size_t at = detail.find(marker); at != std::string::npos)
      detail.replace(at, marker.size(), value);
  }
  return texts.LanguageText(text_key::FrequencyOutOfRange) + " " + detail;
}

}  // namespace hvt
