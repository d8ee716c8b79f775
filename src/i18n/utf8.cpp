/*
 * Handles UTF-8 text one sequence at a time, measuring each with FirstUtf8Character. SanitizeUtf8
 * copies valid sequences and puts a fixed three-byte marker in place of each byte that starts
 * none. FirstCodePoints returns the prefix of at most count sequences, counting such a byte as
 * one.
 */
#include "i18n/utf8.h"

#include "model/utf8_character.h"

namespace hvt {

namespace {

// Length of the valid sequence starting at text[0], or 0 when it is not valid.
std::size_t SequenceLength(std::string_view text) {
  const auto character = FirstUtf8Character(text);
  return character ? character->Length : 0;
}

}  // namespace

std::string SanitizeUtf8(std::string_view text) {
  std::string result;
  result.reserve(text.size());
  while (!text.empty()) {
    const std::size_t length = SequenceLength(text);
    if (length == 0) {
      result += "\xEF\xBF\xBD";
      text.remove_prefix(1);
    } else {
      result.append(text.substr(0, length));
      text.remove_prefix(length);
    }
  }
  return result;
}

std::string_view FirstCodePoints(std::string_view text, std::size_t count) {
  std::size_t position = 0;
  for (std::size_t taken = 0; taken < count && position < text.size(); ++taken) {
    const std::size_t length = SequenceLength(text.substr(position));
    // Stepping one byte on invalid input keeps the loop advancing.
    position += length == 0 ? 1 : length;
  }
  return text.substr(0, position);
}

}  // namespace hvt
