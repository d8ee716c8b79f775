#include "qt/app_folders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QStandardPaths>

#include "qt/file_path.h"

namespace hvt {

namespace {

// One folder for both programs whatever their application names.
const QString kFolderName = QStringLiteral("hvt7300");

QString UserFolder(const QString& base, const QString& name) { return QDir(base).filePath(name); }

QString UserSettingsFolder(const FolderFacts& facts) {
  if (facts.Windows && !facts.RoamingAppData.isEmpty()) return UserFolder(facts.RoamingAppData, kFolderName);
  return UserFolder(facts.ConfigHome, kFolderName);
}

}  // namespace

AppFolders ChooseAppFolders(const FolderFacts& facts) {
  const QDir executableDir(facts.ExecutableFolder);
  const std::filesystem::path settings = PathFromQString(UserSettingsFolder(facts));
  const std::filesystem::path backups = PathFromQString(UserFolder(facts.DataHome, kFolderName + "/backups"));
  if (facts.DataBesideExists) {
    const QString beside = executableDir.filePath(QStringLiteral("data"));
    const bool settingsBeside = !facts.Windows && facts.DataBesideWritable;
    return {PathFromQString(beside), settingsBeside ? PathFromQString(beside) : settings, backups};
  }
  // share/ may well be writable (a prefix in the user's home) but belongs to the package.
  const QString installed = QDir::cleanPath(executableDir.filePath(QStringLiteral("../share/hvt7300")));
  return {PathFromQString(installed), settings, backups};
}

AppFolders LocateAppFolders(const QString& home) {
  if (!home.isEmpty()) return {PathFromQString(home), PathFromQString(home), {}};

  FolderFacts facts;
#ifdef Q_OS_WIN
  facts.Windows = true;
  // Qt names no roaming folder that both programs share; the variable is the system's own.
  facts.RoamingAppData = qEnvironmentVariable("APPDATA");
#endif
  facts.ExecutableFolder = QCoreApplication::applicationDirPath();
  const QFileInfo beside(QDir(facts.ExecutableFolder).filePath(QStringLiteral("data")));
  facts.DataBesideExists = beside.isDir();
  facts.DataBesideWritable = beside.isWritable();
  facts.ConfigHome = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
  facts.DataHome = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
  return ChooseAppFolders(facts);
}

std::string SystemLocaleName() { return QLocale::system().name().toStdString(); }

}  // namespace hvt
