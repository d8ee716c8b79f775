#pragma once

// The configuration the user works on: the current records, the snapshot of what was last loaded
// or saved, the file names, the channel clipboard and the image that travels to and from the
// radio; and the file commands with their questions. The desktop program and the command-line
// tool both run them; they differ only in the Prompter that asks.

#include <array>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "app/announcer.h"
#include "app/app_context.h"
#include "app/undo_history.h"
#include "files/configuration_file.h"
#include "i18n/prompter.h"
#include "model/auto_test_recording.h"
#include "model/configuration.h"
#include "model/radio_image.h"
#include "model/test_mode_data.h"

namespace hvt {

inline constexpr std::string_view kUntitledFileName = "new.dat";
inline constexpr std::string_view kUntitledBookFileName = "new.cb";

// How an export or import ended; anything but Done has shown its message.
enum class FileCommandResult {
  Done,
  FileFailed,     // the file could not be read or written
  EncoderFailed,  // an encoder refused a record; nothing was written
};

// Why the configuration changed; the status bar tells the user some of these.
enum class ChangeCause { Edit, Undo, Redo, New, Open, Save, ImportChannels, Read };

// How much a change touched, so that each view redraws that much and no more.
enum class ChangedPart {
  FileState,    // only the file's name or whether it is saved
  Records,      // records other than the channels
  ChannelRows,  // the channels of the change's rows
  Everything,   // the channel table and any other record
};

struct WorkspaceChange {
  ChangeCause Cause = ChangeCause::Edit;
  ChangedPart Part = ChangedPart::Everything;
  std::vector<int> Rows;  // with ChannelRows
};

// The file dialogs' filter for configuration files.
std::string DataFileFilter(const LanguageTexts& texts);
// The file dialogs' filter for configuration texts (JSON).
std::string ConfigurationTextFilter(const LanguageTexts& texts);

class Workspace {
 public:
  // Starts with a new configuration, as at program start.
  Workspace(AppContext& context, Prompter& prompter);

  Configuration& Current() { return current_; }
  const Configuration& Current() const { return current_; }
  const Configuration& Snapshot() const { return snapshot_; }
  const std::filesystem::path& FileName() const { return fileName_; }
  const std::filesystem::path& BookFileName() const { return bookFileName_; }
  bool Untitled() const { return untitled_; }
  bool IsModified() const;

  // Every edit of the configuration comes through here, from a window, the grid, the clipboard or
  // an import: `edit` changes the configuration it is given. When that changed anything, it is one
  // undo step named `label`, announced once as `change`. True when the configuration changed.
  bool Change(std::string label, WorkspaceChange change, const std::function<void(Configuration&)>& edit);
  // Every change of the configuration or of its file, after it happened.
  Announcer<WorkspaceChange>& Changes() { return changes_; }

  // Steps that changed the configuration since the file was opened or made.
  const UndoHistory& History() const { return history_; }
  bool Undo();
  bool Redo();

  ChannelRecord& Clipboard() { return clipboard_; }
  bool ClipboardFilled() const { return clipboardFilled_; }
  void SetClipboardFilled(bool filled) { clipboardFilled_ = filled; }

  RadioImage& Image() { return image_; }

  // The file commands. Each asks what its menu command asks and returns whether it went through.
  bool New();
  bool Initialise();
  bool Open();
  bool Save();
  bool SaveAs();
  // The channels 1-200 to and from a CSV channel table chosen in a file dialog; an import's rows
  // replace the channels of their locations. True when the channels changed.
  bool ImportChannelTable();
  void ExportChannelTable();
  // The whole configuration as text (JSON) to and from a file chosen in a file dialog. An import
  // replaces the configuration as opening a file does, after offering to save unsaved changes.
  bool ImportConfigurationText();
  void ExportConfigurationText();

  // Before the configuration is replaced by a read: offers to save unsaved changes; false when
  // the user cancels or the save did not happen.
  bool OfferToSaveChanges();

  // Without questions: the defaults, then the band template of the current band variant.
  void NewConfiguration();
  // Shows the reason when the file is refused; nothing changes then.
  FileCheck OpenFile(const std::filesystem::path& path);
  // A backup of what a radio held, after offering to save unsaved changes. It opens untitled, so
  // that a save never writes over the backup.
  bool OpenBackup(const std::filesystem::path& path);
  // Writes the current configuration to `path` and makes it the current file. On failure the
  // file name and the snapshot stay as they were, so unsaved changes are still reported.
  FileCheck SaveFile(const std::filesystem::path& path);
  // Opens a configuration text as a configuration nobody has saved yet: untitled under the text's
  // name with ".dat", and counted as saved, since the text holds it. Text that cannot be taken is
  // shown with the field and line it concerns, and nothing changes.
  FileCommandResult OpenConfigurationText(const std::filesystem::path& path);
  // Writes what a save would write now, as text; the configuration and its file stay as they are.
  FileCommandResult SaveConfigurationText(const std::filesystem::path& path);
  // The communication book to and from a .cb file. On success the path becomes the book file
  // name; an import that fails leaves the book and the name as they were.
  FileCommandResult ExportBook(const std::filesystem::path& path) { return ExportBook(current_.Book, path); }
  FileCommandResult ImportBook(const std::filesystem::path& path) { return ImportBook(path, current_.Book); }
  // The same for an editor's working copy of the book.
  FileCommandResult ExportBook(const CommuBook& book, const std::filesystem::path& path);
  FileCommandResult ImportBook(const std::filesystem::path& path, CommuBook& book);
  // The production file (.EPM) of the current configuration, with the blocks of `groups` marked.
  // An encoder failure is shown and nothing is written; a file already at `path` stays as it was.
  FileCommandResult ExportProductionFile(const std::array<bool, kAutoTestGroupCount>& groups,
                                         const std::filesystem::path& path);

  // The factory's calibration values and the test data file last loaded or saved, kept for the
  // whole run: they belong to no configuration file.
  TestModeData& TestValues() { return testValues_; }
  const TestModeData& TestValues() const { return testValues_; }
  const std::filesystem::path& TestDataFileName() const { return testDataFileName_; }
  // A .ted file to and from an editor's copy of the values; on success the path becomes the test
  // data file name. A file that cannot be read or written is shown and changes nothing.
  FileCommandResult LoadTestData(const std::filesystem::path& path, TestModeData& values);
  FileCommandResult SaveTestData(const TestModeData& values, const std::filesystem::path& path);

  // After a successful read: the records decoded from the image over the current ones, the band
  // the radio reported, untitled and counted as saved.
  void AcceptImage(const RadioImage& image, BandVariant band);

 private:
  bool NewWithQuestions(bool askReset);
  FileCheck LoadFile(const std::filesystem::path& path);
  // Offers to save unsaved changes; false when the user cancels or the save did not happen.
  bool OfferToSave(std::string_view question);
  void ApplySnapshotToCurrent();
  void TellFileError(std::string_view detail);
  void TakeCurrentSnapshot();
  // The configuration a save would write now.
  Configuration AsSaved() const;
  // The band template of the current band variant over the defaults, or the defaults alone.
  void ApplyTemplate();
  std::filesystem::path TemplatePath(std::string_view name) const;

  AppContext& context_;
  Prompter& prompter_;
  Configuration current_;
  Configuration snapshot_;
  std::filesystem::path fileName_{kUntitledFileName};
  std::filesystem::path bookFileName_{kUntitledBookFileName};
  UndoHistory history_;
  bool untitled_ = true;
  ChannelRecord clipboard_;
  bool clipboardFilled_ = false;
  RadioImage image_;
  TestModeData testValues_;
  std::filesystem::path testDataFileName_;
  Announcer<WorkspaceChange> changes_;
};

}  // namespace hvt
