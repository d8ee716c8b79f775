#pragma once

#include <QString>
#include <string>
#include <vector>

#include "app/port_choice.h"

namespace hvt {

// The system's serial ports, then the virtual radio.
std::vector<SerialPortEntry> AvailableSerialPorts();

// The name a port is listed, chosen and saved by: "COM3" on Windows, which the settings keep as a
// port number and QSerialPort opens (its location "\\.\COM3" would match no saved number); the
// device's path elsewhere.
std::string PortEntryName(bool windows, const QString& portName, const QString& systemLocation);

}  // namespace hvt
