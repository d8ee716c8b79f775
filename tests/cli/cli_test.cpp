/*
 * Drives the hvt7300-cli command line end to end. RunCli and the CliHome fixture's Cli give back
 * the exit code and both output streams, and At names paths inside the fixture's home folder,
 * which holds the band templates under Init. Inputs the command line could not produce, such as a
 * wrong model, an oversized field or a forged channel count, are built with ReadConfigurationFile,
 * WriteConfigurationFile and ToFileBytes. The tests rely on four exit codes: 0 for success, 1 for
 * a failure, 2 for a usage error and 3 when an encoder refuses the configuration. Failing commands
 * must also leave their output files absent or unchanged.
 */
#include "cli/cli.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "cli/cli_fixture.h"
#include "files/commu_book_file.h"
#include "files/configuration_file.h"
#include "model/codec_chain.h"

namespace hvt::cli {
namespace {

TEST(Cli, HelpAndVersionGoToStandardOutput) {
  const Outcome help = RunCli({"--help"});
  EXPECT_EQ(help.Exit, 0);
  EXPECT_NE(help.Out.find("Usage: hvt7300-cli"), std::string::npos);
  EXPECT_NE(help.Out.find("export-epm"), std::string::npos);
  EXPECT_TRUE(help.Err.empty());

  const Outcome version = RunCli({"--version"});
  EXPECT_EQ(version.Exit, 0);
  // HVT_VERSION is joined to the literal at compile time, so the printed version always matches
  // the build's.
  EXPECT_EQ(version.Out, "hvt7300-cli " HVT_VERSION "\n");

  // A command's own --help prints that command's usage and its options, not the general help.
  const Outcome commandHelp = RunCli({"decode", "--help"});
  EXPECT_EQ(commandHelp.Exit, 0);
  EXPECT_NE(commandHelp.Out.find("Usage: hvt7300-cli decode [OPTIONS] IMAGE.bin"), std::string::npos);
  EXPECT_NE(commandHelp.Out.find("-o FILE  the file to write (required)"), std::string::npos);
}

TEST(Cli, HelpListsTheExitCodesAndHelpsWithACommand) {
  const Outcome help = RunCli({"--help"});
  for (const char* line :
       {"0  success", "1  failure", "2  usage error", "3  an encoder refused the configuration"}) {
    EXPECT_NE(help.Out.find(line), std::string::npos) << line;
  }
  // The command's name may come after or before --help, or the --help may come after other
  // options. Each form must print the read usage as the very start of the output; rfind at
  // position 0 makes this a prefix test.
  for (const std::vector<std::string>& arguments : {std::vector<std::string>{"--help", "read"},
                                                    {"read", "--help"},
                                                    {"read", "--port", "virtual", "--help"}}) {
    const Outcome readHelp = RunCli(arguments);
    EXPECT_EQ(readHelp.Exit, 0);
    EXPECT_EQ(readHelp.Out.rfind("Usage: hvt7300-cli read [OPTIONS]", 0), 0U) << readHelp.Out;
  }
}

TEST(Cli, UsageErrorsExitWithTwoAndSayWhatIsWrong) {
  struct Case {
    std::vector<std::string> Arguments;
    const char* Message;
  };
  // An option that needs a value refuses a following word that begins with "--" instead of taking
  // it as the value. An empty --home counts as missing. A repeated option is refused even when
  // both values are the same kind. After --help, the only thing allowed is one known command's
  // name.
  for (const Case& c : {
           Case{{}, "Usage:"},
           Case{{"--frobnicate"}, "unknown option --frobnicate"},
           Case{{"frobnicate"}, "unknown command 'frobnicate'"},
           Case{{"--home"}, "--home needs a folder"},
           Case{{"--home", "--help"}, "--home needs a folder"},
           Case{{"--home", ""}, "--home needs a folder"},
           Case{{"--home", "a", "--home", "b", "new"}, "option --home is given twice"},
           Case{{"--version", "new"}, "--version takes no arguments"},
           Case{{"--help", "new", "-o"}, "--help takes no arguments but a command's name"},
           Case{{"--help", "frobnicate"}, "--help takes no arguments but a command's name"},
           Case{{"new"}, "missing option -o FILE"},
           Case{{"new", "-o", "--help"}, "option -o needs a value (FILE), not --help"},
           Case{{"new", "-o", "--band", "1"}, "option -o needs a value (FILE), not --band"},
           Case{{"new", "-o", "a.dat", "-o", "b.dat"}, "option -o is given twice"},
           Case{{"new", "--band", "0", "--band", "1", "-o", "a.dat"}, "option --band is given twice"},
           Case{{"show"}, "expected 1 argument(s), got 0"},
           Case{{"show", "a.dat", "b.dat"}, "expected 1 argument(s), got 2"},
           Case{{"encode", "a.dat", "-o"}, "option -o needs a value (FILE)"},
           Case{{"show", "a.dat", "--jsn"}, "unknown option --jsn"},
           Case{{"info", "--yes"}, "unknown option --yes"},
           Case{{"read", "--port", "virtual", "--password", "--yes", "-o", "a.dat"},
                "option --password needs a value (P), not --yes"},
           Case{{"fleet", "a.dat"}, "missing option --port PORT"},
       }) {
    const Outcome outcome = RunCli(c.Arguments);
    EXPECT_EQ(outcome.Exit, 2) << c.Message;
    EXPECT_NE(outcome.Err.find(c.Message), std::string::npos) << outcome.Err;
    // A usage error writes only to standard error, so a script reading standard output never gets
    // half a result.
    EXPECT_TRUE(outcome.Out.empty()) << c.Message;
  }
}

TEST(Cli, DataFolderWithoutLanguageFilesIsRefusedAndNothingIsCreated) {
  TempFolder home;
  // The whole data folder is copied, and then one language file and the band-0 template are
  // removed, so the folder is incomplete in a known way.
  std::filesystem::copy(HVT_DATA_DIR, home.Path(), std::filesystem::copy_options::recursive);
  std::filesystem::remove(home / "language/chinese.ini");
  std::filesystem::remove(home / "Init/HVT7300_0.dat");
  // The listing is sorted because the directory iterator gives no fixed order; the before and
  // after lists can then be compared directly.
  const auto listing = [&home] {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(home.Path()))
      names.push_back(entry.path().string());
    std::sort(names.begin(), names.end());
    return names;
  };
  const std::vector<std::string> before = listing();
  struct Case {
    std::string Home;
    std::vector<std::string> Command;
    std::string Message;
  };
  const std::string out = (home / "out.dat").string();
  // The third case points --home at the language folder itself, which has no language/ subfolder,
  // so both language files are named as missing. The fourth names a folder that does not exist.
  const Case cases[] = {
      {home.Path().string(), {"new", "-o", out}, "lacks language/chinese.ini (language files;"},
      {home.Path().string(), {"read", "--port", "virtual", "--yes", "-o", out}, "lacks language/chinese.ini"},
      {(home / "language").string(), {"show", out}, "lacks language/english.ini, language/chinese.ini"},
      {(home / "absent").string(),
       {"new", "-o", out},
       "the data folder " + (home / "absent").string() + " does not exist"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> arguments{"--home", c.Home};
    arguments.insert(arguments.end(), c.Command.begin(), c.Command.end());
    const Outcome outcome = RunCli(arguments);
    EXPECT_EQ(outcome.Exit, 1) << c.Message;
    EXPECT_NE(outcome.Err.find(c.Message), std::string::npos) << outcome.Err;
  }
  // A refused data folder must stop each command before it writes settings, a memory file or the
  // output.
  EXPECT_EQ(listing(), before) << "no settings, no memory file, no folder";
  // The missing home folder must not be created on the way.
  EXPECT_FALSE(std::filesystem::exists(home / "absent"));
}

using CliFiles = CliHome;

TEST_F(CliFiles, NewShowEncodeDecodeWorkTogether) {
  ASSERT_EQ(Cli({"new", "--band", "0", "-o", At("new.dat")}).Exit, 0);
  // A configuration file has this fixed size whatever its contents.
  EXPECT_EQ(std::filesystem::file_size(At("new.dat")), 45755U);

  const Outcome shown = Cli({"show", At("new.dat")});
  EXPECT_EQ(shown.Exit, 0);
  EXPECT_NE(shown.Out.find("Tx(420 - 450 MHz)"), std::string::npos) << shown.Out;
  EXPECT_NE(shown.Out.find("TRF   445.50000      446.50000"), std::string::npos) << shown.Out;

  const Outcome json = Cli({"show", At("new.dat"), "--json"});
  // The JSON text must begin with these fields, in this order and with this indentation.
  EXPECT_EQ(json.Out.rfind(
                "{\n  \"ModelName\": \"HVT7300\",\n  \"BandVariant\": 0,\n  \"Version\": \"V100\",\n", 0),
            0U);
  EXPECT_NE(json.Out.find("\n  \"ChannelCount\": 19,\n"), std::string::npos) << "the band template's";

  ASSERT_EQ(Cli({"encode", At("new.dat"), "-o", At("image.bin")}).Exit, 0);
  // The radio image has a fixed size; decode refuses anything else, as a later test checks.
  EXPECT_EQ(std::filesystem::file_size(At("image.bin")), 12960U);
  // Decoding an image made from a band-0 file with --band 1 marks the result as band 1. The band
  // comes from the option, while the channel count comes from the image.
  ASSERT_EQ(Cli({"decode", At("image.bin"), "--band", "1", "-o", At("decoded.dat")}).Exit, 0);
  Configuration decoded;
  ASSERT_EQ(ReadConfigurationFile(At("decoded.dat"), decoded), FileCheck::Ok);
  EXPECT_EQ(decoded.BandVariant, 1);
  EXPECT_EQ(decoded.Channels.Count, 19);
}

TEST_F(CliFiles, FailuresSayWhyAndWriteNothing) {
  ASSERT_EQ(Cli({"new", "-o", At("good.dat")}).Exit, 0);
  WriteFileBytes(At("short.dat"), "short");
  Configuration other;
  // A well-formed file whose model name differs, so encode stops with Model Error rather than a
  // data error.
  other.ModelName = "HVT730";
  ASSERT_EQ(WriteConfigurationFile(At("model.dat"), other), FileCheck::Ok);
  Configuration spoiled;
  ASSERT_EQ(ReadConfigurationFile(At("good.dat"), spoiled), FileCheck::Ok);
  // BusyLock 300 is written to the file as it stands, and only the encoder refuses it, with exit
  // 3.
  spoiled.Channels.Entries[0].BusyLock = 300;
  ASSERT_EQ(WriteConfigurationFile(At("spoiled.dat"), spoiled), FileCheck::Ok);
  // The BusyLock is reset so that power.dat is refused for its power alone, which the exact
  // message below checks.
  spoiled.Channels.Entries[0].BusyLock = 0;
  spoiled.Channels.Entries[2].Power = 40;  // would have set TalkAround and a spare bit
  ASSERT_EQ(WriteConfigurationFile(At("power.dat"), spoiled), FileCheck::Ok);
  // A book file is 1792 bytes, as a later test shows, so 100 bytes must be refused as a file
  // error.
  WriteFileBytes(At("short.cb"), std::string(100, '1'));
  // A count that indexed past the 203 slots overflowed memory in every command that opened it.
  std::vector<std::uint8_t> crafted = ToFileBytes(spoiled);
  // Bytes 6960 and 6961 hold the channel count low byte first: 0x30 + 0x75 × 256 = 30000, far
  // beyond the 203 slots.
  crafted[6960] = 0x30;
  crafted[6961] = 0x75;
  WriteFileBytes(At("count.dat"), crafted);

  struct Case {
    std::vector<std::string> Arguments;
    int Exit;
    std::string Message;
  };
  // Every case names the same output path, so one check after each case shows that nothing was
  // written.
  const std::string out = At("out");
  // Every command that opens count.dat refuses it with the same count and range: show, encode,
  // write and sim alike. A number outside 0-11, an empty list and a trailing comma in --groups are
  // all usage errors.
  const Case cases[] = {
      {{"show", At("missing.dat")}, 1, "file error."},
      {{"encode", At("short.dat"), "-o", out}, 1, "File Data Error!"},
      {{"encode", At("model.dat"), "-o", out}, 1, "Model Error!"},
      {{"encode", At("spoiled.dat"), "-o", out}, 3, "SetCommDataByFrequencyError"},
      {{"encode", At("power.dat"), "-o", out},
       3,
       "hvt7300-cli encode: SetCommDataByFrequencyError: channel RT: Power 40 does not fit 2 bits (0-3)\n"},
      {{"show", At("count.dat")},
       1,
       "File Data Error! " + At("count.dat") + ": channel count 30000, expected 0-203"},
      {{"encode", At("count.dat"), "-o", out}, 1, "channel count 30000"},
      {{"write", At("count.dat"), "--port", "virtual", "--yes"}, 1, "channel count 30000"},
      {{"sim", "--pty", "--config", At("count.dat")}, 1, "channel count 30000"},
      {{"encode", At("good.dat"), "-o", At("no/such/folder/x.bin")}, 1, "file error."},
      {{"new", "--band", "2", "-o", out}, 2, "--band takes 0 or 1"},
      {{"new", "-o", At("no/such/folder/x.dat")}, 1, "file error."},
      {{"decode", At("good.dat"), "-o", out}, 1, "not an image of 12960 bytes"},
      {{"export-epm", At("good.dat"), "--groups", "0,12", "-o", out}, 2, "--groups takes numbers 0-11"},
      {{"export-epm", At("good.dat"), "--groups", "", "-o", out}, 2, "--groups takes numbers 0-11"},
      {{"export-epm", At("good.dat"), "--groups", "0,", "-o", out}, 2, "--groups takes numbers 0-11"},
      {{"cb-import", At("short.cb"), At("good.dat"), "-o", out}, 1, "file error."},
      {{"cb-import", At("missing.cb"), At("good.dat"), "-o", out},
       1,
       "hvt7300-cli cb-import: file error. " + At("missing.cb") + ": "},
  };
  for (const Case& c : cases) {
    const Outcome outcome = Cli(c.Arguments);
    EXPECT_EQ(outcome.Exit, c.Exit) << c.Arguments[0] << " " << c.Message;
    EXPECT_NE(outcome.Err.find(c.Message), std::string::npos) << outcome.Err;
    EXPECT_FALSE(std::filesystem::exists(out)) << c.Message;
  }
  // An encoder's refusal writes no production file, and an older one stays as it was.
  WriteFileBytes(out, "an older export");
  const Outcome epm = Cli({"export-epm", At("power.dat"), "-o", out});
  EXPECT_EQ(epm.Exit, 3);
  EXPECT_NE(
      epm.Err.find("hvt7300-cli export-epm: SetCommDataByFrequencyError: channel RT: Power 40 does not fit 2 "
                   "bits (0-3)\n"),
      std::string::npos)
      << epm.Err;
  EXPECT_EQ(FileText(out), "an older export");
  // Writing to a path under a missing folder must not create that folder.
  EXPECT_FALSE(std::filesystem::exists(At("no")));
}

TEST_F(CliFiles, ConfigurationTextTurnsBackIntoTheSameFile) {
  ASSERT_EQ(Cli({"new", "--band", "0", "-o", At("band0.dat")}).Exit, 0);
  ASSERT_EQ(Cli({"new", "--band", "1", "-o", At("band1.dat")}).Exit, 0);
  // What only the file keeps: a slot beyond the count, the reserved word, padding after a NUL.
  Configuration kept;
  ASSERT_EQ(ReadConfigurationFile(At("band1.dat"), kept), FileCheck::Ok);
  // These fields hold what the JSON text must carry back exactly: a name with bytes that are not
  // letters, a negative reserved word, a flag set in an unused aux entry, a book code with bytes
  // after its NUL, and a display text with non-ASCII bytes.
  kept.Channels.Entries[150].Name = "OLD\xFF\x01";
  kept.Reserved = -2;
  kept.Aux[7].Used = 1;
  kept.Book.Entries[2].Code = std::string_view("12\0\xFF\xFF", 5);
  kept.Options.PowerOnDisplayText = "\xBA\xC3 OK";
  ASSERT_EQ(WriteConfigurationFile(At("kept.dat"), kept), FileCheck::Ok);
  // Each file goes through show --json and then from-json, and must come back byte for byte. This
  // covers the stock templates as well as the crafted file.
  for (const std::string name :
       {"band0.dat", "band1.dat", "Init/HVT7300_0.dat", "Init/HVT7300_1.dat", "kept.dat"}) {
    // SCOPED_TRACE adds the file's name to any failure inside the loop.
    SCOPED_TRACE(name);
    const Outcome shown = Cli({"show", "--json", At(name)});
    ASSERT_EQ(shown.Exit, 0) << shown.Err;
    WriteFileBytes(At("text.json"), shown.Out);
    const Outcome back = Cli({"from-json", At("text.json"), "-o", At("back.dat")});
    ASSERT_EQ(back.Exit, 0) << back.Err;
    EXPECT_EQ(FileBytes(At("back.dat")), FileBytes(At(name)));
  }
}

TEST_F(CliFiles, ConfigurationTextThatCannotBeTakenWritesNothing) {
  ASSERT_EQ(Cli({"new", "--band", "0", "-o", At("good.dat")}).Exit, 0);
  std::string text = Cli({"show", "--json", At("good.dat")}).Out;
  WriteFileBytes(At("good.json"), text);
  // The first 100 characters of the JSON text, cut off mid-document, so parsing fails at a
  // reported line.
  WriteFileBytes(At("cut.json"), std::string_view(text).substr(0, 100));
  // The search starts at the channel numbered 1, so only that channel's receive frequency is
  // changed. Both strings are 21 characters long, so the rest of the text keeps its offsets.
  const std::size_t rx = text.find("\"RxFreq\": \"043350000\"", text.find("\"ChannelNumber\": 1,"));
  text.replace(rx, 21, "\"RxFreq\": \"091300000\"");
  WriteFileBytes(At("band.json"), text);
  // The line of the changed field is one more than the newlines before it, and it must match the
  // "(line N)" in the error.
  const int line =
      static_cast<int>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(rx), '\n')) + 1;

  struct Case {
    std::vector<std::string> Arguments;
    int Exit;
    std::string Message;
  };
  const std::string out = At("out.dat");
  const std::string refused =
      "hvt7300-cli from-json: The configuration text cannot be taken; nothing has been changed: ";
  const Case cases[] = {
      {{"from-json", At("band.json"), "-o", out},
       1,
       refused +
           "band.json: Channels[3].RxFreq: \"091300000\" is 913.00000 MHz, outside the receive bands "
           "400.00000-490.00000 MHz, 136.00000-174.00000 MHz (line " +
           std::to_string(line) + ")\n"},
      {{"from-json", At("cut.json"), "-o", out}, 1, refused + "cut.json: line "},
      {{"from-json", At("good.dat"), "-o", out}, 1, refused + "good.dat: line 1, column 1: "},
      {{"from-json", At("missing.json"), "-o", out},
       1,
       "hvt7300-cli from-json: file error. " + At("missing.json")},
      {{"from-json", At("band.json")}, 2, "-o"},
      {{"from-json", "-o", out}, 2, "expected 1 argument"},
  };
  for (const Case& c : cases) {
    const Outcome outcome = Cli(c.Arguments);
    EXPECT_EQ(outcome.Exit, c.Exit) << c.Message;
    EXPECT_NE(outcome.Err.find(c.Message), std::string::npos) << outcome.Err;
    EXPECT_FALSE(std::filesystem::exists(out)) << c.Message;
  }
  WriteFileBytes(out, "an older file");
  // A refused from-json must leave an existing output file as it was.
  EXPECT_EQ(Cli({"from-json", At("band.json"), "-o", out}).Exit, 1);
  EXPECT_EQ(FileText(out), "an older file");
  // An output path under a missing folder is a file error with exit 1 and names the path.
  const Outcome unwritable = Cli({"from-json", At("good.json"), "-o", At("no/such/folder/x.dat")});
  EXPECT_EQ(unwritable.Exit, 1);
  EXPECT_NE(unwritable.Err.find("hvt7300-cli from-json: file error. " + At("no/such/folder/x.dat")),
            std::string::npos)
      << unwritable.Err;
}

TEST_F(CliFiles, ADamagedBandTemplateGivesTheDefaults) {
  Configuration damaged;
  // A default configuration's bytes serve as a template. The count bytes 0xFF 0xFF read as -1, so
  // both band templates are damaged.
  std::vector<std::uint8_t> bytes = ToFileBytes(damaged);
  bytes[6960] = 0xFF;  // channel count -1
  bytes[6961] = 0xFF;
  for (const char* name : {"Init/HVT7300_0.dat", "Init/HVT7300_1.dat"}) WriteFileBytes(At(name), bytes);
  ASSERT_EQ(Cli({"new", "-o", At("new.dat")}).Exit, 0);
  Configuration made;
  ASSERT_EQ(ReadConfigurationFile(At("new.dat"), made), FileCheck::Ok);
  // With both templates damaged, new still succeeds, and the count must lie within the 203 slots.
  EXPECT_GT(made.Channels.Count, 0) << "the default channels";
  EXPECT_LE(made.Channels.Count, 203);
}

// Without its own band template a new configuration comes from the full-range one, marked with
// the band asked for and the default channels it lacks after its own; without that one too, from
// the defaults alone.
TEST_F(CliFiles, NewWithoutBandTemplatesTakesTheOtherTemplateOrTheDefaults) {
  Configuration fallback;
  ASSERT_EQ(ReadConfigurationFile(At("Init/HVT7300_1.dat"), fallback), FileCheck::Ok);
  // The default channel numbers, in the order new adds them.
  const std::vector<int> defaults = {201, 202, 203, 1, 2};
  std::vector<int> fallbackThenDefaults;
  // The expected result for band 0 without its own template: the band-1 template's channel numbers
  // in order, then each default it lacks.
  for (int i = 0; i < fallback.Channels.Count; ++i)
    fallbackThenDefaults.push_back(fallback.Channels.Entries[static_cast<std::size_t>(i)].ChannelNumber);
  // A default channel the template holds already is not added twice.
  for (const int number : defaults) {
    if (std::ranges::find(fallbackThenDefaults, number) == fallbackThenDefaults.end())
      fallbackThenDefaults.push_back(number);
  }
  struct Case {
    std::vector<std::string> Removed;
    std::string Band;
    std::vector<int> Channels;
  };
  const Case cases[] = {
      {{"Init/HVT7300_0.dat"}, "0", fallbackThenDefaults},
      {{"Init/HVT7300_1.dat"}, "1", defaults},
      {{"Init/HVT7300_0.dat", "Init/HVT7300_1.dat"}, "0", defaults},
  };
  for (const Case& c : cases) {
    for (const std::string& name : c.Removed) std::filesystem::remove(At(name));
    const Outcome outcome = Cli({"new", "--band", c.Band, "-o", At("new.dat")});
    ASSERT_EQ(outcome.Exit, 0) << c.Removed.size() << " " << outcome.Err;
    Configuration made;
    ASSERT_EQ(ReadConfigurationFile(At("new.dat"), made), FileCheck::Ok);
    // Whichever template is used, the new file is marked with the band given on the command line.
    EXPECT_EQ(made.BandVariant, std::stoi(c.Band));
    std::vector<int> numbers;
    for (int i = 0; i < made.Channels.Count; ++i)
      numbers.push_back(made.Channels.Entries[static_cast<std::size_t>(i)].ChannelNumber);
    EXPECT_EQ(numbers, c.Channels) << "band " << c.Band;
    std::filesystem::copy(HVT_DATA_DIR "/Init", At("Init"),
                          std::filesystem::copy_options::overwrite_existing);
  }
}

TEST_F(CliFiles, CommunicationBookAndProductionExport) {
  ASSERT_EQ(Cli({"new", "-o", At("a.dat")}).Exit, 0);
  Configuration configuration;
  ASSERT_EQ(ReadConfigurationFile(At("a.dat"), configuration), FileCheck::Ok);
  // The NUL bytes inside the code and name check that the padding after a NUL survives the book's
  // export and import.
  configuration.Book.Entries[0].Code = std::string("123\0", 4);
  configuration.Book.Entries[0].Name = std::string("HOME\0", 5);
  ASSERT_EQ(WriteConfigurationFile(At("b.dat"), configuration), FileCheck::Ok);

  ASSERT_EQ(Cli({"cb-export", At("b.dat"), "-o", At("book.cb")}).Exit, 0);
  // A communication book file has this fixed size.
  EXPECT_EQ(std::filesystem::file_size(At("book.cb")), 1792U);
  ASSERT_EQ(Cli({"cb-import", At("book.cb"), At("a.dat"), "-o", At("c.dat")}).Exit, 0);
  Configuration imported;
  ASSERT_EQ(ReadConfigurationFile(At("c.dat"), imported), FileCheck::Ok);
  // Importing the book into the unchanged a.dat must give exactly the book exported from b.dat.
  EXPECT_EQ(imported.Book, configuration.Book);

  ASSERT_EQ(Cli({"export-epm", At("b.dat"), "--groups", "0,10", "-o", At("x.EPM")}).Exit, 0);
  const std::string epm = FileText(At("x.EPM"));
  EXPECT_EQ(epm.substr(0, 6), "16,9\r\n") << "the template's 16 normal channels";
  // The exported file's line count is fixed for this configuration and these two groups.
  EXPECT_EQ(std::count(epm.begin(), epm.end(), '\n'), 13915);
}

// A channel plan through a spreadsheet: exported, edited, imported; a bad row stops the import
// unless the user takes the rest.
TEST_F(CliFiles, ChannelTableExportAndImport) {
  ASSERT_EQ(Cli({"new", "-o", At("a.dat")}).Exit, 0);
  ASSERT_EQ(Cli({"csv-export", At("a.dat"), "-o", At("ch.csv")}).Exit, 0);
  ASSERT_EQ(Cli({"csv-import", At("ch.csv"), At("a.dat"), "-o", At("same.dat")}).Exit, 0);
  // A table exported and imported back unchanged must give the very same file bytes.
  EXPECT_EQ(FileText(At("same.dat")), FileText(At("a.dat"))) << "an export imports back unchanged";

  std::string table = FileText(At("ch.csv"));
  // Two rows are appended: channel 150 within the receive bands, and channel 151 at 300 MHz,
  // outside them.
  table += "150,New,438.500000,,0,,88.5,88.5,023,NN,023,,FM,12.50,,High,,,,,\r\n";
  table += "151,Bad,300.000000,,0,,88.5,88.5,023,NN,023,,FM,12.50,,High,,,,,\r\n";
  WriteFileBytes(At("edited.csv"), table);
  // Without --skip-bad-rows, one bad row refuses the whole import, names the row's line and writes
  // no output.
  const Outcome refused = Cli({"csv-import", At("edited.csv"), At("a.dat"), "-o", At("b.dat")});
  EXPECT_EQ(refused.Exit, 1);
  EXPECT_NE(refused.Err.find("line 19: Frequency 300.000000 MHz is outside the radio's receive bands"),
            std::string::npos)
      << refused.Err;
  EXPECT_FALSE(std::filesystem::exists(At("b.dat")));

  // With --skip-bad-rows the good row is taken and the bad one dropped, and the import succeeds.
  ASSERT_EQ(
      Cli({"csv-import", "--skip-bad-rows", "--replace", At("edited.csv"), At("a.dat"), "-o", At("b.dat")})
          .Exit,
      0);
  Configuration imported;
  ASSERT_EQ(ReadConfigurationFile(At("b.dat"), imported), FileCheck::Ok);
  ASSERT_NE(imported.Channels.Find(150), nullptr);
  // The name "New" is stored in capitals, so the trimmed name reads "NEW".
  EXPECT_EQ(imported.Channels.Find(150)->Name.Trimmed(), "NEW");
  EXPECT_EQ(imported.Channels.Find(151), nullptr);
}

// A table numbered from Location 0 by another tool: refused with the way out named, taken with
// --renumber; every refused row is listed on a line of its own, however many there are.
TEST_F(CliFiles, ChannelTableImportRenumbersAndReportsEveryRow) {
  ASSERT_EQ(Cli({"new", "-o", At("a.dat")}).Exit, 0);
  std::string table = "Location,Name,Frequency\r\n0,zero,438.5\r\n1,one,438.6\r\n";
  for (int row = 2; row < 32; ++row) table += std::to_string(row) + ",bad,300\r\n";
  WriteFileBytes(At("zero.csv"), table);

  const Outcome refused = Cli({"csv-import", At("zero.csv"), At("a.dat"), "-o", At("b.dat")});
  EXPECT_EQ(refused.Exit, 1);
  EXPECT_NE(refused.Err.find("\n  line 2: Location '0' is not a channel 1-200 (--renumber"),
            std::string::npos)
      << refused.Err;
  // Each of the 30 bad rows must have its own indented line, with no summary that would hide some
  // of them.
  for (int line = 4; line < 34; ++line) {
    EXPECT_NE(refused.Err.find("\n  line " + std::to_string(line) + ": Frequency 300.000000 MHz"),
              std::string::npos)
        << line << "\n"
        << refused.Err;
  }
  EXPECT_EQ(refused.Err.find("more"), std::string::npos) << "no line is left out";

  // --renumber moves every location up by one, so 0 becomes 1 and 1 becomes 2. --skip-bad-rows
  // drops the 300 MHz rows but still reports them on standard error.
  const Outcome renumbered =
      Cli({"csv-import", "--renumber", "--skip-bad-rows", At("zero.csv"), At("a.dat"), "-o", At("b.dat")});
  ASSERT_EQ(renumbered.Exit, 0) << renumbered.Err;
  Configuration imported;
  ASSERT_EQ(ReadConfigurationFile(At("b.dat"), imported), FileCheck::Ok);
  ASSERT_NE(imported.Channels.Find(1), nullptr);
  EXPECT_EQ(imported.Channels.Find(1)->Name.Trimmed(), "ZERO");
  EXPECT_EQ(imported.Channels.Find(2)->Name.Trimmed(), "ONE");
  EXPECT_NE(renumbered.Err.find("\n  line 33: Frequency 300.000000 MHz"), std::string::npos)
      << renumbered.Err;
}

TEST_F(CliFiles, VirtualRadioKeepsWhatIsWrittenForTheNextRead) {
  ASSERT_EQ(Cli({"new", "--band", "0", "-o", At("restricted.dat")}).Exit, 0);
  // A band-0 configuration is refused by the virtual radio, and the message names both the radio's
  // band and the configuration's band with their ranges.
  const Outcome refused = Cli({"write", "--port", "virtual", "--yes", At("restricted.dat")});
  EXPECT_EQ(refused.Exit, 1);
  EXPECT_NE(
      refused.Err.find("Band Error! The radio is Band 2 (UHF{Rx(400 - 490 MHz) Tx(400 - 490 MHz)} "
                       "VHF{Rx(136 - 174 MHz) Tx(136 - 174 MHz)}); the configuration is Band 1 (UHF{Rx(400 - "
                       "490 MHz) Tx(420 - 450 MHz)} VHF{Rx(136 - 174 MHz) Tx(144 - 148 MHz)})."),
      std::string::npos)
      << "the virtual radio is a full-band radio: " << refused.Err;

  ASSERT_EQ(Cli({"new", "-o", At("mine.dat")}).Exit, 0);
  // 64 bytes of one value, written with --test-data and expected back unchanged from the next
  // read.
  const std::string area(64, '\x5A');
  WriteFileBytes(At("area.bin"), area);

  // The default band is accepted by the virtual radio, unlike band 0 above.
  const Outcome written =
      Cli({"write", "--port", "virtual", "--yes", "--test-data", At("area.bin"), At("mine.dat")});
  ASSERT_EQ(written.Exit, 0) << written.Err;
  // The progress report goes to standard error and must reach 100%.
  EXPECT_NE(written.Err.find("100%"), std::string::npos);

  const Outcome read =
      Cli({"read", "--port", "virtual", "--yes", "--test-data", At("back.bin"), "-o", At("back.dat")});
  ASSERT_EQ(read.Exit, 0) << read.Err;
  Configuration mine;
  Configuration back;
  ASSERT_EQ(ReadConfigurationFile(At("mine.dat"), mine), FileCheck::Ok);
  ASSERT_EQ(ReadConfigurationFile(At("back.dat"), back), FileCheck::Ok);
  // Special channels and a few settings come back in the radio's own form; the normal channels
  // and the options come back as they were written.
  for (const ChannelRecord& channel : mine.Channels.Channels()) {
    // Special channels come back in the radio's own form, so only normal channels are compared
    // field by field.
    if (!IsNormalChannel(channel.ChannelNumber)) continue;
    const ChannelRecord* readBack = back.Channels.Find(channel.ChannelNumber);
    ASSERT_NE(readBack, nullptr) << channel.ChannelNumber;
    EXPECT_EQ(readBack->RxFreq, channel.RxFreq);
    EXPECT_EQ(readBack->Name.Trimmed(), channel.Name.Trimmed());
  }
  EXPECT_EQ(back.Options.KeyFunction, mine.Options.KeyFunction);
  EXPECT_EQ(FileText(At("back.bin")), area);
  // info has no --port here, yet succeeds, because the port used last is remembered.
  EXPECT_EQ(Cli({"info", "--retries", "1"}).Exit, 0) << "the port used last is the default";
}

TEST_F(CliFiles, RadioCommandsWithoutConfirmationTransferNothing) {
  struct Case {
    std::vector<std::string> Arguments;
    int Exit;
    const char* Message;
  };
  // Without --port and no port used before, read is a usage error. Without --yes and without a
  // terminal to ask, it fails with exit 1. A --retries value that is not a number is a usage
  // error. A missing configuration or test data file fails before any transfer.
  const Case cases[] = {
      {{"read", "--yes", "-o", At("out.dat")}, 2, "no --port given and none used before"},
      {{"read", "--port", "virtual", "-o", At("out.dat")}, 1, "(no terminal to ask: --yes answers OK)"},
      {{"read", "--port", "virtual", "--yes", "--retries", "x", "-o", At("out.dat")}, 2, "--retries takes"},
      {{"write", "--port", "virtual", "--yes", At("missing.dat")}, 1, "file error."},
      {{"write", "--port", "virtual", "--yes", "--test-data", At("missing.bin"), At("missing.dat")},
       1,
       "file error."},
  };
  for (const Case& c : cases) {
    const Outcome outcome = Cli(c.Arguments);
    EXPECT_EQ(outcome.Exit, c.Exit) << c.Message;
    EXPECT_NE(outcome.Err.find(c.Message), std::string::npos) << outcome.Err;
    // No case, including the refused confirmation, may leave a read result at the output path.
    EXPECT_FALSE(std::filesystem::exists(At("out.dat")));
  }
}

}  // namespace
}  // namespace hvt::cli
