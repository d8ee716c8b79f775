// A write that reads its blocks back: the same blocks in the same order, each compared with what
// was sent, and a radio that kept some of them wrongly named block by block.

#include <gtest/gtest.h>

#include <algorithm>

#include "e2e/radio_link_fixture.h"

namespace hvt::e2e {
namespace {

// Compared verbatim with the check box text on the first message the write shows, so the caption
// and its ampersand must match exactly.
constexpr std::string_view kVerifyBox = "&Verify after writing (read every written block back)";
constexpr std::string_view kVerified =
    "Data written to the radio successfully. Every block read back matches what was written.";

// Parses a fault script for the simulated radio. A script that does not parse fails the test with
// the parser's error, then falls back to an empty RadioFaults so the test still runs against an
// undisturbed radio.
RadioFaults Faults(const char* text) {
  const RadioFaultsParse parse = ParseRadioFaults(text);
  EXPECT_TRUE(parse.Faults.has_value()) << text << ": " << parse.Error;
  return parse.Faults.value_or(RadioFaults{});
}

// The packets after the last block write: the read-back of every block written, then END.
std::vector<std::string> AfterTheLastWrite(const std::vector<std::string>& names) {
  // Searching with reverse iterators finds the last name starting with "W ". The base() of that
  // reverse iterator points just past it, so the copy starts at the packet after the last write.
  // With no write at all the search returns rend(), whose base() is begin(), and the whole list
  // comes back.
  const auto lastWrite = std::find_if(names.rbegin(), names.rend(),
                                      [](const std::string& name) { return name.starts_with("W "); });
  return {lastWrite.base(), names.end()};
}

// Builds the expected read-back names. Each address becomes "R " followed by its high byte then
// its low byte in hex, so 0x1B00 gives "R " + ByteToHex(0x1B) + ByteToHex(0x00). A closing "END"
// follows.
std::vector<std::string> ReadsOf(const std::vector<int>& writtenBlocks) {
  std::vector<std::string> names;
  for (const int address : writtenBlocks) {
    names.push_back("R " + ByteToHex(static_cast<std::uint8_t>(address >> 8)) +
                    ByteToHex(static_cast<std::uint8_t>(address)));
  }
  names.push_back("END");
  return names;
}

TEST(RadioVerify, EveryWrittenBlockIsReadBackInTheSameOrderBeforeTheEnd) {
  // Runs the same conversation without and with a test data area, so the read-back must cover
  // whichever blocks the write actually sent.
  for (const bool withTestData : {false, true}) {
    Configuration configuration = TwoHundredChannels();
    RadioLink link;
    link.VerifyWrites = true;
    ASSERT_TRUE(link.Write(configuration, withTestData ? std::optional(TestDataArea{}) : std::nullopt));

    ASSERT_TRUE(link.Last().Success) << withTestData;
    EXPECT_TRUE(link.Last().Verified);
    EXPECT_TRUE(link.Last().Data.DifferingBlocks.empty());
    EXPECT_EQ(link.Prompter.Texts(), Strings({kWriteConfirmation, kVerified}));
    EXPECT_EQ(link.Prompter.Messages.front().CheckBox, kVerifyBox);
    EXPECT_EQ(AfterTheLastWrite(Names(link.Packets())), ReadsOf(link.BlockAddresses('W'))) << withTestData;
    // A sorted progress list means the read-back carries the bar on instead of restarting it.
    // Ending at 100 and showing 50 at most once are checked as well.
    EXPECT_TRUE(std::ranges::is_sorted(link.Result.Progress));
    EXPECT_EQ(link.Result.Progress.back(), 100);
    EXPECT_LT(std::ranges::count(link.Result.Progress, 50), 2) << "each percent shown once";
  }
}

TEST(RadioVerify, TheCheckBoxDecidesAndAnUncheckedWriteReadsNothingBack) {
  struct Case {
    bool Initially;
    std::optional<bool> UserTicks;
    bool Verified;
  };
  // An unset UserTicks leaves the box as it was offered, so the first case stays unverified. The
  // second case ticks the box on and the third ticks it off.
  const Case cases[] = {{false, std::nullopt, false}, {false, true, true}, {true, false, false}};
  for (const Case& c : cases) {
    Configuration configuration = TwoHundredChannels();
    RadioLink link;
    link.VerifyWrites = c.Initially;
    link.Prompter.CheckBoxChoice = c.UserTicks;
    ASSERT_TRUE(link.Write(configuration));
    EXPECT_EQ(link.Last().Verified, c.Verified);
    // Reads are counted from the radio's packets, so an unchecked box must leave only the two
    // reads that every write makes.
    EXPECT_EQ(link.BlockAddresses('R').size(), c.Verified ? link.BlockAddresses('W').size() + 2 : 2U)
        << "the password and serial number's blocks, then one read per block written";
  }
}

TEST(RadioVerify, BlocksTheRadioKeptWronglyFailTheWriteAndAreNamed) {
  struct Case {
    const char* Faults;
    std::vector<std::int32_t> Differing;
    std::string Message;
  };
  // The faults name the blocks out of order. The expected list and the message run in ascending
  // address order, with each address followed by the name of the block it holds.
  const Case cases[] = {
      {"misstore=0x0020,misstore=0x3220,misstore=0x1B00",
       {0x0020, 0x1B00, 0x3220},
       "Writing data to the radio failed: reading back found blocks that differ from what was written (3):\n"
       "0x0020  channel 2\n0x1B00  5-Tone\n0x3220  Function Settings"},
      {"misstore=0x1900",
       {0x1900},
       "Writing data to the radio failed: reading back found blocks that differ from what was "
       "written (1):\n0x1900  VFO1"},
  };
  for (const Case& c : cases) {
    Configuration configuration = TwoHundredChannels();
    RadioLink link({.Faults = Faults(c.Faults)});
    link.VerifyWrites = true;
    ASSERT_TRUE(link.Write(configuration));

    EXPECT_FALSE(link.Last().Success) << c.Faults;
    EXPECT_FALSE(link.Last().Cancelled);
    EXPECT_EQ(link.Last().Data.DifferingBlocks, c.Differing) << c.Faults;
    EXPECT_EQ(link.Prompter.Texts(), Strings({kWriteConfirmation, c.Message})) << c.Faults;
    EXPECT_EQ(Names(link.Packets()).back(), "END") << "the radio still leaves programming mode";
  }
}

TEST(RadioVerify, RetryDuringTheReadBackResumesItWithoutWritingAgain) {
  Configuration configuration = TwoHundredChannels();
  RadioLink link;
  link.VerifyWrites = true;
  ASSERT_TRUE(link.Write(configuration));  // the undisturbed conversation, to compare with
  const std::size_t blocks = link.BlockAddresses('W').size();

  // Silent once every block was written and 100 were read back; the user switches it on again.
  RadioLink faulty({.Faults = Faults(("silent-after=" + std::to_string(blocks + 100)).c_str())});
  faulty.VerifyWrites = true;
  // Ok answers the write confirmation, and Retry answers the not-answering question that the
  // silence raises.
  faulty.Prompter.Answers = {PromptAnswer::Ok, PromptAnswer::Retry};
  // Clearing the faults while the retry question is open means the resumed read-back talks to a
  // working radio.
  faulty.Prompter.DuringRetryQuestion = [&] { faulty.Radio.SetFaults({}); };
  ASSERT_TRUE(faulty.Write(configuration));

  ASSERT_TRUE(faulty.Last().Success);
  EXPECT_EQ(faulty.Prompter.Texts(), Strings({kWriteConfirmation, kNotAnswering, kVerified}));
  EXPECT_EQ(faulty.BlockAddresses('W'), link.BlockAddresses('W')) << "no block written twice";
  std::vector<int> readBack = faulty.BlockAddresses('R');
  std::erase(readBack, 0x3B10);  // the password block, read at each handshake
  std::erase(readBack, 0x3B20);  // the serial number's, read once before the confirmation
  // std::unique merges only neighbours. A block read again right after the retry therefore counts
  // once, while a block read twice at separate points would survive and fail the comparison.
  readBack.erase(std::unique(readBack.begin(), readBack.end()), readBack.end());  // the resends
  EXPECT_EQ(readBack, link.BlockAddresses('W')) << "every block read back once, none skipped";
}

}  // namespace
}  // namespace hvt::e2e
