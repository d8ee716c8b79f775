/*
 * Opens a pseudo-terminal pair, sets its far end to raw 9600 baud and serves the near end without
 * blocking. Open must succeed before Wait, Read or Write; a descriptor opened before a failure
 * stays held and the destructor closes it.
 */
#include "posix/pseudo_terminal.h"

#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace hvt {

namespace {

std::string SystemError(const char* what) { return std::string(what) + ": " + std::strerror(errno); }

}  // namespace

PseudoTerminal::~PseudoTerminal() {
  if (far_ >= 0) ::close(far_);
  if (near_ >= 0) ::close(near_);
}

bool PseudoTerminal::Open(std::string& error) {
  near_ = ::posix_openpt(O_RDWR | O_NOCTTY);
  if (near_ < 0) {
    error = SystemError("posix_openpt");
    return false;
  }
  if (::grantpt(near_) != 0 || ::unlockpt(near_) != 0) {
    error = SystemError("grantpt/unlockpt");
    return false;
  }
  const char* name = ::ptsname(near_);
  if (name == nullptr) {
    error = SystemError("ptsname");
    return false;
  }
  farPath_ = name;
  // The far end is held open here, not only by a client, so the raw settings below stay on it.
  far_ = ::open(name, O_RDWR | O_NOCTTY);
  if (far_ < 0) {
    error = SystemError(name);
    return false;
  }
  termios settings{};
  if (::tcgetattr(far_, &settings) != 0) {
    error = SystemError("tcgetattr");
    return false;
  }
  ::cfmakeraw(&settings);
  ::cfsetispeed(&settings, B9600);
  ::cfsetospeed(&settings, B9600);
  if (::tcsetattr(far_, TCSANOW, &settings) != 0) {
    error = SystemError("tcsetattr");
    return false;
  }
  // Non-blocking, so Read and Write return at once when the terminal is empty or full.
  const int flags = ::fcntl(near_, F_GETFL);
  if (flags < 0 || ::fcntl(near_, F_SETFL, flags | O_NONBLOCK) != 0) {
    error = SystemError("fcntl");
    return false;
  }
  return true;
}

PseudoTerminal::Waited PseudoTerminal::Wait(std::chrono::nanoseconds timeout, bool forRoom,
                                            std::string& error) {
  // Whole seconds are left at zero, so `timeout` must stay under one second: 200 ms becomes {0,
  // 200000000}.
  const timespec wait{0, static_cast<long>(timeout.count())};
  pollfd watch{near_, static_cast<short>(POLLIN | (forRoom ? POLLOUT : 0)), 0};
  const int ready = ::ppoll(&watch, 1, &wait, nullptr);
  if (ready < 0) {
    if (errno == EINTR) return Waited::Other;  // a signal, most likely the one that stops us
    error = SystemError("ppoll");
    return Waited::Failed;
  }
  // A timeout, or room to write with no bytes waiting, both count as Other.
  return (watch.revents & POLLIN) != 0 ? Waited::Readable : Waited::Other;
}

bool PseudoTerminal::Read(std::span<std::uint8_t> into, std::size_t& count, std::string& error) {
  count = 0;
  const ssize_t got = ::read(near_, into.data(), into.size());
  if (got > 0) {
    count = static_cast<std::size_t>(got);
  } else if (got < 0 && errno != EAGAIN && errno != EINTR) {
    error = SystemError("read");
    return false;
  }
  return true;
}

std::size_t PseudoTerminal::Write(std::span<const std::uint8_t> bytes) {
  const ssize_t written = ::write(near_, bytes.data(), bytes.size());
  // A failed write reports zero bytes taken, like a full terminal.
  return written > 0 ? static_cast<std::size_t>(written) : 0;
}

}  // namespace hvt
