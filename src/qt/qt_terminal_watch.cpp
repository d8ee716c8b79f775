#include "qt/qt_terminal_watch.h"

namespace hvt {

QtTerminalWatch::~QtTerminalWatch() { End(); }

void QtTerminalWatch::Begin(int handle, TerminalWatchListener& listener) {
  End();
  readable_ = new QSocketNotifier(handle, QSocketNotifier::Read, this);
  readable_->setEnabled(false);
  connect(readable_, &QSocketNotifier::activated, this, [&listener] { listener.OnReadable(); });
  writable_ = new QSocketNotifier(handle, QSocketNotifier::Write, this);
  writable_->setEnabled(false);
  connect(writable_, &QSocketNotifier::activated, this, [&listener] { listener.OnWritable(); });
  holdAlarm_ = std::make_unique<HoldAlarm>();
  if (holdAlarm_->Handle() >= 0) {
    holdOver_ = new QSocketNotifier(holdAlarm_->Handle(), QSocketNotifier::Read, this);
    // The alarm stays readable until it is set again, which the next hold does, or cleared; it
    // is never read.
    connect(holdOver_, &QSocketNotifier::activated, this, [&listener] { listener.OnHoldOver(); });
  }
}

void QtTerminalWatch::End() {
  for (QPointer<QSocketNotifier>* watch : {&readable_, &writable_, &holdOver_}) {
    if (*watch == nullptr) continue;
    (*watch)->setEnabled(false);
    (*watch)->deleteLater();  // it may be the one whose signal is being handled
    *watch = nullptr;
  }
  holdAlarm_.reset();
}

void QtTerminalWatch::WatchReadable(bool on) {
  if (readable_ != nullptr) readable_->setEnabled(on);
}

void QtTerminalWatch::WatchWritable(bool on) {
  if (writable_ != nullptr) writable_->setEnabled(on);
}

bool QtTerminalWatch::HoldFor(std::chrono::nanoseconds after) {
  return holdAlarm_ != nullptr && holdAlarm_->Set(after);
}

}  // namespace hvt
