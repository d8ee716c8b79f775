/*
 * Builds what each command shares and reports its failures. The constructor starts the AppContext
 * from the command's folders and the system locale, and builds the prompter on standard error and
 * input. Fail ends any progress line first, so the message starts on its own line. Also parses the
 * band option and reads radio images with an exact size check.
 */
#include "cli/session.h"

#include <algorithm>

#include "i18n/file_error_text.h"
#include "platform/file_io.h"
#include "platform/path_text.h"
#include "qt/app_folders.h"

namespace hvt::cli {

Session::Session(CommandIo& io)
    : io_(io),
      context_(AppContext::Start(io.Folders, SystemLocaleName())),
      prompter_(io.Err, io.Input, io.ErrIsTerminal) {}

std::string Session::FileErrorLine(std::string_view detail) const {
  return FileErrorText(context_.Texts(), detail);
}

int Session::Fail(std::string_view command, std::string_view message, int exitCode) {
  prompter_.EndProgressLine();
  io_.Err << "hvt7300-cli " << command << ": " << Readable(message) << "\n";
  return exitCode;
}

std::optional<BandVariant> ParseBandOption(std::string_view text) {
  // Only "0" and "1" are accepted; any other text, the empty one included, gives nullopt.
  if (text == "0") return BandVariant::Restricted;
  if (text == "1") return BandVariant::Full;
  return std::nullopt;
}

std::optional<std::string> ReadImageFile(Session& session, const std::filesystem::path& path,
                                         RadioImage& image) {
  const FileReadResult bytes = ReadWholeFile(path, RadioImage::kSize);
  // A file longer than the limit fails but still reports its size, so it gets the size message
  // below rather than a system file error.
  const bool tooLarge = !bytes && bytes.Failure()->SizeFound;
  if (!bytes && !tooLarge) {
    return session.FileErrorLine(bytes.Detail());
  }
  const std::uintmax_t size = tooLarge ? *bytes.Failure()->SizeFound : bytes->size();
  if (size != RadioImage::kSize) {
    return PathText(path) + ": " + std::to_string(size) + " bytes, not an image of " +
           std::to_string(RadioImage::kSize) + " bytes";
  }
  // The size is exactly kSize at this point, so the copy fills the whole image.
  std::copy(bytes->begin(), bytes->end(), image.Bytes().begin());
  return std::nullopt;
}

}  // namespace hvt::cli
