#include "platform/standard_streams.h"

#include <io.h>
#include <windows.h>

#include <cstdio>

namespace hvt {

namespace {

// Turns the console's echo off while it lives and puts the old mode back on every way out.
class EchoOff {
 public:
  EchoOff() : input_(GetStdHandle(STD_INPUT_HANDLE)) {
    if (GetConsoleMode(input_, &saved_) == 0) return;
    active_ = SetConsoleMode(input_, saved_ & ~static_cast<DWORD>(ENABLE_ECHO_INPUT)) != 0;
  }
  ~EchoOff() {
    if (!active_) return;
    SetConsoleMode(input_, saved_);
    // The console shows no end of line for the hidden answer.
    std::fputs("\n", stderr);
  }
  EchoOff(const EchoOff&) = delete;
  EchoOff& operator=(const EchoOff&) = delete;

 private:
  HANDLE input_;
  DWORD saved_ = 0;
  bool active_ = false;
};

}  // namespace

bool StandardInputIsTerminal() { return _isatty(_fileno(stdin)) != 0; }

bool StandardErrorIsTerminal() { return _isatty(_fileno(stderr)) != 0; }

std::optional<std::string> ReadTypedLine(bool echo, const std::function<void()>& prompt) {
  std::optional<EchoOff> quiet;
  if (!echo) quiet.emplace();
  prompt();
  std::string line;
  for (;;) {
    char c = 0;
    const int got = _read(_fileno(stdin), &c, 1);
    if (got <= 0) return std::nullopt;
    if (c == '\n') break;
    if (c != '\r') line += c;
  }
  return line;
}

}  // namespace hvt
