#pragma once

// UTF-8 read and written one character at a time.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace hvt {

struct Utf8Character {
  char32_t CodePoint;
  std::size_t Length;  // in bytes
};

// The character at the front of `text`, or none when its first bytes are no UTF-8: a stray
// continuation byte, a sequence cut off or broken by another byte, an overlong form, a surrogate or
// a code point beyond U+10FFFF.
std::optional<Utf8Character> FirstUtf8Character(std::string_view text);

void AppendUtf8(std::string& text, char32_t codePoint);

}  // namespace hvt
