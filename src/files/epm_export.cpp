/*
 * Encodes a configuration into a fresh image with an auto-test recording that holds the chosen
 * groups, and only when EncodeAll refuses no record does it build and write the text. EpmText lays
 * out a header line with the channel count and the number of summary texts, nine quoted summary
 * lines per channel, then one decimal line per block flag and one per image byte. The whole UTF-8
 * text is converted to GBK at once and then written atomically.
 */
#include "files/epm_export.h"

#include "i18n/channel_item_texts.h"
#include "model/frequency.h"
#include "model/gbk_text.h"
#include "platform/file_io.h"

namespace hvt {

namespace {

constexpr int kSummaryTexts = 9;
constexpr std::string_view kLineEnd = "\r\n";

// Nine "label|value" texts in a fixed order; the two identifiers are the channel number and that
// number less one, so channel 5 gives 5 and 4, and the last value is the literal "Off".
std::array<std::string, kSummaryTexts> SummaryOf(const ChannelRecord& channel, const LanguageTexts& texts) {
  return {
      "显示信道ID|" + std::to_string(channel.ChannelNumber),
      "通信信道ID|" + std::to_string(channel.ChannelNumber - 1),
      "接收频率|" + FreqRecordToText(channel.RxFreq.Raw()).Text,
      "发射频率|" + TxDisplayText(channel.RxFreq.Raw(), channel.OffsetDir, channel.TxFreq.Raw()).Text,
      "解码|" + DecodeSignallingText(channel, texts),
      "编码|" + EncodeSignallingText(channel, texts),
      "功率|" + PowerText(channel.Power, texts),
      "宽窄带|" + BandwidthText(channel.Bandwidth),
      "可选信令|Off",
  };
}

}  // namespace

std::string EpmText(const AutoTestRecording& recording, const RadioImage& image, const LanguageTexts& texts) {
  std::string text;
  text.reserve(80'000);
  const auto line = [&text](std::string_view content) {
    text += content;
    text += kLineEnd;
  };
  // For three channels this line is "3,9".
  line(std::to_string(recording.ChannelSummary.size()) + "," + std::to_string(kSummaryTexts));
  for (const ChannelRecord& channel : recording.ChannelSummary) {
    for (const std::string& summary : SummaryOf(channel, texts)) line("\"" + summary + "\"");
  }
  for (std::uint8_t flag : recording.Blocks.Flags()) line(std::to_string(flag));
  for (std::uint8_t byte : image.Bytes()) line(std::to_string(byte));
  return text;
}

EpmExportResult ExportEpm(Configuration& records, const std::array<bool, kAutoTestGroupCount>& groups,
                          const LanguageTexts& texts, const std::filesystem::path& path) {
  AutoTestRecording recording;
  recording.Groups = groups;
  RadioImage image;
  // The image is cleared with the recording before EncodeAll gets that same recording, whose flags
  // and channel summary EpmText then writes.
  ClearImage(image, &recording);
  if (const std::optional<EncodeFailure> refused = EncodeAll(records, image, &recording))
    return EpmExportResult::Failure(EpmExport::EncoderRefused, EncodeFailureLine(*refused));
  const FileWriteResult written = WriteFileAtomically(path, Utf8ToGbk(EpmText(recording, image, texts)));
  if (!written) return EpmExportResult::Failure(EpmExport::FileFailed, written.Detail());
  return EpmExportResult::Success();
}

}  // namespace hvt
