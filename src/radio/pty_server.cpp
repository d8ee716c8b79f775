#include "radio/pty_server.h"

#include <algorithm>
#include <array>
#include <chrono>

namespace hvt {

namespace {

constexpr std::chrono::milliseconds kStopCheck{50};

}  // namespace

bool PtyServer::Open(std::string& error) { return terminal_.Open(error); }

bool PtyServer::Serve(const std::atomic<bool>& stop, std::string& error) {
  std::array<std::uint8_t, 4096> bytes{};
  while (!stop.load()) {
    Flush();
    // Paced bytes are due every 1.04 ms: a wait rounded to whole milliseconds would make each
    // reply up to a millisecond late, a few percent of the line time.
    std::chrono::nanoseconds wait = kStopCheck;
    if (const auto next = radio_.NextOutputTime()) {
      wait =
          std::clamp<std::chrono::nanoseconds>(*next - clock_.Now(), std::chrono::nanoseconds{0}, kStopCheck);
    }
    static_assert(kStopCheck < std::chrono::seconds(1));
    const PseudoTerminal::Waited waited = terminal_.Wait(wait, !unsent_.empty(), error);
    if (waited == PseudoTerminal::Waited::Failed) return false;
    if (waited != PseudoTerminal::Waited::Readable) continue;
    std::size_t count = 0;
    if (!terminal_.Read(bytes, count, error)) return false;
    if (count > 0) radio_.Receive(std::span(bytes.data(), count), clock_.Now());
  }
  return true;
}

void PtyServer::Flush() {
  const std::vector<std::uint8_t> due = radio_.TakeOutput(clock_.Now());
  unsent_.insert(unsent_.end(), due.begin(), due.end());
  if (unsent_.empty()) return;
  // When the client does not read, the terminal fills up; the rest waits for room.
  const std::size_t written = terminal_.Write(unsent_);
  unsent_.erase(unsent_.begin(), unsent_.begin() + static_cast<std::ptrdiff_t>(written));
}

}  // namespace hvt
