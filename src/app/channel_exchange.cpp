/*
 * Moves the channel table between the configuration and a CSV file and tells the user what went
 * wrong. An import reads the whole file, parses it against the current band limits, and changes
 * the configuration only in its last step, after every refusal path has returned, so a refused
 * import leaves the channels as they were.
 */
#include "app/channel_exchange.h"

#include "files/channel_csv.h"
#include "i18n/file_error_text.h"
#include "platform/file_io.h"
#include "platform/path_text.h"

namespace hvt {

namespace {

// The most bytes read from a channel table file.
constexpr std::uintmax_t kMaxTableBytes = 4 * 1024 * 1024;

// Every note, one a line: the prompter shows a report of any length.
std::string Listed(const std::vector<CsvRowNote>& notes) {
  std::string text;
  for (const CsvRowNote& note : notes) {
    // No newline goes before the first note, so an empty list gives an empty text.
    text += (text.empty() ? "" : "\n") + std::string("line ") + std::to_string(note.Line) + ": " + note.Text;
  }
  return text;
}

void TellFileError(const AppContext& context, Prompter& prompter, const std::string& detail) {
  prompter.Tell(FileErrorText(context.Texts(), detail));
}

}  // namespace

std::string ChannelTableFilter(const AppContext& context) {
  return std::string(context.Texts().BuiltIn(BuiltInText::ChannelTableFileType)) + " (*.csv)|*.csv";
}

FileCommandResult ExportChannels(const Configuration& configuration, const std::filesystem::path& path,
                                 const AppContext& context, Prompter& prompter) {
  const FileWriteResult written = WriteFileAtomically(path, ChannelsToCsv(configuration.Channels));
  if (!written) {
    TellFileError(context, prompter, written.Detail());
    return FileCommandResult::FileFailed;
  }
  return FileCommandResult::Done;
}

FileCommandResult ImportChannels(Configuration& configuration, const std::filesystem::path& path,
                                 const ChannelImportChoice& choice, const AppContext& context,
                                 Prompter& prompter) {
  const FileReadResult bytes = ReadWholeFile(path, kMaxTableBytes);
  if (!bytes) {
    TellFileError(context, prompter, bytes.Detail());
    return FileCommandResult::FileFailed;
  }
  const std::string text(bytes->begin(), bytes->end());
  const ChannelCsvImport import = ChannelsFromCsv(text, context.Limits(), {.Renumber = choice.Renumber});
  if (import.FileProblem) {
    // A problem with the file as a whole is prefixed with the file name alone, not the full path.
    TellFileError(context, prompter, PathText(path.filename()) + ": " + *import.FileProblem);
    return FileCommandResult::FileFailed;
  }
  const auto& texts = context.Texts();
  if (!import.Refused.empty()) {
    const std::string refused = Listed(import.Refused);
    const std::string title(texts.BuiltIn(BuiltInText::RowsRefused));
    // With Ask, the user decides only when some rows were accepted; with no accepted row, or with
    // another choice, the refused rows are just reported and the choice fixes the outcome.
    bool take = choice.WhenBad == BadRows::Take;
    if (choice.WhenBad == BadRows::Ask && !import.Channels.empty()) {
      take = prompter.AskWithReport(title + "\n\n" + std::string(texts.BuiltIn(BuiltInText::TakeOtherRows)),
                                    refused, PromptButtons::YesNo, PromptIcon::Question) == PromptAnswer::Yes;
    } else {
      prompter.TellReport(title, refused, PromptIcon::Warning);
    }
    // Returning here leaves the configuration untouched; even Take fails when every row was
    // refused.
    if (!take || import.Channels.empty()) return FileCommandResult::FileFailed;
  }
  if (!ApplyChannelImport(configuration, import.Channels, choice.Replace)) {
    prompter.Tell(texts.BuiltIn(BuiltInText::LastNormalChannel));
    return FileCommandResult::FileFailed;
  }
  // The adjusted rows are reported after the channels were taken, so the import stands whatever
  // the user makes of this report.
  if (!import.Adjusted.empty()) {
    prompter.TellReport(texts.BuiltIn(BuiltInText::RowsAdjusted), Listed(import.Adjusted));
  }
  return FileCommandResult::Done;
}

}  // namespace hvt
