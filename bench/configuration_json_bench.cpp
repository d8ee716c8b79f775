// A full configuration (200 channels, every record filled) as JSON text: written, read back with
// every rule checked, and from-json's two steps, the text file read and the configuration file
// saved (atomically and flushed to disk, as every save, so the disk decides that figure). Reading
// must stay within 10 ms, so that a script can convert a folder of texts without waiting.

#include <cstdio>
#include <filesystem>
#include <string>

#include "files/configuration_file.h"
#include "files/configuration_json.h"
#include "median_time.h"
#include "model/text.h"
#include "two_hundred_channels.h"

namespace {

// The only figure this benchmark can fail on: at the end the median read time is compared with it,
// while the write, file-read and save figures are only printed.
constexpr double kReadLimitMs = 10;

// Starts from the two hundred channels and fills each DTMF code, five-tone code and book entry, so
// that every kind of record goes through the JSON text, not only the channels.
hvt::Configuration EveryRecordFilled() {
  hvt::Configuration records = hvt::TwoHundredChannels();
  for (int i = 0; i < hvt::kDtmfCodeCount; ++i) {
    // Each DTMF code gets different keys; for i = 2 they are "1074*#". The stored form gets a
    // trailing '\0', while the length recorded is the six keys alone.
    const std::string keys = std::to_string(1000 + 37 * i) + "*#";
    records.Dtmf.DtmfCodes[static_cast<std::size_t>(i)] = {hvt::DtmfShowToStore(keys) + '\0',
                                                           static_cast<std::int16_t>(keys.size())};
  }
  for (int i = 0; i < hvt::kFiveToneCodeCount; ++i) {
    hvt::FiveToneEntry& code = records.FiveTone.Codes[static_cast<std::size_t>(i)];
    code.DigitCount = 5;
    code.ToneLength = 70;
    code.Code = std::to_string(10000 + i);
    code.Name = "C" + std::to_string(i);
  }
  for (int i = 0; i < hvt::kCommuBookEntryCount; ++i) {
    hvt::CommuBookEntry& entry = records.Book.Entries[static_cast<std::size_t>(i)];
    entry.Code = std::to_string(100 + i) + '\0';
    entry.Name = "NAME" + std::to_string(i % 100);
  }
  return records;
}

}  // namespace

int main() {
  const hvt::Configuration records = EveryRecordFilled();
  std::string text;
  const double writeMs =
      hvt::bench::MedianMilliseconds(51, [&] { text = hvt::ConfigurationToJson(records); });

  hvt::Configuration read;
  // Each run ANDs its result into one flag, so a single failed read among the 51 runs fails the
  // benchmark.
  bool taken = true;
  const double readMs = hvt::bench::MedianMilliseconds(51, [&] {
    const hvt::ConfigurationTextResult result = hvt::ConfigurationFromJson(text, read);
    taken = taken && result.Ok();
  });
  // Only the last run's configuration is compared, but that is enough to show that the timed read
  // rebuilds exactly what was written.
  if (!taken || read != records) {
    std::fprintf(stderr, "the text did not read back into the configuration it came from\n");
    return 1;
  }

  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / "hvt_configuration_json_bench";
  std::filesystem::create_directories(folder);
  // The file must exist before its reads are timed, and writing it here is not part of any figure.
  if (!hvt::WriteConfigurationTextFile(folder / "full.json", records)) return 1;
  hvt::Configuration fromFile;
  const double fileMs = hvt::bench::MedianMilliseconds(
      21, [&] { taken = taken && hvt::ReadConfigurationTextFile(folder / "full.json", fromFile).Ok(); });
  // Saves the configuration that was read back from the file, so the save's figure follows from
  // the file read, as from-json does.
  const double saveMs = hvt::bench::MedianMilliseconds(21, [&] {
    taken = taken && hvt::WriteConfigurationFile(folder / "full.dat", fromFile) == hvt::FileCheck::Ok;
  });
  // Removed before printing, so the folder does not depend on how the figures turn out.
  std::filesystem::remove_all(folder);

  std::printf("configuration text, 200 channels and every record (%zu bytes, %d channels), median:\n",
              text.size(), records.Channels.Count);
  std::printf("  %-52s %8.3f ms\n", "configuration -> JSON text", writeMs);
  std::printf("  %-52s %8.3f ms  (limit %.0f ms)\n", "JSON text -> configuration, every rule checked", readMs,
              kReadLimitMs);
  std::printf("  %-52s %8.3f ms\n", "from-json: .json file -> configuration", fileMs);
  std::printf("  %-52s %8.3f ms\n", "from-json: configuration -> .dat file (as every save)", saveMs);
  // The flag also covers every file read and every save, so a failed step gives exit code 1 even
  // when the read time is within the limit.
  if (!taken) return 1;
  if (readMs > kReadLimitMs) {
    std::fprintf(stderr, "reading the text took %.3f ms, more than %.0f ms\n", readMs, kReadLimitMs);
    return 1;
  }
  return 0;
}
