#pragma once

// Before a write: what it will change on the radio since the last read of that radio kept as a
// backup, counted as the comparison window lists the differences, with that read as A and the
// configuration written as B. Only what the radio holds counts: both sides are taken as the radio
// holds them (encoded and decoded again, over the configuration written), so settings kept in
// files only and values the radio settles otherwise (a template's VFO scan flag, say) are no
// change.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/radio_backups.h"
#include "compare/configuration_comparison.h"
#include "i18n/language_texts.h"
#include "link/radio_operation.h"
#include "model/configuration.h"

namespace hvt {

struct WriteSummary {
  // The newest backup of the radio; none when it has no serial number or no backup of it is kept.
  std::optional<Backup> Since;
  // What the radio held at that read, and what it will hold after the write, over the
  // configuration written where the radio holds nothing; none without a backup or when it cannot
  // be opened.
  std::optional<Configuration> Before;
  std::optional<Configuration> After;
  std::vector<Difference> Changes;  // from Before to After
  std::string Line;                 // the line the write's confirmation adds
};

// `serial` as the radio's information block gives it; its backups are the files in `backups`
// named by it (see radio_backups.h).
WriteSummary SummariseWrite(std::string_view serial, const std::filesystem::path& backups,
                            const Configuration& written, const LanguageTexts& texts);

// The link's form of a summary: the count when there was something to compare with, the line,
// and no way to show them (the caller adds one where it can).
WriteChanges ChangesOf(const WriteSummary& summary);

// What a write of `written` changes, for WriteJob::Changes; `written` and `texts` must outlive it.
WriteChangesFinder ChangesSinceLastRead(std::filesystem::path backups, const Configuration& written,
                                        const LanguageTexts& texts);

}  // namespace hvt
