// Qt's own texts in Chinese from the translations as Linux installs them (one file per module) and
// as windeployqt leaves them beside a Windows program (one catalog of every module used).

#include "ui/qt_translations.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLibraryInfo>

#include "i18n/language.h"
#include "qt/file_path.h"
#include "support/temp_folder.h"

namespace hvt {
namespace {

QString CancelText() { return QCoreApplication::translate("QPlatformTheme", "Cancel"); }

TEST(QtTranslations, ChineseComesFromTheModulesFilesOrFromTheOneCatalog) {
  const QDir installed(QLibraryInfo::path(QLibraryInfo::TranslationsPath));
  if (!installed.exists(QStringLiteral("qtbase_zh_CN.qm")))
    GTEST_SKIP() << "Qt's Chinese translations are not installed";
  struct Case {
    const char* Name;
    std::vector<std::pair<QString, QString>> Files;  // copied from Qt's folder, as named
    bool Complete;
    bool Chinese;
  };
  const QString base = QStringLiteral("qtbase_zh_CN.qm");
  const QString serial = QStringLiteral("qtserialport_zh_CN.qm");
  const Case cases[] = {
      {"the modules' files", {{base, base}, {serial, serial}}, true, true},
      {"windeployqt's catalog", {{base, QStringLiteral("qt_zh_CN.qm")}}, true, true},
      {"a module missing", {{base, base}}, false, true},
      {"nothing", {}, false, false},
  };
  for (const Case& c : cases) {
    TempFolder temp;
    const QDir folder(QStringFromPath(temp.Path()));
    for (const auto& [from, to] : c.Files)
      ASSERT_TRUE(QFile::copy(installed.filePath(from), folder.filePath(to)));
    EXPECT_EQ(UseQtTranslations(kChinese, folder.path()), c.Complete) << c.Name;
    EXPECT_EQ(CancelText() != QStringLiteral("Cancel"), c.Chinese)
        << c.Name << ": " << CancelText().toStdString();
    UseQtTranslations(kEnglish);
    EXPECT_EQ(CancelText(), QStringLiteral("Cancel")) << c.Name;
  }
}

}  // namespace
}  // namespace hvt
