/*
 * Names, finds and prunes the backup files of radio configurations, each named
 * "<radio>_<stamp>[-n].dat" in one folder. KeepBackup writes a new file, adding "-2" up to "-99"
 * while the name is taken, then lists the folder through Parse, newest first, and removes all but
 * the first kBackupsKept, whichever radio they came from.
 */
#include "app/radio_backups.h"

#include <algorithm>
#include <cstdio>
#include <system_error>
#include <tuple>
#include <utility>

#include "platform/local_time.h"
#include "platform/path_text.h"

namespace hvt {

namespace {

constexpr std::string_view kExtension = ".dat";
constexpr std::size_t kStampLength = 17;  // "2026-12-11_010203"
// Serial numbers and fallbacks are cut to this many characters before cleaning.
constexpr std::size_t kLongestSerial = 32;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::string Stamp(const std::tm& time) {
  char text[80];
  // std::tm counts years from 1900 and months from 0, hence the additions.
  std::snprintf(text, sizeof text, "%04d-%02d-%02d_%02d%02d%02d", time.tm_year + 1900, time.tm_mon + 1,
                time.tm_mday, time.tm_hour, time.tm_min, time.tm_sec);
  return text;
}

bool IsStamp(std::string_view text) {
  if (text.size() != kStampLength) return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const bool separator = i == 4 || i == 7 || i == 10;
    // Positions 4 and 7 must be '-', position 10 '_', and every other one a digit, as Stamp writes
    // them.
    if (separator ? text[i] != (i == 10 ? '_' : '-') : !IsDigit(text[i])) return false;
  }
  return true;
}

struct NameParts {
  std::string Radio;
  std::string Stamp;
  int Sequence = 1;  // the second read within one second is "-2"
};

// "<radio>_<stamp>[-n].dat" in its parts; nothing for any other name.
std::optional<NameParts> Parse(const std::string& name) {
  if (!name.ends_with(kExtension)) return std::nullopt;
  std::string stem = name.substr(0, name.size() - kExtension.size());
  int sequence = 1;
  const auto dash = stem.rfind('-');
  // A sequence is one or two digits after the last '-' that follows a full stamp. The stamp's own
  // dashes never pass: without a suffix the last dash is ten characters from the end, not within
  // three.
  if (dash != std::string::npos && dash + 1 < stem.size() && dash + 3 >= stem.size() &&
      dash >= kStampLength &&
      std::all_of(stem.begin() + static_cast<std::ptrdiff_t>(dash) + 1, stem.end(), IsDigit) &&
      IsStamp(std::string_view(stem).substr(dash - kStampLength, kStampLength))) {
    sequence = std::stoi(stem.substr(dash + 1));
    stem.resize(dash);
  }
  // At least one character of radio name, an '_' and the stamp: "A_" plus 17 characters is the
  // shortest stem.
  if (stem.size() < kStampLength + 2 || stem[stem.size() - kStampLength - 1] != '_') return std::nullopt;
  const std::string stamp = stem.substr(stem.size() - kStampLength);
  if (!IsStamp(stamp)) return std::nullopt;
  return NameParts{stem.substr(0, stem.size() - kStampLength - 1), stamp, sequence};
}

std::string ReadableTime(const std::string& stamp) {
  return stamp.substr(0, 10) + " " + stamp.substr(11, 2) + ":" + stamp.substr(13, 2) + ":" +
         stamp.substr(15, 2);
}

}  // namespace

std::string RadioFileStem(std::string_view serial, std::string_view fallback) {
  const auto plainName = [](std::string_view text) {
    std::string name;
    for (const char c : text.substr(0, kLongestSerial)) {
      const bool plain = IsDigit(c) || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '-';
      // Anything but ASCII letters, digits and '-' becomes '_', so the stem holds no path
      // separator.
      name.push_back(plain ? c : '_');
    }
    return name;
  };
  const std::string radio = plainName(serial);
  // A blank information block reads as no serial number at all.
  const bool named = std::ranges::any_of(radio, [](char c) { return c != '_' && c != '-'; });
  // An empty serial, or one of only '_' and '-' after cleaning, gives way to the cleaned fallback,
  // which may itself be blank.
  return named ? radio : plainName(fallback);
}

std::tm LocalNow() { return LocalTime(std::time(nullptr)); }

std::string BackupFileName(std::string_view serial, const std::tm& time) {
  return RadioFileStem(serial) + "_" + Stamp(time) + std::string(kExtension);
}

std::vector<Backup> ListBackups(const std::filesystem::path& folder) {
  std::vector<std::pair<NameParts, std::filesystem::path>> found;
  std::error_code error;
  // A folder that cannot be opened gives no entries and so an empty list.
  for (const auto& item : std::filesystem::directory_iterator(folder, error)) {
    if (!item.is_regular_file(error)) continue;
    if (auto parts = Parse(PathText(item.path().filename())))
      found.emplace_back(std::move(*parts), item.path());
  }
  // Fixed-width stamps sort by time as text; within one second a higher sequence is newer.
  std::ranges::sort(found, [](const auto& a, const auto& b) {
    return std::tie(a.first.Stamp, a.first.Sequence) > std::tie(b.first.Stamp, b.first.Sequence);
  });
  std::vector<Backup> backups;
  for (auto& [parts, file] : found) backups.push_back({file, parts.Radio, ReadableTime(parts.Stamp)});
  return backups;
}

BackupResult KeepBackup(const std::filesystem::path& folder, const Configuration& configuration,
                        std::string_view serial, const std::tm& time) {
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) return BackupResult::Failure(BackupCheck::NotKept, PathText(folder) + ": " + error.message());
  const std::string name = BackupFileName(serial, time);
  std::filesystem::path file = folder / name;
  // Two reads within one second keep both.
  for (int n = 2; std::filesystem::exists(file, error) && n < 100; ++n) {
    file = folder / (name.substr(0, name.size() - kExtension.size()) + "-" + std::to_string(n) +
                     std::string(kExtension));
  }
  const FileCheckResult written = WriteConfigurationFile(file, configuration);
  if (written != FileCheck::Ok)
    return BackupResult::Failure(BackupCheck::NotKept, PathText(file) + ": " + written.Detail);
  const std::vector<Backup> backups = ListBackups(folder);
  // Pruning spans every radio's backups in the folder; a file that cannot be removed is left in
  // place.
  for (std::size_t i = kBackupsKept; i < backups.size(); ++i) std::filesystem::remove(backups[i].File, error);
  return BackupResult::Success(file);
}

}  // namespace hvt
