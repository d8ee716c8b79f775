/*
 * Builds and recognizes the hidden names a save writes through, and draws the tokens inside them.
 * TemporaryNameFor and IsTemporaryNameFor share TemporaryPrefixFor, so a name is recognized only
 * when checked with the same file name and nameMax it was made with. Tokens come from one lazily
 * seeded generator shared by all threads.
 */
#include "platform/temporary_name.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <mutex>
#include <random>

namespace hvt {

namespace {

constexpr std::size_t kTokenLength = 16;

bool IsHexDigit(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); }

bool IsUtf8Continuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// Always exactly 16 lowercase, zero-padded hex digits, which matches the length and digit checks
// of IsTemporaryNameFor.
std::string Hex16(std::uint64_t bits) {
  char hex[kTokenLength + 1];
  std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(bits));
  return hex;
}

// ".name." (the name shortened with a hash of the whole when needed) that comes before the token.
std::string TemporaryPrefixFor(std::string_view fileName, std::size_t nameMax) {
  const std::size_t tail = 1 + kTokenLength + kTemporarySuffix.size();  // ".", the token, the suffix
  std::string prefix = "." + std::string(fileName);
  if (prefix.size() + tail <= nameMax) return prefix;
  // FNV-1a of the whole name keeps two long names with the same beginning apart.
  std::uint64_t hash = 14695981039346656037ULL;
  for (const char c : fileName) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 1099511628211ULL;
  }
  // With nameMax 255 this is 43, so a 240-byte name keeps its first 212 bytes: 1 + 212 + 1 + 16 +
  // 25 makes a full name of exactly 255.
  const std::size_t fixed = 1 + 1 + 16 + tail;  // ".", "~", the hash
  // fileName[keep] is the first byte cut off; while it continues a UTF-8 character, the cut moves
  // back so no character is split.
  std::size_t keep = nameMax > fixed ? std::min(fileName.size(), nameMax - fixed) : 0;
  while (keep > 0 && IsUtf8Continuation(fileName[keep])) --keep;
  return "." + std::string(fileName.substr(0, keep)) + "~" + Hex16(hash);
}

}  // namespace

std::string TemporaryNameFor(std::string_view fileName, std::string_view token, std::size_t nameMax) {
  return TemporaryPrefixFor(fileName, nameMax) + "." + std::string(token) + std::string(kTemporarySuffix);
}

bool IsTemporaryNameFor(std::string_view candidate, std::string_view fileName, std::size_t nameMax) {
  const std::string prefix = TemporaryPrefixFor(fileName, nameMax) + ".";
  if (candidate.size() != prefix.size() + kTokenLength + kTemporarySuffix.size()) return false;
  if (!candidate.starts_with(prefix) || !candidate.ends_with(kTemporarySuffix)) return false;
  const std::string_view token = candidate.substr(prefix.size(), kTokenLength);
  return std::ranges::all_of(token, IsHexDigit);
}

std::string NewTemporaryToken(std::uint64_t processId) {
  static std::mutex mutex;
  static std::mt19937_64 random = [] {
    std::random_device device;
    std::seed_seq seed{device(), device(), device(), device()};
    return std::mt19937_64(seed);
  }();
  static std::atomic<std::uint64_t> count{0};
  std::uint64_t bits = 0;
  {
    // The lock keeps threads from drawing from the one shared generator at the same time.
    const std::lock_guard lock(mutex);
    bits = random();
  }
  bits ^= count.fetch_add(1) * 0x9E3779B97F4A7C15ULL;
  // The process id fills the high bits, so a forked child, whose generator starts as a copy of its
  // parent's, draws different bits while the ids differ in their low 24 bits.
  bits ^= processId << 40;
  return Hex16(bits);
}

}  // namespace hvt
