/*
 * Converts a Configuration to indented JSON text and back. ConfigurationWriter walks each record
 * through VisitFields, writing integers, fixed texts as strings or hex byte objects, arrays and
 * nested objects. ConfigurationReader walks the same fields against a parsed JsonValue tree,
 * keeping a field path for messages and stopping once one failure is recorded. After a full read,
 * CheckRules applies the file checks, the channel rules and a trial encode, and only a
 * configuration that passes all of them is copied into the caller's object. The file functions add
 * a size limit, the file name and atomic writing.
 */
#include "files/configuration_json.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <type_traits>
#include <vector>

#include "files/configuration_file.h"
#include "files/json_document.h"
#include "files/json_writer.h"
#include "model/band.h"
#include "model/channel_codec.h"
#include "model/channel_rules.h"
#include "model/codec_chain.h"
#include "model/field_walk.h"
#include "model/frequency_checks.h"
#include "model/gbk_text.h"
#include "model/option_codec.h"
#include "model/tones.h"
#include "platform/file_io.h"
#include "platform/path_text.h"

namespace hvt {

namespace {

// Far above the text of any configuration (about 400 KB); a larger file is something else.
constexpr std::uintmax_t kMaxTextBytes = 16 * 1024 * 1024;

// A record with this many fields or fewer, all of them single values, takes one line.
constexpr std::size_t kFieldsOnOneLine = 5;

constexpr std::string_view kBytesMember = "Bytes";

// Kinds written as one JSON scalar: integers, whole values and fixed texts, though a text may
// still come out as a one-member Bytes object.
template <class T>
concept SingleValue = std::is_integral_v<T> || WholeValue<T> || IsFixedText<T>::value;

// Decided at compile time by visiting a value-initialised record: a record of three integers goes
// on one line, while a record holding an array or six integers does not. An array is on one line
// when its elements are single values, whatever its length.
template <class T>
constexpr bool OnOneLine() {
  if constexpr (SingleValue<T>) {
    return true;
  } else if constexpr (IsStdArray<T>::value) {
    return SingleValue<typename T::value_type>;
  } else {
    T record{};
    std::size_t fields = 0;
    bool single = true;
    T::VisitFields(record, [&](const char*, const auto& field) {
      ++fields;
      single = single && SingleValue<std::remove_cvref_t<decltype(field)>>;
    });
    return single && fields <= kFieldsOnOneLine;
  }
}

// Views the text's chars as bytes without copying; the span is valid only while the text is.
std::span<const std::uint8_t> BytesOf(std::string_view text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};  // NOLINT
}

// Uppercase digit pairs with one blank between, e.g. bytes 0x41 0x0A give "41 0A"; this is the
// layout ParseHexBytes accepts back.
std::string HexBytes(std::string_view bytes) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string hex;
  for (const char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    if (!hex.empty()) hex += ' ';
    hex += kHex[byte >> 4U];
    hex += kHex[byte & 0xFU];
  }
  return hex;
}

// ---- Writing ----

class ConfigurationWriter {
 public:
  std::string Take() { return json_.Take(); }

  // Dispatches on the value's kind at compile time; depth is the indentation level, two blanks per
  // level, used only when the enclosing value is not on one line.
  template <class T>
  void Value(const T& value, int depth) {
    if constexpr (std::is_integral_v<T>) {
      json_.Integer(value);
    } else if constexpr (WholeValue<T>) {
      json_.Integer(value.Value());
    } else if constexpr (IsFixedText<T>::value) {
      Text(value.Raw());
    } else if constexpr (IsStdArray<T>::value) {
      json_.Raw("[");
      for (std::size_t i = 0; i < value.size(); ++i) {
        if (i > 0) json_.Raw(",");
        // The layout is chosen by the array's type, so every element of one array is laid out
        // alike; on one line, i > 0 puts a blank after each comma.
        Break(OnOneLine<T>(), depth + 1, i > 0);
        Value(value[i], depth + 1);
      }
      // The closing bracket goes on its own line at the array's own depth, or straight after the
      // last element when the array is on one line.
      Break(OnOneLine<T>(), depth, false);
      json_.Raw("]");
    } else {
      json_.Raw("{");
      bool first = true;
      T::VisitFields(value, [&](const char* name, const auto& field) {
        if (!first) json_.Raw(",");
        Break(OnOneLine<T>(), depth + 1, !first);
        first = false;
        json_.String(name);
        json_.Raw(": ");
        Value(field, depth + 1);
      });
      Break(OnOneLine<T>(), depth, false);
      json_.Raw("}");
    }
  }

 private:
  // Between the elements of a value on one line a blank, else a new line at the depth.
  void Break(bool oneLine, int depth, bool blank) {
    if (oneLine) {
      if (blank) json_.Raw(" ");
      return;
    }
    json_.Raw("\n");
    json_.Raw(std::string(static_cast<std::size_t>(2 * depth), ' '));
  }

  // The string when it says the bytes exactly, the bytes in hexadecimal otherwise.
  void Text(std::string_view raw) {
    // Trailing blanks are left out of the string, so a padded name is written as its visible text.
    const std::size_t last = raw.find_last_not_of(' ');
    const std::string_view kept =
        last == std::string_view::npos ? std::string_view() : raw.substr(0, last + 1);
    const std::string utf8 = GbkToUtf8(BytesOf(kept));
    // The string is used only when converting it back to GBK gives exactly the kept bytes;
    // otherwise, e.g. for bytes that are not GBK, all N raw bytes, trailing blanks included, are
    // written in hex.
    if (Utf8ToGbkExactly(utf8) == kept) {
      json_.String(utf8);
      return;
    }
    json_.Raw("{");
    json_.String(kBytesMember);
    json_.Raw(": ");
    json_.String(HexBytes(raw));
    json_.Raw("}");
  }

  JsonWriter json_;
};

// ---- Reading ----

std::string Quoted(std::string_view text) {
  // Uses the JSON writer's escaping, so a name or text in a message appears as it would in the
  // file.
  JsonWriter quoted;
  quoted.String(text);
  return quoted.Take();
}

// A member name as a path shows it: quoted and escaped unless it could be a field's name.
std::string Shown(const std::string& name) {
  // Names of letters, digits and underscores appear bare, as declared field names do; anything
  // else, e.g. "a b" or an empty name, appears quoted so the path stays readable.
  const bool plain = !name.empty() && std::ranges::all_of(name, [](char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
  });
  return plain ? name : Quoted(name);
}

// Takes the length from a lead byte alone, as at each character start of valid UTF-8 text.
std::size_t Utf8Length(unsigned char lead) {
  if (lead < 0x80) return 1;
  if (lead < 0xE0) return 2;
  if (lead < 0xF0) return 3;
  return 4;
}

// The first character of valid UTF-8 text that GBK has no code for.
std::string_view FirstCharacterWithoutGbk(std::string_view text) {
  for (std::size_t at = 0; at < text.size();) {
    // The min keeps a truncated final sequence inside the text.
    const std::size_t length = std::min(Utf8Length(static_cast<unsigned char>(text[at])), text.size() - at);
    const std::string_view character = text.substr(at, length);
    // Each character is converted alone, so the one reported is the first that fails by itself.
    if (!Utf8ToGbkExactly(character)) return character;
    at += length;
  }
  return {};
}

// Accepts exactly count bytes as two-digit pairs with single blanks between and none at the ends:
// for count 3 the text must be 8 characters, such as "41 42 20". Either case of hex digit is
// accepted.
std::optional<std::string> ParseHexBytes(std::string_view hex, std::size_t count) {
  if (hex.size() != 3 * count - 1) return std::nullopt;
  const auto digit = [](char c) -> int {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
  };
  std::string bytes;
  for (std::size_t i = 0; i < count; ++i) {
    const int high = digit(hex[3 * i]);
    const int low = digit(hex[3 * i + 1]);
    // The blank is checked after every pair but the last; the length check already rules out one
    // at the end.
    if (high < 0 || low < 0 || (i + 1 < count && hex[3 * i + 2] != ' ')) return std::nullopt;
    bytes += static_cast<char>(high << 4 | low);
  }
  return bytes;
}

// Reads a JsonValue tree into a Configuration by the same field walk the writer uses. path_ tracks
// the field being read so each message can name it, and failure_ holds the message; once it is
// set, the array and record walks stop, so the first problem found is the one reported.
class ConfigurationReader {
 public:
  explicit ConfigurationReader(std::string_view text) : text_(text) {}

  bool Failed() const { return failure_.has_value(); }
  const std::string& Failure() const { return *failure_; }

  template <class T>
  void Read(const JsonValue& json, T& value) {
    if constexpr (std::is_integral_v<T>) {
      Integer(json, value, std::numeric_limits<T>::min(), std::numeric_limits<T>::max());
    } else if constexpr (WholeValue<T>) {
      // The largest unsigned number the value's file bytes hold: a 2-byte value allows 0 to 65535.
      constexpr std::int64_t kLargest = (std::int64_t{1} << (8 * FileSize<T>())) - 1;
      std::int64_t number = 0;
      Integer(json, number, 0, kLargest);
      if (!Failed()) value = T::Of(static_cast<int>(number));
    } else if constexpr (IsFixedText<T>::value) {
      Text(json, value);
    } else if constexpr (IsStdArray<T>::value) {
      Array(json, value);
    } else {
      Record(json, value);
    }
  }

  // Refuses with the path, the reason and the line of `at` (or the start of the object the value
  // is missing from).
  void Fail(const JsonValue& at, std::string_view what, bool missing = false) {
    Fail(FieldPathText(path_), at, what, missing);
  }
  void Fail(const std::string& pathText, const JsonValue& at, std::string_view what, bool missing = false) {
    // The line comes from the value's offset in text_, so text_ must be the very text that was
    // parsed.
    const int line = JsonPositionAt(text_, at.Offset).Line;
    std::string text = pathText.empty() ? std::string(what) : pathText + ": " + std::string(what);
    text +=
        missing ? " from the object at line " + std::to_string(line) : " (line " + std::to_string(line) + ")";
    failure_ = std::move(text);
  }
  // A refusal of the configuration as a whole.
  void Refuse(std::string what) { failure_ = std::move(what); }

 private:
  template <class Number>
  void Integer(const JsonValue& json, Number& value, std::int64_t least, std::int64_t most) {
    if (json.Kind != JsonKind::Integer) {
      Fail(json, std::string(JsonKindName(json.Kind)) + " where a whole number belongs");
    } else if (json.Integer < least || json.Integer > most) {
      Fail(json, std::to_string(json.Integer) + " is outside " + std::to_string(least) + " to " +
                     std::to_string(most));
    } else {
      value = static_cast<Number>(json.Integer);
    }
  }

  // Accepts a string that converts exactly to GBK and fits N bytes, or an object whose only member
  // is Bytes holding all N bytes in hex; the hex form sets every byte, the string form goes
  // through Assign.
  template <std::size_t N>
  void Text(const JsonValue& json, FixedText<N>& value) {
    if (json.Kind == JsonKind::String) {
      const auto gbk = Utf8ToGbkExactly(json.Text);
      if (!gbk) {
        Fail(json, Quoted(json.Text) + " holds '" + std::string(FirstCharacterWithoutGbk(json.Text)) +
                       "', which GBK has no code for");
      } else if (gbk->size() > N) {
        Fail(json, Quoted(json.Text) + " takes " + std::to_string(gbk->size()) + " bytes, the field holds " +
                       std::to_string(N));
      } else {
        value.Assign(*gbk);
      }
      return;
    }
    const JsonValue* bytes =
        json.Kind == JsonKind::Object && json.Names.size() == 1 ? json.Member(kBytesMember) : nullptr;
    if (bytes == nullptr || bytes->Kind != JsonKind::String) {
      Fail(json, std::string(JsonKindName(json.Kind)) +
                     " where a text belongs: a string, or {\"Bytes\": \"41 42 20\"} with every byte in "
                     "hexadecimal");
      return;
    }
    const auto parsed = ParseHexBytes(bytes->Text, N);
    if (!parsed) {
      Fail(*bytes, Quoted(bytes->Text) + " is not " + std::to_string(N) +
                       " bytes in hexadecimal, two digits each, one blank between them");
      return;
    }
    std::ranges::copy(*parsed, value.Bytes().begin());
  }

  template <class T>
  void Array(const JsonValue& json, T& value) {
    if (json.Kind != JsonKind::Array) {
      Fail(json, std::string(JsonKindName(json.Kind)) + " where an array of " + std::to_string(value.size()) +
                     " belongs");
      return;
    }
    if (json.Elements.size() != value.size()) {
      Fail(json, std::to_string(json.Elements.size()) + " elements where " + std::to_string(value.size()) +
                     " belong");
      return;
    }
    // An array read with no step yet gets one, so the element index has a place to go.
    if (path_.empty()) path_.push_back({});
    for (std::size_t i = 0; i < value.size() && !Failed(); ++i) {
      // The index is set on the last step, the field holding the array, so the path names the
      // element being read.
      path_.back().Element = static_cast<int>(i);
      Read(json.Elements[i], value[i]);
    }
    // On failure the index stays, so the message points at the element that failed.
    if (!Failed()) path_.back().Element = FieldStep::kWhole;
  }

  template <class T>
  void Record(const JsonValue& json, T& value) {
    if (json.Kind != JsonKind::Object) {
      Fail(json, std::string(JsonKindName(json.Kind)) + " where an object belongs");
      return;
    }
    // The declared names are collected first, so a member that is no field is refused before
    // anything is read, with the unknown name at the end of the path.
    std::array<const char*, detail::FieldCount<T>()> declared{};
    std::size_t count = 0;
    T::VisitFields(value, [&](const char* name, auto&) { declared[count++] = name; });
    for (std::size_t i = 0; i < json.Names.size(); ++i) {
      if (std::ranges::find(declared, std::string_view(json.Names[i])) == declared.end()) {
        const std::string at = FieldPathText(path_);
        const std::string name = Shown(json.Names[i]);
        Fail(at.empty() ? name : at + "." + name, json.Elements[i], "no such field");
        return;
      }
    }
    std::size_t index = 0;
    T::VisitFields(value, [&](const char* name, auto& field) {
      if (Failed()) return;
      // Members come in declaration order unless the text was edited by hand.
      const JsonValue* member =
          index < json.Names.size() && json.Names[index] == name ? &json.Elements[index] : json.Member(name);
      ++index;
      path_.push_back({name});
      if (member == nullptr) {
        Fail(json, "missing", true);
      } else {
        Read(*member, field);
      }
      // The step is kept on failure, so the message's path ends at the failing field.
      if (!Failed()) path_.pop_back();
    });
  }

  std::string_view text_;
  FieldPath path_;
  std::optional<std::string> failure_;
};

// ---- The rules over the records read ----

const JsonValue& Located(const JsonValue& root, const FieldPath& path) {
  const JsonValue* node = &root;
  for (const FieldStep& step : path) {
    const JsonValue* member = node->Member(step.Name);
    if (member == nullptr) return *node;
    node = member;
    if (step.Element != FieldStep::kWhole) node = &node->Elements[static_cast<std::size_t>(step.Element)];
  }
  return *node;
}

// Picks the field a channel fault is reported on. NoFrequency names TxFreq when RxFreq already
// holds a frequency, and a transmit fault with the offset direction off is reported on RxFreq.
const char* FaultField(const ChannelRuleFault& fault, const ChannelRecord& channel) {
  switch (fault.Kind) {
    case ChannelFault::ReceiveOutside:
      return "RxFreq";
    case ChannelFault::NoFrequency:
      return FreqRecordValue(channel.RxFreq.Raw()) ? "TxFreq" : "RxFreq";
    case ChannelFault::TransmitOutside:
      return channel.OffsetDir == kOffsetOff ? "RxFreq" : "TxFreq";
    case ChannelFault::OffsetAboveMaximum:
      return "TxFreq";
    case ChannelFault::NameCharacters:
      return "Name";
    case ChannelFault::CustomToneOutside:
      return "CustomCtcss";
    case ChannelFault::ReverseWithTalkAround:
      return "Reverse";
    case ChannelFault::SquelchModeNotAllowed:
      return "SquelchMode";
  }
  // Reached only for a value outside the enumerators.
  return "";
}

// Builds the message for one fault, taking the number from fault.Value and ranges from the limits;
// e.g. a receive frequency outside the bands is shown in MHz with the receive ranges listed.
std::string FaultText(const ChannelRuleFault& fault, const ChannelRecord& channel, const BandLimits& limits) {
  switch (fault.Kind) {
    case ChannelFault::ReceiveOutside:
      return Quoted(channel.RxFreq.Trimmed()) + " is " + FormatMHz(fault.Value) +
             " MHz, outside the receive bands " + ReceiveRangesText(limits);
    case ChannelFault::NoFrequency:
      return Quoted(FreqRecordValue(channel.RxFreq.Raw()) ? channel.TxFreq.Trimmed()
                                                          : channel.RxFreq.Trimmed()) +
             " is no frequency: 9 digits in units of 10 Hz, such as \"046256250\" for 462.5625 MHz";
    case ChannelFault::TransmitOutside:
      return "the channel transmits on " + FormatMHz(fault.Value) + " MHz, outside " +
             RangeText(fault.Allowed) + ", the transmit range of its receive band";
    case ChannelFault::OffsetAboveMaximum:
      return "the offset " + FormatMHz(fault.Value) + " MHz is above 80 MHz";
    case ChannelFault::NameCharacters:
      return Quoted(channel.Name.Trimmed()) +
             " holds characters the radio does not show: A-Z, 0-9 and - only";
    case ChannelFault::CustomToneOutside:
      return std::to_string(fault.Value) + " (" + CustomCtcssText(static_cast<int>(fault.Value)) +
             " Hz) is outside " + CustomCtcssText(kCustomToneMin) + "-" + CustomCtcssText(kCustomToneMax) +
             " Hz";
    case ChannelFault::ReverseWithTalkAround:
      return "reverse and talk-around together: the radio takes one of them";
    case ChannelFault::SquelchModeNotAllowed: {
      std::string allowed;
      for (const int mode : AllowedSquelchModes(channel))
        allowed += (allowed.empty() ? "" : ", ") + std::to_string(mode);
      return std::to_string(fault.Value) +
             " does not go with the channel's tones and signalling, which allow " + allowed;
    }
  }
  return "a setting the radio does not take";
}

// "40 does not fit 2 bits (0-3)": the codec's words without the name the path already gives.
std::string UnfitText(const UnfitField& unfit) { return Describe({"", unfit.Value, unfit.Width}).substr(1); }

// The header's checks as a file's, then each channel in use, then the records as the radio takes
// them.
void CheckRules(const Configuration& read, const JsonValue& root, ConfigurationReader& reader) {
  // Fails through the reader so the message carries the line of the JSON value the path leads to;
  // pathText replaces the path's own text when given, as for the options below.
  const auto refuse = [&](const FieldPath& path, std::string_view what, std::string pathText = {}) {
    if (pathText.empty()) pathText = FieldPathText(path);
    reader.Fail(pathText, Located(root, path), what);
  };
  // Runs with all checks, so a JSON text must name this model and firmware version just as
  // ReadConfigurationFile demands.
  if (const auto fault = FirstConfigurationFault(read, ConfigurationChecks::All)) {
    refuse({{fault->Field}}, fault->Detail);
    return;
  }
  // FirstConfigurationFault has already refused a band variant that does not convert, so the
  // optional holds a value here.
  const BandLimits limits = LimitsOf(*BandVariantFromNumber(read.BandVariant));
  const auto channels = read.Channels.Channels();
  // seen collects the channels one by one; a channel AddChannel does not take is reported against
  // the first entry with its number.
  ChannelTable seen;
  for (std::size_t i = 0; i < channels.size(); ++i) {
    const ChannelRecord& channel = channels[i];
    const auto at = [&](const char* field) { return FieldPath{{"Channels", static_cast<int>(i)}, {field}}; };
    if (!AddChannel(seen, channel)) {
      const auto first = std::ranges::find(channels, channel.ChannelNumber, &ChannelRecord::ChannelNumber);
      refuse(at("ChannelNumber"), "channel " + std::to_string(channel.ChannelNumber) + " is at Channels[" +
                                      std::to_string(first - channels.begin()) + "] already");
      return;
    }
    // Per channel the checks run in order (number, fields too wide for their bits, channel rules),
    // and the first problem stops the whole check, so later channels are not looked at.
    if (const auto unfit = UnfitChannelField(channel)) {
      refuse(at(unfit->Name.data()), UnfitText(*unfit));
      return;
    }
    if (const auto faults = ChannelFaults(channel, limits); !faults.empty()) {
      // Only the first fault is reported, on the field FaultField picks.
      refuse(at(FaultField(faults.front(), channel)), FaultText(faults.front(), channel, limits));
      return;
    }
  }
  if (const auto unfit = UnfitOptionField(read.Options)) {
    refuse({{"Options"}}, UnfitText(*unfit), "Options." + std::string(unfit->Name));
    return;
  }
  // A trial encode of the whole configuration catches what the record checks do not; when it
  // fails, each channel is encoded alone into a scratch image to find one to blame.
  const auto failure = TrialEncode(read);
  if (!failure) return;
  // The channel the encoder stopped at, when it was a channel.
  RadioImage image;
  for (std::size_t i = 0; i < channels.size(); ++i) {
    ChannelTable one;
    one.Entries[0] = channels[i];
    one.Count = 1;
    // Each channel goes alone into a one-entry table, so the first channel that fails by itself is
    // reported with the encoder's own detail.
    if (const EncodeResult encoded = SetCommDataByFrequency(one, image, nullptr); !encoded) {
      refuse({{"Channels", static_cast<int>(i)}}, encoded.Detail);
      return;
    }
  }
  // When every channel encodes alone, the failure is reported for the configuration as a whole,
  // with no line.
  reader.Refuse("the radio does not take the configuration: " + EncodeFailureLine(*failure));
}

}  // namespace

std::string ConfigurationToJson(const Configuration& configuration) {
  ConfigurationWriter writer;
  writer.Value(configuration, 0);
  // The added line break makes the text end with one.
  return writer.Take() + "\n";
}

ConfigurationTextResult ConfigurationFromJson(std::string_view text, Configuration& into) {
  // A syntax error comes back with the parser's detail; the field walk runs only on a tree that
  // parsed.
  const auto parsed = ParseJson(text);
  if (!parsed) return {ConfigurationText::Refused, parsed.Detail};
  ConfigurationReader reader(text);
  Configuration read;
  reader.Read(parsed.Value, read);
  // The rules run only after the field walk succeeded, since they look at a fully read
  // configuration; into changes only when both pass.
  if (!reader.Failed()) CheckRules(read, parsed.Value, reader);
  if (reader.Failed()) return {ConfigurationText::Refused, reader.Failure()};
  into = read;
  return {};
}

ConfigurationTextResult ReadConfigurationTextFile(const std::filesystem::path& path, Configuration& into) {
  // With the size limit, anything larger than kMaxTextBytes fails with its size instead of being
  // read, and that is refused as not a configuration text.
  const FileReadResult bytes = ReadWholeFile(path, kMaxTextBytes);
  if (!bytes) {
    const FileFailure& failure = *bytes.Failure();
    if (failure.SizeFound) {
      return {ConfigurationText::Refused, PathText(path.filename()) + ": " +
                                              std::to_string(*failure.SizeFound) +
                                              " bytes, more than a configuration text takes"};
    }
    return {ConfigurationText::FileError, failure.Text()};
  }
  // The view borrows the bytes held by bytes, which live to the end of this function, as long as
  // the parse needs them.
  const std::string_view text(reinterpret_cast<const char*>(bytes->data()), bytes->size());  // NOLINT
  ConfigurationTextResult result = ConfigurationFromJson(text, into);
  // Only failures get the name put in front, and messages carry the file name alone, not the full
  // path.
  if (!result) result.Detail = PathText(path.filename()) + ": " + result.Detail;
  return result;
}

ConfigurationTextResult WriteConfigurationTextFile(const std::filesystem::path& path,
                                                   const Configuration& configuration) {
  const FileWriteResult written = WriteFileAtomically(path, ConfigurationToJson(configuration));
  if (!written) return {ConfigurationText::FileError, written.Detail()};
  return {};
}

}  // namespace hvt
