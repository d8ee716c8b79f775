/*
 * Converts file names between QString and std::filesystem::path in each platform's native form:
 * wide strings on Windows, Qt's file-name encoding elsewhere.
 */
#include "qt/file_path.h"

#include <QFile>
#include <QtGlobal>

namespace hvt {

#ifdef Q_OS_WIN

std::filesystem::path PathFromQString(const QString& file) {
  return std::filesystem::path(file.toStdWString());
}

QString QStringFromPath(const std::filesystem::path& file) { return QString::fromStdWString(file.native()); }

#else

std::filesystem::path PathFromQString(const QString& file) {
  // encodeName yields the byte form the local file system uses for this name.
  const QByteArray bytes = QFile::encodeName(file);
  return std::filesystem::path(std::string(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

// Not u16string(): libstdc++ throws on a name that is no UTF-8.
QString QStringFromPath(const std::filesystem::path& file) {
  return QFile::decodeName(QByteArray::fromStdString(file.native()));
}

#endif

}  // namespace hvt
