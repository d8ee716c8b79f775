// File names between Qt and the core keep every character, on disk as in memory.

#include "qt/file_path.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <fstream>

#include "support/temp_folder.h"

namespace hvt {
namespace {

TEST(FilePath, ANameMeansTheSameFileOnEitherSide) {
  struct Case {
    QString Text;
    const char8_t* Path;
  };
  const Case cases[] = {
      {QStringLiteral("电台配置/新配置.dat"), u8"电台配置/新配置.dat"},
      {QStringLiteral("/home/li/我的 文件/频道 1.csv"), u8"/home/li/我的 文件/频道 1.csv"},
      {QStringLiteral("C:/Users/li/Desktop/radio.dat"), u8"C:/Users/li/Desktop/radio.dat"},
      {QString(), u8""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PathFromQString(c.Text), std::filesystem::path(c.Path)) << c.Text.toStdString();
    EXPECT_EQ(QStringFromPath(std::filesystem::path(c.Path)), c.Text) << c.Text.toStdString();
  }
}

// What Qt makes, the core finds, and the other way round.
TEST(FilePath, AChineseFolderIsTheSameFolderForQtAndTheCore) {
  TempFolder temp;
  const QString folder = QDir(QStringFromPath(temp.Path())).filePath(QStringLiteral("电台配置"));
  ASSERT_TRUE(QDir().mkpath(folder));
  EXPECT_TRUE(std::filesystem::is_directory(temp.Path() / std::filesystem::path(u8"电台配置")));

  const std::filesystem::path file = PathFromQString(folder) / std::filesystem::path(u8"频道.dat");
  std::ofstream(file) << "x";
  EXPECT_TRUE(QFileInfo(QDir(folder).filePath(QStringLiteral("频道.dat"))).isFile());
  EXPECT_TRUE(QFileInfo(QStringFromPath(file)).isFile());
}

#ifndef Q_OS_WIN
// Linux takes any bytes for a name; such a file in a listed folder must not end the program.
TEST(FilePath, ANameThatIsNoUtf8StillBecomesText) {
  QString text;
  EXPECT_NO_THROW(text = QStringFromPath(std::filesystem::path("/tmp/\xff\xfe-配置.dat")));
  EXPECT_TRUE(text.startsWith(QStringLiteral("/tmp/"))) << text.toStdString();
  EXPECT_TRUE(text.endsWith(QStringLiteral("-配置.dat"))) << text.toStdString();
}
#endif

}  // namespace
}  // namespace hvt
