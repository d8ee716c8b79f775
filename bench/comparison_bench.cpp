// Two full configurations (200 channels, every record) compared field by field: identical, a
// few changes, and every channel changed. It must stay within 2 ms so that it can run before
// every write without being noticed.

#include <cstdio>
#include <string>
#include <utility>

#include "compare/configuration_comparison.h"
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
  return 0;
}
