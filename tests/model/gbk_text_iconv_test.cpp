// The GBK conversions run on tables of their own; here they meet glibc's iconv, which those tables
// were generated from, on every sequence either side can see. Only where glibc is.

#include <string>

#if defined(__GLIBC__)

#include <gtest/gtest.h>
#include <iconv.h>

#include <array>
#include <cerrno>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "model/gbk_text.h"

namespace hvt {
namespace {

using Bytes = std::vector<std::uint8_t>;

// The conversions as they were before the tables: iconv from GB18030, iconv to GBK, with the same
// replacement and resynchronisation.
class IconvReference {
 public:
  IconvReference() : decoder_(iconv_open("UTF-8", "GB18030")), encoder_(iconv_open("GBK", "UTF-8")) {}
  ~IconvReference() {
    if (Usable()) {
      iconv_close(decoder_);
      iconv_close(encoder_);
    }
  }
  IconvReference(const IconvReference&) = delete;
  IconvReference& operator=(const IconvReference&) = delete;

  bool Usable() const { return decoder_ != kNoConverter && encoder_ != kNoConverter; }

  std::string GbkToUtf8(std::span<const std::uint8_t> bytes) {
    return Convert(decoder_, bytes, "\xEF\xBF\xBD", false, nullptr);
  }

  std::string Utf8ToGbk(std::string_view text) {
    return Convert(encoder_, BytesOf(TagsMarked(text)), "?", true, nullptr);
  }

  std::optional<std::string> Utf8ToGbkExactly(std::string_view text) {
    bool replaced = false;
    std::string gbk = Convert(encoder_, BytesOf(TagsMarked(text)), "?", true, &replaced);
    if (replaced) return std::nullopt;
    return gbk;
  }

 private:
  static inline const iconv_t kNoConverter = reinterpret_cast<iconv_t>(-1);  // NOLINT

  // glibc drops the tag characters (U+E0000-U+E007F, F3 A0 80 80 to F3 A0 81 BF) without a trace,
  // a loss the program does not repeat: each is one "?", as any character GBK lacks. A byte that
  // is no UTF-8 in its place makes glibc give exactly that.
  static std::string TagsMarked(std::string_view text) {
    std::string out(text);
    for (std::size_t at = 0; (at = out.find("\xF3\xA0", at)) != std::string::npos;) {
      const bool tag = at + 3 < out.size() && (out[at + 2] == '\x80' || out[at + 2] == '\x81') &&
                       (static_cast<unsigned char>(out[at + 3]) & 0xC0) == 0x80;
      if (tag) {
        out.replace(at, 4, "\xFF");
      } else {
        ++at;
      }
    }
    return out;
  }

  static std::span<const std::uint8_t> BytesOf(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};  // NOLINT
  }

  static std::string Convert(iconv_t converter, std::span<const std::uint8_t> bytes,
                             std::string_view replacement, bool fromUtf8, bool* replaced) {
    if (replaced != nullptr) *replaced = false;
    iconv(converter, nullptr, nullptr, nullptr, nullptr);
    std::string out;
    char* in = const_cast<char*>(reinterpret_cast<const char*>(bytes.data()));  // NOLINT
    std::size_t inLeft = bytes.size();
    std::array<char, 256> buffer{};
    while (inLeft > 0) {
      char* outPtr = buffer.data();
      std::size_t outLeft = buffer.size();
      const std::size_t result = iconv(converter, &in, &inLeft, &outPtr, &outLeft);
      const int error = errno;
      out.append(buffer.data(), outPtr);
      if (result != static_cast<std::size_t>(-1)) continue;
      if (error == E2BIG && outPtr != buffer.data()) continue;
      out += replacement;
      if (replaced != nullptr) *replaced = true;
      std::size_t skip = 1;
      while (fromUtf8 && skip < inLeft && (static_cast<unsigned char>(in[skip]) & 0xC0) == 0x80) ++skip;
      in += skip;
      inLeft -= skip;
      iconv(converter, nullptr, nullptr, nullptr, nullptr);
    }
    return out;
  }

  iconv_t decoder_;
  iconv_t encoder_;
};

std::string Hex(std::span<const std::uint8_t> bytes) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string text;
  for (const std::uint8_t byte : bytes) {
    if (!text.empty()) text += ' ';
    text += kDigits[byte >> 4];
    text += kDigits[byte & 0x0F];
  }
  return text;
}

std::string Hex(std::string_view text) {
  return Hex(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));  // NOLINT
}

// Any code point up to 0x10FFFF in UTF-8's form, surrogates included, as a careless writer makes them.
std::string Utf8Form(std::uint32_t codePoint) {
  std::string out;
  const auto add = [&out](std::uint32_t byte) { out += static_cast<char>(byte); };
  if (codePoint < 0x80) {
    add(codePoint);
  } else if (codePoint < 0x800) {
    add(0xC0 | codePoint >> 6), add(0x80 | (codePoint & 0x3F));
  } else if (codePoint < 0x10000) {
    add(0xE0 | codePoint >> 12), add(0x80 | (codePoint >> 6 & 0x3F)), add(0x80 | (codePoint & 0x3F));
  } else {
    add(0xF0 | codePoint >> 18), add(0x80 | (codePoint >> 12 & 0x3F)), add(0x80 | (codePoint >> 6 & 0x3F));
    add(0x80 | (codePoint & 0x3F));
  }
  return out;
}

class GbkTableMatchesIconv : public testing::Test {
 protected:
  void SetUp() override {
    if (!iconv_.Usable()) GTEST_SKIP() << "this glibc has no GB18030 or GBK converter";
  }

  // The first difference ends the test, naming the input.
  void ExpectSameDecoding(const Bytes& gbk) {
    ASSERT_EQ(GbkToUtf8(gbk), iconv_.GbkToUtf8(gbk)) << "GBK " << Hex(gbk);
  }

  void ExpectSameEncoding(std::string_view utf8) {
    ASSERT_EQ(Utf8ToGbk(utf8), iconv_.Utf8ToGbk(utf8)) << "UTF-8 " << Hex(utf8);
    ASSERT_EQ(Utf8ToGbkExactly(utf8), iconv_.Utf8ToGbkExactly(utf8)) << "UTF-8 " << Hex(utf8);
  }

  IconvReference iconv_;
};

TEST_F(GbkTableMatchesIconv, DecodesEveryOneAndTwoByteSequence) {
  for (int first = 0; first < 0x100; ++first) {
    const auto lead = static_cast<std::uint8_t>(first);
    ExpectSameDecoding({lead});
    if (HasFatalFailure()) return;
    Bytes allTrails;
    for (int second = 0; second < 0x100; ++second) {
      const auto trail = static_cast<std::uint8_t>(second);
      // alone, where a lead byte is cut off, and before more text, where it is broken
      ExpectSameDecoding({lead, trail});
      ExpectSameDecoding({lead, trail, 'A'});
      if (HasFatalFailure()) return;
      allTrails.insert(allTrails.end(), {lead, trail});
    }
    ExpectSameDecoding(allTrails);
    if (HasFatalFailure()) return;
  }
}

TEST_F(GbkTableMatchesIconv, DecodesEveryFourByteSequence) {
  // One by one where they map the BMP (leads 0x81-0x84), as whole runs everywhere else.
  for (int first = 0x81; first <= 0xFE; ++first) {
    for (int second = '0'; second <= '9'; ++second) {
      Bytes run;
      for (int third = 0x81; third <= 0xFE; ++third) {
        for (int fourth = '0'; fourth <= '9'; ++fourth) {
          const Bytes sequence = {static_cast<std::uint8_t>(first), static_cast<std::uint8_t>(second),
                                  static_cast<std::uint8_t>(third), static_cast<std::uint8_t>(fourth)};
          if (first <= 0x84) ExpectSameDecoding(sequence);
          if (HasFatalFailure()) return;
          run.insert(run.end(), sequence.begin(), sequence.end());
        }
      }
      ExpectSameDecoding(run);
      if (HasFatalFailure()) return;
    }
  }
}

TEST_F(GbkTableMatchesIconv, DecodesBrokenFourByteSequences) {
  // Every third and fourth byte after a four-byte start, valid or not, at the edges of the ranges.
  for (const std::uint8_t first : Bytes{0x81, 0x84, 0x85, 0x90, 0xE3, 0xFE}) {
    for (const std::uint8_t second : Bytes{'0', '1', '9'}) {
      for (int third = 0; third < 0x100; ++third) {
        ExpectSameDecoding({first, second, static_cast<std::uint8_t>(third)});
        for (int fourth = 0; fourth < 0x100; ++fourth) {
          ExpectSameDecoding(
              {first, second, static_cast<std::uint8_t>(third), static_cast<std::uint8_t>(fourth)});
          if (HasFatalFailure()) return;
        }
      }
    }
  }
}

TEST_F(GbkTableMatchesIconv, DecodesDamagedTexts) {
  const Bytes damaged[] = {
      {0x80},
      {0xFF},
      {0xFF, 0xFF, 0xFF, 0xFF},
      {0xD6},
      {0xD6, 0xD0, 0xCE},
      {0x81, 0x30},
      {0x81, 0x30, 0x81},
      {0x81, 0x30, 0x81, 0x30},
      {0x84, 0x31, 0xA4, 0x39},  // the last of the BMP
      {0x84, 0x31, 0xA5, 0x30},  // just after it
      {0xE3, 0x32, 0x9A, 0x35},  // U+10FFFF
      {0xE3, 0x32, 0x9A, 0x36},
      {0xFE, 0x39, 0xFE, 0x39},
      {0xFE, 0x51, 0xFE, 0x52, 0xA6, 0xD9, 0xA2, 0xE3},
      {0x81, 0x81, 0x30, 0x81, 0x30},
      {0xD6, 0x30, 0xD6, 0xD0},
      {0x81, 0x30, 0xD6, 0xD0, 0xCE, 0xC4},
      {0xD6, 0xD0, 0x80, 0xCE, 0xC4, 0xFF, 0x41, 0x7F, 0x00, 0xCE},
  };
  for (const Bytes& bytes : damaged) ExpectSameDecoding(bytes);
  // longer than iconv's work buffer, with a character across each of its edges
  Bytes longText;
  for (int i = 0; i < 500; ++i)
    longText.insert(longText.end(), {0xD6, 0xD0, 'x', 0x81, 0x30, 0x81, 0x30, 0xFF});
  ExpectSameDecoding(longText);
}

TEST_F(GbkTableMatchesIconv, EncodesEveryCodePoint) {
  // One by one in the BMP, where GBK has its characters; as runs of 256 between other text in the
  // BMP, at both ends of every other plane and over the tag characters.
  for (std::uint32_t codePoint = 0; codePoint <= 0xFFFF; ++codePoint) {
    ExpectSameEncoding(Utf8Form(codePoint));
    if (HasFatalFailure()) return;
  }
  std::vector<std::uint32_t> runStarts = {0xE0000, 0xE0100};
  for (std::uint32_t start = 0; start <= 0xFF00; start += 0x100) runStarts.push_back(start);
  for (std::uint32_t plane = 0x10000; plane <= 0x100000; plane += 0x10000) {
    runStarts.insert(runStarts.end(), {plane, plane + 0xFF00});
  }
  for (const std::uint32_t start : runStarts) {
    std::string run = "A";
    for (std::uint32_t codePoint = start; codePoint < start + 0x100; ++codePoint) run += Utf8Form(codePoint);
    ExpectSameEncoding(run + "\xE4\xB8\xAD");
    if (HasFatalFailure()) return;
  }
  for (const std::uint32_t codePoint :
       {0x10000U, 0x1F600U, 0x20087U, 0xE0000U, 0xE0041U, 0xE007FU, 0xE0080U, 0xF0000U, 0x10FFFFU}) {
    ExpectSameEncoding(Utf8Form(codePoint));
    ExpectSameEncoding("A" + Utf8Form(codePoint) + "B");
  }
}

TEST_F(GbkTableMatchesIconv, EncodesEveryTwoByteStringAndBrokenUtf8) {
  for (int first = 0x80; first < 0x100; ++first) {
    for (int second = 0; second < 0x100; ++second) {
      const std::string bytes{static_cast<char>(first), static_cast<char>(second)};
      ExpectSameEncoding(bytes);
      ExpectSameEncoding(bytes + "\xE4\xB8\xAD");
      if (HasFatalFailure()) return;
    }
  }
  const std::string broken[] = {
      "\x80",
      "\xBF\x80\x80",
      "\xC0\x80",
      "\xC1\xBF",
      "\xE0\x80\x80",
      "\xE0\x9F\xBF",
      "\xED\xA0\x80",  // surrogates
      "\xED\xBF\xBF",
      "\xED\xA0\xBD\xED\xB8\x80",
      "\xF0\x80\x80\x80",  // overlong
      "\xF0\x84\xB8\xAD",  // an overlong 中
      "\xF0\x8F\xBF\xBF",
      "\xF4\x90\x80\x80",  // beyond U+10FFFF
      "\xF5\x80\x80\x80",
      "\xF8\x88\x80\x80\x80",  // five and six bytes
      "\xF8\x83\xA0\x81\x81",  // a tag character in five bytes
      "\xFC\x84\x80\x80\x80\x80",
      "\xFE",
      "\xFF",
      "\xE4",
      "\xE4\xB8",
      "\xF0\x9F\x98",
      "\xE4\xB8\xE4\xB8\xAD",
      "\xE4\xB8\xAD\x80\x80",
      "\xF0\x9F\x98\x80\x80\x80",
      "\xE4\xB8\xAD\xF3\xA0\x81\x81\xE6\x96\x87",  // a tag character between two words
      "A\xE2\x82\xAC\xC2\x80Z",
  };
  for (const std::string& text : broken) {
    ExpectSameEncoding(text);
    ExpectSameEncoding("A" + text + "B");
  }
}

}  // namespace
}  // namespace hvt

#endif
