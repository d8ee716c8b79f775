/*
 * Checks in advance whether an output file or folder can be written, returning a readable problem
 * or nullopt. It also picks a fresh timestamped path for recovery files. Both checks end in
 * NotWritable, which turns a refusal from FileCreationRefusal into a sentence naming the folder.
 */
#include "cli/output_target.h"

#include <array>

#include "platform/file_io.h"
#include "platform/path_text.h"

namespace hvt::cli {

namespace {

std::optional<std::string> NotWritable(const std::filesystem::path& folder) {
  const std::optional<std::string> refusal = FileCreationRefusal(folder);
  if (!refusal) return std::nullopt;
  return "the folder " + PathText(folder) + " is not writable (" + *refusal + ")";
}

}  // namespace

std::optional<std::string> OutputTargetProblem(const std::filesystem::path& target) {
  if (target.empty()) return "no file name is given";
  std::error_code error;
  // A bare name such as out.dat is checked in the current folder.
  const std::filesystem::path folder =
      target.has_parent_path() ? target.parent_path() : std::filesystem::path(".");
  if (!std::filesystem::is_directory(folder, error))
    return "the folder " + PathText(folder) + " does not exist";
  const auto status = std::filesystem::status(target, error);
  // An existing directory or other non-regular file under the target name is refused; a target
  // that does not exist yet is fine.
  if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) {
    return PathText(target) + " is not a regular file";
  }
  return NotWritable(folder);
}

std::optional<std::string> OutputFolderProblem(const std::filesystem::path& folder) {
  if (folder.empty()) return "no folder is given";
  std::error_code error;
  // A missing folder is made later, in the nearest folder that exists.
  std::filesystem::path existing = std::filesystem::absolute(folder, error);
  if (error) return "the folder " + PathText(folder) + " cannot be found (" + error.message() + ")";
  // Climbs from the absolute path toward the root until something exists: /data/a/b, with only
  // /data present, ends at /data. has_relative_path stops the climb at the root.
  while (!std::filesystem::exists(existing, error) && existing.has_relative_path())
    existing = existing.parent_path();
  if (!std::filesystem::is_directory(existing, error)) {
    // The given folder is named when it exists itself but is not a folder; otherwise the nearest
    // existing ancestor is named.
    return PathText(existing == std::filesystem::absolute(folder, error) ? folder : existing) +
           " is not a folder";
  }
  return NotWritable(existing);
}

std::filesystem::path RecoveryPath(const std::filesystem::path& folder, std::time_t when,
                                   std::string_view suffix) {
  std::tm local{};
  localtime_r(&when, &local);
  std::array<char, 32> stamp{};
  std::strftime(stamp.data(), stamp.size(), "read-%Y%m%d-%H%M%S", &local);
  std::filesystem::path path = folder / (std::string(stamp.data()) + std::string(suffix));
  // Adds -2, -3 and so on until the name is free: when the stamped .dat exists, the next try is
  // the stamp followed by -2.dat.
  for (int copy = 2; std::filesystem::exists(path); ++copy) {
    path = folder / (std::string(stamp.data()) + "-" + std::to_string(copy) + std::string(suffix));
  }
  return path;
}

}  // namespace hvt::cli
