// Where the programs look for their data and keep settings and backups, on either system, from
// what the system answers.

#include "qt/app_folders.h"

#include <gtest/gtest.h>

namespace hvt {
namespace {

// Builds a path from UTF-8 text, so expected paths with Chinese names compare equal to those that
// ChooseAppFolders builds from QString.
std::filesystem::path U8(const char8_t* text) { return std::filesystem::path(text); }

TEST(ChooseAppFolders, SettingsStayBesideAWritableDataFolderOnlyOnLinux) {
  struct Case {
    const char* Name;
    FolderFacts Facts;
    AppFolders Expected;
  };
  // Baseline for Linux: a data folder beside the executable that exists and is writable, XDG-style
  // config and data homes, and no roaming folder.
  const FolderFacts linuxUser{.Windows = false,
                              .ExecutableFolder = QStringLiteral("/home/li/hvt/build/bin"),
                              .DataBesideExists = true,
                              .DataBesideWritable = true,
                              .ConfigHome = QStringLiteral("/home/li/.config"),
                              .DataHome = QStringLiteral("/home/li/.local/share"),
                              .RoamingAppData = {}};
  // Baseline for Windows: Local serves as both the config home and the data home, and Roaming is
  // set.
  const FolderFacts windowsUser{.Windows = true,
                                .ExecutableFolder = QStringLiteral("C:/Program Files/hvt7300/bin"),
                                .DataBesideExists = true,
                                .DataBesideWritable = true,
                                .ConfigHome = QStringLiteral("C:/Users/li/AppData/Local"),
                                .DataHome = QStringLiteral("C:/Users/li/AppData/Local"),
                                .RoamingAppData = QStringLiteral("C:/Users/li/AppData/Roaming")};
  // Takes the facts by value, applies one change and returns the copy, so each case varies a
  // baseline without altering it.
  const auto with = [](FolderFacts facts, auto change) {
    change(facts);
    return facts;
  };
  // In every case, backups go under the data home plus hvt7300/backups, wherever the data and
  // settings end up.
  const std::filesystem::path linuxBackups = "/home/li/.local/share/hvt7300/backups";
  const std::filesystem::path windowsData = "C:/Program Files/hvt7300/bin/data";
  const std::filesystem::path windowsSettings = "C:/Users/li/AppData/Roaming/hvt7300";
  const std::filesystem::path windowsBackups = "C:/Users/li/AppData/Local/hvt7300/backups";
  // On Linux, settings stay beside the data only when that folder is writable; otherwise they move
  // to the config home plus hvt7300. On Windows, settings go to Roaming plus hvt7300 even when the
  // data folder beside the executable looks writable, and to Local plus hvt7300 when Roaming is
  // empty.
  const Case cases[] = {
      {"a build tree",
       linuxUser,
       {"/home/li/hvt/build/bin/data", "/home/li/hvt/build/bin/data", linuxBackups}},
      {"a read-only copy",
       with(linuxUser, [](FolderFacts& f) { f.DataBesideWritable = false; }),
       {"/home/li/hvt/build/bin/data", "/home/li/.config/hvt7300", linuxBackups}},
      {"an installed prefix",
       with(linuxUser,
            [](FolderFacts& f) {
              // With no data beside it, Data is the executable folder's parent plus share/hvt7300:
              // /usr/bin gives /usr/share/hvt7300.
              f.ExecutableFolder = QStringLiteral("/usr/bin");
              f.DataBesideExists = f.DataBesideWritable = false;
            }),
       {"/usr/share/hvt7300", "/home/li/.config/hvt7300", linuxBackups}},
      // Qt calls Program Files writable for anyone: its test does not read the access lists.
      {"Program Files that look writable", windowsUser, {windowsData, windowsSettings, windowsBackups}},
      {"Program Files",
       with(windowsUser, [](FolderFacts& f) { f.DataBesideWritable = false; }),
       {windowsData, windowsSettings, windowsBackups}},
      {"a copied folder without data",
       with(windowsUser,
            [](FolderFacts& f) {
              // The same rule on Windows: D:/tools/hvt7300/bin gives
              // D:/tools/hvt7300/share/hvt7300.
              f.ExecutableFolder = QStringLiteral("D:/tools/hvt7300/bin");
              f.DataBesideExists = false;
            }),
       {"D:/tools/hvt7300/share/hvt7300", windowsSettings, windowsBackups}},
      {"no roaming folder",
       with(windowsUser, [](FolderFacts& f) { f.RoamingAppData.clear(); }),
       {windowsData, "C:/Users/li/AppData/Local/hvt7300", windowsBackups}},
      {"a Chinese user name",
       with(windowsUser,
            [](FolderFacts& f) {
              // Non-ASCII user folders must come through unchanged in both Settings and the backup
              // folder.
              f.DataHome = QStringLiteral("C:/Users/李明/AppData/Local");
              f.RoamingAppData = QStringLiteral("C:/Users/李明/AppData/Roaming");
            }),
       {windowsData, U8(u8"C:/Users/李明/AppData/Roaming/hvt7300"),
        U8(u8"C:/Users/李明/AppData/Local/hvt7300/backups")}},
  };
  // Expected's third entry is checked only through its BackupFolder(), the same way the chosen
  // folders are checked.
  for (const Case& c : cases) {
    const AppFolders folders = ChooseAppFolders(c.Facts);
    EXPECT_EQ(folders.Data, c.Expected.Data) << c.Name;
    EXPECT_EQ(folders.Settings, c.Expected.Settings) << c.Name;
    EXPECT_EQ(folders.BackupFolder(), c.Expected.BackupFolder()) << c.Name;
  }
}

// An explicit home holds both data and settings, with backups in its backups subfolder, and the
// non-ASCII name is kept exactly.
TEST(LocateAppFolders, AHomeHoldsEverythingWhateverItsName) {
  const AppFolders folders = LocateAppFolders(QStringLiteral("/srv/电台配置"));
  EXPECT_EQ(folders.Data, U8(u8"/srv/电台配置"));
  EXPECT_EQ(folders.Settings, U8(u8"/srv/电台配置"));
  EXPECT_EQ(folders.BackupFolder(), U8(u8"/srv/电台配置/backups"));
}

}  // namespace
}  // namespace hvt
