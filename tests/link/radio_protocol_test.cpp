/*
 * Exercises the radio link's read, write and information-read conversations against a scripted
 * fake radio, serial port, prompter, timer and observer bundled in LinkHarness. Each test starts
 * an operation on h.Link, then drives it either with h.Pump(), which lets the fake radio answer,
 * or with h.TimeOut(), which plays an expired reply wait. The checks then compare the block
 * addresses the radio saw (Reads, Writes), the raw packets on the port, the texts the prompter
 * showed and the OperationResult handed to the observer. The helpers at the top give the expected
 * block plans, a radio memory with channels 1, 2 and 200 in use, and a fixed encoder pattern, so
 * that expected bytes can be worked out independently of the link. The table-driven tests build a
 * fresh harness for every case, so no state carries over between cases.
 */
#include "link/radio_protocol.h"

#include <gtest/gtest.h>

#include <deque>
#include <set>
#include <string_view>

#include "link/link_fakes.h"
#include "link/radio_operation.h"
#include "support/channel_tables.h"
#include "support/sequences.h"

namespace hvt {
namespace {

using namespace std::chrono_literals;
using link_test::Bytes;
using link_test::KeyText;
using link_test::LinkHarness;

// The prompter records texts exactly as shown, so these must match the link's confirmation texts
// byte for byte, including the CRLF.
constexpr const char* kReadConfirmation = "Read data from radio.\r\nDo you wish continue?";
constexpr const char* kWriteConfirmation = "Write data to radio.\r\nDo you wish continue?";

// Every image block a plan moves, in ascending order, worked out from what is skipped.
std::vector<int> ImageBlocks(const std::set<int>& channels, bool withBitmaps) {
  std::vector<int> blocks;
  for (int address = 0; address <= 12944; address += 16) {
    // The range 12528 to 12799 is never moved in either direction.
    if (address >= 12528 && address <= 12799) continue;
    if (address < 6400 && !channels.contains(address / 32 + 1)) continue;
    if (!withBitmaps && address >= 6464 && address < 6528) continue;
    blocks.push_back(address);
  }
  return blocks;
}

// The four 16-byte blocks from 6464 to 6527 hold the in-use bitmaps that FillRadio sets up; a read
// fetches them before its plan.
const std::vector<int> kBitmapBlocks = {6464, 6480, 6496, 6512};
// The 64-byte test data area, 0x3F80 to 0x3FBF, moved only when an operation asks for it.
const std::vector<int> kTestDataBlocks = {0x3F80, 0x3F90, 0x3FA0, 0x3FB0};

// A radio whose memory is a counting pattern, with channels 1, 2 and 200 in use.
void FillRadio(link_test::TestRadio& radio) {
  // i * 7 + 3 is truncated to a byte, so the pattern repeats every 256 bytes. Each block still
  // differs from its neighbours, so a block copied to the wrong address shows up.
  for (std::size_t i = 0; i < radio.Memory.size(); ++i)
    radio.Memory[i] = static_cast<std::uint8_t>(i * 7 + 3);
  // The bitmap bytes are cleared first so that only the bits set below mark channels in use.
  std::fill(radio.Memory.begin() + 6464, radio.Memory.begin() + 6496, 0x00);
  radio.Memory[6464] = 0x03;  // channels 1 and 2
  // Byte 6488 is 24 bytes into the bitmap, and bit 7 of it is bit 24 * 8 + 7 = 199, the 200th
  // channel.
  radio.Memory[6488] = 0x80;  // channel 200
  // The password test treats four 0xFF bytes as no password, so these radios never bring up the
  // password dialog.
  radio.SetPassword({0xFF, 0xFF, 0xFF, 0xFF});
}

// The channels marked in use by FillRadio, which ImageBlocks needs in order to work out the plan
// for this radio.
const std::set<int> kRadioChannels = {1, 2, 200};

// Queues Ok for the read confirmation before starting; without it the prompter would have no
// scripted answer for the first question.
bool StartRead(LinkHarness& h, bool withTestData = false) {
  h.Prompter.Answers.push_back(PromptAnswer::Ok);
  const bool started = h.Link.StartRead(withTestData);
  h.Pump();
  return started;
}

// Fills the image with a pattern of its own, unlike the radio's.
std::optional<EncodeFailure> PatternEncoder(RadioImage& image) {
  // i * 13 + 1 is truncated to a byte: i = 19 gives 248 and i = 20 gives 5. That differs from
  // FillRadio's pattern, so a write visibly changes the radio.
  for (std::size_t i = 0; i < RadioImage::kSize; ++i) image[i] = static_cast<std::uint8_t>(i * 13 + 1);
  return std::nullopt;
}

// Queues Ok for the write confirmation, which the link asks only after identifying the radio. The
// band defaults to Full so that the fake radio's default band byte is accepted.
bool StartWrite(LinkHarness& h, const ChannelTable& channels,
                std::optional<TestDataArea> testData = std::nullopt, BandVariant band = BandVariant::Full) {
  h.Prompter.Answers.push_back(PromptAnswer::Ok);
  const bool started =
      h.Link.StartWrite({.Encode = PatternEncoder, .Channels = channels, .Band = band, .TestData = testData});
  h.Pump();
  return started;
}

TEST(RadioProtocolRead, BitmapsFirstThenOnlyTheSlotsInUseAndNeverTheGap) {
  LinkHarness h;
  FillRadio(h.Radio);
  ASSERT_TRUE(StartRead(h));

  // The password block, the serial number's block, then the plan.
  EXPECT_EQ(h.Radio.Reads, Join({{0x3B10, 0x3B20}, kBitmapBlocks, ImageBlocks(kRadioChannels, false)}));
  // Besides one request per read block, exactly three other packets go out: the PROGRAM handshake,
  // the 0x02 that follows its reply, and the closing END.
  ASSERT_EQ(h.Port.Written.size(), 3 + h.Radio.Reads.size());
  EXPECT_EQ(h.Port.Written[0], Ascii("PROGRAM"));
  EXPECT_EQ(h.Port.Written[1], Bytes{0x02});
  // A read request is 'R', the address high and low bytes, and the length 0x10.
  EXPECT_EQ(h.Port.Written[2], (Bytes{'R', 0x3B, 0x10, 0x10}));
  EXPECT_EQ(h.Port.Written[3], (Bytes{'R', 0x3B, 0x20, 0x10}));
  // 0x1940 is 6464, the first bitmap block, so the bitmaps come right after the two information
  // blocks.
  EXPECT_EQ(h.Port.Written[4], (Bytes{'R', 0x19, 0x40, 0x10}));
  EXPECT_EQ(h.Port.Written.back(), Ascii("END"));

  ASSERT_EQ(h.Observer.Finished.size(), 1U);
  const OperationResult& result = h.Result();
  EXPECT_TRUE(result.Success);
  // 12960 bytes is 810 blocks. A block the plan skipped must stay zero in the result rather than
  // hold stale or radio data.
  for (int address = 0; address < 12960; address += 16) {
    const bool moved = std::ranges::find(h.Radio.Reads, address) != h.Radio.Reads.end();
    const Bytes expected = moved ? h.Radio.Region(address, 16) : Bytes(16, 0x00);
    EXPECT_EQ(link_test::Bytes(result.Data.Image.Region(static_cast<std::size_t>(address), 16).begin(),
                               result.Data.Image.Region(static_cast<std::size_t>(address), 16).end()),
              expected)
        << "block " << address;
  }
  // The serial number's block sits at offset 0x20 of the information store because that store
  // starts at 0x3B00, as the BlockStore test shows.
  EXPECT_EQ(Bytes(result.Data.Information.begin() + 0x20, result.Data.Information.begin() + 0x30),
            h.Radio.Region(0x3B20, 16))
      << "the serial number's block, for naming the backup";
  EXPECT_EQ(h.Prompter.Texts(), (std::vector<std::string>{kReadConfirmation, KeyText(2004)}));
  EXPECT_FALSE(h.Port.IsOpen());
}

TEST(RadioProtocolWrite, SendsEveryPlannedBlockWithBitmapsButNotTheGap) {
  LinkHarness h;
  const ChannelTable channels = NumberedChannels(kRadioChannels);
  ASSERT_TRUE(StartWrite(h, channels));

  // Unlike a read, a write sends the bitmap blocks as part of its plan, in address order with the
  // rest.
  EXPECT_EQ(h.Radio.Writes, ImageBlocks(kRadioChannels, true));
  // A write still reads the two information blocks first, but it reads no image blocks.
  EXPECT_EQ(h.Radio.Reads, (std::vector<int>{0x3B10, 0x3B20})) << "the password and the serial number";
  // Block 0 of the pattern: bytes 1, 14, 27, ... and their checksum.
  Bytes first{'W', 0x00, 0x00, 0x10};
  for (int i = 0; i < 16; ++i) first.push_back(static_cast<std::uint8_t>(i * 13 + 1));
  first.push_back(link_test::Sum(first, 1, 19));
  first.push_back(0x06);
  EXPECT_EQ(h.Port.Written[4], first);
  EXPECT_EQ(h.Port.Written.back(), Ascii("END"));
  // Each written block on the radio must equal the image in the result, which PatternEncoder
  // filled.
  for (const int address : h.Radio.Writes) {
    EXPECT_EQ(h.Radio.Region(address, 16),
              Bytes(h.Result().Data.Image.Region(static_cast<std::size_t>(address), 16).begin(),
                    h.Result().Data.Image.Region(static_cast<std::size_t>(address), 16).end()));
  }
  EXPECT_TRUE(h.Result().Success);
  EXPECT_EQ(h.Prompter.Texts(), (std::vector<std::string>{kWriteConfirmation, KeyText(2005)}));
}

// What a write changes, as its owner would find it from the radio's serial number; records every
// call and what the radio had seen by then.
struct FakeChanges {
  link_test::LinkHarness& H;
  // When false, the returned changes carry no Show callback, and the confirmation must then offer
  // no extra button.
  bool Showable = true;
  std::vector<std::string> Serials;
  std::vector<std::size_t> WritesSeen;
  std::vector<std::vector<int>> ReadsSeen;
  // Counts calls to Show, one per press of the extra button.
  int Shown = 0;

  WriteChangesFinder Finder() {
    // Captures this, so the FakeChanges must outlive the link's use of the finder; every test
    // keeps both in the same scope.
    return [this](std::string_view serial) {
      Serials.emplace_back(serial);
      WritesSeen.push_back(H.Radio.Writes.size());
      ReadsSeen.push_back(H.Radio.Reads);
      // Count 2 is checked again through the observer's Changes, and the summary through the
      // result.
      WriteChanges changes{.Count = 2, .Summary = kSummary};
      if (Showable) changes.Show = [this] { ++Shown; };
      return changes;
    };
  }
  // The link appends this summary to the write confirmation after a newline, which makes up the
  // question the tests expect.
  static constexpr const char* kSummary = "This write makes 2 changes since the read of SN7300-000042.";
};

constexpr const char* kSerial = "SN7300-000042";
constexpr std::string_view kShowChanges = "&Show Changes...";
constexpr std::string_view kVerifyBox = "&Verify after writing (read every written block back)";

void GiveSerial(link_test::TestRadio& radio) {
  // The 16 bytes are zeroed before the shorter serial string is copied in, so the bytes after it
  // are NULs rather than leftover pattern.
  std::fill_n(radio.Memory.begin() + 0x3B20, 16, 0x00);
  std::ranges::copy(std::string_view(kSerial), radio.Memory.begin() + 0x3B20);
}

// A write asks once the radio has passed its password and given its serial number's block, before
// any block goes out, with what the write changes on that radio; declined, only the end packet
// follows. "Show Changes" shows them and asks again.
TEST(RadioProtocolWriteConfirmation, AskedOnceTheRadioIsKnownAndBeforeAnyBlock) {
  // Expected text of the confirmation when a finder is given: the plain confirmation, a newline,
  // then the finder's summary.
  const std::string question = std::string(kWriteConfirmation) + "\n" + FakeChanges::kSummary;
  using A = PromptAnswer;
  struct Case {
    const char* What;
    bool Confirmed;  // agreed to beforehand (writing again)
    bool WithFinder;
    bool Showable;
    // Consumed one answer per question; ScriptUsedUp later proves the link asked exactly as many
    // times as scripted.
    std::deque<PromptAnswer> Answers;
    std::vector<std::string> Messages;
    // Expected number of Show calls, one per Extra answer.
    int Shown;
    // Whether blocks went out. Success, BlocksWritten, Cancelled and Declined all follow from it.
    bool Written;
  };
  const Case cases[] = {
      {"agreed", false, true, true, {A::Ok}, {question, KeyText(2005)}, 0, true},
      {"declined", false, true, true, {A::Cancel}, {question}, 0, false},
      {"changes shown, then agreed",
       false,
       true,
       true,
       {A::Extra, A::Ok},
       {question, question, KeyText(2005)},
       1,
       true},
      {"changes shown twice, then declined",
       false,
       true,
       true,
       {A::Extra, A::Extra, A::Cancel},
       {question, question, question},
       2,
       false},
      {"nothing to show: no extra button", false, true, false, {A::Ok}, {question, KeyText(2005)}, 0, true},
      {"no finder: the confirmation alone",
       false,
       false,
       false,
       {A::Ok},
       {kWriteConfirmation, KeyText(2005)},
       0,
       true},
      {"agreed beforehand: nothing asked, the changes still found",
       true,
       true,
       true,
       {},
       {KeyText(2005)},
       0,
       true},
  };
  const ChannelTable channels = NumberedChannels(kRadioChannels);
  // A fresh harness per case, because the link remembers the serial number and the confirmation
  // within an operation.
  for (const Case& c : cases) {
    LinkHarness h;
    FillRadio(h.Radio);
    GiveSerial(h.Radio);
    FakeChanges changes{.H = h, .Showable = c.Showable};
    h.Prompter.Answers = c.Answers;
    // With Confirmed true the link asks nothing, yet it still calls the finder, as the last case
    // checks.
    ASSERT_TRUE(h.Link.StartWrite({.Encode = PatternEncoder,
                                   .Channels = channels,
                                   .Confirmed = c.Confirmed,
                                   .Changes = c.WithFinder ? changes.Finder() : WriteChangesFinder()}))
        << c.What;
    h.Pump();

    EXPECT_EQ(h.Prompter.Texts(), c.Messages) << c.What;
    EXPECT_TRUE(h.Prompter.ScriptUsedUp()) << c.What;
    // Only the OkCancel boxes are write confirmations. Each must offer the verify check box, and
    // the extra button only when Show is available.
    for (const auto& message : h.Prompter.Messages) {
      if (message.Buttons != PromptButtons::OkCancel) continue;
      EXPECT_EQ(message.CheckBox, kVerifyBox) << c.What;
      EXPECT_EQ(message.ExtraButton, c.Showable ? kShowChanges : "") << c.What;
    }
    EXPECT_EQ(changes.Shown, c.Shown) << c.What;
    if (c.WithFinder) {
      EXPECT_EQ(changes.Serials, std::vector<std::string>{kSerial}) << c.What << ": found once";
      // Zero writes at the finder's call is the proof that changes are found before the first
      // block.
      EXPECT_EQ(changes.WritesSeen, std::vector<std::size_t>{0}) << c.What << ": before the first block";
      EXPECT_EQ(changes.ReadsSeen, (std::vector<std::vector<int>>{{0x3B10, 0x3B20}})) << c.What;
      ASSERT_EQ(h.Observer.Changes.size(), 1U) << c.What;
      EXPECT_EQ(h.Observer.Changes[0].Count, 2U) << c.What;
      ASSERT_TRUE(h.Result().Changes.has_value()) << c.What;
      EXPECT_EQ(h.Result().Changes->Summary, FakeChanges::kSummary) << c.What;
    }
    // Even a declined write has read the password and serial blocks, because the question needs
    // the serial number first.
    EXPECT_EQ(h.Radio.Reads, (std::vector<int>{0x3B10, 0x3B20})) << c.What;
    // A decline still closes the conversation with END, so the radio is not left in programming
    // mode.
    EXPECT_EQ(h.Port.Written.back(), Ascii("END")) << c.What;
    ASSERT_EQ(h.Observer.Finished.size(), 1U) << c.What;
    EXPECT_EQ(h.Result().Success, c.Written) << c.What;
    EXPECT_EQ(h.Result().Data.BlocksWritten, c.Written) << c.What;
    EXPECT_EQ(h.Result().Cancelled, !c.Written) << c.What;
    EXPECT_EQ(h.Result().Declined, !c.Written) << c.What;
    EXPECT_EQ(h.Radio.Writes, c.Written ? ImageBlocks(kRadioChannels, true) : std::vector<int>{}) << c.What;
    EXPECT_FALSE(h.Port.IsOpen()) << c.What;
    EXPECT_FALSE(h.Link.IsRunning()) << c.What;
  }
}

// The conversation starts again after Retry or a password typed; the serial number's block, once
// it came, is not asked for again, nor is the confirmation once answered.
TEST(RadioProtocolWriteConfirmation, ARestartNeitherFetchesTheSerialNumberNorAsksAgain) {
  const std::string question = std::string(kWriteConfirmation) + "\n" + FakeChanges::kSummary;
  using A = PromptAnswer;
  struct Case {
    const char* What;
    // -1 matches no address, so nothing goes silent.
    int MuteAddress;  // unanswered three times
    bool Password;
    std::deque<PromptAnswer> Answers;
    // KeyText(2003) is the retry question, whose Retry restarts the conversation.
    std::vector<std::string> Messages;
    // After a restart only 0x3B10 is read again, unless 0x3B20 never arrived in the first place.
    std::vector<int> Reads;
  };
  const Case cases[] = {
      {"the radio stops answering mid-write",
       6400,
       false,
       {A::Ok, A::Retry},
       {question, KeyText(2003), KeyText(2005)},
       {0x3B10, 0x3B20, 0x3B10}},
      {"the serial number's block goes unanswered",
       0x3B20,
       false,
       {A::Retry, A::Ok},
       {KeyText(2003), question, KeyText(2005)},
       {0x3B10, 0x3B10, 0x3B20}},
      {"a password typed restarts the conversation",
       -1,
       true,
       {A::Ok},
       {std::string(kPasswordDialog), question, KeyText(2005)},
       {0x3B10, 0x3B10, 0x3B20}},
  };
  const ChannelTable channels = NumberedChannels(kRadioChannels);
  for (const Case& c : cases) {
    LinkHarness h;
    FillRadio(h.Radio);
    GiveSerial(h.Radio);
    // With MuteCount 3 the muted address goes unanswered for the first send and both resends,
    // which is what brings up the retry question.
    h.Radio.MuteAddress = c.MuteAddress;
    h.Radio.MuteCount = 3;
    if (c.Password) {
      h.Radio.SetPassword(Ascii("12"));
      h.Prompter.Passwords = {"12"};
    }
    FakeChanges changes{.H = h};
    h.Prompter.Answers = c.Answers;
    ASSERT_TRUE(
        h.Link.StartWrite({.Encode = PatternEncoder, .Channels = channels, .Changes = changes.Finder()}))
        << c.What;
    h.Pump();
    // Three waits expire, one per send of the muted packet. The password case mutes nothing and
    // needs no time-outs.
    for (int i = 0; i < 3 && c.MuteAddress >= 0; ++i) h.TimeOut();

    ASSERT_EQ(h.Observer.Finished.size(), 1U) << c.What;
    EXPECT_TRUE(h.Result().Success) << c.What;
    EXPECT_EQ(h.Prompter.Texts(), c.Messages) << c.What;
    EXPECT_TRUE(h.Prompter.ScriptUsedUp()) << c.What;
    EXPECT_EQ(h.Radio.Reads, c.Reads) << c.What;
    // The finder runs once even though the conversation started twice.
    EXPECT_EQ(changes.Serials.size(), 1U) << c.What;
    // Each planned block appears exactly once in Writes, so nothing is written twice across the
    // restart.
    EXPECT_EQ(h.Radio.Writes, ImageBlocks(kRadioChannels, true)) << c.What << ": every block once";
  }
}

TEST(RadioProtocolTestData, FollowsTheImageWhenSwitchedOn) {
  {
    LinkHarness h;
    FillRadio(h.Radio);
    ASSERT_TRUE(StartRead(h, true));
    // With test data switched on, its four blocks follow the whole image plan.
    EXPECT_EQ(h.Radio.Reads,
              Join({{0x3B10, 0x3B20}, kBitmapBlocks, ImageBlocks(kRadioChannels, false), kTestDataBlocks}));
    EXPECT_EQ(h.Port.Written.back(), Ascii("END"));
    const TestDataArea& area = h.Result().Data.TestData;
    EXPECT_EQ(Bytes(area.begin(), area.end()), h.Radio.Region(0x3F80, 64));
  }
  {
    LinkHarness h;
    TestDataArea area{};
    for (std::size_t i = 0; i < area.size(); ++i) area[i] = static_cast<std::uint8_t>(0xC0 + i);
    // The area holds 0xC0 + i, which differs from both patterns, so the check below proves it was
    // written.
    ASSERT_TRUE(StartWrite(h, NumberedChannels(kRadioChannels), area));
    EXPECT_EQ(h.Radio.Writes, Join({ImageBlocks(kRadioChannels, true), kTestDataBlocks}));
    EXPECT_EQ(h.Radio.Region(0x3F80, 64), Bytes(area.begin(), area.end()));
    EXPECT_TRUE(h.Result().Success);
  }
}

TEST(RadioProtocolInformation, ReadsSixteenBlocksWithoutPasswordConfirmationOrProgress) {
  LinkHarness h;
  FillRadio(h.Radio);
  // A radio password is set to prove the information read skips the password step; it never
  // prompts.
  h.Radio.SetPassword(Ascii("1234"));  // the information read never asks for it
  ASSERT_TRUE(h.Link.StartInformationRead());
  h.Pump();

  std::vector<int> blocks;
  // Sixteen blocks from 0x3B00 to 0x3BF0 fill the 256-byte information store.
  for (int address = 0x3B00; address <= 0x3BF0; address += 16) blocks.push_back(address);
  EXPECT_EQ(h.Radio.Reads, blocks);
  // Index 2 is the first request after PROGRAM and 0x02, so the information read starts at 0x3B00
  // directly.
  EXPECT_EQ(h.Port.Written.at(2), (Bytes{'R', 0x3B, 0x00, 0x10}));
  const InformationBlock& information = h.Result().Data.Information;
  EXPECT_EQ(Bytes(information.begin(), information.end()), h.Radio.Region(0x3B00, 256));
  EXPECT_TRUE(h.Result().Success);
  EXPECT_TRUE(h.Prompter.Messages.empty());
  // No progress is reported for this short read.
  EXPECT_TRUE(h.Observer.Progress.empty());
}

TEST(RadioProtocolHandshake, RecognisedAfterTheEchoEvenInPieces) {
  struct Case {
    const char* What;
    std::vector<std::string> Pieces;
    bool Recognised;
  };
  const Case cases[] = {
      {"echo and reply at once", {"PROGRAMQX\x06"}, true},
      {"in pieces", {"PROGRA", "MQ", "X\x06"}, true},
      {"after line noise", {"\xEE\xEE", "PROGRAMQX\x06"}, true},
      {"bare acknowledgement after the echo", {std::string("PROGRAM\x06")}, true},
      {"wrong reply", {"PROGRAMQY\x06"}, false},
      {"reply without the echo", {"QX\x06"}, false},
  };
  for (const Case& c : cases) {
    LinkHarness h;
    h.Prompter.Answers.push_back(PromptAnswer::Ok);
    ASSERT_TRUE(h.Link.StartRead(false));
    // Pieces arrive straight through the port, without Pump, so the fake radio plays no part here.
    for (const std::string& piece : c.Pieces) h.Port.Receive(Ascii(piece));

    const std::vector<Bytes> expected =
        c.Recognised ? std::vector{Ascii("PROGRAM"), Bytes{0x02}} : std::vector<Bytes>{Ascii("PROGRAM")};
    EXPECT_EQ(h.Port.Written, expected) << c.What;
    // The harness port's threshold is 1 before recognition and 17 once the handshake is
    // recognised.
    EXPECT_EQ(h.Port.Threshold(), c.Recognised ? 17U : 1U) << c.What;
  }
}

TEST(RadioProtocolIdentity, RefusedRadioGetsItsMessagesAndNothingMore) {
  const std::string model = "Model type is wrong. Overwrite?";
  const std::string version = "Version is wrong.";
  // "Band Error!" and then both bands, the radio's first.
  const std::string restricted =
      "Band 1 (UHF{Rx(400 - 490 MHz) Tx(420 - 450 MHz)} VHF{Rx(136 - 174 MHz) Tx(144 - 148 MHz)})";
  const std::string full =
      "Band 2 (UHF{Rx(400 - 490 MHz) Tx(400 - 490 MHz)} VHF{Rx(136 - 174 MHz) Tx(136 - 174 MHz)})";
  // A band error names the radio's band first and the configuration's band second.
  const auto band = [](const std::string& radio, const std::string& configuration) {
    return "Band Error!\nradio " + radio + ", configuration " + configuration;
  };
  struct Case {
    const char* What;
    OperationKind Kind;
    std::string Model;
    Bytes Version;
    std::uint8_t RadioBand;
    BandVariant ConfigurationBand;
    // The messages expected after the identification, in order.
    std::vector<std::string> Problems;  // empty: accepted
  };
  const Case cases[] = {
      {"other model", OperationKind::Read, "HVT7200", Ascii("V100"), 1, BandVariant::Full, {model}},
      {"model ends at the first NUL",
       OperationKind::Read,
       std::string("HVT73\0"
                   "00",
                   7),
       Ascii("V100"),
       1,
       BandVariant::Full,
       {model}},
      {"NUL inside the version is skipped",
       OperationKind::Read,
       "HVT7300",
       {'V', '1', 0x00, '0'},
       1,
       BandVariant::Full,
       {version}},
      {"0xFF inside the version is skipped",
       OperationKind::Read,
       "HVT7300",
       {'V', 0xFF, '1', '0'},
       1,
       BandVariant::Full,
       {version}},
      {"a read takes any band", OperationKind::Read, "HVT7300", Ascii("V100"), 0, BandVariant::Full, {}},
      {"write to a radio of another band",
       OperationKind::Write,
       "HVT7300",
       Ascii("V100"),
       1,
       BandVariant::Restricted,
       {band(full, restricted)}},
      {"write to a radio of a band this program does not know",
       OperationKind::Write,
       "HVT7300",
       Ascii("V100"),
       2,
       BandVariant::Full,
       {band("Band 3", full)}},
      {"model and band both wrong",
       OperationKind::Write,
       "XYZ",
       Ascii("V100"),
       0,
       BandVariant::Full,
       {model, band(restricted, full)}},
      {"version only, the model being wrong",
       OperationKind::Read,
       "XYZ",
       Ascii("V200"),
       1,
       BandVariant::Full,
       {model}},
  };
  for (const Case& c : cases) {
    LinkHarness h;
    FillRadio(h.Radio);
    h.Radio.Model = c.Model;
    h.Radio.Version = c.Version;
    h.Radio.Band = c.RadioBand;
    const bool write = c.Kind == OperationKind::Write;
    const ChannelTable channels = NumberedChannels(kRadioChannels);
    ASSERT_TRUE(write ? StartWrite(h, channels, std::nullopt, c.ConfigurationBand) : StartRead(h)) << c.What;

    ASSERT_EQ(h.Observer.Finished.size(), 1U) << c.What;
    // The identity is recorded in the result even when the radio is refused.
    ASSERT_TRUE(h.Result().Data.Identity.has_value()) << c.What;
    EXPECT_EQ(h.Result().Data.Identity->BandByte, c.RadioBand) << c.What;
    if (c.Problems.empty()) {
      EXPECT_TRUE(h.Result().Success) << c.What;
      continue;
    }
    // A write asks only once it knows the radio, after the identification.
    std::vector<std::string> expected;
    // A read asks its confirmation before the handshake. A write asks only after identification,
    // which here fails before any question.
    if (!write) expected.push_back(kReadConfirmation);
    expected.insert(expected.end(), c.Problems.begin(), c.Problems.end());
    // The closing failure text differs between read (2006) and write (2007).
    expected.push_back(KeyText(write ? 2007 : 2006));
    EXPECT_EQ(h.Prompter.Texts(), expected) << c.What;
    // After a refusal nothing goes out past the handshake, not even END.
    EXPECT_EQ(h.Port.Written, (std::vector{Ascii("PROGRAM"), Bytes{0x02}})) << c.What;
    EXPECT_FALSE(h.Result().Success) << c.What;
    EXPECT_FALSE(h.Port.IsOpen()) << c.What;
  }
}

TEST(RadioProtocolIdentity, ReportsWhatTheRadioSays) {
  LinkHarness h;
  FillRadio(h.Radio);
  h.Radio.Band = 0;
  ASSERT_TRUE(StartRead(h));
  ASSERT_TRUE(h.Result().Data.Identity.has_value());
  EXPECT_EQ(*h.Result().Data.Identity, (RadioIdentity{"HVT7300", "V100", 0}));
  // Band byte 0 maps to the restricted variant.
  EXPECT_EQ(h.Result().Data.Identity->Band(), BandVariant::Restricted);
}

TEST(RadioProtocolPassword, AskedOnlyWhenTheRadioHasOneNotYetKnown) {
  const std::string dialog(kPasswordDialog);
  struct Case {
    const char* What;
    Bytes RadioPassword;
    std::deque<std::optional<std::string>> Entries;
    bool Success;
    std::vector<std::string> Messages;
    int Handshakes;
  };
  const Case cases[] = {
      {"no password", {0xFF, 0xFF, 0xFF, 0xFF}, {}, true, {kReadConfirmation, KeyText(2004)}, 1},
      {"right entry restarts the conversation",
       {'1', '2', 0x00, 0x00},
       {"12 "},
       true,
       {kReadConfirmation, dialog, KeyText(2004)},
       2},
      {"wrong entry says so",
       {'1', '2', 0x00, 0x00},
       {"13"},
       false,
       {kReadConfirmation, dialog, KeyText(2006) + "\n" + KeyText(2010)},
       1},
      {"dialog cancelled",
       {'1', '2', 0x00, 0x00},
       {std::nullopt},
       false,
       {kReadConfirmation, dialog, KeyText(2006)},
       1},
  };
  for (const Case& c : cases) {
    LinkHarness h;
    FillRadio(h.Radio);
    h.Radio.SetPassword(c.RadioPassword);
    h.Prompter.Passwords = c.Entries;
    ASSERT_TRUE(StartRead(h)) << c.What;

    EXPECT_EQ(h.Result().Success, c.Success) << c.What;
    EXPECT_EQ(h.Prompter.Texts(), c.Messages) << c.What;
    EXPECT_EQ(std::ranges::count(h.Port.Written, Ascii("PROGRAM")), c.Handshakes) << c.What;
    if (!c.Success) {
      // A refused password stops right after the password block, before the serial number's block.
      EXPECT_EQ(h.Radio.Reads, std::vector<int>{0x3B10}) << c.What;
    }
  }
}

TEST(RadioProtocolPassword, RememberedForTheNextOperation) {
  LinkHarness h;
  FillRadio(h.Radio);
  h.Radio.SetPassword(Ascii("ab"));
  h.Prompter.Passwords = {"ab"};
  ASSERT_TRUE(StartRead(h));
  // Both operations run on the same harness, so the password entered for the read is still known
  // to the link when the write starts.
  ASSERT_TRUE(StartWrite(h, NumberedChannels(kRadioChannels)));

  EXPECT_EQ(std::ranges::count(h.Prompter.Texts(), std::string(kPasswordDialog)), 1);
  ASSERT_EQ(h.Observer.Finished.size(), 2U);
  EXPECT_TRUE(h.Observer.Finished[0].Success);
  EXPECT_TRUE(h.Observer.Finished[1].Success);
}

TEST(RadioProtocolTimeOut, ThreeUnansweredHandshakesThenRetryOrCancel) {
  struct Case {
    PromptAnswer Answer;
    bool Success;
    std::vector<std::string> After;  // the messages after the question
  };
  // The question has said what went wrong: its Cancel ends the read without a second box.
  const Case cases[] = {{PromptAnswer::Cancel, false, {}}, {PromptAnswer::Retry, true, {KeyText(2004)}}};
  for (const Case& c : cases) {
    LinkHarness h;
    FillRadio(h.Radio);
    // The first handshake and both its resends go unanswered.
    h.Radio.SilentFor = 3;
    ASSERT_TRUE(StartRead(h));
    // The first two expiries resend the handshake without asking anything.
    h.TimeOut();
    h.TimeOut();
    EXPECT_TRUE(h.Prompter.Texts() == std::vector<std::string>{kReadConfirmation});
    h.Prompter.Answers.push_back(c.Answer);
    // The answer is queued before the third expiry, because the retry question is asked during
    // that call.
    h.TimeOut();

    EXPECT_EQ(std::vector(h.Port.Written.begin(), h.Port.Written.begin() + 3),
              std::vector(3, Ascii("PROGRAM")));
    // Each of the three sends starts a 300 ms reply wait.
    EXPECT_EQ(std::vector(h.Timer.Starts.begin(), h.Timer.Starts.begin() + 3), std::vector(3, 300ms));
    ASSERT_GE(h.Prompter.Messages.size(), 2U);
    EXPECT_EQ(h.Prompter.Messages[1].Text, KeyText(2003));
    // Messages[0] is the read confirmation, so Messages[1] is the retry question.
    EXPECT_EQ(h.Prompter.Messages[1].Buttons, PromptButtons::RetryCancel);
    const std::vector<std::string> texts = h.Prompter.Texts();
    EXPECT_EQ(std::vector(texts.begin() + 2, texts.end()), c.After);
    ASSERT_EQ(h.Observer.Finished.size(), 1U);
    EXPECT_EQ(h.Result().Success, c.Success);
    EXPECT_FALSE(h.Port.IsOpen());
  }
}

TEST(RadioProtocolTimeOut, PortIsClosedWhileTheRetryQuestionIsOpen) {
  LinkHarness h;
  h.Radio.SilentFor = 3;
  ASSERT_TRUE(StartRead(h));
  h.TimeOut();
  h.TimeOut();
  h.Prompter.Answers.push_back(PromptAnswer::Cancel);
  const std::size_t before = h.Port.Calls.size();
  h.TimeOut();
  // The first port call after the third expiry is close, which happens before the question's
  // answer is acted on.
  EXPECT_EQ(h.Port.Calls.at(before), "close");
}

TEST(RadioProtocolTimeOut, AnUnansweredEndStillSucceeds) {
  LinkHarness h;
  FillRadio(h.Radio);
  h.Radio.IgnoresEnd = true;
  ASSERT_TRUE(StartRead(h));
  h.TimeOut();
  h.TimeOut();
  h.TimeOut();

  // END is sent three times, the first send and two resends. An unanswered END still ends the read
  // successfully because all the data has arrived.
  EXPECT_EQ(std::ranges::count(h.Port.Written, Ascii("END")), 3);
  EXPECT_TRUE(h.Result().Success);
  EXPECT_EQ(h.Prompter.Texts(), (std::vector<std::string>{kReadConfirmation, KeyText(2004)}));
}

TEST(RadioProtocolReply, CorruptedOrMisaddressedBlockIsIgnoredAndRequestedAgain) {
  // A reply is 'R', address, length, 16 data bytes, a checksum at index 20 and an acknowledgement
  // byte at index 21. Tampering with a header field and recomputing the checksum isolates that
  // field's check.
  const auto recompute = [](Bytes& reply) { reply[20] = link_test::Sum(reply, 1, 19); };
  struct Case {
    const char* What;
    std::function<void(Bytes&)> Tamper;
  };
  const Case cases[] = {
      {"bad checksum", [](Bytes& r) { r[20] ^= 0x01; }},
      {"other address",
       [&](Bytes& r) {
         r[2] = static_cast<std::uint8_t>(r[2] + 0x10);
         recompute(r);
       }},
      {"other length",
       [&](Bytes& r) {
         r[3] = 0x08;
         recompute(r);
       }},
      {"no ACK", [](Bytes& r) { r[21] = 0x15; }},
      {"not a block reply", [](Bytes& r) { r[0] = 'X'; }},
      {"one byte too many", [](Bytes& r) { r.push_back(0x06); }},
      {"one byte short", [](Bytes& r) { r.erase(r.begin() + 4); }},
  };
  // Address 32 is past channel 1's two blocks; with 32-byte slots it is in channel 2.
  constexpr int kAddress = 32;  // the second block of channel 2
  for (const Case& c : cases) {
    LinkHarness h;
    FillRadio(h.Radio);
    h.Radio.TamperAddress = kAddress;
    h.Radio.Tamper = c.Tamper;
    ASSERT_TRUE(StartRead(h)) << c.What;
    // A rejected reply is dropped silently and the link waits, so the request for block 32 is
    // still the last packet and nothing has finished.
    EXPECT_EQ(h.Port.Written.back(), (Bytes{'R', 0x00, kAddress, 0x10})) << c.What;
    EXPECT_TRUE(h.Observer.Finished.empty()) << c.What;

    // This test relies on the resent request being answered untampered.
    h.TimeOut();  // the same request goes out again and is answered properly
    ASSERT_EQ(h.Observer.Finished.size(), 1U) << c.What;
    EXPECT_TRUE(h.Result().Success) << c.What;
    // Block 32 is requested twice, once per send.
    EXPECT_EQ(std::ranges::count(h.Radio.Reads, kAddress), 2) << c.What;
    EXPECT_EQ(Bytes(h.Result().Data.Image.Region(kAddress, 16).begin(),
                    h.Result().Data.Image.Region(kAddress, 16).end()),
              h.Radio.Region(kAddress, 16))
        << c.What;
  }
}

TEST(RadioProtocolRetry, ResumesWithTheBlockWhoseExchangeFailed) {
  constexpr int kFailing = 6400;
  // The same scenario runs as a read and as a write.
  for (const bool write : {false, true}) {
    LinkHarness h;
    FillRadio(h.Radio);
    h.Radio.MuteAddress = kFailing;
    h.Radio.MuteCount = 3;
    const ChannelTable channels = NumberedChannels(kRadioChannels);
    ASSERT_TRUE(write ? StartWrite(h, channels) : StartRead(h));
    h.TimeOut();
    h.TimeOut();
    h.Prompter.Answers.push_back(PromptAnswer::Retry);
    h.TimeOut();

    ASSERT_EQ(h.Observer.Finished.size(), 1U) << write;
    EXPECT_TRUE(h.Result().Success) << write;
    // A read's plan puts the bitmaps first; a write's plan has them in place.
    const std::vector<int> planned =
        write ? ImageBlocks(kRadioChannels, true) : Join({kBitmapBlocks, ImageBlocks(kRadioChannels, false)});
    // Splits the plan at 6400, the first block past the channel slots, which is the one the fake
    // radio ignores.
    const auto failing = std::ranges::find(planned, kFailing) - planned.begin();
    const std::vector<int> before(planned.begin(), planned.begin() + failing);
    const std::vector<int> after(planned.begin() + failing, planned.end());
    if (write) {
      // The muted block appears once in Writes, and the retry continues from it rather than from
      // the start.
      EXPECT_EQ(h.Radio.Writes, Join({before, after}));
      // The restart re-reads the password block but not the serial number's block.
      EXPECT_EQ(h.Radio.Reads, (std::vector<int>{0x3B10, 0x3B20, 0x3B10})) << "the serial once";
      EXPECT_EQ(h.Prompter.Texts().front(), kWriteConfirmation);
      EXPECT_EQ(std::ranges::count(h.Prompter.Texts(), std::string(kWriteConfirmation)), 1) << "asked once";
    } else {
      // After the restart the password block is read again and the read picks up at the failing
      // block.
      EXPECT_EQ(h.Radio.Reads, Join({{0x3B10, 0x3B20}, before, {0x3B10}, after})) << "the serial once";
    }
    // Every planned block ends up in the result with the radio's bytes, including those fetched
    // before the retry.
    for (const int address : planned) {
      const auto sent = h.Result().Data.Image.Region(static_cast<std::size_t>(address), 16);
      EXPECT_EQ(Bytes(sent.begin(), sent.end()), h.Radio.Region(address, 16)) << "block " << address;
    }
  }
}

TEST(RadioProtocolPassword, InputWhileTheDialogIsOpenIsIgnored) {
  // The desktop program's dialogs run a nested event loop: a repeated reply must not move on.
  LinkHarness h;
  FillRadio(h.Radio);
  h.Radio.SetPassword(Ascii("12"));
  h.Prompter.Passwords = {"12"};
  // Runs while the dialog is open, feeding a duplicate password block reply and a handshake reply
  // the link must not act on.
  h.Prompter.DuringPasswordDialog = [&] {
    h.Port.Receive(link_test::Concat(Bytes{'R', 0x3B, 0x10, 0x10}, h.Radio.BlockReply(0x3B10)));
    h.Port.Receive(Ascii("PROGRAMQX\x06"));
  };
  ASSERT_TRUE(StartRead(h));

  EXPECT_TRUE(h.Result().Success);
  EXPECT_EQ(std::ranges::count(h.Prompter.Texts(), std::string(kPasswordDialog)), 1);
  // Two handshakes: the first, and the restart after the typed password. The injected handshake
  // reply starts nothing more.
  EXPECT_EQ(std::ranges::count(h.Port.Written, Ascii("PROGRAM")), 2);
  EXPECT_EQ(h.Radio.Reads,
            Join({{0x3B10, 0x3B10, 0x3B20}, kBitmapBlocks, ImageBlocks(kRadioChannels, false)}));
}

TEST(RadioProtocolSend, APortThatFailsMidwayEndsTheOperation) {
  LinkHarness h;
  FillRadio(h.Radio);
  // Block 32 goes unanswered once, so the expiry below makes the link resend it, and that resend
  // hits the failing port.
  h.Radio.MuteAddress = 32;
  h.Radio.MuteCount = 1;
  ASSERT_TRUE(StartRead(h));
  h.Port.WriteFails = true;
  h.TimeOut();

  ASSERT_EQ(h.Observer.Finished.size(), 1U);
  EXPECT_FALSE(h.Result().Success);
  EXPECT_EQ(h.Prompter.Texts(),
            (std::vector<std::string>{kReadConfirmation, KeyText(2006) + "\n" + link_test::PortLostText()}));
  EXPECT_FALSE(h.Port.IsOpen());
  EXPECT_FALSE(h.Link.IsRunning());
}

TEST(RadioProtocolSend, AnUnpluggedCableEndsTheOperationWithoutWaiting) {
  LinkHarness h;
  FillRadio(h.Radio);
  h.Radio.MuteAddress = 32;
  h.Radio.MuteCount = 1;
  ASSERT_TRUE(StartRead(h));
  const std::size_t sent = h.Port.Written.size();
  // Losing the port ends the operation at once, with no time-out needed.
  h.Port.Lose();

  ASSERT_EQ(h.Observer.Finished.size(), 1U);
  EXPECT_FALSE(h.Result().Success);
  EXPECT_EQ(h.Port.Written.size(), sent) << "nothing more was sent";
  EXPECT_EQ(h.Prompter.Texts(),
            (std::vector<std::string>{kReadConfirmation, KeyText(2006) + "\n" + link_test::PortLostText()}));
  EXPECT_FALSE(h.Link.IsRunning());
}

// Cancel: the packet in flight is never cut, only the end packet follows (when the radio is
// still answering), and a silent radio costs one reply wait, not three.
TEST(RadioProtocolCancel, StopsAfterThePacketInFlightAndEndsTheConversationWhenTheRadioAnswers) {
  struct Case {
    std::string What;
    OperationKind Kind;
    // Packet 0 is PROGRAM, 1 is 0x02, 2 and 3 the password and serial requests.
    int CancelAtPacket;  // the link cancels while this packet (0 = handshake) awaits its reply
    bool RadioGoesSilent;
    bool EndSent;
  };
  const std::vector<Case> cases = {
      {"at the handshake, radio answering", OperationKind::Read, 0, false, true},
      {"at the handshake, radio silent", OperationKind::Read, 0, true, false},
      {"mid-read", OperationKind::Read, 40, false, true},
      {"mid-read, radio falls silent", OperationKind::Read, 40, true, false},
      {"mid-write", OperationKind::Write, 40, false, true},
      {"mid-write, radio falls silent", OperationKind::Write, 40, true, false},
      {"write at the handshake", OperationKind::Write, 0, false, true},
      {"write at the serial number, before its confirmation", OperationKind::Write, 3, false, true},
  };
  const ChannelTable channels = NumberedChannels(kRadioChannels);
  for (const Case& c : cases) {
    LinkHarness h;
    FillRadio(h.Radio);
    // Cancels during the write of packet CancelAtPacket, so that packet is already on its way when
    // the cancel arrives.
    h.Port.OnWrite = [&](const Bytes&) {
      if (static_cast<int>(h.Port.Written.size()) != c.CancelAtPacket + 1) return;
      h.Link.Cancel();
      // SilentFor 1000 keeps the radio quiet for the rest of the case, including END.
      if (c.RadioGoesSilent) h.Radio.SilentFor = 1000;
    };
    ASSERT_TRUE(c.Kind == OperationKind::Read ? StartRead(h) : StartWrite(h, channels)) << c.What;
    const std::size_t timeOuts = h.Timer.Starts.size();
    // One expiry must be enough to finish, even when the radio is silent.
    h.TimeOut();
    EXPECT_FALSE(h.Link.IsRunning()) << c.What;
    EXPECT_LE(h.Timer.Starts.size(), timeOuts) << c.What << ": nothing sent after the one wait";
    // Exactly the packets up to the one in flight, plus END only when the radio answered it.
    EXPECT_EQ(h.Port.Written.size(), static_cast<std::size_t>(c.CancelAtPacket + 1 + (c.EndSent ? 1 : 0)))
        << c.What;
    EXPECT_EQ(h.Port.Written.back() == Ascii("END"), c.EndSent) << c.What;
    EXPECT_FALSE(h.Port.IsOpen()) << c.What;
    ASSERT_EQ(h.Observer.Finished.size(), 1U) << c.What;
    EXPECT_TRUE(h.Result().Cancelled) << c.What;
    EXPECT_FALSE(h.Result().Success) << c.What;
    const std::vector<std::string> told = h.Prompter.Texts();
    if (c.Kind == OperationKind::Read) {
      EXPECT_EQ(told.back(), std::string(BuiltInTextOf(BuiltInText::ReadCancelled, h.Texts.LanguageId())))
          << c.What;
    } else if (h.Result().Data.BlocksWritten) {
      EXPECT_EQ(told, std::vector<std::string>{kWriteConfirmation})
          << c.What << ": the owner offers to write again, the link says nothing more";
      EXPECT_LT(h.Radio.Writes.size(), ImageBlocks(kRadioChannels, true).size()) << c.What;
    } else {
      EXPECT_TRUE(h.Radio.Writes.empty()) << c.What;
      EXPECT_EQ(told, std::vector<std::string>{std::string(
                          BuiltInTextOf(BuiltInText::WriteCancelledUnchanged, h.Texts.LanguageId()))})
          << c.What << ": nothing was asked, nothing changed";
    }
  }
}

TEST(RadioProtocolCancel, AfterARetryTheCancelStillStops) {
  LinkHarness h;
  FillRadio(h.Radio);
  h.Radio.SilentFor = 3;  // the first handshake and its two resends
  ASSERT_TRUE(StartRead(h));
  h.TimeOut();
  h.TimeOut();
  h.Prompter.Answers.push_back(PromptAnswer::Retry);
  // Cancels as soon as the restarted handshake is recognised and 0x02 goes out.
  h.Port.OnWrite = [&](const Bytes& packet) {
    if (packet == Bytes{0x02}) h.Link.Cancel();
  };
  h.TimeOut();
  EXPECT_FALSE(h.Link.IsRunning());
  EXPECT_TRUE(h.Result().Cancelled);
  EXPECT_EQ(h.Port.Written.back(), Ascii("END"));
}

TEST(RadioProtocolCancel, IsIgnoredWhenNothingRuns) {
  LinkHarness h;
  // A cancel with nothing running has no lasting effect, so the read that follows still succeeds.
  h.Link.Cancel();
  FillRadio(h.Radio);
  ASSERT_TRUE(StartRead(h));
  EXPECT_TRUE(h.Result().Success);
  EXPECT_FALSE(h.Result().Cancelled);
  // A cancel after the operation has finished does not report a second finish.
  h.Link.Cancel();
  EXPECT_EQ(h.Observer.Finished.size(), 1U);
}

TEST(BlockStore, RefusesBlocksThatDoNotFitWhollyInAStore) {
  ExchangeData data;
  struct Case {
    std::int32_t Address;
    bool Stored;
  };
  // A block is stored only when all 16 bytes fit one store: the image 0 to 12959, the information
  // 0x3B00 to 0x3BFF and the test data 0x3F80 to 0x3FBF. 12952 + 16 = 12968 spills past the image,
  // and 0x3BF8 and 0x3FB8 likewise spill past theirs.
  const Case cases[] = {
      {0, true},       {12944, true},  {12952, false}, {12960, false},  {0x3B00, true},  {0x3BF0, true},
      {0x3BF8, false}, {0x3F80, true}, {0x3FB0, true}, {0x3FB8, false}, {0x3FC0, false}, {-16, false},
  };
  // An empty span means the block is refused.
  for (const Case& c : cases) EXPECT_EQ(!BlockStore(data, c.Address).empty(), c.Stored) << c.Address;
  BlockStore(data, 0x3BF0)[15] = 0xAB;
  BlockStore(data, 0x3FB0)[0] = 0xCD;
  // 0x3BF0 is offset 240 in the information store, so its byte 15 is Information[255].
  EXPECT_EQ(data.Information[255], 0xAB);
  // 0x3FB0 - 0x3F80 = 48, so its byte 0 is TestData[48].
  EXPECT_EQ(data.TestData[48], 0xCD);
}

}  // namespace
}  // namespace hvt
