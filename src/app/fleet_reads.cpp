/*
 * Saves what each successful radio of a fleet read gave into a folder, one ".dat" file per radio
 * named by its serial number or else its port, and keeps a backup of each. A file that cannot be
 * saved there goes to a "recovered" folder under the settings folder instead.
 */
#include "app/fleet_reads.h"

#include <set>

#include "app/radio_backups.h"
#include "app/workspace.h"
#include "model/embedded_info.h"
#include "platform/path_text.h"

namespace hvt {

namespace {

std::string PortFileStem(std::string_view port) {
  // "/dev/ttyUSB0" gives "ttyUSB0" rather than "_dev_ttyUSB0".
  if (port.starts_with("/dev/")) port.remove_prefix(5);
  return RadioFileStem({}, port);
}

// A name in `folder` not taken yet: "<stem>.dat", else "<stem>-2.dat" and on.
std::filesystem::path FreeName(const std::filesystem::path& folder, const std::string& stem) {
  std::error_code error;
  std::filesystem::path path = folder / (stem + ".dat");
  // An error while checking stops the search at the current name.
  for (int n = 2; std::filesystem::exists(path, error); ++n)
    path = folder / (stem + "-" + std::to_string(n) + ".dat");
  return path;
}

}  // namespace

std::vector<FleetReadFile> SaveFleetReads(const FleetRun& fleet, AppContext& context, Prompter& prompter,
                                          const std::filesystem::path& folder) {
  // Entries of radios that failed or have no result stay empty.
  std::vector<FleetReadFile> files(fleet.Radios().size());
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  std::set<std::string> taken;
  for (std::size_t i = 0; i < files.size(); ++i) {
    const std::optional<OperationResult>& result = fleet.Result(i);
    if (!result || !result->Success) continue;
    const std::string serial = DecodeEmbeddedInfo(result->Data.Information).SerialNumber;
    const std::string stem = RadioFileStem(serial, PortFileStem(fleet.Radios()[i].PortName));
    std::string name = stem;
    // Names are made distinct only among this call's radios: two radios giving the same serial get
    // "stem" and "stem-2".
    for (int n = 2; taken.contains(name); ++n) name = stem + "-" + std::to_string(n);
    taken.insert(name);

    Workspace workspace(context, prompter);
    const std::optional<BandVariant> band =
        result->Data.Identity ? result->Data.Identity->Band() : std::nullopt;
    // The band the radio reported, else the program's current one.
    workspace.AcceptImage(result->Data.Image, band.value_or(context.Band()));
    const std::filesystem::path file = folder / (name + ".dat");
    if (workspace.SaveFile(file) == FileCheck::Ok) {
      files[i].File = file;
    } else {
      files[i].Problem = "could not be saved as " + PathText(file);
      const std::filesystem::path recoveryFolder = context.Folders().Settings / "recovered";
      std::filesystem::create_directories(recoveryFolder, error);
      const std::filesystem::path recovered = FreeName(recoveryFolder, name);
      if (workspace.SaveFile(recovered) == FileCheck::Ok) files[i].Recovered = recovered;
    }
    // The backup is kept whether the folder save worked or not; a failed backup just leaves Backup
    // empty.
    BackupResult backup =
        KeepBackup(context.Folders().BackupFolder(), workspace.Current(), serial, LocalNow());
    if (backup) files[i].Backup = std::move(backup.Value);
  }
  return files;
}

}  // namespace hvt
