/*
 * Checks ParseJson on strict JSON limited to objects, arrays, strings and 64-bit whole numbers.
 * Accepted texts are printed back in compact form by Shown and compared. Refused texts must give
 * the exact Detail, with a 1-based line and column that count characters rather than bytes.
 */
#include "files/json_document.h"

#include <gtest/gtest.h>

#include <string>

namespace hvt {
namespace {

// The value back as compact JSON, strings with their bytes as they are.
std::string Shown(const JsonValue& value) {
  switch (value.Kind) {
    case JsonKind::Integer:
      return std::to_string(value.Integer);
    case JsonKind::String:
      return "\"" + value.Text + "\"";
    case JsonKind::Array: {
      std::string text = "[";
      for (std::size_t i = 0; i < value.Elements.size(); ++i)
        text += (i > 0 ? "," : "") + Shown(value.Elements[i]);
      return text + "]";
    }
    case JsonKind::Object: {
      std::string text = "{";
      for (std::size_t i = 0; i < value.Elements.size(); ++i) {
        // Names[i] names Elements[i], and members print in the order read, so the b, a, c object
        // keeps b first.
        text += (i > 0 ? "," : "") + ("\"" + value.Names[i] + "\":") + Shown(value.Elements[i]);
      }
      return text + "}";
    }
  }
  // A kind the switch does not list prints as ?, which matches no expected text.
  return "?";
}

TEST(JsonDocument, ReadsObjectsArraysStringsAndWholeNumbers) {
  const struct {
    std::string Text;
    std::string Shown;
  } cases[] = {
      {" {\"b\" : [1, -2, 0] ,\n\t\"a\":{}, \"c\": []}\r\n", "{\"b\":[1,-2,0],\"a\":{},\"c\":[]}"},
      {R"("\"\\\/\b\f\n\r\t")", "\"\"\\/\b\f\n\r\t\""},
      {R"("\u0041\u00e9\u4E2D\u0000!")", std::string("\"Aé中\0!\"", 10)},
      {R"("\ud83d\ude00")", "\"😀\""},
      {"\"中文 and ASCII\"", "\"中文 and ASCII\""},
      {"-9223372036854775808", "-9223372036854775808"},
      {"9223372036854775807", "9223372036854775807"},
      {"-0", "0"},
      {"\xEF\xBB\xBF[1]", "[1]"},
  };
  for (const auto& c : cases) {
    const auto parsed = ParseJson(c.Text);
    ASSERT_TRUE(parsed) << c.Text << ": " << parsed.Detail;
    EXPECT_EQ(Shown(parsed.Value), c.Shown) << c.Text;
  }
}

TEST(JsonDocument, RefusesWhatIsNotStrictJsonWithTheLineAndColumn) {
  const struct {
    std::string Text;
    std::string Detail;
  } cases[] = {
      {"", "line 1, column 1: the text is empty: there is no JSON value"},
      {" \n ", "line 2, column 2: the text is empty: there is no JSON value"},
      {"{\"a\": 1,}", "line 1, column 9: '}' where a member name in double quotes belongs"},
      {"[1, 2,]", "line 1, column 7: ']' where a value belongs"},
      {"{\"a\" 1}", "line 1, column 6: '1' where ':' after the member name belongs"},
      {"{\"a\"：1}", "line 1, column 5: '：' where ':' after the member name belongs"},
      {"[1 2]", "line 1, column 4: '2' where ',' or ']' belongs"},
      {"{\n  \"a\": [1,\n", "line 3, column 1: the text ends inside an array"},
      {"{\"a\": \"abc", "line 1, column 11: the text ends inside a string"},
      {"{\"a\": 1", "line 1, column 8: the text ends inside an object"},
      {"{\n  \"on\": true\n}",
       "line 2, column 9: true is not taken: the values are objects, arrays, strings and whole numbers"},
      {"null",
       "line 1, column 1: null is not taken: the values are objects, arrays, strings and whole numbers"},
      {"[1.5]", "line 1, column 2: a number with a fraction or an exponent: only whole numbers are taken"},
      {"1e3", "line 1, column 1: a number with a fraction or an exponent: only whole numbers are taken"},
      {"[01]", "line 1, column 2: a number with a leading zero"},
      {"-", "line 1, column 2: the text ends inside a number"},
      {"-x", "line 1, column 2: 'x' where a digit belongs"},
      {"+1", "line 1, column 1: '+' where a value belongs"},
      {"9223372036854775808", "line 1, column 1: the number 9223372036854775808 is too large"},
      {"[\"中\", x]", "line 1, column 7: 'x' where a value belongs"},
      {"\"a\tb\"",
       "line 1, column 3: the control character U+0009 inside a string: write it as an escape such as "
       "\\n or \\u0009"},
      {R"("\x")", "line 1, column 2: the escape \\x does not exist"},
      {R"("\u12")", "line 1, column 2: \\u needs four hexadecimal digits"},
      {R"("\ud800")",
       "line 1, column 2: \\uD800 is a high surrogate without a low one (\\uDC00-\\uDFFF) after it"},
      {R"("\ud800\u0041")",
       "line 1, column 2: \\uD800 is a high surrogate without a low one (\\uDC00-\\uDFFF) after it"},
      {R"("\udc00")", "line 1, column 2: \\uDC00 is a low surrogate without a high one before it"},
      {"\"a\xFF\"", "line 1, column 3: the byte 0xFF, which is not UTF-8"},
      {"\"\xC0\xAF\"", "line 1, column 2: the byte 0xC0, which is not UTF-8"},
      {"\"\xED\xA0\x80\"", "line 1, column 2: the byte 0xED, which is not UTF-8"},
      {"{\"a\": 1,\n \"b\": 2,\n \"a\": 3}",
       "line 3, column 2: the member \"a\" appears twice in one object"},
      {"[1] [2]", "line 1, column 5: text after the end of the JSON value"},
      {std::string(65, '[') + std::string(65, ']'), "line 1, column 65: nested deeper than 64 levels"},
  };
  // Columns count characters: in [\"中\", x] the x is column 7 although 中 takes three bytes. Errors
  // inside strings point at the escape's backslash or the bad byte, a duplicate member at its
  // second name, and an empty text at the end of its whitespace.
  for (const auto& c : cases) {
    const auto parsed = ParseJson(c.Text);
    EXPECT_FALSE(parsed) << c.Text;
    EXPECT_EQ(parsed.Detail, c.Detail) << c.Text;
  }
  // 64 nested arrays are the limit; the 65th opening bracket, at column 65, is refused.
  EXPECT_TRUE(ParseJson(std::string(64, '[') + std::string(64, ']'))) << "64 levels are taken";
}

}  // namespace
}  // namespace hvt
