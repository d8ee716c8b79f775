#pragma once

// The serial port the link uses on this system. On Linux the program drives the terminal itself,
// which lets it sleep through a reply instead of waking for each of its bytes.

#include <QtGlobal>

#ifdef Q_OS_LINUX
#include <QString>
#include <memory>

#include "posix/terminal_link_port.h"
#include "qt/qt_terminal_watch.h"
#else
#include "qt/qt_serial_link_port.h"
#endif

namespace hvt {

#ifdef Q_OS_LINUX
// The terminal port, watched on Qt's event loop.
class SerialLinkPort final : public TerminalLinkPort {
 public:
  explicit SerialLinkPort(const QString& portName)
      : TerminalLinkPort(portName.toLocal8Bit().toStdString(), std::make_unique<QtTerminalWatch>()) {}
};
#else
using SerialLinkPort = QtSerialLinkPort;
#endif

}  // namespace hvt
