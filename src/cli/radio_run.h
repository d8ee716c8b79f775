#pragma once

// What every command that talks to a radio shares: the port, password, confirmation and retry
// options, and one run that sets up the session, the link and the radio commands from them.

#include <charconv>
#include <memory>
#include <string>
#include <string_view>

#include "app/port_choice.h"
#include "app/radio_session.h"
#include "app/virtual_radio_memory.h"
#include "app/workspace.h"
#include "cli/command.h"
#include "cli/link_driver.h"
#include "cli/session.h"
#include "compare/write_summary.h"
#include "platform/path_text.h"
#include "platform/stop_signals.h"

namespace hvt::cli {

inline const OptionSpec kPort{"--port", "PORT",
                              "serial port (see 'ports') or 'virtual' for the built-in virtual radio; "
                              "default: the port used last"};
inline const OptionSpec kPassword{"--password", "P", "the radio's password, when it has one"};
inline const OptionSpec kYes{"--yes", "", "answer the confirmations with OK"};
inline const OptionSpec kRetries{"--retries", "N",
                                 "answer 'retry?' with Retry up to N times (default 0), then Cancel"};

// Everything one radio command needs, set up from its options.
class RadioRun {
 public:
  RadioRun(const ParsedCommand& command, CommandIo& io, std::string_view name)
      : name_(name),
        session_(io),
        workspace_(session_.Context(), session_.Prompter()),
        portName_(command.Has("--port") ? command.Value("--port") : session_.Context().PortName()),
        driver_(portName_ == kVirtualPortName
                    ? VirtualLinkDriver(VirtualRadioMemory::FileIn(session_.Context().Folders().Settings))
                    : SerialLinkDriver(portName_)),
        radio_(session_.Context(), workspace_, driver_->Port(), driver_->Timer(), session_.Prompter()) {
    CliPrompter& prompter = session_.Prompter();
    prompter.SetAssumeYes(command.Has("--yes"));
    if (command.Has("--password")) prompter.SetPassword(command.Value("--password"));
    radio_.SetProgressListener([&prompter](int percent) { prompter.ShowProgress(percent); });
    radio_.SetFinishedListener([this] { driver_->Wake(); });
    // The write's confirmation says what it changes since the last read of the radio kept here.
    radio_.SetWriteChanges(ChangesSinceLastRead(session_.Context().Folders().BackupFolder(),
                                                workspace_.Current(), session_.Context().Texts()));
  }

  Session& CommandSession() { return session_; }
  Workspace& Work() { return workspace_; }
  RadioSession& Radio() { return radio_; }
  int Fail(std::string_view message, int exitCode = kExitFailure) {
    return session_.Fail(name_, message, exitCode);
  }

  // False with the exit code set when an option is wrong.
  bool ApplyRetries(const ParsedCommand& command, int& exitCode) {
    if (!command.Has("--retries")) return true;
    const std::string text = command.Value("--retries");
    int retries = -1;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), retries);
    if (error != std::errc{} || end != text.data() + text.size() || retries < 0) {
      exitCode = Fail("--retries takes a whole number from 0", kExitUsage);
      return false;
    }
    session_.Prompter().SetRetries(retries);
    return true;
  }

  // Runs a started operation to its end; true when it succeeded. Ctrl+C cancels it.
  bool Finish(bool started) {
    if (started) {
      const StopSignals stop(driver_->WakeHandle());
      driver_->RunWhile([this] {
        if (StopSignals::Requested() && !cancelRequested_) {
          cancelRequested_ = true;
          radio_.Cancel();
        }
        return radio_.IsRunning();
      });
    }
    session_.Prompter().EndProgressLine();
    if (!driver_->Finish()) Fail("the virtual radio's memory could not be kept");
    const bool succeeded = started && radio_.LastResult() && radio_.LastResult()->Success;
    if (succeeded) {
      KeepPortUsed();
    } else if (!started && driver_->OpenFailed()) {
      Fail("the port " + portName_ + " could not be opened");
    } else if (!started) {
      Fail("nothing was transferred");
    } else if (radio_.LastResult()->Declined) {
      // The question line ends in its answer; as before the transfer, a declined write is no Ctrl+C.
      Fail("the write was not confirmed; nothing was written");
    } else if (Cancelled() && radio_.LastResult()->Data.BlocksWritten) {
      Fail("cancelled: the radio now holds a partly written configuration; write it again", kExitCancelled);
    } else if (Cancelled()) {
      // Stopped before the first block: the radio is as it was.
      Fail(radio_.LastResult()->Kind == OperationKind::Write ? "cancelled: nothing was written"
                                                             : "cancelled: nothing was kept",
           kExitCancelled);
    } else if (radio_.LastResult()->Data.PasswordWrong) {
      Fail("wrong password: the radio did not accept it");
    } else if (radio_.LastResult()->Data.RetryDeclined && !radio_.LastResult()->Data.BlocksWritten) {
      // The link tells nothing after the Retry question; the question line ends in its answer.
      Fail(radio_.LastResult()->Kind == OperationKind::Write
               ? "the radio did not respond; nothing was written"
               : "the radio did not respond; nothing was kept");
    }
    return succeeded;
  }

  // Where the configuration read was kept as a backup; why it was not, the outcome message said.
  void TellBackup() {
    const std::optional<BackupResult>& backup = radio_.LastBackup();
    if (backup && *backup)
      session_.Prompter().Tell("backup of what the radio held: " + PathText(backup->Value));
  }

  // The exit code of an operation that did not succeed.
  int FailureExit() const { return Cancelled() ? kExitCancelled : kExitFailure; }

  // False with the exit code set when no port was given and none was used before, or the port
  // cannot be used.
  bool CheckPort(int& exitCode) {
    if (portName_.empty()) {
      exitCode = Fail("no --port given and none used before (see 'hvt7300-cli ports')", kExitUsage);
      return false;
    }
    if (const auto problem = driver_->Problem()) {
      exitCode = Fail(*problem);
      return false;
    }
    return true;
  }

 private:
  // The port that worked becomes the default; the settings file is written only when it changes.
  void KeepPortUsed() {
    AppContext& context = session_.Context();
    if (context.PortName() == portName_) return;
    context.SetPortName(portName_);
    if (!context.SavePortNumber()) {
      session_.Prompter().Tell("the port used could not be kept as the default (settings file not written)");
    }
  }

  std::string name_;
  Session session_;
  Workspace workspace_;
  std::string portName_;
  std::unique_ptr<LinkDriver> driver_;
  // Stopped by the user's Ctrl+C; a declined confirmation is a failure as it always was.
  bool Cancelled() const {
    return radio_.LastResult() && radio_.LastResult()->Cancelled && !radio_.LastResult()->Declined;
  }

  RadioSession radio_;
  bool cancelRequested_ = false;
};

}  // namespace hvt::cli
