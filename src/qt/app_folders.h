#pragma once

#include <QString>

#include "app/app_context.h"

namespace hvt {

// The data folder beside the executable ("data", the build tree or a copied folder) or under the
// install prefix ("share/hvt7300"). On Linux settings and the virtual radio's memory stay beside a
// writable "data" folder; an installed program keeps them in the user's config folder ("hvt7300",
// shared by the desktop program and the command-line tool), never under share. Backups of what
// radios held go to the user's data folder ("hvt7300/backups").
// On Windows settings always go to the user's roaming application data (%APPDATA%\hvt7300) and
// backups to the local one (%LOCALAPPDATA%\hvt7300\backups): a program in Program Files cannot
// write beside itself, and Qt's writable test does not read Windows' access lists to tell.
// A non-empty home replaces the search: that folder holds data, settings and backups alike.
AppFolders LocateAppFolders(const QString& home = {});

// What the system answers about the places the program may use.
struct FolderFacts {
  bool Windows = false;
  QString ExecutableFolder;
  bool DataBesideExists = false;    // a "data" folder beside the executable
  bool DataBesideWritable = false;  // as QFileInfo sees it, which Windows' access lists fool
  QString ConfigHome;               // $XDG_CONFIG_HOME; unused on Windows
  QString DataHome;                 // $XDG_DATA_HOME; %LOCALAPPDATA% on Windows
  QString RoamingAppData;           // %APPDATA% on Windows; empty: none
};

// LocateAppFolders' choice (without a home) from those answers.
AppFolders ChooseAppFolders(const FolderFacts& facts);

// The system locale as "zh_CN", "en_US", ...
std::string SystemLocaleName();

}  // namespace hvt
