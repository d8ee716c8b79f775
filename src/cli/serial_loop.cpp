/*
 * Picks the loop that the serial commands wait on, together with the ports and reply timers that
 * belong to it. On Linux, unless SerialPortsUseQSerialPort says otherwise, it is an own PollLoop
 * whose ports and timers come from that same loop. Elsewhere it is Qt's loop, with QSerialPort
 * ports and Qt reply timers.
 */
#include "cli/serial_loop.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QEventLoop>
#include <QString>
#include <QTimer>
#include <QtGlobal>

#include "qt/qt_reply_timer.h"
#include "qt/qt_serial_link_port.h"
#include "qt/serial_link_port.h"
#ifdef Q_OS_LINUX
#include "posix/poll_loop.h"
#include "posix/terminal_link_port.h"
#endif

namespace hvt::cli {

namespace {

// QSerialPort on Qt's loop.
class QtSerialLoop final : public SerialLoop {
 public:
  std::unique_ptr<LinkPort> NewPort(const std::string& name) override {
    return std::make_unique<QtSerialLinkPort>(QString::fromStdString(name));
  }
  std::unique_ptr<ReplyTimer> NewTimer() override { return std::make_unique<QtReplyTimer>(); }

  // Also looks every 50 ms, so that a stop asked by a signal is seen soon.
  void RunWhile(const std::function<bool()>& running) override {
    // The timer has no slot connected. Its ticks are still events, so the wait inside
    // processEvents ends at least every 50 ms and `running` is asked again, even with no wake
    // descriptor.
    QTimer look;
    look.start(50);
    while (running()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  }
  void Wake() override { QAbstractEventDispatcher::instance()->wakeUp(); }
  // There is no descriptor here for a signal handler to write to; the 50 ms ticks stand in for it.
  int WakeHandle() const override { return -1; }
};

#ifdef Q_OS_LINUX

class OwnSerialLoop final : public SerialLoop {
 public:
  std::unique_ptr<LinkPort> NewPort(const std::string& name) override {
    // Each port gets a watch from the same PollLoop, so RunWhile sees its data arriving.
    return std::make_unique<TerminalLinkPort>(name, loop_.NewWatch());
  }
  std::unique_ptr<ReplyTimer> NewTimer() override { return loop_.NewTimer(); }
  void RunWhile(const std::function<bool()>& running) override { loop_.RunWhile(running); }
  void Wake() override { loop_.Wake(); }
  int WakeHandle() const override { return loop_.WakeHandle(); }

 private:
  PollLoop loop_;
};

#endif

}  // namespace

std::unique_ptr<SerialLoop> NewSerialLoop() {
#ifdef Q_OS_LINUX
  // Only on Linux can the own loop be chosen.
  if (!SerialPortsUseQSerialPort()) return std::make_unique<OwnSerialLoop>();
#endif
  return std::make_unique<QtSerialLoop>();
}

}  // namespace hvt::cli
