/*
 * Gives the command line a Terminal that reads typed lines from standard input, or null when
 * standard input is not a terminal.
 */
#include "cli/terminal.h"

#include "platform/standard_streams.h"

namespace hvt::cli {

namespace {

class StandardInput final : public Terminal {
 public:
  std::optional<std::string> ReadLine(bool echo, const std::function<void()>& prompt) override {
    return ReadTypedLine(echo, prompt);
  }
};

}  // namespace

Terminal* StandardInputTerminal() {
  static StandardInput terminal;
  return StandardInputIsTerminal() ? &terminal : nullptr;
}

}  // namespace hvt::cli
