/*
 * Holds the configuration being edited and the file it belongs to. current_ is the edited
 * configuration, snapshot_ is its last saved or loaded form, and IsModified compares the two.
 * Edits go through Change, which records undo history and announces a change only when the
 * configuration really differs. Opening, saving, reading from the radio and starting anew each
 * reset the snapshot, history, file name and untitled flag in their own way. The user-level
 * commands offer to save unsaved changes through the prompter first and report failures there.
 */
#include "app/workspace.h"

#include "app/channel_exchange.h"
#include "files/commu_book_file.h"
#include "files/configuration_json.h"
#include "files/epm_export.h"
#include "files/snapshot.h"
#include "files/test_data_file.h"
#include "i18n/file_error_text.h"
#include "i18n/text_keys.h"
#include "model/codec_chain.h"
#include "model/new_configuration.h"
#include "platform/path_text.h"

namespace hvt {

namespace {

// Tried only when no template exists for the current model and band.
constexpr std::string_view kFallbackTemplate = "HVT7300_1.dat";

}  // namespace

Workspace::Workspace(AppContext& context, Prompter& prompter) : context_(context), prompter_(prompter) {
  NewConfiguration();
}

bool Workspace::IsModified() const { return hvt::IsModified(current_, snapshot_); }

bool Workspace::Change(std::string label, WorkspaceChange change,
                       const std::function<void(Configuration&)>& edit) {
  // The copy taken before the edit lets the history store both states. An edit that leaves the
  // configuration equal records nothing, announces nothing and returns false.
  const Configuration before = current_;
  edit(current_);
  if (current_ == before) return false;
  history_.Record(std::move(label), before, current_);
  changes_.Announce(change);
  return true;
}

bool Workspace::Undo() {
  // Undo and Redo restore into current_ themselves; false means there was no step, and then
  // nothing is announced.
  if (!history_.Undo(current_)) return false;
  changes_.Announce({.Cause = ChangeCause::Undo});
  return true;
}

bool Workspace::Redo() {
  if (!history_.Redo(current_)) return false;
  changes_.Announce({.Cause = ChangeCause::Redo});
  return true;
}

void Workspace::TakeCurrentSnapshot() { TakeSnapshot(current_, snapshot_, context_.Band()); }

// The model name and band variant follow the snapshot, so loading a file can change the band in
// force.
void Workspace::ApplySnapshotToCurrent() {
  ApplySnapshot(snapshot_, current_);
  context_.SetModelName(snapshot_.ModelName.Trimmed());
  context_.ApplyBandVariant(*BandVariantFromNumber(snapshot_.BandVariant));
}

std::filesystem::path Workspace::TemplatePath(std::string_view name) const {
  return context_.Folders().Data / "Init" / std::string(name);
}

// History and the clipboard flag are cleared and the name reset to untitled; then defaults are set
// and the template is laid over them.
void Workspace::NewConfiguration() {
  history_.Clear();
  clipboardFilled_ = false;
  untitled_ = true;
  fileName_ = kUntitledFileName;
  bookFileName_ = kUntitledBookFileName;
  ResetToDefaults(current_, context_.Limits());
  ApplyTemplate();
  changes_.Announce({.Cause = ChangeCause::New});
}

void Workspace::ApplyTemplate() {
  // The name is built from the model title and band number: a title "X" and band 2 give "X_2.dat".
  const std::string bandTemplate =
      context_.ModelTitle() + "_" + std::to_string(static_cast<int>(context_.Band())) + ".dat";
  std::error_code error;
  // If the band's own template exists but cannot be read, the defaults stay and become the
  // snapshot. The fallback is tried only when the band's template is absent.
  if (std::filesystem::exists(TemplatePath(bandTemplate), error)) {
    if (ReadTemplateFile(TemplatePath(bandTemplate), snapshot_) == FileCheck::Ok) {
      ApplySnapshotToCurrent();
    } else {
      TakeCurrentSnapshot();
    }
    return;
  }
  if (ReadTemplateFile(TemplatePath(kFallbackTemplate), snapshot_) != FileCheck::Ok) {
    TakeCurrentSnapshot();
    return;
  }
  // The fallback's model name, band and version are replaced with the current ones before it is
  // applied, and default channels are then added.
  snapshot_.ModelName = kModelName;
  snapshot_.BandVariant = static_cast<std::int16_t>(context_.Band());
  snapshot_.Version = kFirmwareVersion;
  ApplySnapshotToCurrent();
  AddDefaultChannels(current_.Channels, context_.Limits());
  // Taken again after the channels are added, so a new configuration starts unmodified.
  TakeCurrentSnapshot();
}

FileCheck Workspace::OpenFile(const std::filesystem::path& path) {
  const FileCheck check = LoadFile(path);
  // Only a successful open announces; LoadFile has already told the user why a failure happened.
  if (check == FileCheck::Ok) changes_.Announce({.Cause = ChangeCause::Open});
  return check;
}

FileCheck Workspace::LoadFile(const std::filesystem::path& path) {
  Configuration opened;
  const FileCheckResult check = ReadConfigurationFile(path, opened);
  // The file is read into a local first, so on failure current_, snapshot_ and the file name stay
  // unchanged.
  if (check != FileCheck::Ok) {
    prompter_.Tell(FileCheckMessage(check, context_.LanguageId()), PromptIcon::Critical);
    return check;
  }
  snapshot_ = opened;
  ApplySnapshotToCurrent();
  // History is cleared so undo cannot step back across a loaded file.
  history_.Clear();
  fileName_ = path;
  untitled_ = false;
  return FileCheck::Ok;
}

bool Workspace::OpenBackup(const std::filesystem::path& path) {
  if (!OfferToSave(context_.Texts().BuiltIn(BuiltInText::UnsavedChanges))) return false;
  if (LoadFile(path) != FileCheck::Ok) return false;
  // A backup opens as untitled, so a plain Save asks for a new name rather than writing into the
  // backups folder.
  fileName_ = kUntitledFileName;
  untitled_ = true;
  changes_.Announce({.Cause = ChangeCause::Open});
  return true;
}

FileCheck Workspace::SaveFile(const std::filesystem::path& path) {
  // The file is written from the snapshot. On failure the old snapshot is put back, so the
  // workspace still counts as modified.
  const Configuration previousSnapshot = snapshot_;
  TakeCurrentSnapshot();
  const FileCheckResult check = WriteConfigurationFile(path, snapshot_);
  if (check != FileCheck::Ok) {
    snapshot_ = previousSnapshot;
    prompter_.Tell(FileCheckMessage(check, context_.LanguageId()), PromptIcon::Critical);
    return check;
  }
  fileName_ = path;
  untitled_ = false;
  changes_.Announce({.Cause = ChangeCause::Save, .Part = ChangedPart::FileState});
  return FileCheck::Ok;
}

Configuration Workspace::AsSaved() const {
  // Builds what SaveFile would write by snapshotting copies, leaving snapshot_ and current_
  // untouched.
  Configuration current = current_;
  Configuration saved = snapshot_;
  TakeSnapshot(current, saved, context_.Band());
  return saved;
}

FileCommandResult Workspace::OpenConfigurationText(const std::filesystem::path& path) {
  Configuration read;
  const ConfigurationTextResult result = ReadConfigurationTextFile(path, read);
  if (result.What == ConfigurationText::FileError) {
    TellFileError(result.Detail);
    return FileCommandResult::FileFailed;
  }
  if (!result) {
    prompter_.Tell(
        std::string(context_.Texts().BuiltIn(BuiltInText::ConfigurationTextRefused)) + "\n" + result.Detail,
        PromptIcon::Critical);
    return FileCommandResult::FileFailed;
  }
  snapshot_ = read;
  ApplySnapshotToCurrent();
  history_.Clear();
  fileName_ = path;
  // The text file opens untitled with a .dat name, so Save asks where to save and suggests that
  // name: "radio.json" suggests "radio.dat".
  fileName_.replace_extension(".dat");
  untitled_ = true;
  changes_.Announce({.Cause = ChangeCause::Open});
  return FileCommandResult::Done;
}

FileCommandResult Workspace::SaveConfigurationText(const std::filesystem::path& path) {
  const ConfigurationTextResult written = WriteConfigurationTextFile(path, AsSaved());
  if (!written) {
    TellFileError(written.Detail);
    return FileCommandResult::FileFailed;
  }
  return FileCommandResult::Done;
}

void Workspace::AcceptImage(const RadioImage& image, BandVariant band) {
  const Configuration before = current_;
  // The band is applied before decoding, so the image is decoded with the radio's band in force.
  context_.ApplyBandVariant(band);
  DecodeAll(image, current_);
  // The read is an undoable step, yet the snapshot taken below makes the result count as
  // unmodified.
  history_.Record(StepLabel(context_.Texts().LanguageText(text_key::MenuRead)), before, current_);
  fileName_ = kUntitledFileName;
  untitled_ = true;
  TakeCurrentSnapshot();
  changes_.Announce({.Cause = ChangeCause::Read});
}

void Workspace::TellFileError(std::string_view detail) {
  prompter_.Tell(FileErrorText(context_.Texts(), detail));
}

FileCommandResult Workspace::ExportBook(const CommuBook& book, const std::filesystem::path& path) {
  const CommuBookFileOutcome saved = SaveCommuBookFile(path, book);
  if (saved != CommuBookFileResult::Ok) {
    TellFileError(saved.Detail);
    return FileCommandResult::FileFailed;
  }
  // The book name changes only after a successful save, so a failure keeps the previous one.
  bookFileName_ = path;
  return FileCommandResult::Done;
}

FileCommandResult Workspace::ImportBook(const std::filesystem::path& path, CommuBook& book) {
  // A book file that cannot be read changes nothing: the book, its name and the rest stay.
  const CommuBookFileOutcome loaded = LoadCommuBookFile(path, book);
  if (loaded != CommuBookFileResult::Ok) {
    TellFileError(loaded.Detail);
    return FileCommandResult::FileFailed;
  }
  bookFileName_ = path;
  return FileCommandResult::Done;
}

FileCommandResult Workspace::LoadTestData(const std::filesystem::path& path, TestModeData& values) {
  const TestDataFileOutcome loaded = LoadTestDataFile(path, values);
  if (loaded != TestDataFileResult::Loaded) {
    TellFileError(loaded.Detail);
    return FileCommandResult::FileFailed;
  }
  // The test-data file name changes only after a successful load.
  testDataFileName_ = path;
  return FileCommandResult::Done;
}

FileCommandResult Workspace::SaveTestData(const TestModeData& values, const std::filesystem::path& path) {
  const FileWriteResult saved = SaveTestDataFile(path, values);
  if (!saved.Ok()) {
    TellFileError(saved.Detail());
    return FileCommandResult::FileFailed;
  }
  testDataFileName_ = path;
  return FileCommandResult::Done;
}

FileCommandResult Workspace::ExportProductionFile(const std::array<bool, kAutoTestGroupCount>& groups,
                                                  const std::filesystem::path& path) {
  const EpmExportResult result = ExportEpm(current_, groups, context_.Texts(), path);
  switch (result.What) {
    case EpmExport::Written:
      return FileCommandResult::Done;
    case EpmExport::EncoderRefused:
      prompter_.Tell(result.Detail);
      return FileCommandResult::EncoderFailed;
    case EpmExport::FileFailed:
      prompter_.Tell(std::string(kEpmWriteError) + "\n" + result.Detail);
      return FileCommandResult::FileFailed;
  }
  // Reached only when result.What holds none of the three listed values.
  return FileCommandResult::FileFailed;
}

std::string DataFileFilter(const LanguageTexts& texts) {
  return std::string(texts.BuiltIn(BuiltInText::FileTypeName)) + " (*.dat)|*.dat";
}

bool Workspace::OfferToSave(std::string_view question) {
  // Unmodified work needs no question. Yes saves, and gives false if that save fails or is
  // cancelled at the file chooser; No goes on; any other answer stops.
  if (!IsModified()) return true;
  switch (prompter_.Ask(question, PromptButtons::YesNoCancel, PromptIcon::Warning)) {
    case PromptAnswer::Yes:
      return Save();
    case PromptAnswer::No:
      return true;
    default:
      return false;
  }
}

bool Workspace::OfferToSaveChanges() {
  return OfferToSave(context_.Texts().SectionText(text_key::kMsg, text_key::SaveChangesQuestion));
}

bool Workspace::NewWithQuestions(bool askReset) {
  if (!OfferToSaveChanges()) return false;
  // New asks for the reset confirmation after the save offer; Initialise skips it.
  if (askReset && prompter_.Ask(context_.Texts().BuiltIn(BuiltInText::ResetWarning), PromptButtons::OkCancel,
                                PromptIcon::Warning) != PromptAnswer::Ok) {
    return false;
  }
  NewConfiguration();
  return true;
}

bool Workspace::New() { return NewWithQuestions(true); }

bool Workspace::Initialise() { return NewWithQuestions(false); }

bool Workspace::Open() {
  if (!OfferToSave(context_.Texts().BuiltIn(BuiltInText::UnsavedChanges))) return false;
  const auto path = prompter_.ChooseFileToOpen(DataFileFilter(context_.Texts()));
  return path && OpenFile(*path) == FileCheck::Ok;
}

bool Workspace::Save() {
  // Untitled work goes to Save As; a named file is overwritten only after the user confirms.
  if (untitled_) return SaveAs();
  const std::string question = "\"" + PathText(fileName_.filename()) + "\"" +
                               std::string(context_.Texts().BuiltIn(BuiltInText::OverwriteQuestion));
  if (prompter_.Ask(question, PromptButtons::OkCancel, PromptIcon::Question) != PromptAnswer::Ok)
    return false;
  return SaveFile(fileName_) == FileCheck::Ok;
}

bool Workspace::SaveAs() {
  const auto path = prompter_.ChooseFileToSave(DataFileFilter(context_.Texts()), fileName_);
  return path && SaveFile(*path) == FileCheck::Ok;
}

bool Workspace::ImportChannelTable() {
  const auto path = prompter_.ChooseFileToOpen(ChannelTableFilter(context_));
  if (!path) return false;
  // Tables that number from Location 0 import whole only renumbered; the user decides per file.
  std::string question(context_.Texts().BuiltIn(BuiltInText::ImportTableQuestion));
  // The chosen file's name replaces the first "%1" in the question text.
  question.replace(question.find("%1"), 2, PathText(path->filename()));
  bool renumber = false;
  // renumber starts unchecked and holds the user's choice from the check box afterwards.
  if (prompter_.AskWithCheckBox(question, PromptButtons::OkCancel, PromptIcon::Question,
                                context_.Texts().BuiltIn(BuiltInText::RenumberRows),
                                renumber) != PromptAnswer::Ok) {
    return false;
  }
  FileCommandResult imported = FileCommandResult::Done;
  // Running the import inside Change makes it one undo step. If the import leaves the
  // configuration unchanged, nothing is recorded and false is returned.
  const bool changed =
      Change(StepLabel(context_.Texts().LanguageText(text_key::MenuImportChannels)),
             {.Cause = ChangeCause::ImportChannels}, [&](Configuration& configuration) {
               imported = ImportChannels(configuration, *path,
                                         {.Replace = false, .Renumber = renumber, .WhenBad = BadRows::Ask},
                                         context_, prompter_);
             });
  // True only when the configuration changed and the import reported Done.
  return changed && imported == FileCommandResult::Done;
}

std::string ConfigurationTextFilter(const LanguageTexts& texts) {
  return std::string(texts.BuiltIn(BuiltInText::ConfigurationTextFileType)) + " (*.json)|*.json";
}

bool Workspace::ImportConfigurationText() {
  if (!OfferToSave(context_.Texts().BuiltIn(BuiltInText::UnsavedChanges))) return false;
  const auto path = prompter_.ChooseFileToOpen(ConfigurationTextFilter(context_.Texts()));
  return path && OpenConfigurationText(*path) == FileCommandResult::Done;
}

void Workspace::ExportConfigurationText() {
  std::filesystem::path suggested = fileName_;
  suggested.replace_extension(kConfigurationTextExtension);
  if (const auto path = prompter_.ChooseFileToSave(ConfigurationTextFilter(context_.Texts()), suggested)) {
    // The result is dropped because SaveConfigurationText has already told the user of any
    // failure.
    static_cast<void>(SaveConfigurationText(*path));
  }
}

void Workspace::ExportChannelTable() {
  std::filesystem::path suggested = fileName_;
  // The suggested name follows the current file: "radio.dat" suggests "radio.csv".
  suggested.replace_extension(".csv");
  if (const auto path = prompter_.ChooseFileToSave(ChannelTableFilter(context_), suggested)) {
    static_cast<void>(ExportChannels(current_, *path, context_, prompter_));
  }
}

}  // namespace hvt
