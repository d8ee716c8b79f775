/*
 * Loads and saves a communication book as a file of exactly the book's bytes. A load reads at most
 * one book's size and copies into the caller's book only after the bytes convert, so every failure
 * leaves it unchanged; a save hands the whole image to an atomic write.
 */
#include "files/commu_book_file.h"

#include "platform/file_io.h"
#include "platform/path_text.h"

namespace hvt {

namespace {

constexpr std::size_t kBookSize = FileSize<CommuBook>();

}  // namespace

CommuBookFileOutcome LoadCommuBookFile(const std::filesystem::path& path, CommuBook& book) {
  // Only the book's own bytes are read, however long the file is.
  const auto bytes = ReadFileStart(path, kBookSize);
  if (!bytes) return {CommuBookFileResult::CannotRead, bytes.Detail()};
  const std::string shortDetail =
      PathText(path) + ": " + std::to_string(bytes->size()) + " bytes, expected " + std::to_string(kBookSize);
  // A file shorter than one book comes back short here, since the read stops at kBookSize and
  // never returns more.
  if (bytes->size() != kBookSize) return {CommuBookFileResult::TooShort, shortDetail};
  CommuBook loaded;
  if (!FromFileBytes(*bytes, loaded)) return {CommuBookFileResult::TooShort, shortDetail};
  book = loaded;
  return {};
}

CommuBookFileOutcome SaveCommuBookFile(const std::filesystem::path& path, const CommuBook& book) {
  const FileWriteResult written = WriteFileAtomically(path, ToFileBytes(book));
  if (!written) return {CommuBookFileResult::CannotWrite, written.Detail()};
  return {};
}

}  // namespace hvt
