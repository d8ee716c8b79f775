/*
 * Routes the link's single port and timer either to the virtual radio or to a serial port, and
 * creates each one only when it is first needed. Use changes where two forwarding objects point,
 * while their listeners stay the same, so code holding Port() and Timer() never has to fetch new
 * objects. A serial port object is replaced only when the chosen name changes, and the old one is
 * first released from forwarding and then closed.
 */
#include "qt/radio_link.h"

#include <utility>

#include "qt/serial_ports.h"

namespace hvt {

RadioLink::RadioLink(std::filesystem::path virtualMemoryFile, QObject* parent)
    : QObject(parent), virtualMemoryFile_(std::move(virtualMemoryFile)) {
  // Until a port is chosen the link talks to a port that never opens.
  Use(std::string());
}

VirtualLink& RadioLink::Virtual() {
  if (!virtual_) {
    virtual_ = std::make_unique<VirtualLink>(virtualMemoryFile_);
    connect(virtual_.get(), &VirtualLink::memoryNotKept, this, &RadioLink::virtualMemoryNotKept);
  }
  return *virtual_;
}

void RadioLink::Use(const std::string& portName) {
  if (portName == kVirtualPortName) {
    VirtualLink& link = Virtual();
    port_.SetTarget(link.Port());
    timer_.SetTarget(link.Timer());
    return;
  }
  // Choosing the same serial name again keeps the existing object and its state. This also holds
  // when switching back to it from the virtual radio, because serial_ is kept while the virtual
  // radio is in use.
  if (!serial_ || serialName_ != portName) {
    if (serial_) {
      // The forwarding port lets go before the object is closed and replaced, so it never points
      // at the destroyed port.
      port_.Release(*serial_);
      serial_->Close();
    }
    serial_ = NewSerialLinkPort(QString::fromStdString(portName));
    serialName_ = portName;
  }
  port_.SetTarget(*serial_);
  timer_.SetTarget(serialTimer_);
}

void RadioLink::ForwardingPort::SetTarget(LinkPort& target) {
  if (target_ == &target) return;
  // Taking the listener away from the old target stops it from passing events to the link after
  // the switch.
  if (target_ != nullptr) target_->SetListener(nullptr);
  target_ = &target;
  target_->SetListener(listener_);
}

void RadioLink::ForwardingPort::Release(LinkPort& target) {
  if (target_ != &target) return;
  target_->SetListener(nullptr);
  target_ = nullptr;
}

void RadioLink::ForwardingPort::SetListener(LinkPortListener* listener) {
  listener_ = listener;
  if (target_ != nullptr) target_->SetListener(listener);
}

void RadioLink::ForwardingTimer::SetTarget(ReplyTimer& target) {
  if (target_ == &target) return;
  if (target_ != nullptr) {
    // Stopping first means a reply time-out started on the old target cannot stay running once
    // that target has lost its listener.
    target_->Stop();
    target_->SetListener(nullptr);
  }
  target_ = &target;
  target_->SetListener(listener_);
}

void RadioLink::ForwardingTimer::SetListener(ReplyTimerListener* listener) {
  listener_ = listener;
  if (target_ != nullptr) target_->SetListener(listener);
}

}  // namespace hvt
