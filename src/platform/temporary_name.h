#pragma once

// The hidden files a save writes beside the file it replaces, named so that the next save of the
// same name can tell the ones a killed save left.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace hvt {

inline constexpr std::string_view kTemporarySuffix = ".hvt-tmp";

// The hidden name a save of `fileName` uses beside it: ".name.TOKEN.hvt-tmp" with a token of 16
// hex digits, the name shortened (with a hash of the full name) so it never exceeds `nameMax`
// bytes.
std::string TemporaryNameFor(std::string_view fileName, std::string_view token, std::size_t nameMax);

// Whether `candidate` is a hidden name that some save of `fileName` may have used.
bool IsTemporaryNameFor(std::string_view candidate, std::string_view fileName, std::size_t nameMax);

// A token no other save, in this process or another, is using: random bits mixed with the
// process and a count, so neither two threads nor the children of one fork draw the same one.
std::string NewTemporaryToken(std::uint64_t processId);

}  // namespace hvt
