/*
 * Converts between the channel table and CSV text with one row per channel. Export takes the
 * in-use normal channels in number order and writes their frequencies, duplex, tones, mode, step,
 * skip and power into columns. Settings with no column go into the Comment as "hvt: key=value"
 * whenever they differ from a new channel. Import strips a BOM, checks UTF-8, splits the rows, and
 * maps header names to column positions. ReadRow then turns each row into a channel record or a
 * refusal, with notes for values it changed. ApplyChannelImport merges the accepted channels into
 * a table and keeps the fields no column can express, so importing an export changes nothing.
 */
#include "files/channel_csv.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdlib>
#include <functional>
#include <map>
#include <sstream>

#include "i18n/utf8.h"
#include "model/channel_codes.h"
#include "model/channel_rules.h"
#include "model/frequency.h"
#include "model/frequency_checks.h"
#include "model/text.h"
#include "model/tones.h"

namespace hvt {

namespace {

// The stored Bandwidth codes; 20 kHz has no Mode text and travels only as bw20 in the comment.
constexpr int kBandwidthNarrow = 0;
constexpr int kBandwidth20k = 1;
constexpr int kBandwidthWide = 2;
constexpr int kPowerLow = 0;
constexpr int kPowerMiddle = 1;
constexpr int kPowerHigh = 2;
// The index into this array is the stored Step. Import compares parsed values, so "5" or "5.0"
// matches "5.00".
constexpr std::array<std::string_view, 9> kStepKHz = {"2.50",  "5.00",  "6.25",  "10.00", "12.50",
                                                      "20.00", "25.00", "30.00", "50.00"};
constexpr std::array<std::string_view, 3> kPowerTexts = {"Low", "Mid", "High"};
// These are written into the columns of a direction that uses no tone, and an empty tone or DCS
// column reads as them.
constexpr std::string_view kUnusedTone = "88.5";
constexpr std::string_view kUnusedDcs = "023";
constexpr std::string_view kExtrasPrefix = "hvt:";

}  // namespace

// ---- The CSV text itself ----

std::string CsvQuoted(std::string_view field) {
  // Only a field holding a comma, quote, CR or LF is quoted; inside it each quote is doubled, so
  // a"b becomes "a""b".
  if (field.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(field);
  std::string quoted = "\"";
  for (const char c : field) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + '"';
}

namespace {

struct CsvRow {
  // The line the row starts on; a quoted line break makes it differ from the row's index.
  int Line = 0;
  std::vector<std::string> Fields;
};

struct CsvRows {
  std::vector<CsvRow> Rows;
  std::optional<int> OpenQuoteLine;  // a quote that is never closed, opened on this line
};

// RFC 4180 with CR, LF or CR LF line ends; a quoted field may hold commas, quotes and line breaks.
CsvRows SplitRows(std::string_view text) {
  CsvRows split;
  std::vector<CsvRow>& rows = split.Rows;
  CsvRow row{.Line = 1};
  std::string field;
  bool quoted = false;
  bool fieldStarted = false;
  int line = 1;
  int quoteLine = 0;
  const auto endRow = [&] {
    row.Fields.push_back(std::move(field));
    field.clear();
    // A row made of a single empty field, such as an empty line, is dropped rather than counted.
    const bool blank = row.Fields.size() == 1 && row.Fields[0].empty();
    if (!blank) rows.push_back(std::move(row));
    row = CsvRow{.Line = line};
    fieldStarted = false;
  };
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    // LF ends a line, and so does a CR not followed by LF. In CR LF the CR is skipped below and
    // the LF ends the line, so "a\r\nb" counts one break.
    const bool lineEnd = c == '\n' || (c == '\r' && (i + 1 == text.size() || text[i + 1] != '\n'));
    if (quoted) {
      // A doubled quote inside a quoted field stands for one quote.
      if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
        field += '"';
        ++i;
      } else if (c == '"') {
        // Text after the closing quote and before the next comma still joins the same field,
        // because fieldStarted stays true.
        quoted = false;
      } else {
        // Breaks inside a quoted field stay in the field but are still counted, so the Line of
        // later rows stays right.
        if (lineEnd) ++line;
        field += c;
      }
      continue;
    }
    switch (c) {
      case '"':
        // A quote opens quoting only at the start of a field; in ab"c it is kept as a plain
        // character.
        if (!fieldStarted) {
          quoted = true;
          quoteLine = line;
        } else {
          field += c;
        }
        fieldStarted = true;
        break;
      case ',':
        row.Fields.push_back(std::move(field));
        field.clear();
        fieldStarted = false;
        break;
      default:
        if (lineEnd) {
          ++line;
          endRow();
        } else if (c != '\r') {
          field += c;
          fieldStarted = true;
        }
        break;
    }
  }
  // Reported by the caller as a file problem; the rows split so far are not used then.
  if (quoted) split.OpenQuoteLine = quoteLine;
  // This ends the last row when the text has no final line end.
  if (fieldStarted || !row.Fields.empty()) endRow();
  return split;
}

// The line of the byte at `offset`; CR LF ends one line.
int LineAt(std::string_view text, std::size_t offset) {
  int line = 1;
  for (std::size_t i = 0; i < offset && i < text.size(); ++i) {
    // The same line-end rule as SplitRows, so both count lines alike.
    if (text[i] == '\n' || (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n'))) ++line;
  }
  return line;
}

// Where the text stops being UTF-8, if it does.
std::optional<std::size_t> FirstInvalidUtf8(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<unsigned char>(text[i]);
    std::size_t length = 1;
    std::uint32_t least = 0;
    if (lead < 0x80) {
      ++i;
      continue;
    }
    if ((lead & 0xE0) == 0xC0) {
      length = 2;
      least = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
      length = 3;
      least = 0x800;
    } else if ((lead & 0xF8) == 0xF0 && lead <= 0xF4) {
      length = 4;
      least = 0x10000;
    } else {
      return i;
    }
    if (i + length > text.size()) return i;
    // This keeps the payload bits of the lead byte: 0x1F for two bytes, 0x0F for three, 0x07 for
    // four.
    std::uint32_t code = lead & (0x7F >> length);
    for (std::size_t k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      if ((next & 0xC0) != 0x80) return i;
      code = (code << 6) | (next & 0x3F);
    }
    // This refuses overlong forms (C0 80 decodes to 0, below 0x80), values above U+10FFFF, and
    // surrogates.
    if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return i;
    i += length;
  }
  return std::nullopt;
}

// A field's text in a message: at most 40 characters of it.
constexpr std::size_t kEchoedCharacters = 40;
std::string Echo(std::string_view text) {
  const std::string_view kept = FirstCodePoints(text, kEchoedCharacters);
  // "..." marks a field that was cut to fit the message.
  return "'" + std::string(kept) + (kept.size() < text.size() ? "...'" : "'");
}

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

// ---- Values ----

// Six decimals, as the other tools write them.
std::string MHzText(Frequency frequency) {
  // Frequency counts 10 Hz steps: 14652000 gives whole 146 and tens 52000, and 52000 × 10 is
  // "520000", so the result is "146.520000".
  const Frequency whole = frequency / 100'000;
  const Frequency tens = frequency % 100'000;
  std::string decimals = std::to_string(tens * 10);
  // This zero-pads on the left: 146.005 MHz has tens 500, which becomes "5000" and then "005000".
  decimals.insert(0, 6 - decimals.size(), '0');
  return std::to_string(whole) + "." + decimals;
}

struct ParsedMHz {
  std::optional<Frequency> Value;
  bool TooPrecise = false;  // a number in MHz, but finer than 10 Hz
};

// A frequency in MHz; finer than 10 Hz is refused rather than rounded.
ParsedMHz ParseFrequencyText(std::string_view text) {
  text = Trimmed(text);
  const std::size_t point = text.find('.');
  std::string_view whole = text.substr(0, point);
  std::string_view decimals = point == std::string_view::npos ? std::string_view() : text.substr(point + 1);
  while (decimals.size() > 5 && decimals.back() == '0') decimals.remove_suffix(1);
  const auto digits = [](std::string_view s) {
    return std::ranges::all_of(s, [](char c) { return c >= '0' && c <= '9'; });
  };
  // This refuses an empty integer part (".5"), more than four integer digits, signs and inner
  // spaces. "146." is accepted as 146 MHz.
  if (whole.empty() || whole.size() > 4 || !digits(whole) || !digits(decimals)) return {};
  // "146.520001" still has six decimals after trimming and is refused rather than rounded.
  if (decimals.size() > 5) return {.TooPrecise = true};
  std::string padded(decimals);
  padded.append(5 - padded.size(), '0');
  // "146.52" pads to "52000" and gives 146 × 100000 + 52000 = 14652000.
  return {.Value = std::stoll(std::string(whole)) * 100'000 + std::stoll(padded)};
}

std::optional<Frequency> ParseFrequency(std::string_view text) { return ParseFrequencyText(text).Value; }

std::string NotAFrequency(std::string_view column, std::string_view text) {
  const std::string what = std::string(column) + " " + Echo(text);
  return ParseFrequencyText(text).TooPrecise ? what + " is finer than 10 Hz: at most five decimals of MHz"
                                             : what + " is not a frequency in MHz";
}

std::string RecordOf(Frequency frequency) { return FreqTextToRecord(FormatMHz(frequency)); }

// Tones in tenths of hertz: "88.5" is 885.
std::optional<int> ParseTenths(std::string_view text) {
  const auto value = ParseFrequency(text);  // same digits rule, five decimals
  // Parsed with five decimals, "88.5" is 8850000 and gives 885. "88.55" leaves 5000 as the
  // remainder and is refused.
  if (!value || *value % 10'000 != 0) return std::nullopt;
  return static_cast<int>(*value / 10'000);
}

int TenthsOf(std::string_view toneText) { return ParseTenths(toneText).value_or(0); }

std::string ToneText(int stored, int customTenths) { return CtcssText(stored, customTenths); }

std::optional<int> ParseInt(std::string_view text) {
  text = Trimmed(text);
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // An empty text is refused explicitly; from_chars also refuses a leading '+'.
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

std::optional<int> ParseDcs(std::string_view text) {
  text = Trimmed(text);
  // At most three octal digits: "023" is 2 × 8 + 3 = 19, and any digit 8 or 9 is refused.
  if (text.empty() || text.size() > 3) return std::nullopt;
  int value = 0;
  for (const char c : text) {
    if (c < '0' || c > '7') return std::nullopt;
    value = value * 8 + (c - '0');
  }
  return value;
}

// ---- Export ----

struct ToneColumns {
  std::string Mode;
  std::string RTone{kUnusedTone};
  std::string CTone{kUnusedTone};
  std::string Dtcs{kUnusedDcs};
  std::string RxDtcs{kUnusedDcs};
  std::string Polarity = "NN";
  std::string Cross = "Tone->Tone";
};

ToneColumns TonesOf(const ChannelRecord& c) {
  ToneColumns t;
  const int tx = c.EncodeType;
  const int rx = c.DecodeType;
  const auto ctcss = [&c](int stored) { return ToneText(CtcssIndex(stored), c.CustomCtcss); };
  const auto dcs = [](int stored) { return DcsCodeText(DcsValue(stored) & kDcsCodeMask); };
  const auto inverted = [](int stored) { return (DcsValue(stored) & kDcsInvertedBit) != 0 ? 'R' : 'N'; };
  if (tx == kToneCtcss) t.RTone = ctcss(c.EncodeCtcss);
  if (rx == kToneCtcss) t.CTone = ctcss(c.DecodeCtcss);
  if (tx == kToneDcs) t.Dtcs = dcs(c.EncodeDcs);
  if (rx == kToneDcs) t.RxDtcs = dcs(c.DecodeDcs);
  // The first letter gives the transmit side and the second the receive side; R means the stored
  // code has the inverted bit set.
  t.Polarity = {tx == kToneDcs ? inverted(c.EncodeDcs) : 'N', rx == kToneDcs ? inverted(c.DecodeDcs) : 'N'};

  // With no tone either way the Tone column stays empty and the defaults above fill the tone
  // columns.
  if (tx == kToneNone && rx == kToneNone) return t;
  if (tx == kToneCtcss && rx == kToneNone) {
    t.Mode = "Tone";
  } else if (tx == kToneCtcss && rx == kToneCtcss && t.RTone == t.CTone) {
    t.Mode = "TSQL";
  } else if (tx == kToneDcs && rx == kToneDcs && t.Dtcs == t.RxDtcs) {
    t.Mode = "DTCS";
  } else {
    // A side with no tone is left empty, so receive-only CTCSS becomes "->Tone", and ReadTones
    // reads that back.
    t.Mode = "Cross";
    const auto side = [](int type) { return type == kToneCtcss ? "Tone" : type == kToneDcs ? "DTCS" : ""; };
    t.Cross = std::string(side(tx)) + "->" + side(rx);
  }
  return t;
}

// The settings the columns cannot carry, those that differ from a new channel only.
std::string ExtrasOf(const ChannelRecord& c) {
  const ChannelRecord fresh = NewChannelRecord(c.ChannelNumber);
  std::ostringstream extras;
  const auto add = [&](std::string_view key, int value, int usual) {
    // tellp is 0 only before the first key, so no space comes before it; the result is, for
    // example, "busy=1 sql=2".
    if (value != usual) extras << (extras.tellp() == 0 ? "" : " ") << key << '=' << value;
  };
  // Narrow and wide are carried by Mode; only 20 kHz needs this key.
  add("bw20", c.Bandwidth == kBandwidth20k ? 1 : 0, 0);
  // The direction is written only for a transmit-inhibited channel, whose Duplex column says "off"
  // instead.
  if (c.TxForbid != 0) add("dir", c.OffsetDir, kOffsetOff);
  add("busy", c.BusyLock, fresh.BusyLock);
  add("sql", c.SquelchMode, fresh.SquelchMode);
  add("signal", c.OptSignal, fresh.OptSignal);
  add("dtmf", c.DtmfCode, fresh.DtmfCode);
  add("2tone", c.TwoToneCode, fresh.TwoToneCode);
  add("5tone", c.FiveToneCode, fresh.FiveToneCode);
  add("dtmfid", c.DtmfPttId, fresh.DtmfPttId);
  add("5toneid", c.FiveTonePttId, fresh.FiveTonePttId);
  add("talkaround", c.TalkAround, fresh.TalkAround);
  add("reverse", c.Reverse, fresh.Reverse);
  add("scramble", c.Scramble, fresh.Scramble);
  add("custom", c.CustomCtcss, fresh.CustomCtcss);
  add("step", c.Step, fresh.Step);
  const std::string text = extras.str();
  return text.empty() ? text : std::string(kExtrasPrefix) + " " + text;
}

}  // namespace

std::string ChannelsToCsv(const ChannelTable& table) {
  std::vector<const ChannelRecord*> channels;
  for (const ChannelRecord& c : table.Channels()) {
    // Only channels in the normal range with InUse 1 are exported.
    if (IsNormalChannel(c.ChannelNumber) && c.InUse == 1) channels.push_back(&c);
  }
  std::ranges::sort(channels, {}, &ChannelRecord::ChannelNumber);

  std::string csv = std::string(kChannelCsvHeader) + "\r\n";
  for (const ChannelRecord* channel : channels) {
    const ChannelRecord& c = *channel;
    // A stored frequency that cannot be read is written as 0.000000.
    const Frequency rx = FreqRecordValue(c.RxFreq.Raw()).value_or(0);
    const Frequency tx = FreqRecordValue(c.TxFreq.Raw()).value_or(0);
    std::string duplex;
    Frequency offset = 0;
    // For each of the three duplex values the Offset column holds the stored transmit frequency
    // itself, and import stores it back unchanged. A simplex channel writes 0.
    if (c.TxForbid != 0) {
      duplex = "off";
      offset = tx;  // kept for when transmitting is allowed again; the comment keeps the direction
    } else if (c.OffsetDir == kOffsetPlus || c.OffsetDir == kOffsetMinus) {
      duplex = c.OffsetDir == kOffsetPlus ? "+" : "-";
      offset = tx;
    } else if (c.OffsetDir == kOffsetSeparateTx) {
      duplex = "split";
      offset = tx;
    }
    const ToneColumns tones = TonesOf(c);
    // Out-of-range stored values are clamped so the array lookups stay in bounds: Step 12 is
    // written as "50.00".
    const std::size_t step = static_cast<std::size_t>(std::clamp<int>(c.Step, 0, kStepKHz.size() - 1));
    const int power = std::clamp<int>(c.Power, kPowerLow, kPowerHigh);
    const std::array<std::string, 21> fields = {std::to_string(c.ChannelNumber),
                                                c.Name.Trimmed(),
                                                MHzText(rx),
                                                duplex,
                                                MHzText(offset),
                                                tones.Mode,
                                                tones.RTone,
                                                tones.CTone,
                                                tones.Dtcs,
                                                tones.Polarity,
                                                tones.RxDtcs,
                                                tones.Cross,
                                                c.Bandwidth == kBandwidthNarrow ? "NFM" : "FM",
                                                std::string(kStepKHz[step]),
                                                c.ScanAdd == 0 ? "S" : "",
                                                std::string(kPowerTexts[static_cast<std::size_t>(power)]),
                                                ExtrasOf(c),
                                                "",
                                                "",
                                                "",
                                                ""};
    // Each row ends with CR LF, as the header does.
    for (std::size_t i = 0; i < fields.size(); ++i) csv += (i == 0 ? "" : ",") + CsvQuoted(fields[i]);
    csv += "\r\n";
  }
  return csv;
}

namespace {

// ---- Import ----

class RowReader {
 public:
  RowReader(const std::map<std::string, std::size_t>& columns, const CsvRow& row)
      : columns_(columns), row_(row) {}

  // The column's text, empty when the file has no such column or the row is short.
  std::string_view operator[](std::string_view name) const {
    const auto found = columns_.find(std::string(name));
    if (found == columns_.end() || found->second >= row_.Fields.size()) return {};
    return Trimmed(row_.Fields[found->second]);
  }

 private:
  const std::map<std::string, std::size_t>& columns_;
  const CsvRow& row_;
};

// Either Channel is set or Refusal says why not; Adjustments holds notes about values that were
// changed on the way.
struct RowResult {
  std::optional<ChannelRecord> Channel;
  std::string Refusal;
  std::vector<std::string> Adjustments;
};

// A standard tone returns its table index. Any other allowed tone is stored in the channel's
// single CustomCtcss and returns kCustomCtcssIndex.
std::optional<int> StoredCtcss(std::string_view text, ChannelRecord& c, std::string& refusal) {
  const auto tenths = ParseTenths(text);
  if (!tenths) {
    refusal = "tone " + Echo(text) + " is not a number of hertz";
    return std::nullopt;
  }
  for (int i = 0; i < kStandardCtcssCount; ++i) {
    if (TenthsOf(kCtcssTones[static_cast<std::size_t>(i)]) == *tenths) return i;
  }
  if (!CustomToneAllowed(*tenths)) {
    refusal = "tone " + std::string(text) + " Hz is outside " + CustomCtcssText(kCustomToneMin) + "-" +
              CustomCtcssText(kCustomToneMax) + " Hz";
    return std::nullopt;
  }
  // One user-defined tone per channel, shared by both directions.
  if (c.CustomCtcss != *tenths && c.EncodeType == kToneCtcss &&
      CtcssIndex(c.EncodeCtcss) == kCustomCtcssIndex) {
    refusal = "two tones that are not standard CTCSS tones";
    return std::nullopt;
  }
  // This overwrites any value that custom= in the comment set earlier.
  c.CustomCtcss = static_cast<std::int16_t>(*tenths);
  return kCustomCtcssIndex;
}

std::optional<int> StoredDcs(std::string_view code, char polarity, std::string& refusal) {
  const auto value = ParseDcs(code);
  if (!value) {
    refusal = "DCS code " + Echo(code) + " is not an octal code 000-777";
    return std::nullopt;
  }
  // The polarity letter belongs to this side; 'R' adds the inverted bit to the code.
  return *value | (polarity == 'R' ? kDcsInvertedBit : 0);
}

bool ReadTones(const RowReader& row, ChannelRecord& c, std::string& refusal) {
  const std::string_view mode = row["Tone"];
  std::string_view cross = row["CrossMode"];
  // An empty DtcsPolarity is taken as NN.
  const std::string_view polarity =
      row["DtcsPolarity"].empty() ? std::string_view("NN") : row["DtcsPolarity"];
  if (polarity.size() != 2 || (polarity[0] != 'N' && polarity[0] != 'R') ||
      (polarity[1] != 'N' && polarity[1] != 'R')) {
    refusal = "DtcsPolarity " + Echo(polarity) + " is not NN, NR, RN or RR";
    return false;
  }
  std::string txSide;
  std::string rxSide;
  // An empty Tone column leaves both sides without a tone.
  if (mode.empty()) {
  } else if (mode == "Tone") {
    txSide = "Tone";
  } else if (mode == "TSQL") {
    txSide = rxSide = "TSQL";
  } else if (mode == "DTCS") {
    txSide = rxSide = "DTCS";
  } else if (mode == "Cross") {
    // Cross with no CrossMode reads as Tone->Tone.
    if (cross.empty()) cross = "Tone->Tone";
    const std::size_t arrow = cross.find("->");
    if (arrow == std::string_view::npos) {
      refusal = "CrossMode " + Echo(cross) + " has no ->";
      return false;
    }
    txSide = cross.substr(0, arrow);
    rxSide = cross.substr(arrow + 2);
    for (const std::string& side : {txSide, rxSide}) {
      // A side may be empty, as in "->DTCS", meaning that direction has no tone.
      if (!side.empty() && side != "Tone" && side != "DTCS") {
        refusal = "CrossMode " + Echo(cross) + " is not one the radio has";
        return false;
      }
    }
  } else {
    refusal = "Tone " + Echo(mode) + " is none of Tone, TSQL, DTCS, Cross";
    return false;
  }

  const auto ctcss = [&](std::string_view column) {
    // A tone or DCS column left empty reads as the unused placeholder rather than failing.
    const std::string_view text = row[column].empty() ? kUnusedTone : row[column];
    return StoredCtcss(text, c, refusal);
  };
  const auto dcs = [&](std::string_view column, char side) {
    const std::string_view text = row[column].empty() ? kUnusedDcs : row[column];
    return StoredDcs(text, side, refusal);
  };
  // TSQL and DTCS use one tone for both directions: rToneFreq/cToneFreq and DtcsCode.
  if (txSide == "Tone" || txSide == "TSQL") {
    // TSQL reads the transmit tone from cToneFreq as well, so both directions get the same value;
    // Tone uses rToneFreq.
    const auto tone = ctcss(txSide == "TSQL" ? "cToneFreq" : "rToneFreq");
    if (!tone) return false;
    c.EncodeType = kToneCtcss;
    c.EncodeCtcss = static_cast<std::int16_t>(*tone);
  } else if (txSide == "DTCS") {
    const auto code = dcs("DtcsCode", polarity[0]);
    if (!code) return false;
    c.EncodeType = kToneDcs;
    c.EncodeDcs = static_cast<std::int16_t>(*code);
  }
  if (rxSide == "Tone" || rxSide == "TSQL") {
    const auto tone = ctcss("cToneFreq");
    if (!tone) return false;
    c.DecodeType = kToneCtcss;
    c.DecodeCtcss = static_cast<std::int16_t>(*tone);
  } else if (rxSide == "DTCS") {
    // DTCS takes the receive code from DtcsCode too; Cross reads RxDtcsCode.
    const auto code = dcs(mode == "DTCS" ? "DtcsCode" : "RxDtcsCode", polarity[1]);
    if (!code) return false;
    c.DecodeType = kToneDcs;
    c.DecodeDcs = static_cast<std::int16_t>(*code);
  }
  return true;
}

struct Extra {
  std::string Key;
  int Value = 0;
};

struct ExtraKey {
  std::string_view Key;
  int Max;
  std::int16_t ChannelRecord::*Field;  // none for the settings read with their column
};

// Max is the largest value the comment may give; bw20, dir and step have no Field because ReadRow
// applies them together with their columns.
const ExtraKey kExtraKeys[] = {
    {"bw20", 1, nullptr},
    {"dir", 3, nullptr},
    {"step", static_cast<int>(kStepKHz.size()) - 1, nullptr},
    {"busy", 2, &ChannelRecord::BusyLock},
    {"sql", 4, &ChannelRecord::SquelchMode},
    {"signal", 3, &ChannelRecord::OptSignal},
    {"dtmf", 15, &ChannelRecord::DtmfCode},
    {"2tone", 31, &ChannelRecord::TwoToneCode},
    {"5tone", 99, &ChannelRecord::FiveToneCode},
    {"dtmfid", 3, &ChannelRecord::DtmfPttId},
    {"5toneid", 3, &ChannelRecord::FiveTonePttId},
    {"talkaround", 1, &ChannelRecord::TalkAround},
    {"reverse", 1, &ChannelRecord::Reverse},
    {"scramble", 1, &ChannelRecord::Scramble},
    {"custom", kCustomToneMax, &ChannelRecord::CustomCtcss},
};

// "hvt: key=value ..." from an export of ours, in the comment's order; anything else in the
// comment is the user's, and a key of a later version is passed over.
std::optional<std::vector<Extra>> ReadExtras(std::string_view comment, std::string& refusal) {
  std::vector<Extra> extras;
  // A comment that does not start with the prefix holds no settings and is not an error.
  if (!comment.starts_with(kExtrasPrefix)) return extras;
  std::istringstream words{std::string(comment.substr(kExtrasPrefix.size()))};
  std::string word;
  while (words >> word) {
    const std::size_t equals = word.find('=');
    const std::string_view key = std::string_view(word).substr(0, equals);
    // A word without '=' or with a non-number value gets -1, which a known key refuses. "busy=x"
    // is refused, while an unknown "later=5" is skipped first.
    const int value =
        equals == std::string::npos ? -1 : ParseInt(std::string_view(word).substr(equals + 1)).value_or(-1);
    const auto known = std::ranges::find(kExtraKeys, key, &ExtraKey::Key);
    if (known == std::end(kExtraKeys)) continue;
    if (value < 0 || value > known->Max) {
      refusal = "setting " + Echo(word) + " in the comment is outside 0-" + std::to_string(known->Max);
      return std::nullopt;
    }
    // A key given twice is kept twice; ReadRow applies them in order, so the last one wins.
    extras.push_back({std::string(key), value});
  }
  return extras;
}

// The first rule of the radio the channel breaks, in words.
std::optional<std::string> BrokenRule(const ChannelRecord& c, const BandLimits& limits) {
  // Only the first fault is put into words.
  const std::vector<ChannelRuleFault> faults = ChannelFaults(c, limits);
  if (faults.empty()) return std::nullopt;
  const ChannelRuleFault& fault = faults.front();
  switch (fault.Kind) {
    case ChannelFault::ReceiveOutside:
      return "Frequency " + MHzText(fault.Value) + " MHz is outside the radio's receive bands " +
             ReceiveRangesText(limits);
    case ChannelFault::TransmitOutside:
      return "transmit frequency " + MHzText(fault.Value) + " MHz is outside " + RangeText(fault.Allowed) +
             ", the transmit range of its receive band";
    case ChannelFault::OffsetAboveMaximum:
      return "Offset " + MHzText(fault.Value) + " MHz is above 80 MHz";
    case ChannelFault::NoFrequency:
      return std::string("the transmit frequency is missing");
    case ChannelFault::CustomToneOutside:
      return "user-defined tone " + CustomCtcssText(static_cast<int>(fault.Value)) + " Hz is outside " +
             CustomCtcssText(kCustomToneMin) + "-" + CustomCtcssText(kCustomToneMax) + " Hz";
    case ChannelFault::NameCharacters:
      return std::string("the name holds characters the radio does not show");
    case ChannelFault::ReverseWithTalkAround:
      return std::string("reverse and talk-around together");
    case ChannelFault::SquelchModeNotAllowed:
      return std::string("a squelch mode the tones and signalling do not allow");
  }
  // Reached only for a Kind outside the cases above.
  return std::string("a setting the radio does not take");
}

// `renumbered` is the channel the row becomes, 0 when its Location says.
RowResult ReadRow(const RowReader& row, const BandLimits& limits, int renumbered) {
  RowResult result;
  std::string& refusal = result.Refusal;
  const auto note = [&result](std::string text) { result.Adjustments.push_back(std::move(text)); };
  int number = 0;
  // With renumbering, the caller passes the row's position after the header, so the 201st row is
  // refused.
  if (renumbered != 0) {
    if (!IsNormalChannel(renumbered)) {
      refusal = "row " + std::to_string(renumbered) + " would be channel " + std::to_string(renumbered) +
                ", beyond channel 200";
      return result;
    }
    number = renumbered;
  } else {
    const auto location = ParseInt(row["Location"]);
    if (!location || !IsNormalChannel(*location)) {
      refusal = "Location " + Echo(row["Location"]) +
                " is not a channel 1-200 (--renumber takes the rows in file order as channels 1, 2, ...)";
      return result;
    }
    number = *location;
  }
  ChannelRecord c = NewChannelRecord(number);
  // The record starts from a new channel's values, so every column left empty keeps them.
  c.InUse = 1;

  const std::string_view frequency = row["Frequency"];
  const auto rx = ParseFrequency(frequency);
  if (!rx) {
    refusal = NotAFrequency("Frequency", frequency);
    return result;
  }
  // The receive band is checked here so a bad Frequency is named before any later column;
  // BrokenRule looks at the complete record at the end.
  if (!ReceiveAllowed(limits, *rx)) {
    refusal = "Frequency " + MHzText(*rx) + " MHz is outside the radio's receive bands " +
              ReceiveRangesText(limits);
    return result;
  }
  c.RxFreq = RecordOf(*rx);

  const std::string_view duplex = row["Duplex"];
  // An empty Offset reads as 0.
  const auto offset = row["Offset"].empty() ? std::optional<Frequency>(0) : ParseFrequency(row["Offset"]);
  if (!offset) {
    refusal = NotAFrequency("Offset", row["Offset"]);
    return result;
  }
  // An empty Duplex keeps the new channel's direction and transmit frequency.
  if (duplex == "+" || duplex == "-") {
    c.OffsetDir = static_cast<std::int16_t>(duplex == "+" ? kOffsetPlus : kOffsetMinus);
    c.TxFreq = RecordOf(*offset);
  } else if (duplex == "split") {
    c.OffsetDir = kOffsetSeparateTx;
    c.TxFreq = RecordOf(*offset);
  } else if (duplex == "off") {
    c.TxForbid = 1;
    c.TxFreq = RecordOf(*offset);
  } else if (!duplex.empty()) {
    refusal = "Duplex " + Echo(duplex) + " is none of +, -, split, off";
    return result;
  }

  const ChannelName name = ChannelNameOf(row["Name"]);
  if (name.Changed) note("name " + Echo(row["Name"]) + " becomes '" + name.Text + "'");
  // A name shorter than kChannelNameLength gets a NUL appended.
  c.Name = name.Text.size() < kChannelNameLength ? name.Text + '\0' : name.Text;

  // A column the file lacks, or leaves empty, keeps a new channel's value.
  const std::string_view mode = row["Mode"];
  if (mode == "NFM") {
    c.Bandwidth = kBandwidthNarrow;
  } else if (mode == "FM") {
    c.Bandwidth = kBandwidthWide;
  } else if (!mode.empty()) {
    refusal = "Mode " + Echo(mode) + " is neither FM nor NFM";
    return result;
  }

  const std::string_view stepText = row["TStep"];
  if (!stepText.empty()) {
    // Both sides are parsed with the frequency rules, so "12.5" matches "12.50" and gives Step 4.
    const auto tenths = ParseFrequency(stepText);
    const auto found = std::ranges::find_if(
        kStepKHz, [&](std::string_view s) { return tenths && ParseFrequency(s) == tenths; });
    if (found == kStepKHz.end()) {
      refusal = "TStep " + Echo(stepText) + " is not a step the radio has";
      return result;
    }
    c.Step = static_cast<std::int16_t>(found - kStepKHz.begin());
  }

  const std::string_view skip = row["Skip"];
  // Only "S" takes a channel out of the scan list; "P" and anything else put it in and leave a
  // note.
  c.ScanAdd = skip == "S" ? 0 : 1;
  if (skip == "P") {
    note("Skip 'P' (a priority channel) becomes a channel of the scan list");
  } else if (!skip.empty() && skip != "S") {
    note("Skip " + Echo(skip) + " is neither S nor P: the channel is in the scan list");
  }

  std::string power(row["Power"]);
  std::ranges::transform(power, power.begin(),
                         [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
  // Power matches on a case-insensitive first letter ("Hi", "MID"). Failing that, a number of
  // watts is used: "5W" gives 5 and high, 2 to below 4 gives middle, and above 0 gives low. "0"
  // and other text are refused.
  if (power.empty()) {
  } else if (power.starts_with("h")) {
    c.Power = kPowerHigh;
  } else if (power.starts_with("m")) {
    c.Power = kPowerMiddle;
  } else if (power.starts_with("l")) {
    c.Power = kPowerLow;
  } else if (const double watts = std::atof(power.c_str()); watts > 0) {
    c.Power = static_cast<std::int16_t>(watts >= 4 ? kPowerHigh : watts >= 2 ? kPowerMiddle : kPowerLow);
  } else {
    refusal = "Power " + Echo(row["Power"]) + " is not High, Mid, Low or watts";
    return result;
  }

  // The comment is applied after the columns, so its settings override them.
  const auto extras = ReadExtras(row["Comment"], refusal);
  if (!extras) return result;
  for (const Extra& extra : *extras) {
    const std::string setting = extra.Key + "=" + std::to_string(extra.Value);
    if (extra.Key == "bw20") {
      // bw20=0 is skipped so that it cannot undo the width given by Mode.
      if (extra.Value == 0) continue;
      if (mode == "NFM") note(setting + " in the comment overrides Mode NFM: 20 kHz");
      c.Bandwidth = kBandwidth20k;
    } else if (extra.Key == "dir") {
      // The direction of a transmit-inhibited channel; otherwise Duplex gives it.
      if (c.TxForbid != 0) {
        c.OffsetDir = static_cast<std::int16_t>(extra.Value);
      } else if (extra.Value != c.OffsetDir) {
        note(setting + " in the comment is passed over: Duplex " + Echo(duplex) + " gives the direction");
      }
    } else if (extra.Key == "step") {
      if (!stepText.empty() && extra.Value != c.Step) {
        note(setting + " in the comment overrides TStep " + Echo(stepText) + ": " +
             std::string(kStepKHz[static_cast<std::size_t>(extra.Value)]) + " kHz");
      }
      // The comment's step wins over TStep, with a note only when the two differ.
      c.Step = static_cast<std::int16_t>(extra.Value);
    } else {
      // ReadExtras kept only listed keys, and the three without a Field are handled above, so
      // known and its Field are set here.
      const auto known = std::ranges::find(kExtraKeys, extra.Key, &ExtraKey::Key);
      c.*(known->Field) = static_cast<std::int16_t>(extra.Value);
    }
  }
  // Tones come after the comment so a row's non-standard tone replaces any custom= value.
  if (!ReadTones(row, c, refusal)) return result;

  // Settings that exclude each other resolve as the channel dialog resolves them, and say so.
  if (c.Reverse != 0 && c.TalkAround != 0) {
    c.TalkAround = 0;
    note("reverse=1 and talkaround=1 exclude each other: talk-around is off");
  }
  // A squelch mode that differs from what SquelchModeFor gives is replaced by that value, with a
  // note.
  if (const int squelch = SquelchModeFor(c); squelch != c.SquelchMode) {
    note("sql=" + std::to_string(c.SquelchMode) +
         " does not go with the channel's tones and signalling: carrier squelch");
    c.SquelchMode = static_cast<std::int16_t>(squelch);
  }
  // The complete record is checked last, so refusals from earlier columns take precedence over
  // these rules.
  if (const auto broken = BrokenRule(c, limits)) {
    refusal = *broken;
    return result;
  }
  result.Channel = c;
  return result;
}

}  // namespace

ChannelCsvImport ChannelsFromCsv(std::string_view text, const BandLimits& limits,
                                 const ChannelCsvOptions& options) {
  ChannelCsvImport import;
  // A UTF-8 byte order mark is dropped before anything else reads the text.
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  // One invalid byte rejects the whole file, naming the line it is on.
  if (const auto invalid = FirstInvalidUtf8(text)) {
    import.FileProblem = "line " + std::to_string(LineAt(text, *invalid)) + ": the file is not UTF-8 text";
    return import;
  }
  const CsvRows split = SplitRows(text);
  if (split.OpenQuoteLine) {
    import.FileProblem = "line " + std::to_string(*split.OpenQuoteLine) +
                         ": a quote opened here is never closed, so the rest of the file would be one field";
    return import;
  }
  const std::vector<CsvRow>& rows = split.Rows;
  std::map<std::string, std::size_t> columns;
  std::vector<CsvRowNote> headerNotes;
  if (!rows.empty()) {
    for (std::size_t i = 0; i < rows[0].Fields.size(); ++i) {
      const std::string name(Trimmed(rows[0].Fields[i]));
      // emplace keeps the first position of a repeated name; repeated empty names are not noted.
      if (!columns.emplace(name, i).second && !name.empty()) {
        headerNotes.push_back(
            {rows[0].Line, "column " + Echo(name) + " appears twice: the first one is read"});
      }
    }
  }
  // Location is needed only without renumbering.
  const bool header = columns.contains("Frequency") && (options.Renumber || columns.contains("Location"));
  if (!header) {
    import.FileProblem = options.Renumber
                             ? "the first line is no header with the column Frequency"
                             : "the first line is no header with the columns Location and Frequency";
    return import;
  }
  if (rows.size() < 2) {
    import.FileProblem = "the file has a header but no channel rows";
    return import;
  }
  import.Adjusted = std::move(headerNotes);
  // This is indexed by channel number 1 to kNormalChannelCount; index 0 goes unused.
  std::vector<bool> taken(kNormalChannelCount + 1, false);
  for (std::size_t i = 1; i < rows.size(); ++i) {
    const RowReader reader(columns, rows[i]);
    // Row i is counted from 1 after the header, and refused rows still use up their number.
    RowResult result = ReadRow(reader, limits, options.Renumber ? static_cast<int>(i) : 0);
    const int line = rows[i].Line;
    // The first row with a number keeps it, and each later row with that number is refused.
    if (result.Channel && taken[static_cast<std::size_t>(result.Channel->ChannelNumber)]) {
      result.Channel.reset();
      result.Refusal = "Location " + Echo(reader["Location"]) + " appears twice";
    }
    if (!result.Channel) {
      import.Refused.push_back({line, result.Refusal});
      continue;
    }
    taken[static_cast<std::size_t>(result.Channel->ChannelNumber)] = true;
    // Notes are kept only for rows that became channels.
    for (std::string& adjustment : result.Adjustments)
      import.Adjusted.push_back({line, std::move(adjustment)});
    import.Channels.push_back(*result.Channel);
  }
  return import;
}

namespace {

// Tone slots of a type a direction does not use, an offset without a direction, the reserved
// words and a name's filler.
void KeepWhatTheTableCannotSay(const ChannelRecord& old, ChannelRecord& channel) {
  // The reserved words always come from the existing channel.
  channel.Reserved = old.Reserved;
  // An equal trimmed name keeps the old record's filler bytes.
  if (old.Name.Trimmed() == channel.Name.Trimmed()) channel.Name = old.Name;
  // Each tone slot the new type does not use keeps its old value.
  if (channel.EncodeType != kToneCtcss) channel.EncodeCtcss = old.EncodeCtcss;
  if (channel.DecodeType != kToneCtcss) channel.DecodeCtcss = old.DecodeCtcss;
  if (channel.EncodeType != kToneDcs) channel.EncodeDcs = old.EncodeDcs;
  if (channel.DecodeType != kToneDcs) channel.DecodeDcs = old.DecodeDcs;
  // A simplex channel keeps its old transmit frequency, since the CSV writes 0 for it.
  if (channel.OffsetDir == kOffsetOff && channel.TxForbid == 0) channel.TxFreq = old.TxFreq;
}

}  // namespace

void ApplyChannelImport(ChannelTable& table, const std::vector<ChannelRecord>& channels, bool replace) {
  // The snapshot is taken because replacing deletes every channel first, and the old values must
  // still be found.
  ChannelTable before = table;
  if (replace) {
    for (int number = 1; number <= kNormalChannelCount; ++number) DeleteChannel(table, number);
  }
  for (ChannelRecord channel : channels) {
    // What the table has no column for, and a name that only differs in its filler, stay as
    // they were: importing an export changes nothing.
    if (const ChannelRecord* old = before.Find(channel.ChannelNumber))
      KeepWhatTheTableCannotSay(*old, channel);
    // An existing slot is overwritten; otherwise the channel is added, and AddChannel's result is
    // not checked.
    if (ChannelRecord* slot = table.Find(channel.ChannelNumber)) {
      *slot = channel;
    } else {
      static_cast<void>(AddChannel(table, channel));
    }
  }
}

bool ApplyChannelImport(Configuration& configuration, const std::vector<ChannelRecord>& channels,
                        bool replace) {
  // The import runs on a copy; when it leaves no normal channel, for example when replacing with
  // an empty list, the configuration stays as it was and false is returned.
  ChannelTable table = configuration.Channels;
  ApplyChannelImport(table, channels, replace);
  if (NormalChannelCount(table) == 0) return false;
  configuration.Channels = table;
  // Deleted or replaced channels may leave references elsewhere in the configuration, which this
  // repairs.
  RepairChannelRefsAfterDeletes(configuration);
  return true;
}

}  // namespace hvt
