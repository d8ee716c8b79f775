#pragma once

// A strict reader of the JSON the program writes: objects, arrays, strings and whole numbers. Any
// other value (true, false, null, fractions, exponents) and anything RFC 8259 does not allow is
// refused with the line and column where it starts, so the user can find it in an editor.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/result.h"

namespace hvt {

struct JsonPosition {
  int Line = 1;
  int Column = 1;  // in characters, counted from 1
};

enum class JsonKind { Object, Array, String, Integer };

struct JsonValue {
  JsonKind Kind = JsonKind::Object;
  std::size_t Offset = 0;  // of the value's first byte in the text
  std::int64_t Integer = 0;
  std::string Text;                 // a string's UTF-8 text
  std::vector<std::string> Names;   // an object's member names, in text order
  std::vector<JsonValue> Elements;  // an array's elements, or the object's member values

  // The member's value; none when the object has no such member.
  const JsonValue* Member(std::string_view name) const;
};

// Where a byte of the text is: its line and the column of its character.
JsonPosition JsonPositionAt(std::string_view text, std::size_t offset);

// "a string", "an object", ...: how a message names a value's kind.
std::string_view JsonKindName(JsonKind kind);

enum class JsonCheck { Ok, Refused };

// The document's one value. A refusal's detail is "line L, column C: what is wrong".
Result<JsonCheck, JsonValue> ParseJson(std::string_view text);

}  // namespace hvt
