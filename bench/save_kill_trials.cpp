/*
 * Measures what a save leaves behind when it is killed part-way. A forked child atomically writes
 * one of two distinguishable configuration images to a target file, by one of two ways, and the
 * parent kills it after a random delay. RunSaveKillTrials first times uninterrupted saves to pick
 * delays from zero to a quarter beyond a typical save. After each trial it reads the target back
 * and records whether it holds the new image, the old one or neither, and it counts any other name
 * in the folder as temporary or stray. When something was left, it saves again and counts what
 * still remains.
 */
#include "save_kill_trials.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "files/configuration_file.h"
#include "platform/file_io.h"
#include "platform/temporary_name.h"

namespace hvt {

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;
using Clock = std::chrono::steady_clock;

constexpr std::string_view kTargetName = "a.dat";

// The names and Reserved carry the letter, so the 'A' and 'B' images differ and a read-back shows
// which save produced it.
Bytes ContentNamed(char letter) {
  Configuration configuration;
  for (std::size_t slot = 0; slot < configuration.Channels.Entries.size(); ++slot) {
    configuration.Channels.Entries[slot].Name = std::string(1, letter) + std::to_string(slot % 1000);
  }
  configuration.Reserved = letter;
  return ToFileBytes(configuration);
}

Bytes Contents(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool Save(const fs::path& path, const Bytes& bytes, SaveWay way) {
  return way == SaveWay::AnonymousFile ? WriteFileAtomically(path, bytes).Ok()
                                       : WriteFileAtomicallyThroughNamedFile(path, bytes).Ok();
}

// Starts a child that saves and exits; after `delay`, if given, it is killed if still running.
// True when the kill came first.
bool SaveInChild(const fs::path& path, const Bytes& bytes, SaveWay way,
                 std::optional<std::chrono::microseconds> delay) {
  const pid_t child = ::fork();
  // The child's exit code reports the save's result; _exit skips the cleanup of state copied from
  // the parent by fork.
  if (child == 0) ::_exit(Save(path, bytes, way) ? 0 : 1);
  if (delay) {
    // A zero delay sends the kill at once, without sleeping; with no delay, the parent simply
    // waits for the save to finish.
    if (delay->count() > 0) std::this_thread::sleep_for(*delay);
    ::kill(child, SIGKILL);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  // A child that finished before SIGKILL arrived reports a normal exit, so this tells an
  // interrupted save from a kill that came too late.
  return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

// Names in the folder other than the target.
std::vector<std::string> OthersIn(const fs::path& folder) {
  std::vector<std::string> others;
  for (const auto& entry : fs::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    if (name != kTargetName) others.push_back(name);
  }
  return others;
}

}  // namespace

SaveKillFigures RunSaveKillTrials(const fs::path& folder, int trials, SaveWay way, std::uint32_t seed) {
  const fs::path target = folder / kTargetName;
  const Bytes contents[2] = {ContentNamed('A'), ContentNamed('B')};
  SaveKillFigures figures;
  // When the first save fails, the figures come back all zero, Trials included.
  if (!Save(target, contents[0], way)) return figures;

  // How long an uninterrupted save takes, child and all.
  constexpr int kCalibrationSaves = 20;
  const auto start = Clock::now();
  for (int i = 0; i < kCalibrationSaves; ++i) {
    SaveInChild(target, contents[i % 2], way, std::nullopt);
  }
  // The mean covers fork and wait as well as the save. For example, 20 saves in 40 ms give 2000
  // µs, so delays range from 0 to 2500 µs.
  const auto whole =
      std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start) / kCalibrationSaves;
  figures.MeanSaveMilliseconds = static_cast<double>(whole.count()) / 1000.0;
  // The calibration ends on contents[1], so the target goes back to contents[0] and trial 0, which
  // writes contents[1], replaces something different.
  Save(target, contents[0], way);

  std::mt19937 random(seed);
  std::uniform_int_distribution<long> delay(0, whole.count() * 5 / 4);
  for (int trial = 0; trial < trials; ++trial) {
    const Bytes& next = contents[(trial + 1) % 2];
    ++figures.Trials;
    if (SaveInChild(target, next, way, std::chrono::microseconds(delay(random)))) {
      ++figures.Killed;
    } else {
      ++figures.Completed;
    }
    const Bytes now = Contents(target);
    if (now == next) {
      ++figures.Replaced;
    } else if (now != contents[0] && now != contents[1]) {
      ++figures.MixedOrMissing;
    }
    bool leftSomething = false;
    for (const std::string& name : OthersIn(folder)) {
      leftSomething = true;
      // Names that match the target's temporary-name pattern count as hidden; any other name
      // counts as stray.
      ++(IsTemporaryNameFor(name, kTargetName, 255) ? figures.HiddenLeft : figures.StrayLeft);
    }
    if (leftSomething) {
      // Saves what the target already holds, so its contents stay the same and only the fate of
      // the leftovers is measured.
      Save(target, now, way);
      figures.StrayAfterNextSave += static_cast<int>(OthersIn(folder).size());
    }
  }
  return figures;
}

}  // namespace hvt
