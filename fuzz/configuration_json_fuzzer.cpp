// Configuration texts (JSON, from-json and File > Import Configuration Text): the strict JSON
// reader, then the walk over the records and every rule.
//
// Input: a mode byte, then either the whole text (bit 0 clear) or patches laid over the text of a
// real band template (bit 0 set), each [offset high, offset mid, offset low, length, bytes...], so
// that short inputs get past the syntax and reach the fields and the radio's rules.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "files/configuration_file.h"
#include "files/configuration_json.h"
#include "fuzz_support.h"

namespace {

const std::string& RealText() {
  static const std::string text = [] {
    hvt::Configuration configuration;
    HVT_FUZZ_CHECK(hvt::ReadTemplateFile(hvt::fuzz::DataFolder() / "Init" / "HVT7300_1.dat", configuration) ==
                   hvt::FileCheck::Ok);
    return hvt::ConfigurationToJson(configuration);
  }();
  return text;
}

std::string Patched(std::span<const std::uint8_t> patches) {
  std::string text = RealText();
  while (patches.size() >= 4) {
    const std::size_t offset =
        static_cast<std::size_t>(patches[0] << 16 | patches[1] << 8 | patches[2]) % text.size();
    const std::size_t length = std::min<std::size_t>({patches[3], patches.size() - 4, text.size() - offset});
    std::copy_n(patches.begin() + 4, length, text.begin() + static_cast<std::ptrdiff_t>(offset));
    patches = patches.subspan(4 + length);
  }
  return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::span<const std::uint8_t> rest(data + 1, size - 1);
  const std::string text = (data[0] & 1) != 0 ? Patched(rest) : std::string(rest.begin(), rest.end());

  hvt::Configuration read;
  const hvt::Configuration untouched = read;
  const hvt::ConfigurationTextResult result = hvt::ConfigurationFromJson(text, read);
  if (!result) {
    HVT_FUZZ_CHECK(read == untouched);
    HVT_FUZZ_CHECK(!result.Detail.empty());
    return 0;
  }
  // What was taken is a configuration a file may hold, and its text says it exactly.
  HVT_FUZZ_CHECK(!hvt::FirstConfigurationFault(read, hvt::ConfigurationChecks::All));
  const std::string written = hvt::ConfigurationToJson(read);
  hvt::Configuration again;
  HVT_FUZZ_CHECK(hvt::ConfigurationFromJson(written, again).Ok());
  HVT_FUZZ_CHECK(hvt::ToFileBytes(again) == hvt::ToFileBytes(read));
  HVT_FUZZ_CHECK(hvt::ConfigurationToJson(again) == written);
  return 0;
}
