#pragma once

// The serial port the link uses on this system. On Linux the program drives the terminal itself,
// which lets it sleep through a reply instead of waking for each of its bytes; elsewhere, and on
// Linux when HVT7300_SERIAL=qt asks for it, the port is QSerialPort.

#include <QString>
#include <QtGlobal>
#include <memory>

#include "link/link_port.h"

#ifdef Q_OS_LINUX
#include "posix/terminal_link_port.h"
#include "qt/qt_terminal_watch.h"
#endif

namespace hvt {

#ifdef Q_OS_LINUX
// The terminal port, watched on Qt's event loop.
class QtTerminalLinkPort final : public TerminalLinkPort {
 public:
  explicit QtTerminalLinkPort(const QString& portName)
      : TerminalLinkPort(portName.toLocal8Bit().toStdString(), std::make_unique<QtTerminalWatch>()) {}
};
#endif

// True where serial ports go through QSerialPort: everywhere but Linux, and there when the
// environment variable HVT7300_SERIAL is "qt", so that path can be run and tested on Linux too.
bool SerialPortsUseQSerialPort();

// Watched on Qt's event loop.
std::unique_ptr<LinkPort> NewSerialLinkPort(const QString& portName);

}  // namespace hvt
