/*
 * Finds the HTML manual for the current language under the data folder and hands it to an opener
 * the caller gives. When the file is missing, or the opener fails, it warns the user with the path
 * and returns false.
 */
#include "app/user_manual.h"

#include <string>
#include <system_error>

#include "i18n/built_in_texts.h"
#include "i18n/language.h"
#include "platform/path_text.h"

namespace hvt {

std::filesystem::path ManualFile(const std::filesystem::path& dataFolder, int languageId) {
  // Only the Chinese language id picks "zh"; every other language gets the English manual.
  return dataFolder / "manual" / (languageId == kChinese ? "zh" : "en") / "index.html";
}

bool OpenManual(const AppContext& context, Prompter& prompter,
                const std::function<bool(const std::filesystem::path&)>& open) {
  const std::filesystem::path file = ManualFile(context.Folders().Data, context.LanguageId());
  std::error_code error;
  if (!std::filesystem::is_regular_file(file, error)) {
    prompter.Tell(std::string(context.Texts().BuiltIn(BuiltInText::ManualMissing)) + "\n" + PathText(file),
                  PromptIcon::Warning);
    return false;
  }
  if (!open(file)) {
    prompter.Tell(std::string(context.Texts().BuiltIn(BuiltInText::ManualNotOpened)) + "\n" + PathText(file),
                  PromptIcon::Warning);
    return false;
  }
  return true;
}

}  // namespace hvt
