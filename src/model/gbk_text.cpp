#include "model/gbk_text.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <memory>

#include "model/gbk_table.h"
#include "model/utf8_character.h"

namespace hvt {

namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";  // U+FFFD

bool IsLead(std::uint8_t byte) { return byte >= 0x81 && byte <= 0xFE; }

bool IsDigit(std::uint8_t byte) { return byte >= '0' && byte <= '9'; }

// Where the trail byte stands among a lead's 190 trails, or none for a byte that is no trail.
std::optional<int> TrailIndex(std::uint8_t byte) {
  if (byte >= 0x40 && byte <= 0x7E) return byte - 0x40;
  if (byte >= 0x80 && byte <= 0xFE) return byte - 0x41;
  return std::nullopt;
}

std::optional<char32_t> TwoByteCharacter(std::uint8_t lead, std::uint8_t trail) {
  const std::optional<int> trailIndex = TrailIndex(trail);
  if (!trailIndex) return std::nullopt;
  const std::uint16_t codePoint = GbkTwoByteCodePoints()[(lead - 0x81) * kGbkTrailsPerLead + *trailIndex];
  if (codePoint != 0) return codePoint;
  const auto beyondBmp = GbkTwoByteCodePointsBeyondBmp();
  const auto sequence = static_cast<std::uint16_t>(lead << 8 | trail);
  const auto found = std::lower_bound(
      beyondBmp.begin(), beyondBmp.end(), sequence,
      [](const GbkTwoByteBeyondBmp& entry, std::uint16_t wanted) { return entry.Sequence < wanted; });
  if (found != beyondBmp.end() && found->Sequence == sequence) return found->CodePoint;
  return std::nullopt;
}

std::optional<char32_t> FourByteCharacter(std::span<const std::uint8_t, 4> bytes) {
  if (!IsLead(bytes[0]) || !IsDigit(bytes[1]) || !IsLead(bytes[2]) || !IsDigit(bytes[3])) return std::nullopt;
  const std::uint32_t index =
      ((bytes[0] - 0x81U) * 10 + (bytes[1] - '0')) * 1260 + (bytes[2] - 0x81U) * 10 + (bytes[3] - '0');
  const auto ranges = GbkFourByteCodePoints();
  const auto after = std::upper_bound(
      ranges.begin(), ranges.end(), index,
      [](std::uint32_t wanted, const GbkFourByteRange& range) { return wanted < range.FirstIndex; });
  if (after == ranges.begin()) return std::nullopt;
  const GbkFourByteRange& range = *std::prev(after);
  if (index - range.FirstIndex >= range.Count) return std::nullopt;
  return range.FirstCodePoint + (index - range.FirstIndex);
}

struct GbkCharacter {
  char32_t CodePoint;
  std::size_t Length;
};

// The character at the front of `bytes`, or none when their first byte starts none.
std::optional<GbkCharacter> FirstGbkCharacter(std::span<const std::uint8_t> bytes) {
  const std::uint8_t first = bytes[0];
  if (first < 0x80) return GbkCharacter{first, 1};
  if (!IsLead(first) || bytes.size() < 2) return std::nullopt;
  std::optional<char32_t> codePoint;
  if (!IsDigit(bytes[1])) {
    codePoint = TwoByteCharacter(first, bytes[1]);
    if (codePoint) return GbkCharacter{*codePoint, 2};
  } else if (bytes.size() >= 4) {
    codePoint = FourByteCharacter(bytes.first<4>());
    if (codePoint) return GbkCharacter{*codePoint, 4};
  }
  return std::nullopt;
}

using GbkCodes = std::array<std::uint16_t, 0x10000>;

// The GBK of every BMP code point beyond ASCII: one byte below 0x100, else lead << 8 | trail, 0
// for none. Built once, on first use.
const GbkCodes& GbkCodeOfEachCodePoint() {
  static const std::unique_ptr<const GbkCodes> codes = [] {
    auto table = std::make_unique<GbkCodes>();
    table->fill(0);
    const auto twoByte = GbkTwoByteCodePoints();
    for (std::size_t slot = 0; slot < twoByte.size(); ++slot) {
      const std::uint16_t codePoint = twoByte[slot];
      if (codePoint == 0 || (*table)[codePoint] != 0) continue;
      const auto lead = static_cast<unsigned>(0x81 + slot / kGbkTrailsPerLead);
      const auto trailIndex = static_cast<unsigned>(slot % kGbkTrailsPerLead);
      const unsigned trail = trailIndex < 0x3F ? 0x40 + trailIndex : 0x41 + trailIndex;
      (*table)[codePoint] = static_cast<std::uint16_t>(lead << 8 | trail);
    }
    for (const GbkCodePointRange& refused : GbkRefusedCodePoints()) {
      std::fill(table->begin() + refused.First, table->begin() + refused.Last + 1, std::uint16_t{0});
    }
    for (const GbkEncoding& encoding : GbkEncodedOtherwise()) (*table)[encoding.CodePoint] = encoding.Gbk;
    return std::unique_ptr<const GbkCodes>(std::move(table));
  }();
  return *codes;
}

// Appends the character's GBK; false when GBK has none.
bool AppendGbk(std::string& out, char32_t codePoint) {
  if (codePoint < 0x80) {
    out += static_cast<char>(codePoint);
    return true;
  }
  if (codePoint > 0xFFFF) return false;
  const std::uint16_t code = GbkCodeOfEachCodePoint()[codePoint];
  if (code == 0) return false;
  if (code > 0xFF) out += static_cast<char>(code >> 8);
  out += static_cast<char>(code & 0xFF);
  return true;
}

// A character GBK lacks, or bytes that are no UTF-8, become one "?" for the first byte and every
// continuation byte after it, so that one character gives one replacement. `replaced` tells
// whether that happened.
std::string Encode(std::string_view text, bool& replaced) {
  replaced = false;
  std::string out;
  out.reserve(text.size());
  while (!text.empty()) {
    const std::optional<Utf8Character> character = FirstUtf8Character(text);
    if (character && AppendGbk(out, character->CodePoint)) {
      text.remove_prefix(character->Length);
      continue;
    }
    out += '?';
    replaced = true;
    std::size_t skip = 1;
    while (skip < text.size() && (static_cast<std::uint8_t>(text[skip]) & 0xC0) == 0x80) ++skip;
    text.remove_prefix(skip);
  }
  return out;
}

bool IsAscii(std::span<const std::uint8_t> bytes) {
  return std::all_of(bytes.begin(), bytes.end(), [](std::uint8_t byte) { return byte < 0x80; });
}

std::span<const std::uint8_t> BytesOf(std::string_view text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};  // NOLINT
}

}  // namespace

// Both encodings keep ASCII as it is, and most record texts are nothing else.

std::string GbkToUtf8(std::span<const std::uint8_t> bytes) {
  if (IsAscii(bytes)) return {bytes.begin(), bytes.end()};
  std::string out;
  out.reserve(bytes.size() * 3 / 2);
  while (!bytes.empty()) {
    const std::optional<GbkCharacter> character = FirstGbkCharacter(bytes);
    if (character) {
      AppendUtf8(out, character->CodePoint);
      bytes = bytes.subspan(character->Length);
    } else {
      // Going on with the very next byte keeps whatever readable text follows a damaged byte.
      out += kReplacement;
      bytes = bytes.subspan(1);
    }
  }
  return out;
}

std::string Utf8ToGbk(std::string_view text) {
  if (IsAscii(BytesOf(text))) return std::string(text);
  bool replaced = false;
  return Encode(text, replaced);
}

std::optional<std::string> Utf8ToGbkExactly(std::string_view text) {
  if (IsAscii(BytesOf(text))) return std::string(text);
  bool replaced = false;
  std::string gbk = Encode(text, replaced);
  if (replaced) return std::nullopt;
  return gbk;
}

}  // namespace hvt
