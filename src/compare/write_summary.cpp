#include "compare/write_summary.h"

#include <algorithm>
#include <utility>

#include "files/configuration_file.h"
#include "i18n/built_in_texts.h"
#include "i18n/fill_in.h"
#include "model/codec_chain.h"

namespace hvt {

namespace {

// `records` as the radio holds them, read back over the configuration written: settings kept in
// files only (scan, alerts, 2-tone, ...) are then the written ones on both sides, whatever the
// program held when the read was made.
Configuration AsTheRadioHoldsIt(Configuration records, const Configuration& written) {
  RadioImage image;
  if (EncodeAll(records, image)) return records;  // compared as it is when the encoders refuse it
  Configuration held = written;
  DecodeAll(image, held);
  return held;
}

}  // namespace

WriteSummary SummariseWrite(std::string_view serial, const std::filesystem::path& backups,
                            const Configuration& written, const LanguageTexts& texts) {
  WriteSummary summary;
  // Without a serial number every unnamed radio's backups would look like this one's.
  const std::string radio = RadioFileStem(serial, "");
  if (radio.empty()) {
    summary.Line = texts.BuiltIn(BuiltInText::WriteChangesNoSerial);
    return summary;
  }
  const std::vector<Backup> kept = ListBackups(backups);
  const auto latest = std::ranges::find(kept, radio, &Backup::Radio);  // newest first
  if (latest == kept.end()) {
    summary.Line = texts.BuiltIn(BuiltInText::WriteChangesNoBackup);
    return summary;
  }
  summary.Since = *latest;
  const std::string read = FillIn(texts.BuiltIn(BuiltInText::CompareBackup), {latest->Radio, latest->Time});
  // An older backup would not say what the radio held last; the newest one is compared or none.
  Configuration before;
  const FileCheckResult opened = ReadConfigurationFile(latest->File, before);
  if (opened != FileCheck::Ok) {
    summary.Line = FillIn(texts.BuiltIn(BuiltInText::WriteChangesUnreadable),
                          {read, FileCheckMessage(opened.What, texts.LanguageId())});
    return summary;
  }
  summary.Before = AsTheRadioHoldsIt(std::move(before), written);
  summary.After = AsTheRadioHoldsIt(written, written);
  summary.Changes = CompareConfigurations({*summary.Before}, {*summary.After}, texts);
  const std::size_t count = summary.Changes.size();
  summary.Line = count == 0 ? FillIn(texts.BuiltIn(BuiltInText::WriteChangesNone), {read})
                 : count == 1
                     ? FillIn(texts.BuiltIn(BuiltInText::WriteChangesOne), {read})
                     : FillIn(texts.BuiltIn(BuiltInText::WriteChangesMany), {std::to_string(count), read});
  return summary;
}

WriteChanges ChangesOf(const WriteSummary& summary) {
  WriteChanges changes{.Summary = summary.Line};
  if (summary.Before) changes.Count = summary.Changes.size();
  return changes;
}

WriteChangesFinder ChangesSinceLastRead(std::filesystem::path backups, const Configuration& written,
                                        const LanguageTexts& texts) {
  return [backups = std::move(backups), &written, &texts](std::string_view serial) {
    return ChangesOf(SummariseWrite(serial, backups, written, texts));
  };
}

}  // namespace hvt
