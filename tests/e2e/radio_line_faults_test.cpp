// A line that loses, damages, splits or delays replies, and a radio that stops answering: the
// link resends, asks the user, resumes, and still leaves no block missing.

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>

#include "e2e/radio_link_fixture.h"

namespace hvt::e2e {
namespace {

using namespace std::chrono_literals;

// A script that fails to parse fails the current test with its text and error, and the radio then
// runs with no faults.
RadioFaults Faults(const char* text) {
  const RadioFaultsParse parse = ParseRadioFaults(text);
  EXPECT_TRUE(parse.Faults.has_value()) << text << ": " << parse.Error;
  return parse.Faults.value_or(RadioFaults{});
}

// After a read or write of the 200-channel configuration: every block it moved arrived intact,
// in the radio's memory after a write, in the read image after a read.
void ExpectIntactTransfer(RadioLink& link, bool write, const RadioImage& image, const char* what) {
  ASSERT_TRUE(link.Last().Success) << what;
  // A write is checked in the radio's own memory, a read in the image the link returned.
  const RadioImage& moved = write ? link.Radio.Image() : link.Last().Data.Image;
  for (const int address : link.BlockAddresses(write ? 'W' : 'R')) {
    // Block addresses outside the image are skipped, since the image holds no bytes to compare
    // them with.
    if (address >= memory_map::kImageSize) continue;
    EXPECT_EQ(Slice(moved, address, 16), Slice(image, address, 16)) << what << ": block " << address;
  }
  // A read is also decoded into records and compared with the configuration it came from.
  if (!write) ExpectSameRecords(Decoded(moved, TwoHundredChannels()), TwoHundredChannels());
}

TEST(RadioLineFaults, SilentRadioGetsThreeHandshakes300msApartThenTheUserDecides) {
  struct Case {
    const char* What;
    PromptAnswer Answer;
    std::vector<std::string> Messages;
  };
  const Case cases[] = {
      // The question said it all: no second box after Cancel.
      {"cancel", PromptAnswer::Cancel, Strings({kReadConfirmation, kNotAnswering})},
      {"switch the radio on and retry", PromptAnswer::Retry,
       Strings({kReadConfirmation, kNotAnswering, kReadSucceeded})},
  };
  for (const Case& c : cases) {
    // silent-after=0 leaves the radio silent from the very first packet.
    RadioLink link({.Faults = Faults("silent-after=0")});
    const RadioImage image = Encoded(TwoHundredChannels());
    link.Radio.LoadImage(image);
    // The first answer accepts the read confirmation, the second answers the not-answering
    // question.
    link.Prompter.Answers = {PromptAnswer::Ok, c.Answer};
    // The radio is made to answer again while the question is open, so Retry meets a working radio
    // and Cancel leaves the failure standing.
    link.Prompter.DuringRetryQuestion = [&] { link.Radio.SetFaults({}); };

    ASSERT_TRUE(link.Read()) << c.What;

    EXPECT_EQ(link.Prompter.Texts(), c.Messages) << c.What;
    // The second message is the not-answering question, offered with Retry and Cancel buttons.
    EXPECT_EQ(link.Prompter.Messages[1].Buttons, PromptButtons::RetryCancel) << c.What;
    const std::vector<Sent> packets = link.Packets();
    ASSERT_GE(packets.size(), 3U) << c.What;
    for (std::size_t i = 0; i < 3; ++i) {
      EXPECT_EQ(PacketName(packets[i].Bytes), "PROGRAM") << c.What;
      // Handshakes go out at 0, 300 and 600 ms: 300 ms times the attempt index.
      EXPECT_EQ(packets[i].At, 300ms * static_cast<int>(i)) << c.What;
    }
    if (c.Answer == PromptAnswer::Cancel) {
      // After Cancel nothing follows the three handshakes.
      EXPECT_EQ(packets.size(), 3U) << c.What;
      EXPECT_FALSE(link.Last().Success) << c.What;
    } else {
      EXPECT_EQ(PacketName(packets[3].Bytes), "PROGRAM") << c.What;
      // The third wait starts at 600 ms and lasts 300 ms, so the handshake sent after Retry goes
      // out at 600 + 300 = 900 ms; the open question adds no time on this clock.
      EXPECT_EQ(packets[3].At, 900ms) << "the question comes when the third wait runs out; " << c.What;
      ExpectIntactTransfer(link, false, image, c.What);
    }
  }
}

TEST(RadioLineFaults, DamagedReplyIsIgnoredAndItsPacketSentAgain) {
  // Replies are numbered from 1: handshake, identification, password block, then the blocks, the
  // serial number's block first.
  struct Case {
    // Fault script acting on the reply whose number follows the equals sign.
    const char* Faults;
    bool Write;
    std::string Resent;
  };
  // Each case expects exactly one resend of the named packet, 300 ms later. A read's reply 40
  // falls on R 0230 and a write's on W 0270, four blocks further (0x270 − 0x230 = 0x40 = 4 × 16),
  // because a write reads no bitmap blocks before the image. Reply 2 is the identification and
  // reply 3 the password block.
  const Case cases[] = {
      {"corrupt=40", false, "R 0230"},                              // checksum wrong
      {"address=40", false, "R 0230"},                              // the reply names the next block
      {"noise=40:3", false, "R 0230"},                              // garbage between echo and reply
      {"drop=40", false, "R 0230"},    {"corrupt=2", false, "ID"},  // identification without its ACK
      {"address=3", false, "R 3B10"},                               // the password block from elsewhere
      {"corrupt=40", true, "W 0270"},  // the write's ACK damaged: the block goes again
  };
  for (const Case& c : cases) {
    RadioLink link;
    Configuration configuration = TwoHundredChannels();
    const RadioImage image = Encoded(configuration);
    link.Radio.SetFaults(Faults(c.Faults));
    // A write starts from an empty radio; only a read needs an image to bring back.
    if (!c.Write) link.Radio.LoadImage(image);

    ASSERT_TRUE(c.Write ? link.Write(configuration) : link.Read()) << c.Faults;

    EXPECT_EQ(Resends(link.Packets()), (std::vector<Resend>{{c.Resent, 300ms}})) << c.Faults;
    // A resend is never reported: the user sees only confirmation and success.
    EXPECT_EQ(link.Prompter.Texts(), c.Write ? Strings({kWriteConfirmation, kWriteSucceeded})
                                             : Strings({kReadConfirmation, kReadSucceeded}))
        << c.Faults;
    ExpectIntactTransfer(link, c.Write, image, c.Faults);
  }
}

TEST(RadioLineFaults, ReplyInPiecesOrLateButInTimeNeedsNoResend) {
  // Each fault acts on reply 1, the handshake, or reply 45, a block; the 250 ms delays stay within
  // the 300 ms wait, so neither kind causes a resend.
  const char* const cases[] = {
      "split=1:2",  // the handshake's reply, collected across deliveries
      "split=1:3",    "delay=1:250",
      "split=45:4",  // a block reply: the receive threshold waits for all of it
      "delay=45:250",
  };
  for (const char* faults : cases) {
    RadioLink link({.Faults = Faults(faults)});
    const RadioImage image = Encoded(TwoHundredChannels());
    link.Radio.LoadImage(image);

    ASSERT_TRUE(link.Read()) << faults;

    EXPECT_EQ(Resends(link.Packets()), std::vector<Resend>{}) << faults;
    // A single PROGRAM shows the handshake was never repeated.
    EXPECT_EQ(std::ranges::count(Names(link.Packets()), "PROGRAM"), 1) << faults;
    ExpectIntactTransfer(link, false, image, faults);
  }
}

TEST(RadioLineFaults, RetryResumesWithTheBlockWhoseExchangeFailed) {
  // silent-after counts block packets, the password and the serial number's blocks included.
  struct Case {
    bool Write;
    const char* Faults;
    std::string Failed;
  };
  // silent-after=100 lets 100 block packets through. Read and write stop on blocks four apart
  // (0x660 − 0x620 = 0x40) because the read spends four of its packets on bitmap blocks.
  const Case cases[] = {
      {false, "silent-after=100", "R 0620"},
      {true, "silent-after=100", "W 0660"},
  };
  for (const Case& c : cases) {
    RadioLink link({.Faults = Faults(c.Faults)});
    Configuration configuration = TwoHundredChannels();
    const RadioImage image = Encoded(configuration);
    if (!c.Write) link.Radio.LoadImage(image);
    link.Prompter.Answers = {PromptAnswer::Ok, PromptAnswer::Retry};
    link.Prompter.DuringRetryQuestion = [&] { link.Radio.SetFaults({}); };

    ASSERT_TRUE(c.Write ? link.Write(configuration) : link.Read()) << c.Faults;

    EXPECT_EQ(link.Prompter.Texts(), c.Write ? Strings({kWriteConfirmation, kNotAnswering, kWriteSucceeded})
                                             : Strings({kReadConfirmation, kNotAnswering, kReadSucceeded}));
    const std::vector<std::string> names = Names(link.Packets());
    // The failed block goes out three times before the question. After Retry the link runs
    // handshake, identification and password block again and resumes at that same block, without
    // reading the serial number's block again and without starting the image over.
    const std::vector<std::string> resumed = {c.Failed, c.Failed, c.Failed, "PROGRAM",
                                              "ID",     "R 3B10", c.Failed};
    EXPECT_FALSE(std::ranges::search(names, resumed).empty())
        << c.Faults << ": " << testing::PrintToString(names);
    // Progress reports 0 once at the start and once more when the conversation restarts.
    EXPECT_EQ(std::ranges::count(link.Result.Progress, 0), 2) << "0 % again when the conversation restarts";
    ExpectIntactTransfer(link, c.Write, image, c.Faults);
  }
}

TEST(RadioLineFaults, AFailedWriteSaysTheRadioNowHoldsAPartlyWrittenConfiguration) {
  struct Case {
    const char* What;
    const char* Faults;
    std::deque<PromptAnswer> Answers;
    std::vector<std::string> Messages;
  };
  // A write identifies the radio before asking its confirmation, so a radio silent from the start
  // gets the Retry question first; as no block was written, no partly-written notice follows.
  const Case cases[] = {
      {"no radio: nothing was written nor asked, the Retry question is the only message",
       "silent-after=0",
       {PromptAnswer::Cancel},
       Strings({kNotAnswering})},
      {"the radio stops answering after 100 blocks",
       "silent-after=100",
       {PromptAnswer::Ok, PromptAnswer::Cancel},
       {std::string(kWriteConfirmation), std::string(kNotAnswering), Lines({kWriteFailed, kPartlyWritten})}},
  };
  for (const Case& c : cases) {
    RadioLink link({.Faults = Faults(c.Faults)});
    Configuration configuration = TwoHundredChannels();
    link.Prompter.Answers = c.Answers;

    ASSERT_TRUE(link.Write(configuration)) << c.What;

    EXPECT_EQ(link.Prompter.Texts(), c.Messages) << c.What;
    // Exactly one Retry/Cancel question in either case: Cancel ends the write without a second
    // try.
    EXPECT_EQ(std::ranges::count(link.Prompter.Messages, PromptButtons::RetryCancel,
                                 &ScriptedPrompter::Message::Buttons),
              1)
        << c.What;
    EXPECT_FALSE(link.Last().Success) << c.What;
    // Cancelling the question counts as a failure, not as a transfer the user cancelled.
    EXPECT_FALSE(link.Last().Cancelled) << c.What;
  }
}

TEST(RadioLineFaults, ACablePulledMidTransferSaysThePortWasLost) {
  struct Case {
    bool Write;
    std::vector<std::string> Messages;
  };
  const Case cases[] = {
      {false, {std::string(kReadConfirmation), Lines({kReadFailed, kPortLost})}},
      {true, {std::string(kWriteConfirmation), Lines({kWriteFailed, kPortLost, kPartlyWritten})}},
  };
  for (const Case& c : cases) {
    RadioLink link;
    Configuration configuration = TwoHundredChannels();
    link.Radio.LoadImage(Encoded(configuration));
    // The port fails once 50 packets have gone out.
    link.CablePulledAfterPackets = 50;

    ASSERT_TRUE(c.Write ? link.Write(configuration) : link.Read());

    EXPECT_EQ(link.Prompter.Texts(), c.Messages) << "write " << c.Write;
    // Exactly 50 packets: the link sends nothing after the port fails and makes no attempt to
    // reopen it.
    EXPECT_EQ(link.Packets().size(), 50U) << "nothing after the port failed; write " << c.Write;
    EXPECT_FALSE(link.Last().Success);
    EXPECT_FALSE(link.Port.IsOpen());
  }
}

}  // namespace
}  // namespace hvt::e2e
