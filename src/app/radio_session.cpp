/*
 * Drives a RadioOperation for the workspace. Each Start method clears the previous outcome and
 * hands a job to the operation. The operation reports back through OnProgress, OnRunningChanged
 * and OnFinished. OnFinished passes the result to Accept, which routes it by kind: a comparison
 * read lands in radioHeld_, a plain read replaces the workspace and is kept as a backup, and an
 * information read fills information_. Enter turns running changes into state-listener calls only
 * when the state really differs, so listeners see each change once.
 */
#include "app/radio_session.h"

#include <utility>

#include "i18n/fill_in.h"
#include "model/codec_chain.h"

namespace hvt {

RadioSession::RadioSession(AppContext& context, Workspace& workspace, LinkPort& port, ReplyTimer& timer,
                           Prompter& prompter)
    : context_(context), workspace_(workspace), operation_(port, timer, prompter, context.Texts()) {
  // Without this registration no progress, running or finished event would reach the session.
  operation_.SetObserver(this);
}

bool RadioSession::StartRead() {
  // The save offer comes before anything is cleared, so declining it leaves the last result,
  // backup and comparison base as they were.
  if (operation_.IsRunning() || !workspace_.OfferToSaveChanges()) return false;
  lastResult_.reset();
  lastBackup_.reset();
  // With no comparison base, Accept treats the result as a plain read that replaces the workspace.
  comparisonBase_.reset();
  return operation_.StartRead(testDataOn_);
}

bool RadioSession::StartComparisonRead(const Configuration& base) {
  if (operation_.IsRunning()) return false;
  lastResult_.reset();
  // Cleared up front, so a failed comparison read leaves RadioHeld() empty rather than showing an
  // older read.
  radioHeld_.reset();
  comparisonBase_ = base;
  // Comparison reads never carry test data. If the start is refused, the base is dropped again so
  // that a later plain read is not taken for a comparison.
  if (operation_.StartRead(false)) return true;
  comparisonBase_.reset();
  return false;
}

bool RadioSession::StartWrite(bool confirmed) {
  if (operation_.IsRunning()) return false;
  lastResult_.reset();
  // The test-data area goes with the write only while test data is on; otherwise the job gets no
  // area.
  const std::optional<TestDataArea> testData = testDataOn_ ? std::optional(testData_) : std::nullopt;
  WriteJob job = WriteJobFor(workspace_.Current(), context_.Band(), testData);
  job.Confirmed = confirmed;
  job.Verify = verifyAfterWrite_;
  // The verify choice and the changes finder set through the setters are put into each new job
  // here.
  job.Changes = writeChanges_;
  return operation_.StartWrite(job);
}

bool RadioSession::OfferWriteAgain(Prompter& prompter) const {
  // Asks only after a write that was cancelled once at least one block was written; any other
  // outcome returns false without a question.
  if (!lastResult_ || lastResult_->Kind != OperationKind::Write || !lastResult_->Cancelled ||
      !lastResult_->Data.BlocksWritten)
    return false;
  return prompter.Ask(context_.Texts().BuiltIn(BuiltInText::WriteCancelled), PromptButtons::YesNo,
                      PromptIcon::Warning) == PromptAnswer::Yes;
}

bool RadioSession::StartInformationRead() {
  if (operation_.IsRunning()) return false;
  lastResult_.reset();
  return operation_.StartInformationRead();
}

void RadioSession::Cancel() {
  // A Cancel while already Cancelling, or while Idle, does nothing.
  if (state_ != SessionState::Running) return;
  Enter(SessionState::Cancelling);
  operation_.Cancel();
}

void RadioSession::OnRunningChanged(bool running) {
  // Cancelling ends only when the operation reports that it stopped running, which brings Idle.
  Enter(running ? SessionState::Running : SessionState::Idle);
}

void RadioSession::Enter(SessionState state) {
  // Repeated reports of the same state do not call the listener again.
  if (state_ == state) return;
  state_ = state;
  if (stateChanged_) stateChanged_(state);
}

void RadioSession::OnProgress(int percent) {
  if (progress_) progress_(percent);
}

void RadioSession::OnFinished(const OperationResult& result) {
  Accept(result);
  if (finished_) finished_();
}

void RadioSession::Accept(const OperationResult& result) {
  lastResult_ = result;
  // The verify flag is taken back from the result, so a choice made in the write confirmation
  // holds for the next write.
  if (result.Kind == OperationKind::Write) verifyAfterWrite_ = result.Verified;
  // The base is taken out whatever the outcome, so it never outlives the read it was set for.
  std::optional<Configuration> comparisonBase = std::exchange(comparisonBase_, std::nullopt);
  // A failed operation is still kept in lastResult_ but changes nothing else.
  if (!result.Success) return;
  if (comparisonBase && result.Kind == OperationKind::Read) {
    // Decoded over the base, not the workspace; the model name and band are left as they are.
    DecodeAll(result.Data.Image, *comparisonBase);
    radioHeld_ = std::move(comparisonBase);
    return;
  }
  if (result.Data.Identity) {
    context_.SetModelName(result.Data.Identity->Model);
  }
  switch (result.Kind) {
    case OperationKind::Read:
      if (result.WithTestData) testData_ = result.Data.TestData;
      // The band comes from the radio's identity when it reports one; otherwise the current band
      // is used.
      workspace_.AcceptImage(result.Data.Image, result.Data.Identity && result.Data.Identity->Band()
                                                    ? *result.Data.Identity->Band()
                                                    : context_.Band());
      // Kept from the workspace after it took the image, named by the serial number in the radio's
      // information block.
      lastBackup_ = KeepBackup(context_.Folders().BackupFolder(), workspace_.Current(),
                               DecodeEmbeddedInfo(result.Data.Information).SerialNumber, LocalNow());
      // A backup that could not be written does not fail the read; its reason is added to the
      // operation's outcome.
      if (!*lastBackup_) {
        operation_.AddToOutcome(
            FillIn(context_.Texts().BuiltIn(BuiltInText::NoBackupKept), {lastBackup_->Detail}));
      }
      break;
    case OperationKind::InformationRead:
      information_ = DecodeEmbeddedInfo(result.Data.Information);
      break;
    case OperationKind::Write:
      break;
  }
}

}  // namespace hvt
