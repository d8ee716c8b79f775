#pragma once

// GBK as glibc's converters know it, in tables generated from them once
// (tools/gbk_table/generate_gbk_table.cpp), so that every platform converts alike without iconv.
// Decoding follows glibc's GB18030, which reads every GBK text; encoding follows glibc's GBK.

#include <cstdint>
#include <span>

namespace hvt {

// Two-byte sequences: a lead byte 0x81-0xFE and a trail byte 0x40-0x7E or 0x80-0xFE.
inline constexpr int kGbkLeads = 126;
inline constexpr int kGbkTrailsPerLead = 190;

// The code point of each two-byte sequence, lead by lead and in each lead trail by trail; 0 for a
// sequence that is no character or whose character lies beyond the BMP.
std::span<const std::uint16_t, kGbkLeads * kGbkTrailsPerLead> GbkTwoByteCodePoints();

struct GbkTwoByteBeyondBmp {
  std::uint16_t Sequence;  // lead << 8 | trail
  std::uint32_t CodePoint;
};
// The few two-byte sequences whose character lies beyond the BMP, by sequence.
std::span<const GbkTwoByteBeyondBmp> GbkTwoByteCodePointsBeyondBmp();

// Four-byte sequences b1 b2 b3 b4 (b1 and b3 in 0x81-0xFE, b2 and b4 in '0'-'9') are numbered in
// order from 0x81308130, and consecutive numbers in a range are consecutive code points.
struct GbkFourByteRange {
  std::uint32_t FirstIndex;
  std::uint32_t FirstCodePoint;
  std::uint32_t Count;
};
// Every four-byte sequence that is a character, in ranges by index.
std::span<const GbkFourByteRange> GbkFourByteCodePoints();

// Encoding takes the first two-byte sequence of each BMP code point, ASCII as itself, and these
// exceptions to both.
struct GbkEncoding {
  std::uint16_t CodePoint;
  std::uint16_t Gbk;  // one byte below 0x100, else lead << 8 | trail
};
// Code points whose GBK is not their first two-byte sequence, by code point.
std::span<const GbkEncoding> GbkEncodedOtherwise();

struct GbkCodePointRange {
  std::uint32_t First;
  std::uint32_t Last;
};
// Code points that have a two-byte sequence and yet no GBK, in order.
std::span<const GbkCodePointRange> GbkRefusedCodePoints();

}  // namespace hvt
