// Two full configurations (200 channels, every record) compared field by field: identical, a
// few changes, and every channel changed. It must stay within 2 ms so that it can run before
// every write without being noticed. Then what a write's confirmation adds in all: finding the
// newest of a full backups folder's reads of the radio, reading it and counting the changes.

#include <unistd.h>

#include <cstdio>
#include <ctime>
#include <filesystem>
#include <string>
#include <utility>

#include "app/radio_backups.h"
#include "compare/configuration_comparison.h"
#include "compare/write_summary.h"
#include "median_time.h"
#include "two_hundred_channels.h"

int main(int argc, char** argv) {
  const char* data = argc > 1 ? argv[1] : HVT_DATA_DIR;
  const hvt::LanguageTexts texts = hvt::LanguageTexts::Load(1, std::string(data) + "/language/english.ini");
  const hvt::Configuration a = hvt::TwoHundredChannels();

  hvt::Configuration few = a;
  few.Channels.Find(5)->Power = 2;
  few.Options.SquelchLevelA = 7;
  few.Book.Entries[3].Name = "ANN";

  hvt::Configuration every = a;
  for (hvt::ChannelRecord& channel : every.Channels.Channels()) {
    channel.Power = static_cast<std::int16_t>((channel.Power + 1) % 3);
    channel.Name = "X" + std::to_string(channel.ChannelNumber);
  }
  for (hvt::CommuBookEntry& entry : every.Book.Entries) entry.Name = "BOOK";
  every.Options.SquelchLevelA = 7;
  every.Scan.ScanType = 1;
  every.Alert.AlarmType = 1;

  std::printf("configuration comparison, 200 channels, median of 200 runs:\n");
  using Case = std::pair<const char*, const hvt::Configuration*>;
  for (const auto& [name, b] : {Case{"identical", &a}, Case{"3 changes", &few},
                                Case{"every channel and book entry changed", &every}}) {
    std::size_t found = 0;
    const double ms = hvt::bench::MedianMilliseconds(
        200, [&] { found = hvt::CompareConfigurations({a}, {*b}, texts).size(); });
    std::printf("  %-38s %8.3f ms  (%zu differences)\n", name, ms, found);
  }

  // A full backups folder: this radio's reads among other radios'.
  const std::filesystem::path backups =
      std::filesystem::temp_directory_path() / ("hvt_comparison_bench_" + std::to_string(::getpid()));
  std::filesystem::remove_all(backups);
  for (std::size_t i = 0; i < hvt::kBackupsKept; ++i) {
    std::tm time{};
    time.tm_year = 2026 - 1900;
    time.tm_mday = 1 + static_cast<int>(i);
    const std::string serial = i % 5 == 0 ? "SN7300-000042" : "SN7300-1" + std::to_string(i);
    if (!hvt::KeepBackup(backups, a, serial, time)) return 1;
  }
  std::size_t counted = 0;
  const double ms = hvt::bench::MedianMilliseconds(
      200, [&] { counted = hvt::SummariseWrite("SN7300-000042", backups, few, texts).Changes.size(); });
  std::printf("write summary, newest of %zu backups found, read and compared:\n", hvt::kBackupsKept);
  std::printf("  %-38s %8.3f ms  (%zu changes)\n", "3 changes", ms, counted);
  std::filesystem::remove_all(backups);
  return 0;
}
