// The terminal port's own promises, on Qt's loop and on the command-line tool's: a paced reply is
// slept through and handed over whole, the port is this program's alone, a terminal that goes
// away during a hold is reported, stale bytes are dropped, and the terminal is left as it was
// found.

#include "posix/terminal_link_port.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "posix/poll_loop.h"
#include "qt/qt_terminal_watch.h"

namespace hvt {
namespace {

using Bytes = std::vector<std::uint8_t>;
using namespace std::chrono_literals;

// A request is 4 bytes long; the radio end answers each full 4 bytes it hears with one reply.
const Bytes kRequest = {'R', 0x00, 0x10, 0x10};

// Each of the 26 bytes has a distinct value from 1 to 26, so a reply that is split, shifted or
// mixed with stale bytes compares unequal.
Bytes Reply() {
  Bytes reply(26);
  for (std::size_t i = 0; i < reply.size(); ++i) reply[i] = static_cast<std::uint8_t>(i + 1);
  return reply;
}

// The radio's end of a pseudo-terminal: it answers every request with the reply, a byte at a
// time at 9600 baud's pace, from a thread of its own.
class PacedRadioEnd {
 public:
  // path_ is set only when posix_openpt, grantpt and unlockpt all succeed, so Opened() is false if
  // any step failed and SetUp then skips the test.
  PacedRadioEnd() {
    master_ = ::posix_openpt(O_RDWR | O_NOCTTY);
    if (master_ >= 0 && ::grantpt(master_) == 0 && ::unlockpt(master_) == 0) path_ = ::ptsname(master_);
  }
  ~PacedRadioEnd() { Hangup(); }
  PacedRadioEnd(const PacedRadioEnd&) = delete;
  PacedRadioEnd& operator=(const PacedRadioEnd&) = delete;

  bool Opened() const { return !path_.empty(); }
  const std::string& Path() const { return path_; }
  int Master() const { return master_; }

  // The answering thread polls with a 5ms timeout so that stop_ is checked again at least that
  // often. A read of 0 bytes or an error ends the thread. Bytes left over from an incomplete
  // request carry over to the next read. Each reply byte follows a 1042us sleep, about one 10-bit
  // byte at 9600 baud, so a reply takes roughly 27ms. When silent, requests are still consumed but
  // not answered.
  void StartAnswering() {
    answering_ = std::thread([this] {
      std::array<std::uint8_t, 64> heard{};
      std::size_t pending = 0;
      while (!stop_) {
        pollfd watch{master_, POLLIN, 0};
        if (::poll(&watch, 1, 5) != 1) continue;
        const ssize_t count = ::read(master_, heard.data(), heard.size());
        if (count <= 0) return;
        pending += static_cast<std::size_t>(count);
        for (; pending >= kRequest.size() && !stop_; pending -= kRequest.size()) {
          if (silent_) continue;
          for (const std::uint8_t byte : Reply()) {
            std::this_thread::sleep_for(1042us);
            static_cast<void>(::write(master_, &byte, 1));
          }
        }
      }
    });
  }
  void FallSilent() { silent_ = true; }
  // The cable is pulled.
  void Hangup() {
    // stop_ is set first so the thread leaves within one poll timeout, and the thread is joined
    // before the master is closed, so it never reads a closed descriptor. Closing the master is
    // what the port sees as the cable being pulled. Setting master_ to -1 lets the destructor call
    // this again after a test has already called it.
    stop_ = true;
    if (answering_.joinable()) answering_.join();
    if (master_ >= 0) ::close(master_);
    master_ = -1;
  }

 private:
  int master_ = -1;
  std::string path_;
  std::thread answering_;
  std::atomic<bool> stop_ = false;
  std::atomic<bool> silent_ = false;
};

// Keeps each OnReceive call as a separate chunk, so a test can tell whether a reply arrived whole
// in a single call.
class Heard final : public LinkPortListener {
 public:
  std::vector<Bytes> Chunks;
  bool Lost = false;

  void OnReceive(std::span<const std::uint8_t> bytes) override {
    Chunks.emplace_back(bytes.begin(), bytes.end());
  }
  void OnPortLost() override { Lost = true; }
};

// The desktop program's loop.
class OnQtsLoop {
 public:
  std::unique_ptr<TerminalWatch> NewWatch() { return std::make_unique<QtTerminalWatch>(); }
  // Processes Qt events in slices of up to 5ms until done() holds or the limit passes, then checks
  // done() once more for the result.
  bool Within(std::chrono::milliseconds limit, const std::function<bool()>& done) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!done() && std::chrono::steady_clock::now() < end) {
      QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    }
    return done();
  }
};

// The command-line tool's loop.
class OnPollLoop final : private ReplyTimerListener {
 public:
  std::unique_ptr<TerminalWatch> NewWatch() { return loop_.NewWatch(); }
  bool Within(std::chrono::milliseconds limit, const std::function<bool()>& done) {
    // The limit timer reports to this object and sets timedOut_. timedOut_ is reset first because
    // the same loop serves several calls. The timer is destroyed on return, so it cannot end a
    // later call.
    const std::unique_ptr<ReplyTimer> limitTimer = loop_.NewTimer();
    limitTimer->SetListener(this);
    limitTimer->Start(limit);
    timedOut_ = false;
    loop_.RunWhile([&] { return !done() && !timedOut_; });
    return done();
  }

 private:
  void OnTimeout() override { timedOut_ = true; }
  PollLoop loop_;
  bool timedOut_ = false;
};

// Members are initialized in declaration order: loop_ and radio_ come before port_, which is built
// from radio_.Path() and a watch from loop_.
template <typename Loop>
class TerminalLinkPortTest : public testing::Test {
 protected:
  void SetUp() override {
    if (!radio_.Opened()) GTEST_SKIP() << "no pseudo-terminal here";
    port_.SetListener(&heard_);
  }

  // As the link sends a packet: the reply's length, stale bytes dropped, then the packet.
  bool Send() {
    // The threshold is set to the reply's length before stale input is discarded and the request
    // is written.
    port_.SetReceiveThreshold(Reply().size());
    port_.DiscardBuffers();
    return port_.Write(kRequest);
  }
  bool Within(std::chrono::milliseconds limit, const std::function<bool()>& done) {
    return loop_.Within(limit, done);
  }

  Loop loop_;
  PacedRadioEnd radio_;
  TerminalLinkPort port_{radio_.Path(), loop_.NewWatch()};
  Heard heard_;
};

using Loops = testing::Types<OnQtsLoop, OnPollLoop>;
TYPED_TEST_SUITE(TerminalLinkPortTest, Loops);

TYPED_TEST(TerminalLinkPortTest, PacedRepliesAreSleptThroughAndHandedOverWhole) {
  this->radio_.StartAnswering();
  ASSERT_TRUE(this->port_.Open()) << this->port_.FailureDetail();
  for (std::size_t exchange = 0; exchange < 4; ++exchange) {
    ASSERT_TRUE(this->Send());
    // The first reply teaches the line's pace; from then on the port sleeps through each one.
    EXPECT_EQ(this->port_.IsHolding(), exchange > 0) << "exchange " << exchange;
    // Waiting for exactly exchange + 1 chunks, then comparing the last one with Reply(), shows
    // that each reply arrived in a single OnReceive call.
    ASSERT_TRUE(this->Within(2s, [&] { return this->heard_.Chunks.size() == exchange + 1; }))
        << "exchange " << exchange;
    EXPECT_EQ(this->heard_.Chunks.back(), Reply()) << "exchange " << exchange;
  }
  EXPECT_FALSE(this->heard_.Lost);
}

TYPED_TEST(TerminalLinkPortTest, ThePortIsThisProgramsAlone) {
  ASSERT_TRUE(this->port_.Open());
  // A second port on the same terminal must fail with the busy error while the first is open, and
  // must succeed once the first is closed.
  TerminalLinkPort other(this->radio_.Path(), this->loop_.NewWatch());
  EXPECT_FALSE(other.Open());
  EXPECT_EQ(other.FailureDetail(), this->radio_.Path() + ": Device or resource busy");
  this->port_.Close();
  EXPECT_TRUE(other.Open()) << other.FailureDetail();
}

TYPED_TEST(TerminalLinkPortTest, ATerminalGoneDuringAHoldIsReportedLost) {
  this->radio_.StartAnswering();
  ASSERT_TRUE(this->port_.Open());
  ASSERT_TRUE(this->Send());
  ASSERT_TRUE(this->Within(2s, [&] { return this->heard_.Chunks.size() == 1; }));
  // The first exchange teaches the pace, so the second Send holds. With the radio silent, no reply
  // can end the hold before the hangup.
  this->radio_.FallSilent();
  ASSERT_TRUE(this->Send());
  ASSERT_TRUE(this->port_.IsHolding());
  this->radio_.Hangup();
  EXPECT_TRUE(this->Within(1s, [&] { return this->heard_.Lost; })) << "the loss is seen once the hold ends";
  EXPECT_FALSE(this->port_.IsOpen());
  EXPECT_EQ(this->port_.FailureDetail(), this->radio_.Path() + ": Input/output error");
}

TYPED_TEST(TerminalLinkPortTest, ATerminalGoneWhileWatchedIsReportedLost) {
  this->radio_.StartAnswering();
  // Silent from the start, so no pace is learnt and the port watches the terminal instead of
  // holding.
  this->radio_.FallSilent();
  ASSERT_TRUE(this->port_.Open());
  ASSERT_TRUE(this->Send());
  ASSERT_FALSE(this->port_.IsHolding()) << "the line's pace is not known yet";
  this->radio_.Hangup();
  EXPECT_TRUE(this->Within(1s, [&] { return this->heard_.Lost; }));
  EXPECT_EQ(this->port_.FailureDetail(), this->radio_.Path() + ": Input/output error");
}

TYPED_TEST(TerminalLinkPortTest, BytesWaitingBeforeAPacketAreDropped) {
  ASSERT_TRUE(this->port_.Open());
  const Bytes stale = {0xAA, 0xBB, 0xCC};
  // The stale bytes reach the input queue before the radio starts answering, so only the discard
  // in Send can keep them out of the first chunk.
  ASSERT_EQ(::write(this->radio_.Master(), stale.data(), stale.size()), 3);
  std::this_thread::sleep_for(20ms);  // into the terminal's input queue
  this->radio_.StartAnswering();
  ASSERT_TRUE(this->Send());
  ASSERT_TRUE(this->Within(2s, [&] { return !this->heard_.Chunks.empty(); }));
  EXPECT_EQ(this->heard_.Chunks.front(), Reply());
}

TYPED_TEST(TerminalLinkPortTest, TheTerminalIsLeftAsItWasFound) {
  const std::string& path = this->radio_.Path();
  // A separate descriptor keeps the terminal open before and after the port, so its settings can
  // be read at each stage.
  const int keeper = ::open(path.c_str(), O_RDWR | O_NOCTTY);
  ASSERT_GE(keeper, 0);
  termios before{};
  ASSERT_EQ(::tcgetattr(keeper, &before), 0);
  ::cfsetspeed(&before, B38400);
  before.c_lflag |= ICANON | ECHO;
  ASSERT_EQ(::tcsetattr(keeper, TCSANOW, &before), 0);
  // Reading the settings back stores what the driver actually kept, so the final comparison does
  // not depend on fields the driver may adjust.
  ASSERT_EQ(::tcgetattr(keeper, &before), 0);

  ASSERT_TRUE(this->port_.Open());
  termios during{};
  ASSERT_EQ(::tcgetattr(keeper, &during), 0);
  // While open, the port has the line at 9600 baud with canonical mode and echo off.
  EXPECT_EQ(::cfgetospeed(&during), static_cast<speed_t>(B9600));
  EXPECT_EQ(during.c_lflag & (ICANON | ECHO), 0U) << "raw while open";
  this->port_.Close();

  termios after{};
  ASSERT_EQ(::tcgetattr(keeper, &after), 0);
  ::close(keeper);
  // After Close, the speed, the local flags and VMIN match what was found before the port opened.
  EXPECT_EQ(::cfgetospeed(&after), static_cast<speed_t>(B38400));
  EXPECT_EQ(after.c_lflag, before.c_lflag);
  EXPECT_EQ(after.c_cc[VMIN], before.c_cc[VMIN]);
}

}  // namespace
}  // namespace hvt
