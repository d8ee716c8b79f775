/*
 * Loads and saves the calibration values file and checks the factory marker file. LoadTestDataFile
 * asks ReadFileStart for kTestDataFileSize bytes and converts them only when exactly that many
 * arrive; SaveTestDataFile writes the converted values atomically. ReadFactoryMarker compares the
 * trimmed start of the marker file with the marker text.
 */
#include "files/test_data_file.h"

#include <cerrno>
#include <cstdint>
#include <span>

#include "model/record.h"
#include "model/text.h"
#include "platform/path_text.h"

namespace hvt {

namespace {

constexpr std::size_t kTestDataFileSize = FileSize<TestModeData>();
constexpr std::size_t kMarkerReadSize = 128;

}  // namespace

bool ReadFactoryMarker(const std::filesystem::path& programFolder) {
  const auto bytes = ReadFileStart(programFolder / kFactoryMarkerFileName, kMarkerReadSize);
  if (!bytes) return false;
  const std::string text(bytes->begin(), bytes->end());
  return TextTrim(text) == kFactoryMarkerText;
}

TestDataFileOutcome LoadTestDataFile(const std::filesystem::path& file, TestModeData& data) {
  const auto bytes = ReadFileStart(file, kTestDataFileSize);
  if (!bytes) {
    // Only ENOENT means Missing; any other read failure is Unreadable.
    const bool missing = bytes.Failure()->SystemError == ENOENT;
    return {missing ? TestDataFileResult::Missing : TestDataFileResult::Unreadable, bytes.Detail()};
  }
  const std::string sizeDetail = PathText(file) + ": " + std::to_string(bytes->size()) + " bytes, expected " +
                                 std::to_string(kTestDataFileSize);
  if (bytes->size() != kTestDataFileSize) return {TestDataFileResult::WrongSize, sizeDetail};
  // A conversion refused by FromFileBytes is reported as WrongSize with the same size detail.
  if (!FromFileBytes(*bytes, data)) return {TestDataFileResult::WrongSize, sizeDetail};
  return {};
}

FileWriteResult SaveTestDataFile(const std::filesystem::path& file, const TestModeData& data) {
  return WriteFileAtomically(file, ToFileBytes(data));
}

}  // namespace hvt
