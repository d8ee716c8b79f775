/*
 * Runs the three radio operations on top of the packet engine and the protocol state machine. Each
 * Start* call goes through Begin, which opens the port and resets the result. Run then hands the
 * setup, the plan and the result's exchange data to the protocol. From then on the protocol calls
 * back through the ExchangeOwner hooks: ConfirmWrite, ProgressRestarts, CountBlock and
 * EndOperation. EndOperation closes the exchange, tells the observer, clears the running flag and
 * then tells the user at most one outcome message.
 */
#include "link/radio_operation.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "i18n/text_keys.h"
#include "link/block_contents.h"
#include "model/embedded_info.h"

namespace hvt {

WriteJob WriteJobFor(Configuration& records, BandVariant band, std::optional<TestDataArea> testData,
                     AutoTestRecording* recording) {
  // Encode captures records by reference, so the records must outlive the write. Confirmed, Verify
  // and Changes keep their defaults: false, false and empty.
  return WriteJob{
      .Encode = [&records, recording](RadioImage& image) { return EncodeAll(records, image, recording); },
      .Channels = records.Channels,
      .Band = band,
      .TestData = testData,
  };
}

std::optional<int> ProgressCounter::CountBlock(int totalBlocks) {
  ++done_;
  // Integer division with one extra in the denominator. With 789 blocks, the 789th gives 78900 /
  // 790 = 99 and a 790th gives 100. With totalBlocks 0 the denominator is 1 and the min caps it at
  // 100.
  const int percent = std::min(done_ * 100 / (totalBlocks + 1), 100);
  // An unchanged percent returns nullopt, so the observer only hears changes.
  if (percent == lastShown_) return std::nullopt;
  lastShown_ = percent;
  return percent;
}

RadioOperation::RadioOperation(LinkPort& port, ReplyTimer& timer, Prompter& prompter,
                               const LanguageTexts& texts)
    : prompter_(prompter),
      texts_(texts),
      engine_(port, timer, prompter, texts),
      protocol_(engine_, prompter, texts, password_) {
  // The protocol is registered with the engine only once the engine, the password and the protocol
  // are all constructed, in their declaration order.
  engine_.SetClient(&protocol_);
}

bool RadioOperation::StartRead(bool withTestData) {
  // Confirm runs only after Begin has opened the port, and it closes the port itself when the user
  // declines.
  if (!Begin(OperationKind::Read, withTestData) || !Confirm(BuiltInText::ReadConfirmation)) return false;
  plan_.StartReadPlan();
  Run(BandVariant::Full);
  return true;
}

bool RadioOperation::StartWrite(const WriteJob& job) {
  // A write is not confirmed here: ConfirmWrite asks once the radio's serial number has arrived.
  if (!Begin(OperationKind::Write, job.TestData.has_value())) return false;
  result_.Verified = job.Verify;
  writeConfirmed_ = job.Confirmed;
  findChanges_ = job.Changes;
  // Encode fills the image that Begin has just cleared. On failure, the tag and any detail go on
  // separate lines, the port is closed and running_ stays false.
  if (const auto failure = job.Encode(result_.Data.Image)) {
    std::string message(failure->Tag);
    if (!failure->Detail.empty()) message += "\r\n" + failure->Detail;
    prompter_.Tell(message);
    engine_.ClosePort();
    return false;
  }
  if (job.TestData) result_.Data.TestData = *job.TestData;
  plan_.BuildWritePlan(job.Channels);
  Run(job.Band);
  return true;
}

bool RadioOperation::StartInformationRead() {
  if (!Begin(OperationKind::InformationRead, false)) return false;
  plan_.StartSequentialPlan();
  Run(BandVariant::Full);
  return true;
}

bool RadioOperation::Begin(OperationKind kind, bool withTestData) {
  // The running check and the port are tested before anything is reset, so a refused start leaves
  // the previous result untouched.
  if (running_ || !engine_.OpenLinkPort()) return false;
  result_.Kind = kind;
  result_.Success = false;
  result_.Cancelled = false;
  result_.Verified = false;
  result_.Declined = false;
  result_.WithTestData = withTestData;
  result_.Data = {};
  result_.Changes.reset();
  writeConfirmed_ = false;
  findChanges_ = nullptr;
  outcomeAddition_.clear();
  progress_.Reset();
  return true;
}

bool RadioOperation::Confirm(BuiltInText question) {
  if (prompter_.Ask(texts_.BuiltIn(question), PromptButtons::OkCancel, PromptIcon::Question) ==
      PromptAnswer::Ok) {
    return true;
  }
  engine_.ClosePort();
  return false;
}

WriteConsent RadioOperation::ConfirmWrite() {
  std::optional<WriteChanges> changes;
  if (findChanges_) {
    // By this point the protocol has stored the serial number's block in Data.Information, which
    // is where the serial number is decoded from.
    changes = findChanges_(DecodeEmbeddedInfo(result_.Data.Information).SerialNumber);
    result_.Changes = *changes;
    // Only the stored copy loses Show; the local changes keep it for the question's loop.
    result_.Changes->Show = nullptr;
    if (observer_ != nullptr) observer_->OnWriteChanges(*result_.Changes);
  }
  // A write agreed to beforehand skips the dialog and keeps the job's Verify.
  if (writeConfirmed_) return {.Go = true, .Verify = result_.Verified};

  std::string question(texts_.BuiltIn(BuiltInText::WriteConfirmation));
  if (changes && !changes->Summary.empty()) question += "\n" + changes->Summary;
  const bool showable = changes && changes->Show;
  const std::string_view showText = showable ? texts_.BuiltIn(BuiltInText::ShowChanges) : std::string_view();
  bool verify = result_.Verified;
  PromptAnswer answer = PromptAnswer::Cancel;
  // The changes open over the question and it is asked again after them, the check box as it was.
  while ((answer = prompter_.AskWithCheckBox(question, PromptButtons::OkCancel, PromptIcon::Question,
                                             texts_.BuiltIn(BuiltInText::VerifyAfterWriting), verify,
                                             showText)) == PromptAnswer::Extra &&
         showable) {
    // If the answer is Extra while nothing is showable, the loop stops and the write counts as
    // declined, because only Ok means go.
    changes->Show();
  }
  const bool go = answer == PromptAnswer::Ok;
  // The box's final state goes back to the protocol as setup.Verify, and CountBlock doubles its
  // total when it is set.
  result_.Verified = verify;
  result_.Declined = !go;
  return {.Go = go, .Verify = verify};
}

void RadioOperation::Run(BandVariant band) {
  // Running is set before Start because the protocol may call EndOperation before Start returns.
  // The later SetRunning(false) then still reports the change.
  SetRunning(true);
  protocol_.Start({.Kind = result_.Kind,
                   .WithTestData = result_.WithTestData,
                   .ConfigurationBand = band,
                   .Verify = result_.Verified},
                  plan_, result_.Data, *this);
}

void RadioOperation::SetRunning(bool running) {
  if (running_ == running) return;
  running_ = running;
  if (observer_ != nullptr) observer_->OnRunningChanged(running);
}

void RadioOperation::ProgressRestarts() {
  if (observer_ != nullptr) observer_->OnProgress(progress_.Restart());
}

void RadioOperation::CountBlock() {
  // A verified write counts each block twice and reaches 100 % with the last block read back.
  const int total = plan_.TotalBlocks() * (result_.Verified ? 2 : 1);
  const std::optional<int> percent = progress_.CountBlock(total);
  if (percent && observer_ != nullptr) observer_->OnProgress(*percent);
}

void RadioOperation::Cancel() {
  // A Cancel while nothing runs is ignored.
  if (running_) protocol_.Cancel();
}

void RadioOperation::EndOperation(OperationOutcome outcome) {
  // The exchange is finished before OnFinished, so the observer sees the port closed.
  engine_.Finish();
  const bool success = outcome == OperationOutcome::Succeeded;
  result_.Success = success;
  result_.Cancelled = outcome == OperationOutcome::Cancelled;
  if (observer_ != nullptr) observer_->OnFinished(result_);

  struct Messages {
    std::optional<std::int32_t> Succeeded;
    std::int32_t Failed;
  };
  const Messages messages = [&]() -> Messages {
    switch (result_.Kind) {
      case OperationKind::Read:
        return {text_key::ReadSucceeded, text_key::ReadFailed};
      case OperationKind::Write:
        return {text_key::WriteSucceeded, text_key::WriteFailed};
      case OperationKind::InformationRead:
        return {std::nullopt, text_key::InformationReadFailed};
    }
    // This is only reached for a kind the switch does not list.
    return {std::nullopt, text_key::ReadFailed};
  }();
  // Running ends after OnFinished and before any message box.
  SetRunning(false);
  // The owner of a cancelled write says what the radio holds now and offers to write again; a
  // write declined at its confirmation needs no word.
  if (result_.Cancelled) {
    if (result_.Kind == OperationKind::Read) {
      prompter_.Tell(texts_.BuiltIn(BuiltInText::ReadCancelled));
    } else if (result_.Kind == OperationKind::Write && !result_.Declined && !result_.Data.BlocksWritten) {
      prompter_.Tell(texts_.BuiltIn(BuiltInText::WriteCancelledUnchanged));
    }
    return;
  }
  // Blocks that came back different outrank every other message, including a success.
  if (!result_.Data.DifferingBlocks.empty()) {
    prompter_.Tell(DescribeDifferingBlocks(result_.Data.DifferingBlocks, texts_), PromptIcon::Warning);
    return;
  }
  if (success && result_.Verified) {
    prompter_.Tell(texts_.BuiltIn(BuiltInText::WriteVerified));
    return;
  }
  if (success) {
    if (!messages.Succeeded) return;
    // The exchange empties the addition, so it cannot carry over into the next operation's
    // message.
    const std::string addition = std::exchange(outcomeAddition_, {});
    if (addition.empty()) {
      prompter_.Tell(texts_.LanguageText(*messages.Succeeded));
    } else {
      prompter_.Tell(texts_.LanguageText(*messages.Succeeded) + "\n" + addition, PromptIcon::Warning);
    }
    return;
  }
  TellFailure(messages.Failed);
}

// One message: the failure text, then why, then what it did to the radio.
void RadioOperation::TellFailure(std::int32_t failedKey) {
  const ExchangeData& data = result_.Data;
  // The radio counts as changed only for a write that sent at least one block. In that case the
  // message gets a warning icon, even after a declined Retry.
  const bool radioChanged = result_.Kind == OperationKind::Write && data.BlocksWritten;
  // The Retry question has said that the radio does not answer; after its Cancel a second box
  // would only repeat it, unless the radio was changed.
  if (data.RetryDeclined && !radioChanged) return;
  std::string text = texts_.LanguageText(failedKey);
  if (!data.PortProblem.empty()) text += "\n" + data.PortProblem;
  if (data.PasswordWrong) text += "\n" + texts_.LanguageText(text_key::PasswordWrong);
  if (radioChanged) text += "\n" + std::string(texts_.BuiltIn(BuiltInText::FleetPartlyWritten));
  prompter_.Tell(text, radioChanged ? PromptIcon::Warning : PromptIcon::None);
}

}  // namespace hvt
