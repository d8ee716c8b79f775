/*
 * Builds the one shared context at start-up and keeps the settings it writes back. Each settings
 * read prefers a file in the settings folder over the installed one in the data folder, while each
 * save goes to the settings folder only. Language texts come from the data folder's "language"
 * folder, under the file name of the language.
 */
#include "app/app_context.h"

#include <charconv>
#include <cstdint>
#include <optional>
#include <utility>

#include "app/settings_files.h"
#include "i18n/language.h"
#include "model/text.h"

namespace hvt {

namespace {

// A settings file the user has written wins over the one installed with the program.
std::filesystem::path Existing(const std::filesystem::path& preferred,
                               const std::filesystem::path& installed) {
  // An error while checking, such as a folder that cannot be read, counts as absent and falls back
  // to the installed file.
  std::error_code error;
  return std::filesystem::exists(preferred, error) ? preferred : installed;
}

}  // namespace

std::vector<std::filesystem::path> MissingDataFiles(const std::filesystem::path& dataFolder) {
  std::vector<std::filesystem::path> missing;
  const std::filesystem::path language("language");
  for (const std::filesystem::path& file : {language / std::string(LanguageFileName(kEnglish)),
                                            language / std::string(LanguageFileName(kChinese))}) {
    std::error_code error;
    // A failed check also counts the file as missing; the returned paths stay relative to the data
    // folder.
    if (!std::filesystem::is_regular_file(dataFolder / file, error)) missing.push_back(file);
  }
  return missing;
}

AppContext AppContext::Start(const AppFolders& folders, std::string_view systemLocaleName) {
  AppContext context;
  context.folders_ = folders;
  context.ApplyBandVariant(BandVariant::Full);

  const std::filesystem::path setupFile = SetupFilePath(folders.Settings);
  const SetupSettings setup = ReadSetupSettings(Existing(setupFile, SetupFilePath(folders.Data)));
  context.firstRun_ = setup.FirstRun;
  context.portNumber_ = setup.PortNumber;
  context.portName_ = setup.PortName;

  context.featureWords_ =
      ReadFeatureWords(Existing(FeatureFilePath(folders.Settings), FeatureFilePath(folders.Data)));
  // Loaded last, after folders_ is set, because LanguageFileOf takes the data folder from
  // folders_.
  context.SetLanguage(LanguageIdForLocale(systemLocaleName));
  return context;
}

std::filesystem::path AppContext::LanguageFileOf(int languageId) const {
  return folders_.Data / "language" / std::string(LanguageFileName(languageId));
}

void AppContext::SetLanguage(int languageId) {
  texts_ = LanguageTexts::Load(languageId, LanguageFileOf(languageId));
}

bool AppContext::SwitchLanguage(int languageId) {
  std::optional<LanguageTexts> texts = LanguageTexts::LoadExisting(languageId, LanguageFileOf(languageId));
  if (!texts) return false;
  texts_ = std::move(*texts);
  return true;
}

std::string AppContext::ModelTitle() const {
  const std::string_view name = modelName_;
  // The name is cut at its first NUL, or kept whole when there is none, and then trimmed, so a
  // fixed-width name with padding after its text gives just the text.
  return std::string(TextTrim(name.substr(0, name.find('\0'))));
}

void AppContext::ApplyBandVariant(BandVariant variant) {
  band_ = variant;
  limits_ = LimitsOf(variant);
}

std::string AppContext::PortName() const {
  if (!portName_.empty()) return portName_;
  // A saved name wins over the number; number 0 with no name gives an empty string.
  return portNumber_ > 0 ? "COM" + std::to_string(portNumber_) : std::string();
}

void AppContext::SetPortName(std::string_view name) {
  int number = 0;
  // "COM" followed only by digits that give 1 to INT16_MAX counts as numbered: "COM3" stores 3 and
  // clears the name, while "COM0", "COM3a", "com3" or "COM40000" are kept as the name with number
  // 0.
  const bool numbered =
      name.starts_with("COM") && name.size() > 3 &&
      name.find_first_not_of("0123456789", 3) == std::string_view::npos &&
      std::from_chars(name.data() + 3, name.data() + name.size(), number).ec == std::errc{} && number > 0 &&
      number <= INT16_MAX;
  portNumber_ = numbered ? number : 0;
  portName_ = numbered ? std::string() : std::string(name);
}

bool AppContext::MarkFirstRunDone() {
  // The flag stays cleared in memory even when the write then fails.
  firstRun_ = false;
  return SavePortNumber();
}

bool AppContext::SavePortNumber() const {
  return WriteSetupSettings(SetupFilePath(folders_.Settings),
                            {.FirstRun = firstRun_, .PortNumber = portNumber_, .PortName = portName_});
}

bool AppContext::SaveFeatureWords() const {
  return WriteFeatureWords(FeatureFilePath(folders_.Settings), featureWords_);
}

}  // namespace hvt
