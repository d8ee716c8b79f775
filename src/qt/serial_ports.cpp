/*
 * Builds the port chooser's list of name and description pairs, with the built-in virtual radio
 * always added last.
 */
#include "qt/serial_ports.h"

#include <QSerialPortInfo>

namespace hvt {

std::vector<SerialPortEntry> AvailableSerialPorts() {
#ifdef Q_OS_WIN
  constexpr bool kWindows = true;
#else
  constexpr bool kWindows = false;
#endif
  std::vector<SerialPortEntry> ports;
  for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts()) {
    QString description = info.description();
    // The manufacturer goes in front of the description. The trimmed() call later removes the
    // extra space left when the description is empty.
    if (!info.manufacturer().isEmpty()) description = info.manufacturer() + " " + description;
    ports.push_back({PortEntryName(kWindows, info.portName(), info.systemLocation()),
                     description.trimmed().toStdString()});
  }
  ports.push_back({kVirtualPortName, "built-in virtual radio"});
  return ports;
}

std::string PortEntryName(bool windows, const QString& portName, const QString& systemLocation) {
  return (windows ? portName : systemLocation).toStdString();
}

}  // namespace hvt
