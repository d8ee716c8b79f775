#pragma once

// The comparison window: what differs between another configuration (a file, a backup, the
// radio) and the one being edited, grouped by record with both values, narrowed by a filter.
// A difference leads to the editor of its entry; the listing goes to the clipboard, a CSV file,
// paper or a PDF. The other side is "A", the configuration being edited "B": a line reads as
// what changes from the other side to this one, as a write would change the radio.

#include <chrono>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/app_context.h"
#include "app/radio_backups.h"
#include "app/workspace.h"
#include "compare/comparison_listing.h"
#include "compare/configuration_comparison.h"
#include "editors/main_window_presenter.h"
#include "editors/print_document.h"

namespace hvt {

// The configuration the one being edited is compared with, and how the window names it.
struct ComparisonSource {
  std::string Name;
  Configuration Records;
};

// A configuration file chosen by the user; none when cancelled or refused (after saying why).
std::optional<ComparisonSource> ChooseComparisonFile(const AppContext& context, Prompter& prompter);
// A backup, named by its radio and the time of its read; none when refused (after saying why).
std::optional<ComparisonSource> BackupComparisonSource(const Backup& backup, const AppContext& context,
                                                       Prompter& prompter);
ComparisonSource RadioComparisonSource(Configuration held, const LanguageTexts& texts);

// Where a difference leads: the editor's command, and for a channel its number.
struct EditorTarget {
  Command Editor = Command::EditChannel;
  int Channel = 0;

  bool operator==(const EditorTarget&) const = default;
};

class ComparisonPresenter {
 public:
  struct Line {
    std::string Entry;
    std::string Field;
    std::string A;
    std::string B;
    std::size_t Difference = 0;  // its place among all the differences
  };
  struct Group {
    std::string Name;
    std::vector<Line> Lines;
  };
  struct ViewState {
    std::string Title;
    std::string FilterLabel;
    std::string Filter;
    std::vector<std::string> Headers;  // entry, field, the other side, this configuration
    std::vector<Group> Groups;         // only what the filter lets through
    std::string Summary;               // "3 differences", "2 of 3 differences shown", "No differences."
    std::string CopyText;
    std::string ExportCsvText;
    std::string PrintText;
    std::string ExportPdfText;
    std::string CloseText;
  };

  ComparisonPresenter(const AppContext& context, const Workspace& workspace, ComparisonSource other,
                      Prompter& prompter);

  const ViewState& State() const { return state_; }
  const std::vector<Difference>& Differences() const { return differences_; }
  const ComparedNames& Names() const { return names_; }

  // Keeps the differences whose record, entry, field or values contain `text`, in any case.
  void SetFilter(std::string_view text);
  // Compares again: the configuration being edited may have changed in an editor opened from here.
  void Refresh();

  std::optional<EditorTarget> EditorFor(std::size_t difference) const;

  // The shown differences as the clipboard, a CSV file and a printout take them.
  std::string ListingText() const;
  std::string CsvText() const;
  std::vector<PrintPage> Printout(int linesPerPage, std::chrono::year_month_day date) const;
  // The printout's title, the PDF's too.
  std::string PrintTitle() const;

  // Asks for the file and writes the CSV atomically; a failure is told. True when written.
  bool ExportCsv();

 private:
  std::vector<const Difference*> ShownDifferences() const;
  void Render();

  const AppContext& context_;
  const Workspace& workspace_;
  Prompter& prompter_;
  ComparisonSource other_;
  ComparedNames names_;
  std::vector<Difference> differences_;
  std::string filter_;
  ViewState state_;
};

}  // namespace hvt
