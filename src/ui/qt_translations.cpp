#include "ui/qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QString>
#include <QTranslator>
#include <array>
#include <memory>
#include <vector>

#include "i18n/language.h"

namespace hvt {

namespace {

// The Qt modules whose texts the program shows.
constexpr std::array kModules = {"qtbase", "qtserialport"};

// What windeployqt leaves in place of the modules' files: one catalog of the texts of every module
// the program uses.
constexpr const char* kCombined = "qt";

struct Installed {
  int LanguageId = kEnglish;
  std::vector<std::unique_ptr<QTranslator>> Translators;
};

// The catalog `name` in `folder`, installed; null when there is none.
std::unique_ptr<QTranslator> Install(const QString& name, const QString& folder) {
  auto translator = std::make_unique<QTranslator>();
  if (!translator->load(name + QStringLiteral("_zh_CN"), folder)) return nullptr;
  QCoreApplication::installTranslator(translator.get());
  return translator;
}

Installed& Current() {
  static Installed installed;
  return installed;
}

}  // namespace

bool UseQtTranslations(int languageId) {
  return UseQtTranslations(languageId, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

bool UseQtTranslations(int languageId, const QString& folder) {
  Installed& installed = Current();
  const bool same =
      installed.LanguageId == languageId && (languageId == kEnglish || !installed.Translators.empty());
  if (same) return true;
  for (auto& translator : installed.Translators) QCoreApplication::removeTranslator(translator.get());
  installed.Translators.clear();
  installed.LanguageId = languageId;
  if (languageId != kChinese) return true;

  bool complete = true;
  for (const char* module : kModules) {
    if (auto translator = Install(QString::fromLatin1(module), folder)) {
      installed.Translators.push_back(std::move(translator));
    } else {
      complete = false;
    }
  }
  if (complete) return true;
  if (auto combined = Install(QString::fromLatin1(kCombined), folder)) {
    installed.Translators.push_back(std::move(combined));
    return true;
  }
  return false;
}

QLocale LocaleOf(int languageId) {
  return languageId == kChinese ? QLocale(QLocale::Chinese, QLocale::China) : QLocale();
}

}  // namespace hvt
