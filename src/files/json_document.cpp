/*
 * Parses JSON text into a JsonValue tree with a recursive-descent Parser that moves one byte
 * offset, at_, through the text. Document skips a byte-order mark and blanks, reads exactly one
 * value and refuses anything after it. Value dispatches on the first character to Object, Array,
 * String or Integer, and Object and Array call Value again for each member or element. Every error
 * goes through Fail, which keeps a message and a byte offset and returns false so each caller
 * stops at once; Failure turns that offset into "line L, column C" through JsonPositionAt.
 */
#include "files/json_document.h"

#include <algorithm>
#include <limits>
#include <numeric>
#include <optional>

namespace hvt {

namespace {

// Deeper than any record nests; it keeps a hostile file from exhausting the stack.
constexpr int kMaxDepth = 64;

// One decoded character: its code point and the number of bytes it takes in the text.
struct CodePoint {
  char32_t Value = 0;
  std::size_t Length = 0;
};

// One well-formed UTF-8 character: no overlong forms, no surrogates, nothing above U+10FFFF.
std::optional<CodePoint> DecodeUtf8(std::string_view text, std::size_t at) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[at + i]); };
  const unsigned char lead = byte(0);
  if (lead < 0x80) return CodePoint{lead, 1};
  std::size_t length = 0;
  char32_t value = 0;
  char32_t least = 0;
  // Leads C0 and C1 could only start overlong forms and F5 to FF would exceed U+10FFFF, so they
  // are refused; `least` is the smallest code point each length may carry, so E0 80 80 (value 0,
  // below 0x800) is refused later as overlong.
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2, value = lead & 0x1FU, least = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3, value = lead & 0x0FU, least = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4, value = lead & 0x07U, least = 0x10000;
  } else {
    return std::nullopt;
  }
  // A character cut off by the end of the text is refused before any continuation byte is read.
  if (at + length > text.size()) return std::nullopt;
  for (std::size_t i = 1; i < length; ++i) {
    // Each continuation byte must be 10xxxxxx; its six low bits are shifted in, so C3 A9 gives
    // (0x03 << 6) | 0x29 = 0xE9.
    if ((byte(i) & 0xC0U) != 0x80U) return std::nullopt;
    value = value << 6U | (byte(i) & 0x3FU);
  }
  // ED A0 80 decodes to 0xD800, a surrogate, and F4 90 80 80 to 0x110000; both are refused here.
  if (value < least || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return std::nullopt;
  return CodePoint{value, length};
}

// Shortest UTF-8 form of a code point; its only caller, UnicodeEscape, passes at most U+10FFFF and
// no lone surrogate.
void AppendUtf8(char32_t c, std::string& out) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0U | c >> 6U);
    out += static_cast<char>(0x80U | (c & 0x3FU));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0U | c >> 12U);
    out += static_cast<char>(0x80U | (c >> 6U & 0x3FU));
    out += static_cast<char>(0x80U | (c & 0x3FU));
  } else {
    // Four bytes from U+10000 up: U+1F600 gives F0 9F 98 80.
    out += static_cast<char>(0xF0U | c >> 18U);
    out += static_cast<char>(0x80U | (c >> 12U & 0x3FU));
    out += static_cast<char>(0x80U | (c >> 6U & 0x3FU));
    out += static_cast<char>(0x80U | (c & 0x3FU));
  }
}

// Two uppercase hexadecimal digits of the low byte, so 0x7F gives "7F"; UnicodeEscape calls it
// twice to show a 16-bit unit.
std::string HexByte(unsigned value) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  return {kHex[value >> 4U & 0xFU], kHex[value & 0xFU]};
}

// The character at `at` as a message shows it.
std::string CharacterAt(std::string_view text, std::size_t at) {
  const auto c = static_cast<unsigned char>(text[at]);
  // Printable ASCII is quoted, other bytes below 0x80 including DEL are named by code point, a
  // valid UTF-8 character is quoted whole, and anything else is named as a raw byte.
  if (c >= 0x20 && c < 0x7F) return std::string("'") + static_cast<char>(c) + "'";
  if (c < 0x80) return "the control character U+00" + HexByte(c);
  if (const auto decoded = DecodeUtf8(text, at))
    return "'" + std::string(text.substr(at, decoded->Length)) + "'";
  return "the byte 0x" + HexByte(c) + ", which is not UTF-8";
}

// Holds the text as a view, so the text must outlive the parser; at_ only moves forward, and
// failure_ with failureAt_ keep the one error that ended parsing.
class Parser {
 public:
  explicit Parser(std::string_view text) : text_(text) {}

  Result<JsonCheck, JsonValue> Document() {
    // The mark's bytes still count in offsets, so a value right after it has offset 3 and, as only
    // EF is a lead byte, column 2.
    if (text_.starts_with("\xEF\xBB\xBF")) at_ = 3;  // a byte-order mark some editors write
    SkipBlanks();
    // Checked here because Value reads the current byte with no bound check; each caller of Value
    // first makes sure a byte remains.
    if (AtEnd()) return Refuse("the text is empty: there is no JSON value");
    JsonValue value;
    if (!Value(value, 0)) return Failure();
    SkipBlanks();
    if (!AtEnd()) return Refuse("text after the end of the JSON value");
    return Result<JsonCheck, JsonValue>::Success(std::move(value));
  }

 private:
  bool AtEnd() const { return at_ >= text_.size(); }
  char Peek() const { return text_[at_]; }

  // Only the four JSON blanks are skipped; a form feed or a non-breaking space is later refused as
  // a stray character.
  void SkipBlanks() {
    while (!AtEnd() && (Peek() == ' ' || Peek() == '\t' || Peek() == '\n' || Peek() == '\r')) ++at_;
  }

  // Records the first failure; parsing stops there.
  bool Fail(std::string what, std::size_t at) {
    failure_ = std::move(what);
    failureAt_ = at;
    return false;
  }
  // Points at the current byte; the two-argument form is used where the message concerns an
  // earlier start, such as a number or an escape.
  bool Fail(std::string what) { return Fail(std::move(what), at_); }

  Result<JsonCheck, JsonValue> Failure() const {
    const JsonPosition where = JsonPositionAt(text_, failureAt_);
    return Result<JsonCheck, JsonValue>::Failure(
        JsonCheck::Refused,
        "line " + std::to_string(where.Line) + ", column " + std::to_string(where.Column) + ": " + failure_);
  }
  // For failures found in Document itself, where no nested call has recorded one.
  Result<JsonCheck, JsonValue> Refuse(std::string what) {
    Fail(std::move(what));
    return Failure();
  }

  bool EndOfText(std::string_view inside) { return Fail("the text ends inside " + std::string(inside)); }

  bool Value(JsonValue& value, int depth) {
    // Set before parsing, so even a value that fails records where it began.
    value.Offset = at_;
    switch (Peek()) {
      case '{':
        // Only containers raise the depth: the top-level object is depth 1, and its members are
        // parsed at that same depth.
        return Object(value, depth + 1);
      case '[':
        return Array(value, depth + 1);
      case '"':
        value.Kind = JsonKind::String;
        return String(value.Text);
      default:
        break;
    }
    if (Peek() == '-' || (Peek() >= '0' && Peek() <= '9')) {
      value.Kind = JsonKind::Integer;
      return Integer(value.Integer);
    }
    // These literals are recognized only to say why they are refused; any other letter gets the
    // generic message.
    for (const std::string_view literal : {"true", "false", "null"}) {
      if (text_.substr(at_).starts_with(literal)) {
        return Fail(std::string(literal) +
                    " is not taken: the values are objects, arrays, strings and whole numbers");
      }
    }
    return Fail(CharacterAt(text_, at_) + " where a value belongs");
  }

  bool Object(JsonValue& value, int depth) {
    // With kMaxDepth at 64, 64 nested containers parse and the 65th is refused before recursing
    // further.
    if (depth > kMaxDepth) return Fail("nested deeper than " + std::to_string(kMaxDepth) + " levels");
    value.Kind = JsonKind::Object;
    // Byte offset of each member name, parallel to Names, so a duplicate is reported where its
    // name stands.
    std::vector<std::size_t> nameOffsets;
    ++at_;
    SkipBlanks();
    // "{}" and "{ }" are empty objects; a "}" right after a comma is refused below, as a quoted
    // name must follow.
    if (!AtEnd() && Peek() == '}') {
      ++at_;
      return true;
    }
    for (;;) {
      SkipBlanks();
      if (AtEnd()) return EndOfText("an object");
      if (Peek() != '"')
        return Fail(CharacterAt(text_, at_) + " where a member name in double quotes belongs");
      nameOffsets.push_back(at_);
      std::string name;
      if (!String(name)) return false;
      SkipBlanks();
      if (AtEnd()) return EndOfText("an object");
      if (Peek() != ':') return Fail(CharacterAt(text_, at_) + " where ':' after the member name belongs");
      ++at_;
      SkipBlanks();
      if (AtEnd()) return EndOfText("an object");
      // Name and value are pushed together, so Names[i] always names Elements[i].
      value.Names.push_back(std::move(name));
      value.Elements.emplace_back();
      if (!Value(value.Elements.back(), depth)) return false;
      SkipBlanks();
      if (AtEnd()) return EndOfText("an object");
      if (Peek() == ',') {
        ++at_;
        continue;
      }
      if (Peek() != '}') return Fail(CharacterAt(text_, at_) + " where ',' or '}' belongs");
      ++at_;
      // Duplicates are looked for only once the object closes, so a syntax error anywhere inside
      // it is reported instead.
      return NamesDiffer(value, nameOffsets);
    }
  }

  // Sorts member indices by name with a stable sort, keeping equal names in text order, and
  // reports the smallest index that repeats an earlier name: for A, B, A the order is 0, 2, 1, and
  // the error points at the second "A".
  bool NamesDiffer(const JsonValue& object, const std::vector<std::size_t>& nameOffsets) {
    std::vector<std::size_t> order(object.Names.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::ranges::stable_sort(order, {}, [&](std::size_t i) -> const std::string& { return object.Names[i]; });
    std::optional<std::size_t> twice;
    for (std::size_t i = 1; i < order.size(); ++i) {
      if (object.Names[order[i]] == object.Names[order[i - 1]])
        twice = std::min(twice.value_or(order[i]), order[i]);
    }
    if (!twice) return true;
    return Fail("the member \"" + object.Names[*twice] + "\" appears twice in one object",
                nameOffsets[*twice]);
  }

  bool Array(JsonValue& value, int depth) {
    if (depth > kMaxDepth) return Fail("nested deeper than " + std::to_string(kMaxDepth) + " levels");
    value.Kind = JsonKind::Array;
    ++at_;
    SkipBlanks();
    // "[]" is an empty array; a "]" right after a comma is refused by Value as no value.
    if (!AtEnd() && Peek() == ']') {
      ++at_;
      return true;
    }
    for (;;) {
      SkipBlanks();
      if (AtEnd()) return EndOfText("an array");
      value.Elements.emplace_back();
      if (!Value(value.Elements.back(), depth)) return false;
      SkipBlanks();
      if (AtEnd()) return EndOfText("an array");
      if (Peek() == ',') {
        ++at_;
        continue;
      }
      if (Peek() != ']') return Fail(CharacterAt(text_, at_) + " where ',' or ']' belongs");
      ++at_;
      return true;
    }
  }

  bool Integer(std::int64_t& value) {
    const std::size_t start = at_;
    const bool negative = Peek() == '-';
    if (negative) ++at_;
    // A lone "-" or "-x" is refused here.
    if (AtEnd() || Peek() < '0' || Peek() > '9') {
      return AtEnd() ? EndOfText("a number") : Fail(CharacterAt(text_, at_) + " where a digit belongs");
    }
    // "0" followed by a non-digit is taken; "007" or "-01" is refused at the number's start.
    if (Peek() == '0' && at_ + 1 < text_.size() && text_[at_ + 1] >= '0' && text_[at_ + 1] <= '9') {
      return Fail("a number with a leading zero", start);
    }
    // Gathered negative, so that the most negative number fits too.
    std::int64_t gathered = 0;
    bool tooLarge = false;
    while (!AtEnd() && Peek() >= '0' && Peek() <= '9') {
      const int digit = Peek() - '0';
      // The running value must stay at or above (min + digit) / 10, or gathered * 10 - digit would
      // pass the most negative int64; the last digit of -9223372036854775808 meets the bound
      // exactly. After tooLarge, digits are still consumed so the message quotes the whole number.
      if (gathered < (std::numeric_limits<std::int64_t>::min() + digit) / 10) tooLarge = true;
      if (!tooLarge) gathered = gathered * 10 - digit;
      ++at_;
    }
    // "1.5" or "1e3" is refused at the number's start rather than read in part.
    if (!AtEnd() && (Peek() == '.' || Peek() == 'e' || Peek() == 'E')) {
      return Fail("a number with a fraction or an exponent: only whole numbers are taken", start);
    }
    // 9223372036854775808 gathers to the most negative value without tooLarge, but has no positive
    // int64, so it is refused here while the same digits after "-" are taken.
    if (tooLarge || (!negative && gathered == std::numeric_limits<std::int64_t>::min())) {
      return Fail("the number " + std::string(text_.substr(start, at_ - start)) + " is too large", start);
    }
    value = negative ? gathered : -gathered;
    return true;
  }

  // Exactly four hexadecimal digits of either case at `at`; too little text or any other character
  // gives none.
  std::optional<unsigned> HexDigits(std::size_t at) const {
    if (at + 4 > text_.size()) return std::nullopt;
    unsigned value = 0;
    for (std::size_t i = 0; i < 4; ++i) {
      const char c = text_[at + i];
      unsigned digit = 0;
      if (c >= '0' && c <= '9') {
        digit = static_cast<unsigned>(c - '0');
      } else if (c >= 'a' && c <= 'f') {
        digit = static_cast<unsigned>(c - 'a' + 10);
      } else if (c >= 'A' && c <= 'F') {
        digit = static_cast<unsigned>(c - 'A' + 10);
      } else {
        return std::nullopt;
      }
      value = value << 4U | digit;
    }
    return value;
  }

  // \uXXXX, with a surrogate pair as one character; `at_` is on the 'u'.
  bool UnicodeEscape(std::string& out) {
    const std::size_t start = at_ - 1;
    const auto first = HexDigits(at_ + 1);
    if (!first) return Fail("\\u needs four hexadecimal digits", start);
    // Past 'u' and the four digits; String then continues without stepping past the escape itself.
    at_ += 5;
    char32_t c = *first;
    if (c >= 0xDC00 && c <= 0xDFFF) {
      return Fail(
          "\\u" + HexByte(c >> 8U) + HexByte(c & 0xFFU) + " is a low surrogate without a high one before it",
          start);
    }
    if (c >= 0xD800 && c <= 0xDBFF) {
      const auto second = text_.substr(at_).starts_with("\\u") ? HexDigits(at_ + 2) : std::nullopt;
      if (!second || *second < 0xDC00 || *second > 0xDFFF) {
        return Fail("\\u" + HexByte(c >> 8U) + HexByte(c & 0xFFU) +
                        " is a high surrogate without a low one (\\uDC00-\\uDFFF) after it",
                    start);
      }
      c = 0x10000 + ((c - 0xD800) << 10U) + (*second - 0xDC00);
      at_ += 6;
    }
    AppendUtf8(c, out);
    return true;
  }

  // Enters on the opening quote and appends the decoded UTF-8 to `out`.
  bool String(std::string& out) {
    ++at_;
    for (;;) {
      // Plain ASCII in one piece: most of a configuration's text.
      std::size_t run = at_;
      while (run < text_.size()) {
        const auto c = static_cast<unsigned char>(text_[run]);
        if (c < 0x20 || c >= 0x80 || c == '"' || c == '\\') break;
        ++run;
      }
      out.append(text_.substr(at_, run - at_));
      at_ = run;
      if (AtEnd()) return EndOfText("a string");
      const auto c = static_cast<unsigned char>(Peek());
      if (c == '"') {
        ++at_;
        return true;
      }
      // Raw control bytes, tabs and line breaks included, must be escaped in JSON strings.
      if (c < 0x20) {
        return Fail(CharacterAt(text_, at_) +
                    " inside a string: write it as an escape such as \\n or \\u0009");
      }
      if (c == '\\') {
        ++at_;
        if (AtEnd()) return EndOfText("a string");
        switch (Peek()) {
          case '"':
          case '\\':
          // "\/" gives "/", as JSON allows.
          case '/':
            out += Peek();
            break;
          case 'b':
            out += '\b';
            break;
          case 'f':
            out += '\f';
            break;
          case 'n':
            out += '\n';
            break;
          case 'r':
            out += '\r';
            break;
          case 't':
            out += '\t';
            break;
          case 'u':
            if (!UnicodeEscape(out)) return false;
            // continue, not break, because UnicodeEscape has already moved at_ past the escape.
            continue;
          default:
            // A printable character after the backslash is named as an unknown escape, anything
            // else through CharacterAt; both point at the backslash.
            if (Peek() > 0x20 && Peek() < 0x7F) {
              return Fail("the escape \\" + std::string(1, Peek()) + " does not exist", at_ - 1);
            }
            return Fail("a backslash before " + CharacterAt(text_, at_) + ", which is no escape", at_ - 1);
        }
        ++at_;
        continue;
      }
      // A non-ASCII byte must start a valid UTF-8 character, which is copied unchanged, so the
      // result stays UTF-8.
      const auto decoded = DecodeUtf8(text_, at_);
      if (!decoded) return Fail(CharacterAt(text_, at_));
      out.append(text_.substr(at_, decoded->Length));
      at_ += decoded->Length;
    }
  }

  std::string_view text_;
  std::size_t at_ = 0;
  std::string failure_;
  std::size_t failureAt_ = 0;
};

}  // namespace

// Returns the first member of that name, found by linear search; parsed objects hold no duplicate
// names. The pointer is into Elements.
const JsonValue* JsonValue::Member(std::string_view name) const {
  for (std::size_t i = 0; i < Names.size(); ++i) {
    if (Names[i] == name) return &Elements[i];
  }
  return nullptr;
}

JsonPosition JsonPositionAt(std::string_view text, std::size_t offset) {
  JsonPosition where;
  offset = std::min(offset, text.size());
  for (std::size_t i = 0; i < offset; ++i) {
    if (text[i] == '\n') {
      ++where.Line;
      where.Column = 1;
    } else if ((static_cast<unsigned char>(text[i]) & 0xC0U) != 0x80U) {
      ++where.Column;
    }
  }
  return where;
}

std::string_view JsonKindName(JsonKind kind) {
  switch (kind) {
    case JsonKind::Object:
      return "an object";
    case JsonKind::Array:
      return "an array";
    case JsonKind::String:
      return "a string";
    case JsonKind::Integer:
      return "a whole number";
  }
  // Reached only for a value outside the enumerators.
  return "a value";
}

// Each call runs a Parser of its own.
Result<JsonCheck, JsonValue> ParseJson(std::string_view text) { return Parser(text).Document(); }

}  // namespace hvt
