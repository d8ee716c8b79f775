#pragma once

// Paths as the UTF-8 text the program shows and stores, on every system. A path's own narrow
// string is in the system's code page on Windows, where Chinese folder names would not survive it.

#include <filesystem>
#include <string>
#include <string_view>

namespace hvt {

inline std::string PathText(const std::filesystem::path& path) {
  const std::u8string text = path.u8string();
  return {reinterpret_cast<const char*>(text.data()), text.size()};  // NOLINT: UTF-8 either way
}

inline std::filesystem::path PathFromText(std::string_view text) {
  return std::filesystem::path(
      std::u8string(reinterpret_cast<const char8_t*>(text.data()), text.size()));  // NOLINT
}

}  // namespace hvt
