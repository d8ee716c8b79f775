/*
 * Checks GBK-to-UTF-8 and UTF-8-to-GBK conversion against fixed byte pairs. GbkToUtf8 turns each
 * byte it cannot read into one marker sequence and then carries on with the next byte. Utf8ToGbk
 * puts one '?' in place of each character or broken sequence that GBK cannot hold.
 * Utf8ToGbkExactly gives no result whenever such a replacement was needed.
 */
#include "model/gbk_text.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "support/sequences.h"

namespace hvt {
namespace {

using Bytes = std::vector<std::uint8_t>;

TEST(GbkText, ConvertsToUtf8AndMarksEachUnreadableByte) {
  // The UTF-8 sequence that GbkToUtf8 puts in place of each byte it cannot read.
  const std::string bad = "\xEF\xBF\xBD";
  struct Case {
    const char* What;
    Bytes Gbk;
    std::string Utf8;
  };
  // Each case pairs GBK bytes with the UTF-8 text they must convert to, and What names the case in
  // a failure message.
  const Case cases[] = {
      {"empty", {}, ""},
      {"ASCII", {'S', 'N', ' ', '0', '1', '-', 'z'}, "SN 01-z"},
      {"Chinese word", {0xD6, 0xD0, 0xCE, 0xC4}, "中文"},
      {"mixed", {'A', 0xD6, 0xD0, 'B'}, "A中B"},
      {"erased memory", {0xFF, 0xFF}, bad + bad},
      {"lead byte cut off at the end", {0xD6, 0xD0, 0xCE}, "中" + bad},
      {"lead byte before ASCII keeps the ASCII", {0xD6, '!', 0xCE, 0xC4}, bad + "!文"},
      {"lone 0x80", {0x80, '1'}, bad + "1"},
      // longer than the converter's work buffer, both readable and unreadable
      {"long Chinese text", Repeat(Bytes{0xD6, 0xD0}, 300), Repeat(std::string("中"), 300)},
      {"long unreadable text", Repeat(Bytes{0xFF}, 300), Repeat(bad, 300)},
  };
  // The two long cases are 600 and 300 input bytes, so every case is converted in one call with no
  // chunking by the test.
  for (const Case& c : cases) EXPECT_EQ(GbkToUtf8(c.Gbk), c.Utf8) << c.What;
}

TEST(GbkText, ConvertsFromUtf8ReplacingWhatGbkLacks) {
  EXPECT_EQ(Utf8ToGbk("显示信道ID|5"), std::string("\xCF\xD4\xCA\xBE\xD0\xC5\xB5\xC0ID|5"));
  // The whole four-byte emoji sequence yields a single '?', not one per byte.
  EXPECT_EQ(Utf8ToGbk("A\xF0\x9F\x98\x80"
                      "B"),
            "A?B")
      << "one emoji, one replacement";
  // A byte that cannot start any UTF-8 sequence also yields a single '?', and the 'B' after it
  // survives.
  EXPECT_EQ(Utf8ToGbk("A\xFF"
                      "B"),
            "A?B")
      << "invalid UTF-8";
  const std::string chinese = Utf8ToGbk("中文");
  // Encoding to GBK and decoding back gives the same text.
  EXPECT_EQ(GbkToUtf8(Bytes(chinese.begin(), chinese.end())), "中文");
}

// The characters the generated tables keep apart from the plain two-byte table, on every platform.
TEST(GbkText, ConvertsTheCharactersOutsideThePlainTwoByteTable) {
  const struct {
    const char* What;
    Bytes Gbk;
    std::string Utf8;
  } decoded[] = {
      {"first four-byte sequence", {0x81, 0x30, 0x81, 0x30}, "\xC2\x80"},
      {"last four-byte sequence of the BMP", {0x84, 0x31, 0xA4, 0x39}, "\xEF\xBF\xBF"},
      {"four-byte sequence beyond the BMP", {0x90, 0x30, 0x81, 0x30}, "\xF0\x90\x80\x80"},
      {"two-byte sequence beyond the BMP", {0xFE, 0x51}, "\xF0\xA0\x82\x87"},
      {"unassigned four-byte sequence",
       {0x84, 0x31, 0xA5, 0x30},
       "\xEF\xBF\xBD"
       "1\xEF\xBF\xBD"
       "0"},
  };
  // The unassigned sequence is not dropped whole: 0x84 and 0xA5 each become a marker, while 0x31
  // and 0x30 come out as the digits '1' and '0'.
  for (const auto& c : decoded) EXPECT_EQ(GbkToUtf8(c.Gbk), c.Utf8) << c.What;

  const struct {
    const char* What;
    std::string Utf8;
    std::string Gbk;
    bool Exact;
  } encoded[] = {
      {"euro sign in one byte", "\xE2\x82\xAC", "\x80", true},
      {"private use character GBK lacks", "\xEE\x80\x80", "?", false},
      // glibc's converter dropped these invisible characters without a trace.
      {"tag character",
       "A\xF3\xA0\x81\x81"
       "B",
       "A?B", false},
      {"surrogate", "\xED\xA0\x80", "?", false},
      {"overlong form with its continuation bytes",
       "\xC0\x80\x80"
       "A",
       "?A", false},
      {"cut off at the end", "A\xE4\xB8", "A?", false},
  };
  for (const auto& c : encoded) {
    EXPECT_EQ(Utf8ToGbk(c.Utf8), c.Gbk) << c.What;
    // Utf8ToGbkExactly agrees with Utf8ToGbk when nothing was replaced, and gives nullopt for
    // every case marked not exact.
    EXPECT_EQ(Utf8ToGbkExactly(c.Utf8), c.Exact ? std::optional(c.Gbk) : std::nullopt) << c.What;
  }
}

}  // namespace
}  // namespace hvt
