/*
 * Chooses the serial port implementation: QSerialPort everywhere except Linux, where the terminal
 * port is used unless the environment asks for Qt.
 */
#include "qt/serial_link_port.h"

#include "qt/qt_serial_link_port.h"

namespace hvt {

bool SerialPortsUseQSerialPort() {
#ifdef Q_OS_LINUX
  return qEnvironmentVariable("HVT7300_SERIAL") == QStringLiteral("qt");
#else
  return true;
#endif
}

std::unique_ptr<LinkPort> NewSerialLinkPort(const QString& portName) {
#ifdef Q_OS_LINUX
  if (!SerialPortsUseQSerialPort()) return std::make_unique<QtTerminalLinkPort>(portName);
#endif
  return std::make_unique<QtSerialLinkPort>(portName);
}

}  // namespace hvt
