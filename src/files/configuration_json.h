#pragma once

// A whole configuration as JSON text, both ways, for version control and scripts: every field of
// the file under its declared name, in file order, one field a line. What the text says is
// exactly what the file holds, so a file written from the text of a file is that file byte for
// byte:
// - a fixed-width text is a string without its trailing blanks; NULs and other control bytes
//   in it are escapes ("12\u0000"), characters beyond ASCII come from GBK. A text whose bytes
//   no string can say (bytes that are no GBK character) is {"Bytes": "41 42 FF 20 20"}, every
//   byte in hexadecimal;
// - a word kept high byte first is one number;
// - the channel slots from the count on, the reserved words and the broadcast-FM list are there
//   too, though nothing else shows them.
// Reading takes the text only whole: every field present, none unknown, each value of its type
// and range, every channel in use within the radio's rules under the text's own band variant,
// and every record as the radio takes it.

#include <filesystem>
#include <string>
#include <string_view>

#include "model/configuration.h"
#include "model/result.h"

namespace hvt {

inline constexpr std::string_view kConfigurationTextExtension = ".json";

std::string ConfigurationToJson(const Configuration& configuration);

enum class ConfigurationText {
  Ok,
  Refused,    // the text is no configuration the program takes
  FileError,  // the file cannot be read or written
};

// A refusal names where the text is wrong: "line 3, column 14: ..." for text that is no JSON,
// "Channels[4].RxFreq: ... (line 212)" for a field. `into` changes only when the text is taken.
using ConfigurationTextResult = Result<ConfigurationText>;

ConfigurationTextResult ConfigurationFromJson(std::string_view text, Configuration& into);

// The same from a file; a refusal's detail starts with the file's name, a file error's with its
// path.
ConfigurationTextResult ReadConfigurationTextFile(const std::filesystem::path& path, Configuration& into);

// Written atomically: the old file stays whole when anything fails.
ConfigurationTextResult WriteConfigurationTextFile(const std::filesystem::path& path,
                                                   const Configuration& configuration);

}  // namespace hvt
