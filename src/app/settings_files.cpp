/*
 * Reads and writes two small settings files: a text settings file holding the first-run flag and
 * the serial port, and a binary file of feature words. Both writers first read the existing file
 * whole. They refuse to write when a file is there but cannot be read, so such a file is never
 * written over. They change only their own keys or leading bytes and keep the rest. Both readers
 * fall back to defaults when the file is missing or unreadable.
 */
#include "app/settings_files.h"

#include <algorithm>
#include <charconv>
#include <string>
#include <vector>

#include "i18n/ini_document.h"
#include "model/record.h"
#include "platform/file_io.h"

namespace hvt {

namespace {

constexpr std::string_view kSection = "language";
constexpr std::string_view kFirstRunKey = "IsFirstRun";
constexpr std::string_view kPortKey = "comPort";
constexpr std::string_view kPortNameKey = "comPortName";
// Far above any real settings file; a larger one is refused rather than read in part.
constexpr std::uintmax_t kLargestSettingsFile = 16 * 1024 * 1024;

// Accepts only whole decimal text within the 16-bit range, with an optional leading "+" stripped
// first. "12x", "" and "40000" give no value, so callers fall back to their defaults.
std::optional<int> ParseInt16(std::string_view text) {
  int value = 0;
  if (text.starts_with('+')) text.remove_prefix(1);
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  if (value < INT16_MIN || value > INT16_MAX) return std::nullopt;
  return value;
}

// The file's whole content; empty when there is no file; no value when a file is there but could
// not be read whole, so that nothing is written over it.
std::optional<std::vector<std::uint8_t>> ReadExistingSettingsFile(const std::filesystem::path& file) {
  std::error_code error;
  const auto status = std::filesystem::status(file, error);
  // A missing file counts as an empty one, so a writer creates it from nothing.
  if (status.type() == std::filesystem::file_type::not_found) return std::vector<std::uint8_t>{};
  // A status error, or a directory or other non-regular entry, counts as unreadable.
  if (error || status.type() != std::filesystem::file_type::regular) return std::nullopt;
  FileReadResult bytes = ReadWholeFile(file, kLargestSettingsFile);
  if (!bytes) return std::nullopt;
  return *std::move(bytes);
}

std::optional<IniDocument> LoadIni(const std::filesystem::path& file) {
  const auto bytes = ReadExistingSettingsFile(file);
  if (!bytes) return std::nullopt;
  return IniDocument::Parse(
      std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));  // NOLINT
}

}  // namespace

std::filesystem::path SetupFilePath(const std::filesystem::path& folder) {
  return folder / "language" / "mysetup.ini";
}

std::filesystem::path FeatureFilePath(const std::filesystem::path& folder) { return folder / "Setting.ini"; }

SetupSettings ReadSetupSettings(const std::filesystem::path& file) {
  // A missing or unreadable file reads as an empty document, so every value falls back: FirstRun
  // false, port 0 and an empty port name.
  const IniDocument ini = LoadIni(file).value_or(IniDocument{});
  SetupSettings settings;
  const auto firstRun = ParseInt16(ini.Value(kSection, kFirstRunKey));
  // Any non-zero number counts as a first run: "2" gives true, while "yes" does not parse and
  // gives false.
  settings.FirstRun = firstRun.value_or(0) != 0;
  settings.PortNumber = ParseInt16(ini.Value(kSection, kPortKey)).value_or(0);
  settings.PortName = ini.Value(kSection, kPortNameKey);
  return settings;
}

bool WriteSetupSettings(const std::filesystem::path& file, const SetupSettings& settings) {
  std::optional<IniDocument> ini = LoadIni(file);
  // No write when the existing file could not be read whole, so its other sections and keys are
  // not lost.
  if (!ini) return false;
  ini->Set(kSection, kFirstRunKey, settings.FirstRun ? "1" : "0");
  ini->Set(kSection, kPortKey, std::to_string(settings.PortNumber));
  ini->Set(kSection, kPortNameKey, settings.PortName);
  std::error_code ignored;
  // The folder may not exist yet; an error here is ignored and shows up as a failed write instead.
  std::filesystem::create_directories(file.parent_path(), ignored);
  return WriteFileAtomically(file, ini->ToText()).Ok();
}

FeatureWords ReadFeatureWords(const std::filesystem::path& file) {
  FeatureWords words{};
  const auto size = FileSize<FeatureWords>();
  auto bytes = ReadExistingSettingsFile(file).value_or(std::vector<std::uint8_t>{});
  // The bytes are cut or padded with zeros to exactly the record's size, so a short or missing
  // file reads its missing words as 0.
  bytes.resize(size, 0);
  ByteReader(bytes).Read(words);
  return words;
}

bool WriteFeatureWords(const std::filesystem::path& file, const FeatureWords& words) {
  // The words replace the file's first bytes; anything after them stays.
  std::optional<std::vector<std::uint8_t>> bytes = ReadExistingSettingsFile(file);
  if (!bytes) return false;
  const std::vector<std::uint8_t> record = ToFileBytes(words);
  // A shorter file grows to the record's size, and a longer one keeps its tail. For a record of 8
  // bytes and a file of 12, bytes 0 to 7 are replaced and bytes 8 to 11 stay.
  if (bytes->size() < record.size()) bytes->resize(record.size());
  std::copy(record.begin(), record.end(), bytes->begin());
  std::error_code ignored;
  std::filesystem::create_directories(file.parent_path(), ignored);
  return WriteFileAtomically(file, std::span<const std::uint8_t>(*bytes)).Ok();
}

}  // namespace hvt
