/*
 * Drives the view that compares another configuration (a chosen file, a backup or the radio's)
 * with the workspace's current one. The constructor fixes the names and texts, then calls Refresh,
 * which compares and renders. SetFilter renders again with the new filter. Render, ListingText and
 * CsvText go through ShownDifferences, and Printout uses the groups Render built, so copying,
 * exporting and printing all follow the filter. Each shown line keeps its index into differences_,
 * which EditorFor maps to the editor of its record.
 */
#include "compare/comparison_presenter.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

#include "files/channel_csv.h"
#include "files/configuration_file.h"
#include "i18n/file_error_text.h"
#include "i18n/fill_in.h"
#include "platform/file_io.h"
#include "platform/path_text.h"

namespace hvt {

namespace {

// What a side without the entry shows in its column.
constexpr std::string_view kAbsent = "\u2014";

// Pairs a compared record with the command that opens its editor.
struct RecordEditor {
  ComparedRecord Record;
  Command Editor;
};

// EditorFor searches this table; a record not listed here has no editor to open.
constexpr std::array kRecordEditors = {
    RecordEditor{ComparedRecord::Radio, Command::ModelInfo},
    RecordEditor{ComparedRecord::Channels, Command::EditChannel},
    RecordEditor{ComparedRecord::Functions, Command::Options},
    RecordEditor{ComparedRecord::Keys, Command::Keys},
    RecordEditor{ComparedRecord::Scan, Command::Scan},
    RecordEditor{ComparedRecord::Alarm, Command::Alert},
    RecordEditor{ComparedRecord::Dtmf, Command::Dtmf},
    RecordEditor{ComparedRecord::FiveTone, Command::FiveTone},
    RecordEditor{ComparedRecord::TwoTone, Command::TwoTone},
    RecordEditor{ComparedRecord::Book, Command::CommuBook},
    RecordEditor{ComparedRecord::TestData, Command::TestData},
};

// Each byte goes through unsigned char so tolower gets a valid value. The filter and the searched
// texts are both lowered, so matching ignores letter case.
std::string Lowered(std::string_view text) {
  std::string lowered(text);
  std::ranges::transform(lowered, lowered.begin(),
                         [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lowered;
}

std::string ShownValue(const std::string& value, bool present) {
  // A side that lacks the entry shows the dash instead of whatever the difference holds for it.
  return present ? value : std::string(kAbsent);
}

}  // namespace

// Gives nullopt both when the dialog is cancelled and when the file fails its check. Only the
// second case is told, with a critical message. The side is named by the file name alone, without
// its folder.
std::optional<ComparisonSource> ChooseComparisonFile(const AppContext& context, Prompter& prompter) {
  const auto path = prompter.ChooseFileToOpen(DataFileFilter(context.Texts()));
  if (!path) return std::nullopt;
  ComparisonSource source{PathText(path->filename()), {}};
  const FileCheckResult check = ReadConfigurationFile(*path, source.Records);
  if (check != FileCheck::Ok) {
    prompter.Tell(FileCheckMessage(check, context.LanguageId()), PromptIcon::Critical);
    return std::nullopt;
  }
  return source;
}

// The side is named from the backup's radio and time, and its records are read from the backup's
// file.
std::optional<ComparisonSource> BackupComparisonSource(const Backup& backup, const AppContext& context,
                                                       Prompter& prompter) {
  ComparisonSource source{
      FillIn(context.Texts().BuiltIn(BuiltInText::CompareBackup), {backup.Radio, backup.Time}), {}};
  const FileCheckResult check = ReadConfigurationFile(backup.File, source.Records);
  if (check != FileCheck::Ok) {
    prompter.Tell(FileCheckMessage(check, context.LanguageId()), PromptIcon::Critical);
    return std::nullopt;
  }
  return source;
}

ComparisonSource RadioComparisonSource(Configuration held, const LanguageTexts& texts) {
  return {std::string(texts.BuiltIn(BuiltInText::CompareRadio)), std::move(held)};
}

// A is always the other side and B the workspace. An untitled workspace uses the built-in name,
// since it has no file name to show.
ComparisonPresenter::ComparisonPresenter(const AppContext& context, const Workspace& workspace,
                                         ComparisonSource other, Prompter& prompter)
    : context_(context), workspace_(workspace), prompter_(prompter), other_(std::move(other)) {
  const LanguageTexts& texts = context.Texts();
  names_.A = other_.Name;
  names_.B = workspace.Untitled() ? std::string(texts.BuiltIn(BuiltInText::CompareUntitled))
                                  : PathText(workspace.FileName().filename());
  state_.Title = FillIn(texts.BuiltIn(BuiltInText::CompareTitle), {names_.A, names_.B});
  state_.FilterLabel = texts.BuiltIn(BuiltInText::CompareFilter);
  // CsvText reuses the first two headers, entry and field, as its CSV column names.
  state_.Headers = {std::string(texts.BuiltIn(BuiltInText::CompareEntry)),
                    std::string(texts.BuiltIn(BuiltInText::CompareField)), names_.A, names_.B};
  state_.CopyText = texts.BuiltIn(BuiltInText::CompareCopy);
  state_.ExportCsvText = texts.BuiltIn(BuiltInText::CompareExportCsv);
  state_.PrintText = texts.BuiltIn(BuiltInText::ComparePrint);
  state_.ExportPdfText = texts.BuiltIn(BuiltInText::CompareExportPdf);
  state_.CloseText = texts.BuiltIn(BuiltInText::CompareClose);
  Refresh();
}

void ComparisonPresenter::Refresh() {
  // The other side is fixed, so only the workspace's current configuration can change between
  // calls. Call this after an edit so the lines and indexes stay current.
  differences_ = CompareConfigurations({other_.Records}, {workspace_.Current()}, context_.Texts());
  Render();
}

void ComparisonPresenter::SetFilter(std::string_view text) {
  // filter_ is lowered for matching, while state_.Filter keeps the text as typed for display.
  filter_ = Lowered(text);
  state_.Filter = text;
  Render();
}

// The returned pointers point into differences_ and are valid only until the next Refresh replaces
// it.
std::vector<const Difference*> ComparisonPresenter::ShownDifferences() const {
  std::vector<const Difference*> shown;
  std::string record;
  for (const Difference& difference : differences_) {
    if (!filter_.empty()) {
      // The record name is built only while filtering. The search covers six texts, including
      // Declared, which no rendered line shows.
      record = ComparedRecordName(difference.Record, context_.Texts());
      const bool matches = std::ranges::any_of(
          std::array<const std::string*, 6>{&record, &difference.Entry, &difference.Field,
                                            &difference.Declared, &difference.A, &difference.B},
          [this](const std::string* text) { return Lowered(*text).find(filter_) != std::string::npos; });
      if (!matches) continue;
    }
    shown.push_back(&difference);
  }
  return shown;
}

void ComparisonPresenter::Render() {
  const LanguageTexts& texts = context_.Texts();
  state_.Groups.clear();
  const std::vector<const Difference*> shown = ShownDifferences();
  std::optional<ComparedRecord> record;
  for (const Difference* difference : shown) {
    // A new group starts whenever the record changes, as in the plain listing.
    if (difference->Record != record) {
      record = difference->Record;
      state_.Groups.push_back({ComparedRecordName(*record, texts), {}});
    }
    // Pointer subtraction gives the difference's index in differences_, which EditorFor takes
    // back.
    state_.Groups.back().Lines.push_back({difference->Entry, difference->Field,
                                          ShownValue(difference->A, difference->Present != Presence::OnlyInB),
                                          ShownValue(difference->B, difference->Present != Presence::OnlyInA),
                                          static_cast<std::size_t>(difference - differences_.data())});
  }
  // With a filter hiding some lines, CompareShown is filled with shown and total, for example 3
  // and 10. Otherwise the plain count is used.
  state_.Summary = shown.size() == differences_.size()
                       ? DifferenceCount(differences_.size(), texts)
                       : FillIn(texts.BuiltIn(BuiltInText::CompareShown),
                                {std::to_string(shown.size()), std::to_string(differences_.size())});
}

std::optional<EditorTarget> ComparisonPresenter::EditorFor(std::size_t difference) const {
  // An index out of range, such as one from before a Refresh that shortened the list, gives
  // nullopt.
  if (difference >= differences_.size()) return std::nullopt;
  const Difference& chosen = differences_[difference];
  const auto* editor = std::ranges::find(kRecordEditors, chosen.Record, &RecordEditor::Record);
  if (editor == kRecordEditors.end()) return std::nullopt;
  // Only channel editors open at an entry; every other editor gets 0.
  return EditorTarget{editor->Editor, chosen.Record == ComparedRecord::Channels ? chosen.EntryIndex : 0};
}

std::string ComparisonPresenter::ListingText() const {
  std::vector<Difference> shown;
  // Copies the shown differences into a vector, so the listing's count is of shown lines only.
  for (const Difference* difference : ShownDifferences()) shown.push_back(*difference);
  return ComparisonListing(shown, names_, context_.Texts());
}

std::string ComparisonPresenter::CsvText() const {
  const LanguageTexts& texts = context_.Texts();
  // Every field goes through CsvQuoted and rows end in CR LF.
  const auto row = [](const std::vector<std::string>& fields) {
    std::string line;
    for (const std::string& field : fields) line += (line.empty() ? "" : ",") + CsvQuoted(field);
    return line + "\r\n";
  };
  // The header has an extra leading Record column, because CSV rows carry no grouping.
  std::string csv = row({std::string(texts.BuiltIn(BuiltInText::CompareRecord)), state_.Headers[0],
                         state_.Headers[1], names_.A, names_.B});
  for (const Difference* difference : ShownDifferences()) {
    // An absent side is an empty cell here, not the dash shown on screen.
    csv += row({ComparedRecordName(difference->Record, texts), difference->Entry, difference->Field,
                difference->Present == Presence::OnlyInB ? std::string() : difference->A,
                difference->Present == Presence::OnlyInA ? std::string() : difference->B});
  }
  return csv;
}

std::string ComparisonPresenter::PrintTitle() const { return state_.Title; }

// Builds pages from state_.Groups, so it prints what the last Render produced.
std::vector<PrintPage> ComparisonPresenter::Printout(int linesPerPage,
                                                     std::chrono::year_month_day date) const {
  const LanguageTexts& texts = context_.Texts();
  PrintPart part{
      context_.ModelTitle() + " - " + state_.Title, {{PrintBlockKind::GridHeader, state_.Headers}}, {}};
  int row = 0;
  for (const Group& group : state_.Groups) {
    part.Blocks.push_back({PrintBlockKind::SectionTitle, {group.Name}});
    for (const Line& line : group.Lines) {
      part.Blocks.push_back(
          {PrintBlockKind::ChannelRow, {line.Entry, line.Field, line.A, line.B}, ++row % 2 == 0});
    }
  }
  // With nothing to list, the summary is printed as the only section, so the printout is not left
  // blank.
  if (part.Blocks.empty()) part.Blocks.push_back({PrintBlockKind::SectionTitle, {state_.Summary}});
  return LayOutParts({part}, {PrintDateText(date, texts), state_.Summary, names_.A + " \u2192 " + names_.B},
                     linesPerPage);
}

// Suggests the workspace's file name with a .csv extension. Gives false when the dialog is
// cancelled or the write fails, and only the failure is told.
bool ComparisonPresenter::ExportCsv() {
  const LanguageTexts& texts = context_.Texts();
  std::filesystem::path suggested = workspace_.FileName();
  suggested.replace_extension(".csv");
  const auto path = prompter_.ChooseFileToSave("CSV (*.csv)|*.csv", suggested);
  if (!path) return false;
  const FileWriteResult written = WriteFileAtomically(*path, CsvText());
  if (!written) {
    prompter_.Tell(FileErrorText(texts, written.Detail()));
    return false;
  }
  return true;
}

}  // namespace hvt
