// `diff` as scripts and dealers use it: the listing, the JSON, diff's exit codes, and a comparison
// with the virtual radio that keeps nothing.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "cli/cli_fixture.h"
#include "files/configuration_file.h"

namespace hvt::cli {
namespace {

namespace fs = std::filesystem;

// Each test starts from a.dat made by `new`. SetUp asserts its exit code, so a failed start stops
// the test before any diff runs.
class DiffCommand : public CliHome {
 protected:
  void SetUp() override {
    CliHome::SetUp();
    ASSERT_EQ(Cli({"new", "-o", At("a.dat")}).Exit, 0);
  }

  // A copy of a.dat with `edit` applied.
  std::string Changed(const std::string& name, const std::function<void(Configuration&)>& edit,
                      const std::string& from = "a.dat") {
    // EXPECT is used rather than ASSERT because gtest's ASSERT macros can only be used in
    // functions that return void, and this one returns the new file's path.
    Configuration records;
    EXPECT_EQ(ReadConfigurationFile(At(from), records), FileCheck::Ok);
    edit(records);
    EXPECT_EQ(WriteConfigurationFile(At(name), records), FileCheck::Ok);
    return At(name);
  }

  // The two edits fall in two different records, so a diff against the unedited file gives one
  // line under each of two headings, 2 differences in all.
  static void ChannelFiveAndSquelch(Configuration& records) {
    records.Channels.Find(5)->Power = 2;
    records.Options.SquelchLevelA = 7;
  }

  std::size_t Backups() const {
    const fs::path folder = home_ / "backups";
    // A missing folder counts as zero, because directory_iterator throws on a path that does not
    // exist.
    if (!fs::exists(folder)) return 0;
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
  }
};

// The exit codes follow diff's: 0 for equal files and 1 when there are differences. The listing
// puts the lines under record headings as "entry  Field: A -> B".
TEST_F(DiffCommand, ListsTheDifferencesByRecordAndExitsAsDiffDoes) {
  const Outcome same = Cli({"diff", At("a.dat"), At("a.dat")});
  EXPECT_EQ(same.Exit, 0);
  EXPECT_EQ(same.Out, "No differences.\n");

  const std::string b = Changed("b.dat", ChannelFiveAndSquelch);
  const Outcome different = Cli({"diff", At("a.dat"), b});
  EXPECT_EQ(different.Exit, 1) << different.Err;
  EXPECT_EQ(different.Out,
            "Channel list\n"
            "  5  Power: Low -> High\n"
            "Function Settings\n"
            "  Squelch Level A: Off -> 7\n"
            "\n"
            "2 differences\n");
}

// A deleted channel appears with a b of null and is reported by its RX frequency only. A field
// outside the channel list has an empty entry and a null index.
TEST_F(DiffCommand, JsonNamesEveryDifferenceAndAMissingSideIsNull) {
  const std::string b = Changed("b.dat", [](Configuration& records) {
    records.Options.SquelchLevelA = 7;
    DeleteChannel(records.Channels, 2);
  });
  const Outcome outcome = Cli({"diff", "--json", At("a.dat"), b});
  EXPECT_EQ(outcome.Exit, 1);
  EXPECT_EQ(outcome.Out,
            "{\"a\":\"" + At("a.dat") + "\",\"b\":\"" + b +
                "\",\"count\":2,\"differences\":["
                "{\"record\":\"channels\",\"entry\":\"2\",\"index\":2,\"field\":\"RX Freq (MHz)\","
                "\"declared\":\"\",\"a\":\"446.01875\",\"b\":null},"
                "{\"record\":\"functions\",\"entry\":\"\",\"index\":null,\"field\":\"Squelch Level A\","
                "\"declared\":\"SquelchLevelA\",\"a\":\"Off\",\"b\":\"7\"}]}\n");
}

// Every failure, from a missing file to a wrong number of arguments, exits with 2 and prints
// nothing to standard output. Only the start of each message is matched, so the reason after
// "short.dat: " may vary.
TEST_F(DiffCommand, TroubleExitsWithTwoNamingTheFileAndTheReason) {
  std::ofstream(At("short.dat")) << "not a configuration";
  struct Case {
    std::vector<std::string> Arguments;
    std::string Message;
  };
  const Case cases[] = {
      {{"diff", At("a.dat"), At("absent.dat")}, At("absent.dat") + ": No such file or directory"},
      {{"diff", At("short.dat"), At("a.dat")}, At("short.dat") + ": "},
      {{"diff", At("a.dat")}, "give B.dat, or --radio"},
      {{"diff", "--radio", "--port", "virtual", At("a.dat"), At("a.dat")}, "give no B.dat"},
      {{"diff"}, "expected 1 to 2 argument(s), got 0"},
  };
  for (const Case& c : cases) {
    const Outcome outcome = Cli(c.Arguments);
    EXPECT_EQ(outcome.Exit, 2) << c.Message;
    EXPECT_EQ(outcome.Out, "") << c.Message;
    EXPECT_NE(outcome.Err.find(c.Message), std::string::npos) << outcome.Err;
  }
}

// a.dat is written to the virtual radio and read back, so held.dat is exactly what the radio holds
// and the first comparison must find nothing.
TEST_F(DiffCommand, ComparesWithWhatTheRadioHoldsAndKeepsNothing) {
  ASSERT_EQ(Cli({"write", "--port", "virtual", "--yes", At("a.dat")}).Exit, 0);
  ASSERT_EQ(Cli({"read", "--port", "virtual", "--yes", "-o", At("held.dat")}).Exit, 0);
  // The backups are counted after the write and the read, so only what the diffs themselves might
  // add is checked.
  const std::size_t backups = Backups();

  const Outcome same = Cli({"diff", "--radio", "--port", "virtual", "--yes", At("held.dat")});
  EXPECT_EQ(same.Exit, 0) << same.Out << same.Err;
  EXPECT_EQ(same.Out, "No differences.\n");

  const std::string changed = Changed("changed.dat", ChannelFiveAndSquelch, "held.dat");
  // The file is the left side and the radio the right: the changed file has High and squelch 7,
  // while the radio still has Low and Off.
  const Outcome different = Cli({"diff", "--radio", "--port", "virtual", "--yes", changed});
  EXPECT_EQ(different.Exit, 1);
  EXPECT_EQ(different.Out,
            "Channel list\n"
            "  5  Power: High -> Low\n"
            "Function Settings\n"
            "  Squelch Level A: 7 -> Off\n"
            "\n"
            "2 differences\n");
  EXPECT_EQ(Backups(), backups) << "a comparison keeps no backup";

  // A declined read counts as trouble, exit 2, and not as the 1 that means differences.
  const Outcome declined = Cli({"diff", "--radio", "--port", "virtual", changed});
  EXPECT_EQ(declined.Exit, 2) << "without --yes and without a terminal the read is not confirmed";
}

}  // namespace
}  // namespace hvt::cli
