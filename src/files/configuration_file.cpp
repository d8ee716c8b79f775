/*
 * Reads, checks and writes configuration files of a fixed size. A read goes through Read, which
 * turns I/O failures and wrong sizes into FileError or FileDataError with the path.
 * ParseConfigurationBytes then converts the bytes into a scratch Configuration and runs
 * FirstConfigurationFault before copying it into the caller's object. The two public readers
 * differ only in whether the model and version fields are checked, and FileCheckMessage turns any
 * result into the text shown.
 */
#include "files/configuration_file.h"

#include "i18n/built_in_texts.h"
#include "model/band.h"
#include "platform/file_io.h"
#include "platform/path_text.h"

namespace hvt {

// Only the file error has per-language text; the other messages are fixed English, and Ok yields
// an empty view.
std::string_view FileCheckMessage(FileCheck check, int languageId) {
  switch (check) {
    case FileCheck::Ok:
      return {};
    case FileCheck::FileError:
      return BuiltInTextOf(BuiltInText::FileError, languageId);
    case FileCheck::FileDataError:
      return "File Data Error!";
    case FileCheck::ModelError:
      return "Model Error!";
    case FileCheck::VersionError:
      return "Version Error!";
  }
  // Reached only for a value outside the enumerators, such as one cast from an integer.
  return {};
}

std::string FileCheckMessage(const FileCheckResult& result, int languageId) {
  std::string message(FileCheckMessage(result.What, languageId));
  if (!result.Detail.empty()) message += "\n" + result.Detail;
  return message;
}

namespace {

// A header field as it can be shown: whatever is not printable ASCII becomes '?'.
std::string Shown(std::string_view field) {
  std::string shown;
  // Bytes outside 0x20-0x7E, including negative chars where char is signed, become '?', so a
  // corrupt header field puts no control characters into the message.
  for (const char c : field) shown += c >= 0x20 && c < 0x7F ? c : '?';
  return "\"" + shown + "\"";
}

std::string SizeDetail(std::uintmax_t found) {
  return std::to_string(found) + " bytes, expected " + std::to_string(kConfigurationFileSize);
}

FileCheckResult Read(const std::filesystem::path& path, Configuration& into, ConfigurationChecks checks) {
  // With the size limit, an oversized file fails with its size in SizeFound instead of being read
  // whole, and that case is reported as a data error, not an I/O error.
  const auto bytes = ReadWholeFile(path, kConfigurationFileSize);
  if (!bytes) {
    const FileFailure& failure = *bytes.Failure();
    if (failure.SizeFound)
      return {FileCheck::FileDataError, PathText(path) + ": " + SizeDetail(*failure.SizeFound)};
    return {FileCheck::FileError, failure.Text()};
  }
  // A shorter file reads without error, so its size is checked here.
  if (bytes->size() != kConfigurationFileSize) {
    return {FileCheck::FileDataError, PathText(path) + ": " + SizeDetail(bytes->size())};
  }
  FileCheckResult result = ParseConfigurationBytes(*bytes, into, checks);
  // Only failures get the path put in front, because the detail from ParseConfigurationBytes names
  // no path.
  if (result.What != FileCheck::Ok) result.Detail = PathText(path) + ": " + result.Detail;
  return result;
}

}  // namespace

std::optional<ConfigurationFault> FirstConfigurationFault(const Configuration& configuration,
                                                          ConfigurationChecks checks) {
  // Model and version come first, so they are reported before any data fault; templates skip both.
  if (checks == ConfigurationChecks::All) {
    if (configuration.ModelName.Trimmed() != kModelName) {
      return ConfigurationFault{
          FileCheck::ModelError, "ModelName",
          "model " + Shown(configuration.ModelName.Trimmed()) + ", expected " + Shown(kModelName)};
    }
    if (configuration.Version.Trimmed() != kFirmwareVersion) {
      return ConfigurationFault{
          FileCheck::VersionError, "Version",
          "version " + Shown(configuration.Version.Trimmed()) + ", expected " + Shown(kFirmwareVersion)};
    }
  }
  // The count indexes the 203 slots; any other variant would leave the frequency limits undefined.
  const int count = configuration.Channels.Count;
  // The count is checked before the band variant, so a file with both wrong reports the count.
  if (count < 0 || count > kChannelCount) {
    return ConfigurationFault{
        FileCheck::FileDataError, "ChannelCount",
        "channel count " + std::to_string(count) + ", expected 0-" + std::to_string(kChannelCount)};
  }
  if (!BandVariantFromNumber(configuration.BandVariant)) {
    return ConfigurationFault{
        FileCheck::FileDataError, "BandVariant",
        "band variant " + std::to_string(configuration.BandVariant) + ", expected 0 or 1"};
  }
  return std::nullopt;
}

FileCheckResult ParseConfigurationBytes(std::span<const std::uint8_t> bytes, Configuration& into,
                                        ConfigurationChecks checks) {
  if (bytes.size() != kConfigurationFileSize) return {FileCheck::FileDataError, SizeDetail(bytes.size())};
  Configuration read;
  if (!FromFileBytes(bytes, read)) return {FileCheck::FileDataError, "not a configuration"};
  if (const auto fault = FirstConfigurationFault(read, checks)) return {fault->What, fault->Detail};
  into = read;
  return {};
}

FileCheckResult ReadConfigurationFile(const std::filesystem::path& path, Configuration& into) {
  return Read(path, into, ConfigurationChecks::All);
}

FileCheckResult ReadTemplateFile(const std::filesystem::path& path, Configuration& into) {
  return Read(path, into, ConfigurationChecks::SkipModelAndVersion);
}

FileCheckResult WriteConfigurationFile(const std::filesystem::path& path,
                                       const Configuration& configuration) {
  const FileWriteResult written = WriteFileAtomically(path, ToFileBytes(configuration));
  if (!written) return {FileCheck::FileError, written.Detail()};
  return {};
}

}  // namespace hvt
