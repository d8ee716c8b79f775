/*
 * Shows the serial port choice dialog over a PortPresenter, which re-reads the port list every
 * kRefreshInterval, and reports whether OK changed the port.
 */
#include "ui/port_dialog.h"

#include <chrono>
#include <utility>

#include "qt/serial_ports.h"
#include "ui/choice_dialog.h"

namespace hvt {

namespace {

// A cable plugged in or pulled out shows within one interval.
constexpr std::chrono::milliseconds kRefreshInterval{3000};

}  // namespace

bool RunPortDialog(QWidget* parent, AppContext& context, Prompter& prompter) {
  return RunPortDialog(parent, context, prompter, AvailableSerialPorts);
}

bool RunPortDialog(QWidget* parent, AppContext& context, Prompter& prompter, PortLister lister,
                   PortPathChecker checker) {
  PortPresenter presenter(context, prompter, std::move(lister), std::move(checker));
  RunModal<ChoiceDialog<PortPresenter, &PortPresenter::ViewState::Ports>>(parent, presenter,
                                                                          kRefreshInterval);
  // The answer comes from the presenter, not from how the dialog was closed.
  return presenter.Changed();
}

}  // namespace hvt
