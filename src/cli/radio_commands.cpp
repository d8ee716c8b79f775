/*
 * Implements the single-radio commands read, write and info, and the port list. Each radio command
 * builds a RadioRun, checks the port and retry options, then starts one radio operation and lets
 * Finish drive it; failures exit through run.Fail or run.FailureExit. Read checks both targets
 * before touching the radio. It then writes the optional test-mode area before the configuration,
 * puts the area file back if the configuration cannot be saved, and falls back to a recovery file
 * in the settings folder.
 */
#include "cli/radio_commands.h"

#include <algorithm>
#include <charconv>
#include <ctime>

#include "app/radio_session.h"
#include "app/virtual_radio_memory.h"
#include "app/workspace.h"
#include "cli/link_driver.h"
#include "cli/output_target.h"
#include "cli/radio_run.h"
#include "cli/session.h"
#include "model/codec_chain.h"
#include "platform/file_io.h"
#include "platform/path_text.h"
#include "platform/stop_signals.h"
#include "qt/serial_ports.h"

namespace hvt::cli {

namespace {

const OptionSpec kTestData{"--test-data", "FILE",
                           "carry the 64-byte test-mode area too: read saves it to FILE, write sends FILE"};
const OptionSpec kVerify{
    "--verify", "", "after writing, read every written block back and compare; a difference fails the write"};
const OptionSpec kOutput{"-o", "FILE.dat", "the file to write after a successful read", true};

// The configuration (and the test-mode area) of a successful read go to a recovery file in the
// settings folder when the chosen files cannot be written; the paths are printed.
int KeepInRecovery(RadioRun& run, const std::optional<std::filesystem::path>& testDataPath) {
  // Errors from create_directories are ignored; a folder that still cannot be used shows up as the
  // SaveFile failure below.
  const std::filesystem::path folder = run.CommandSession().Context().Folders().Settings / "recovered";
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  // Named by the current time through RecoveryPath, which skips existing names, so a later failure
  // never overwrites an earlier recovery file.
  const std::filesystem::path configuration = RecoveryPath(folder, std::time(nullptr), ".dat");
  if (run.Work().SaveFile(configuration) != FileCheck::Ok) {
    return run.Fail("the configuration read from the radio could not be saved, not even in " +
                    PathText(folder));
  }
  std::string kept = "the configuration read from the radio is kept in " + PathText(configuration);
  if (testDataPath) {
    std::filesystem::path area = configuration;
    // The area goes beside the configuration as its stem plus -test.bin; if that write fails, the
    // area is only left out of the message.
    area.replace_filename(PathFromText(PathText(configuration.stem()) + "-test.bin"));
    if (WriteFileAtomically(area, std::span<const std::uint8_t>(run.Radio().TestData()))) {
      kept += ", its test-mode area in " + PathText(area);
    }
  }
  // Still a failure exit even when the data was kept, since the chosen files were not written.
  return run.Fail(kept);
}

// Puts a file back as it was before a write: its old bytes, or no file.
void Restore(const std::filesystem::path& path, const std::optional<std::vector<std::uint8_t>>& previous) {
  // Both a failed rewrite and a failed removal are ignored.
  std::error_code ignored;
  if (previous) {
    static_cast<void>(WriteFileAtomically(path, std::span<const std::uint8_t>(*previous)));
  } else {
    std::filesystem::remove(path, ignored);
  }
}

int RunRead(const ParsedCommand& command, CommandIo& io) {
  RadioRun run(command, io, "read");
  int exitCode = kExitOk;
  if (!run.CheckPort(exitCode) || !run.ApplyRetries(command, exitCode)) return exitCode;
  const std::filesystem::path output = command.PathValue("-o");
  const std::optional<std::filesystem::path> testDataPath =
      command.Has("--test-data") ? std::optional(command.PathValue("--test-data")) : std::nullopt;
  // A read is worth nothing when its result cannot be kept: both targets are checked first.
  for (const std::optional<std::filesystem::path>& target : {std::optional(output), testDataPath}) {
    if (!target) continue;
    if (const auto problem = OutputTargetProblem(*target)) return run.Fail(*problem + "; nothing was read");
  }
  // The test-mode area is carried only when --test-data is given.
  run.Radio().SetTestDataOn(testDataPath.has_value());
  if (!run.Finish(run.Radio().StartRead())) return run.FailureExit();

  // The small area first, the configuration second; if the configuration fails, the area file is
  // put back as it was, so the two files never come from different reads.
  std::optional<std::vector<std::uint8_t>> previousArea;
  if (testDataPath) {
    std::error_code error;
    if (std::filesystem::exists(*testDataPath, error)) {
      // The old content, up to 1024 * 1024 bytes, is kept so it can be put back. If it cannot be
      // read, the area file is left untouched and everything goes to recovery.
      FileReadResult old = ReadWholeFile(*testDataPath, 1024 * 1024);
      if (!old) {
        run.Fail("the test-mode area could not be written to " + PathText(*testDataPath) +
                 " (its old content is unreadable: " + old.Detail() + ")");
        return KeepInRecovery(run, testDataPath);
      }
      previousArea = *std::move(old);
    }
    const FileWriteResult written =
        WriteFileAtomically(*testDataPath, std::span<const std::uint8_t>(run.Radio().TestData()));
    if (!written) {
      run.Fail("the test-mode area could not be written: " + written.Detail());
      return KeepInRecovery(run, testDataPath);
    }
  }
  // Saved only after the area file was written, so a failure here can undo the area.
  if (run.Work().SaveFile(output) != FileCheck::Ok) {
    if (testDataPath) Restore(*testDataPath, previousArea);
    run.Fail("the configuration could not be written to " + PathText(output));
    return KeepInRecovery(run, testDataPath);
  }
  // Reached only after both files were saved.
  run.TellBackup();
  return kExitOk;
}

int RunWrite(const ParsedCommand& command, CommandIo& io) {
  RadioRun run(command, io, "write");
  int exitCode = kExitOk;
  if (!run.CheckPort(exitCode) || !run.ApplyRetries(command, exitCode)) return exitCode;
  // A file that does not open gives kExitFailure without a message of its own here.
  if (run.Work().OpenFile(command.PathArgument(0)) != FileCheck::Ok) return kExitFailure;
  // A configuration the encoders refuse never reaches the radio, and exits as 'encode' does.
  if (const auto failure = TrialEncode(run.Work().Current()))
    return run.Fail(EncodeFailureLine(*failure), kExitEncoderFailure);
  if (command.Has("--test-data")) {
    // A file of any size other than kTestDataAreaSize is refused, so the copy below fills TestData
    // exactly.
    const auto area = ReadWholeFile(command.PathValue("--test-data"), kTestDataAreaSize);
    if (!area) return run.Fail(area.Detail());
    if (area->size() != kTestDataAreaSize) {
      return run.Fail(command.Value("--test-data") + ": " + std::to_string(area->size()) +
                      " bytes, expected a 64-byte test-mode area");
    }
    // The area is switched on only after it has been copied in full.
    std::copy(area->begin(), area->end(), run.Radio().TestData().begin());
    run.Radio().SetTestDataOn(true);
  }
  run.Radio().SetVerifyAfterWrite(command.Has("--verify"));
  return run.Finish(run.Radio().StartWrite()) ? kExitOk : run.FailureExit();
}

int RunInfo(const ParsedCommand& command, CommandIo& io) {
  RadioRun run(command, io, "info");
  int exitCode = kExitOk;
  if (!run.CheckPort(exitCode) || !run.ApplyRetries(command, exitCode)) return exitCode;
  // Finish can succeed without Information being set; that also counts as a failure.
  if (!run.Finish(run.Radio().StartInformationRead()) || !run.Radio().Information()) return run.FailureExit();
  const EmbeddedInfo& info = *run.Radio().Information();
  // Band index is printed first, on its own; this table fixes the order of the text lines after
  // it.
  const std::pair<const char*, const std::string*> lines[] = {
      {"Model", &info.Model},
      {"Version", &info.Version},
      {"Serial number", &info.SerialNumber},
      {"Production date", &info.ProductionDate},
      {"RF firmware", &info.RfFirmware},
      {"LCD firmware", &info.LcdFirmware},
      {"Area code", &info.AreaCode},
      {"Manufacture code", &info.ManufactureCode},
      {"User code", &info.UserCode},
      {"Dealer code", &info.DealerCode},
      {"Stock date", &info.StockDate},
      {"Sell date", &info.SellDate},
      {"Seller", &info.Seller},
      {"Maintenance date", &info.MaintenanceDate},
      {"Maintenance reason", &info.MaintenanceReason},
  };
  io.Out << "Band index: " << info.BandIndex << "\n";
  for (const auto& [label, value] : lines) io.Out << label << ": " << *value << "\n";
  return kExitOk;
}

// Prints one line per entry from AvailableSerialPorts, adding its description after two spaces
// when there is one; the exit is always OK.
int RunPorts(const ParsedCommand&, CommandIo& io) {
  for (const SerialPortEntry& port : AvailableSerialPorts()) {
    io.Out << port.Name;
    if (!port.Description.empty()) io.Out << "  " << port.Description;
    io.Out << "\n";
  }
  return kExitOk;
}

}  // namespace

Command ReadCommand() {
  return {"read",
          "Read the configuration from the radio and save it.",
          {kPort, kOutput, kPassword, kYes, kRetries, kTestData},
          {},
          RunRead};
}

Command WriteCommand() {
  return {"write",
          "Write a configuration to the radio.",
          {kPort, kPassword, kYes, kRetries, kVerify, kTestData},
          {{"FILE.dat", "the configuration file"}},
          RunWrite};
}

Command InfoCommand() {
  return {"info",
          "Read the radio's service information (serial number, dates, dealer data).",
          {kPort, kPassword, kRetries},
          {},
          RunInfo};
}

Command PortsCommand() {
  return {"ports", "List the serial ports (and the virtual radio).", {}, {}, RunPorts, false};
}

}  // namespace hvt::cli
