#pragma once

// A pseudo-terminal in raw mode, so the terminal itself neither echoes nor translates. Its far
// end is held open, so the terminal stays up between clients and keeps its settings.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace hvt {

class PseudoTerminal {
 public:
  PseudoTerminal() = default;
  ~PseudoTerminal();
  PseudoTerminal(const PseudoTerminal&) = delete;
  PseudoTerminal& operator=(const PseudoTerminal&) = delete;

  // Creates the terminal; false, with the reason in `error`, when the system refuses.
  [[nodiscard]] bool Open(std::string& error);
  // The path a client opens, e.g. "/dev/pts/3".
  const std::string& FarPath() const { return farPath_; }

  enum class Waited { Readable, Other, Failed };
  // Waits at most `timeout`, under a second, for bytes from the client or, with `forRoom`, for
  // room to send more. A signal ends the wait early (Other); Failed comes with the reason in
  // `error`.
  Waited Wait(std::chrono::nanoseconds timeout, bool forRoom, std::string& error);
  // The bytes that have arrived, at most `into`'s size: how many, 0 when none. False, with the
  // reason in `error`, when the terminal fails.
  [[nodiscard]] bool Read(std::span<std::uint8_t> into, std::size_t& count, std::string& error);
  // How many of `bytes` the terminal took; fewer when it is full because the client does not read.
  std::size_t Write(std::span<const std::uint8_t> bytes);

 private:
  int near_ = -1;
  int far_ = -1;
  std::string farPath_;
};

}  // namespace hvt
