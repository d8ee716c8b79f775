#pragma once

#include <string>
#include <string_view>

#include "i18n/language_texts.h"

namespace hvt {

// What a failed file operation tells the user: the file error and the system's reason.
inline std::string FileErrorText(const LanguageTexts& texts, std::string_view detail) {
  return std::string(texts.BuiltIn(BuiltInText::FileError)) + "\n" + std::string(detail);
}

}  // namespace hvt
