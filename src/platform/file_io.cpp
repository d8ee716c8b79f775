/*
 * Saves text by viewing its characters as raw bytes and writing those atomically.
 */
#include "platform/file_io.h"

namespace hvt {

FileWriteResult WriteFileAtomically(const std::filesystem::path& path, std::string_view text) {
  return WriteFileAtomically(
      path, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));  // NOLINT
}

}  // namespace hvt
