// Writes src/model/gbk_table.cpp, the GBK tables every platform converts with, from this machine's
// glibc: its GB18030 decoder (which reads every GBK text) and its GBK encoder. Run by hand on
// Linux whenever the tables must follow another glibc, then review the difference and run
// hvt_tests, whose GbkTableMatchesIconv tests compare the conversions with iconv itself:
//
//   g++ -std=c++20 -O2 tools/gbk_table/generate_gbk_table.cpp -o /tmp/generate_gbk_table
//   /tmp/generate_gbk_table src/model/gbk_table.cpp
//
// It stops without writing when glibc does something the tables cannot express.

#include <gnu/libc-version.h>
#include <iconv.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

[[noreturn]] void Stop(const std::string& why) {
  std::fprintf(stderr, "generate_gbk_table: %s\n", why.c_str());
  std::exit(1);
}

std::string Hex(std::uint32_t value, int digits) {
  char text[16];
  std::snprintf(text, sizeof text, "0x%0*X", digits, value);
  return text;
}

class Iconv {
 public:
  Iconv(const char* to, const char* from) : handle_(iconv_open(to, from)) {
    if (handle_ == reinterpret_cast<iconv_t>(-1))
      Stop(std::string("no converter from ") + from + " to " + to);
  }
  ~Iconv() { iconv_close(handle_); }
  Iconv(const Iconv&) = delete;
  Iconv& operator=(const Iconv&) = delete;

  // The whole input converted, or nothing when iconv refuses any of it.
  std::optional<std::string> Convert(const std::string& input) {
    iconv(handle_, nullptr, nullptr, nullptr, nullptr);
    char* in = const_cast<char*>(input.data());
    std::size_t inLeft = input.size();
    std::array<char, 64> buffer{};
    char* out = buffer.data();
    std::size_t outLeft = buffer.size();
    if (iconv(handle_, &in, &inLeft, &out, &outLeft) == static_cast<std::size_t>(-1)) return std::nullopt;
    return std::string(buffer.data(), out);
  }

 private:
  iconv_t handle_;
};

std::string Utf8Of(std::uint32_t codePoint) {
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

// The one code point of glibc's UTF-8 output; stops on anything else.
std::uint32_t OnlyCodePoint(const std::string& utf8, const std::string& what) {
  std::uint32_t codePoint = 0;
  const auto byte = [&utf8](std::size_t i) { return static_cast<std::uint8_t>(utf8[i]); };
  if (utf8.size() == 1) codePoint = byte(0);
  if (utf8.size() == 2) codePoint = (byte(0) & 0x1FU) << 6 | (byte(1) & 0x3FU);
  if (utf8.size() == 3) codePoint = (byte(0) & 0x0FU) << 12 | (byte(1) & 0x3FU) << 6 | (byte(2) & 0x3FU);
  if (utf8.size() == 4) {
    codePoint =
        (byte(0) & 0x07U) << 18 | (byte(1) & 0x3FU) << 12 | (byte(2) & 0x3FU) << 6 | (byte(3) & 0x3FU);
  }
  if (utf8.empty() || utf8.size() > 4 || Utf8Of(codePoint) != utf8)
    Stop(what + " decodes to more than one character");
  return codePoint;
}

bool IsTrail(int byte) { return (byte >= 0x40 && byte <= 0x7E) || (byte >= 0x80 && byte <= 0xFE); }

constexpr int kLeads = 126;   // 0x81-0xFE
constexpr int kTrails = 190;  // 0x40-0x7E, 0x80-0xFE
constexpr std::uint32_t kFourByteSequences = 126 * 10 * 126 * 10;

std::string FourBytesOf(std::uint32_t index) {
  std::string bytes(4, '\0');
  bytes[3] = static_cast<char>(0x30 + index % 10);
  bytes[2] = static_cast<char>(0x81 + index / 10 % 126);
  bytes[1] = static_cast<char>(0x30 + index / 1260 % 10);
  bytes[0] = static_cast<char>(0x81 + index / 12600);
  return bytes;
}

std::uint32_t FourByteValue(std::uint32_t index) {
  const std::string bytes = FourBytesOf(index);
  std::uint32_t value = 0;
  for (char c : bytes) value = value << 8 | static_cast<std::uint8_t>(c);
  return value;
}

struct Range {
  std::uint32_t FirstIndex;
  std::uint32_t FirstCodePoint;
  std::uint32_t Count;
};

struct Tables {
  std::vector<std::uint16_t> TwoByte = std::vector<std::uint16_t>(kLeads * kTrails, 0);
  std::map<std::uint16_t, std::uint32_t> TwoByteBeyondBmp;
  std::vector<Range> FourByte;
  std::map<std::uint32_t, std::uint16_t> EncodedOtherwise;
  std::vector<Range> Refused;
  std::vector<Range> Dropped;
};

void ReadDecoder(Tables& tables) {
  Iconv decoder("UTF-8", "GB18030");
  for (int byte = 0; byte < 0x100; ++byte) {
    const std::string one(1, static_cast<char>(byte));
    const auto utf8 = decoder.Convert(one);
    if (byte < 0x80 && utf8 != one) Stop("ASCII " + Hex(byte, 2) + " is not itself");
    if (byte >= 0x80 && utf8) Stop("the single byte " + Hex(byte, 2) + " is a character");
  }
  for (int lead = 0x81; lead <= 0xFE; ++lead) {
    int trailIndex = 0;
    for (int trail = 0; trail < 0x100; ++trail) {
      const std::string bytes{static_cast<char>(lead), static_cast<char>(trail)};
      const auto utf8 = decoder.Convert(bytes);
      if (!IsTrail(trail)) {
        if (utf8) Stop(Hex(lead, 2) + Hex(trail, 2).substr(2) + " is a character outside the trail bytes");
        continue;
      }
      const int slot = (lead - 0x81) * kTrails + trailIndex++;
      if (!utf8) continue;
      const std::uint32_t codePoint = OnlyCodePoint(*utf8, Hex(lead << 8 | trail, 4));
      if (codePoint < 0x80) Stop(Hex(lead << 8 | trail, 4) + " decodes to ASCII");
      if (codePoint > 0xFFFF) {
        tables.TwoByteBeyondBmp[static_cast<std::uint16_t>(lead << 8 | trail)] = codePoint;
      } else {
        tables.TwoByte[slot] = static_cast<std::uint16_t>(codePoint);
      }
    }
  }
  for (std::uint32_t index = 0; index < kFourByteSequences; ++index) {
    const auto utf8 = decoder.Convert(FourBytesOf(index));
    if (!utf8) continue;
    const std::uint32_t codePoint = OnlyCodePoint(*utf8, Hex(FourByteValue(index), 8));
    if (codePoint < 0x80) Stop(Hex(FourByteValue(index), 8) + " decodes to ASCII");
    Range* last = tables.FourByte.empty() ? nullptr : &tables.FourByte.back();
    if (last != nullptr && last->FirstIndex + last->Count == index &&
        last->FirstCodePoint + last->Count == codePoint) {
      ++last->Count;
    } else {
      tables.FourByte.push_back({index, codePoint, 1});
    }
  }
}

// What gbk_text.cpp derives from the two-byte table: the first sequence of each code point.
std::vector<std::uint16_t> DerivedEncoding(const Tables& tables) {
  std::vector<std::uint16_t> codes(0x10000, 0);
  for (int slot = 0; slot < kLeads * kTrails; ++slot) {
    const std::uint16_t codePoint = tables.TwoByte[slot];
    if (codePoint == 0 || codes[codePoint] != 0) continue;
    const int lead = 0x81 + slot / kTrails;
    const int trailIndex = slot % kTrails;
    const int trail = trailIndex < 0x3F ? 0x40 + trailIndex : 0x41 + trailIndex;
    codes[codePoint] = static_cast<std::uint16_t>(lead << 8 | trail);
  }
  return codes;
}

void AddToRanges(std::vector<Range>& ranges, std::uint32_t codePoint) {
  if (!ranges.empty() && ranges.back().FirstCodePoint + ranges.back().Count == codePoint) {
    ++ranges.back().Count;
  } else {
    ranges.push_back({0, codePoint, 1});
  }
}

void ReadEncoder(Tables& tables) {
  Iconv encoder("GBK", "UTF-8");
  const std::vector<std::uint16_t> derived = DerivedEncoding(tables);
  for (std::uint32_t codePoint = 0; codePoint <= 0x10FFFF; ++codePoint) {
    const auto gbk = encoder.Convert(Utf8Of(codePoint));
    const bool surrogate = codePoint >= 0xD800 && codePoint <= 0xDFFF;
    if (codePoint < 0x80) {
      if (gbk != Utf8Of(codePoint)) Stop("ASCII " + Hex(codePoint, 2) + " does not encode as itself");
      continue;
    }
    if (gbk && gbk->empty()) {
      AddToRanges(tables.Dropped, codePoint);
      continue;
    }
    if (surrogate || codePoint > 0xFFFF) {
      if (gbk) Stop("glibc encodes " + Hex(codePoint, 4) + ", which the tables keep without GBK");
      continue;
    }
    if (gbk && gbk->size() > 2) Stop(Hex(codePoint, 4) + " encodes in neither one nor two bytes");
    std::uint16_t code = 0;
    if (gbk) {
      for (char c : *gbk) code = static_cast<std::uint16_t>(code << 8 | static_cast<std::uint8_t>(c));
      if (code == 0) Stop(Hex(codePoint, 4) + " encodes as 0x00");
    }
    if (code == derived[codePoint]) continue;
    if (code == 0) {
      AddToRanges(tables.Refused, codePoint);
    } else {
      tables.EncodedOtherwise[codePoint] = code;
    }
  }
}

std::string Ranges(const std::vector<Range>& ranges) {
  std::string out;
  for (const Range& range : ranges) {
    out += "    {" + Hex(range.FirstCodePoint, 4) + ", " + Hex(range.FirstCodePoint + range.Count - 1, 4) +
           "},\n";
  }
  return out;
}

std::string Source(const Tables& tables) {
  std::ostringstream out;
  out << "// Generated by tools/gbk_table/generate_gbk_table.cpp from glibc " << gnu_get_libc_version()
      << "'s converters; do not edit.\n\n"
      << "#include \"model/gbk_table.h\"\n\n"
      << "#include <array>\n\n"
      << "namespace hvt {\n\n"
      << "namespace {\n\n"
      << "// clang-format off\n\n"
      << "// Lead by lead, trails 0x40-0x7E then 0x80-0xFE.\n"
      << "constexpr std::uint16_t kTwoByte[kGbkLeads * kGbkTrailsPerLead] = {\n";
  for (int lead = 0; lead < kLeads; ++lead) {
    out << "    // " << Hex(0x81 + lead, 2) << "\n";
    for (int trail = 0; trail < kTrails; ++trail) {
      out << (trail % 12 == 0 ? "    " : " ") << Hex(tables.TwoByte[lead * kTrails + trail], 4) << ",";
      if (trail % 12 == 11 || trail == kTrails - 1) out << "\n";
    }
  }
  out << "};\n\n"
      << "constexpr std::array<GbkTwoByteBeyondBmp, " << tables.TwoByteBeyondBmp.size()
      << "> kTwoByteBeyondBmp = {{\n";
  for (const auto& [sequence, codePoint] : tables.TwoByteBeyondBmp) {
    out << "    {" << Hex(sequence, 4) << ", " << Hex(codePoint, 5) << "},\n";
  }
  out << "}};\n\n"
      << "// {index, first code point, count},  // first sequence\n"
      << "constexpr std::array<GbkFourByteRange, " << tables.FourByte.size() << "> kFourByteRanges = {{\n";
  for (const Range& range : tables.FourByte) {
    out << "    {" << range.FirstIndex << ", " << Hex(range.FirstCodePoint, 4) << ", " << range.Count
        << "},  // " << Hex(FourByteValue(range.FirstIndex), 8) << "\n";
  }
  out << "}};\n\n"
      << "constexpr std::array<GbkEncoding, " << tables.EncodedOtherwise.size()
      << "> kEncodedOtherwise = {{\n";
  for (const auto& [codePoint, code] : tables.EncodedOtherwise) {
    out << "    {" << Hex(codePoint, 4) << ", " << Hex(code, code < 0x100 ? 2 : 4) << "},\n";
  }
  out << "}};\n\n"
      << "constexpr std::array<GbkCodePointRange, " << tables.Refused.size() << "> kRefused = {{\n"
      << Ranges(tables.Refused) << "}};\n\n"
      << "// clang-format on\n\n"
      << "}  // namespace\n\n"
      << "std::span<const std::uint16_t, kGbkLeads * kGbkTrailsPerLead> GbkTwoByteCodePoints() { return "
         "kTwoByte; "
         "}\n\n"
      << "std::span<const GbkTwoByteBeyondBmp> GbkTwoByteCodePointsBeyondBmp() { return kTwoByteBeyondBmp; "
         "}\n\n"
      << "std::span<const GbkFourByteRange> GbkFourByteCodePoints() { return kFourByteRanges; }\n\n"
      << "std::span<const GbkEncoding> GbkEncodedOtherwise() { return kEncodedOtherwise; }\n\n"
      << "std::span<const GbkCodePointRange> GbkRefusedCodePoints() { return kRefused; }\n\n"
      << "}  // namespace hvt\n";
  return out.str();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) Stop("usage: generate_gbk_table src/model/gbk_table.cpp");
  Tables tables;
  ReadDecoder(tables);
  ReadEncoder(tables);
  std::ofstream(argv[1]) << Source(tables);
  std::fprintf(
      stderr,
      "%zu two-byte beyond the BMP, %zu four-byte ranges, %zu encoded otherwise, %zu refused ranges; "
      "%zu ranges glibc drops without a trace, which the program refuses like any character GBK lacks\n",
      tables.TwoByteBeyondBmp.size(), tables.FourByte.size(), tables.EncodedOtherwise.size(),
      tables.Refused.size(), tables.Dropped.size());
}
