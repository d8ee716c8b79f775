/*
 * Reads one UTF-8 character from the front of a text, refusing any form that is not valid UTF-8,
 * and writes a code point as UTF-8. gbk_text.cpp uses these two functions to walk and build UTF-8
 * strings.
 */
#include "model/utf8_character.h"

#include <cstdint>

namespace hvt {

std::optional<Utf8Character> FirstUtf8Character(std::string_view text) {
  if (text.empty()) return std::nullopt;
  const auto byte = [&text](std::size_t i) { return static_cast<std::uint8_t>(text[i]); };
  const std::uint8_t lead = byte(0);
  if (lead < 0x80) return Utf8Character{lead, 1};
  std::size_t length = 0;
  char32_t least = 0;
  char32_t code = 0;
  // The lead byte gives the length and the least code point that length may carry. For example, C3
  // A9 starts with code 0x03 and becomes 0x03 << 6 | 0x29 = 0xE9.
  if ((lead & 0xE0) == 0xC0) {
    length = 2, least = 0x80, code = lead & 0x1FU;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3, least = 0x800, code = lead & 0x0FU;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4, least = 0x10000, code = lead & 0x07U;
  } else {
    return std::nullopt;
  }
  if (text.size() < length) return std::nullopt;
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(i) & 0xC0) != 0x80) return std::nullopt;
    code = code << 6 | (byte(i) & 0x3FU);
  }
  const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
  // Comparing with `least` refuses overlong forms: C0 80 decodes to 0, which is below 0x80, so it
  // is rejected.
  if (code < least || code > 0x10FFFF || surrogate) return std::nullopt;
  return Utf8Character{code, length};
}

// Emits the shortest form for the code point. For example, 0x4E2D gives the bytes E4 B8 AD.
void AppendUtf8(std::string& text, char32_t codePoint) {
  const auto add = [&text](char32_t byte) { text += static_cast<char>(byte); };
  if (codePoint < 0x80) {
    add(codePoint);
  } else if (codePoint < 0x800) {
    add(0xC0 | codePoint >> 6);
    add(0x80 | (codePoint & 0x3F));
  } else if (codePoint < 0x10000) {
    add(0xE0 | codePoint >> 12);
    add(0x80 | (codePoint >> 6 & 0x3F));
    add(0x80 | (codePoint & 0x3F));
  } else {
    add(0xF0 | codePoint >> 18);
    add(0x80 | (codePoint >> 12 & 0x3F));
    add(0x80 | (codePoint >> 6 & 0x3F));
    add(0x80 | (codePoint & 0x3F));
  }
}

}  // namespace hvt
