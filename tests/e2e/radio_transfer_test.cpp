// Whole reads and writes of a 200-channel configuration between the link and the virtual radio.

#include <gtest/gtest.h>

#include <algorithm>

#include "e2e/radio_link_fixture.h"
#include "model/embedded_info.h"

namespace hvt::e2e {
namespace {

// Formats the packet name from the two address bytes: BlockName('R', 0x3B10) gives "R 3B10".
std::string BlockName(char mark, int address) {
  return std::string(1, mark) + " " + ByteToHex(static_cast<std::uint8_t>(address >> 8)) +
         ByteToHex(static_cast<std::uint8_t>(address));
}

// An inclusive range from 12528 (783 × 16) to 12799, the last byte of the block at 12784: 17 whole
// blocks.
bool InGap(int address) { return address >= 12528 && address <= 12799; }
// Four blocks: 6464, 6480, 6496 and 6512.
bool InBitmaps(int address) { return address >= 6464 && address < 6528; }
// Channel slots are 32 bytes from address 0, so address / 32 + 1 is the channel: address 96 gives
// channel 4. Both 16-byte blocks of an absent channel's slot are skipped.
bool InAbsentSlot(int address) { return address < 6400 && kAbsentChannels.contains(address / 32 + 1); }

// The conversation the radio should see for the 200-channel configuration, worked out from the
// memory map rather than from the planner.
std::vector<std::string> ExpectedConversation(char mark, bool withTestData = false) {
  // The serial number: a read's backup is named by it, a write's confirmation tells what changes
  // on that radio.
  std::vector<std::string> names = {"PROGRAM", "ID", "R 3B10", "R 3B20"};
  if (mark == 'R') {
    // A read fetches the four bitmap blocks right after the serial number's block, before any
    // channel slot.
    for (const int bitmap : {6464, 6480, 6496, 6512}) names.push_back(BlockName('R', bitmap));
  }
  for (int address = 0; address < memory_map::kImageSize; address += 16) {
    // A write sends the bitmap blocks in their place in address order; a read already has them, so
    // it skips them here.
    if (InGap(address) || InAbsentSlot(address) || (mark == 'R' && InBitmaps(address))) continue;
    names.push_back(BlockName(mark, address));
  }
  if (withTestData) {
    // The test data area follows the image as four blocks, 0x3F80 to 0x3FB0.
    for (int address = 0x3F80; address <= 0x3FB0; address += 16) names.push_back(BlockName(mark, address));
  }
  names.push_back("END");
  return names;
}

std::vector<int> ImageBlocksSent(const RadioLink& link, std::uint8_t mark) {
  std::vector<int> blocks = link.BlockAddresses(mark);
  // Drops blocks outside the image, such as the password and serial number's blocks.
  std::erase_if(blocks, [](int address) { return address >= memory_map::kImageSize; });
  return blocks;
}

// Bytes the radio held before it was written or read, in places nothing should touch.
void FillWithJunk(VirtualRadio& radio) {
  std::fill_n(radio.Memory().begin(), memory_map::kImageSize, std::uint8_t{0x5A});
}

TEST(RadioTransfer, ReadBringsTheRadiosConfigurationBack) {
  const Configuration configuration = TwoHundredChannels();
  RadioLink link;
  // 0x5A fills the whole image first, so any byte the load leaves alone keeps it.
  FillWithJunk(link.Radio);  // the empty slots and the gap keep it: a read must not need them
  link.Radio.LoadImage(Encoded(configuration));
  // 0xA5 in the gap and the absent slots differs from both the junk and the encoded bytes; the
  // checks below see zeros there, so these bytes never reach the read image.
  for (int address = 12528; address <= 12799; ++address) link.Radio.Memory()[address] = 0xA5;
  for (const int channel : kAbsentChannels) {
    std::fill_n(link.Radio.Memory().begin() + ChannelSlotAddress(channel), 32, std::uint8_t{0xA5});
  }

  ASSERT_TRUE(link.Read());

  EXPECT_EQ(link.Prompter.Texts(), Strings({kReadConfirmation, kReadSucceeded}));
  ASSERT_TRUE(link.Last().Success);
  const RadioImage& read = link.Last().Data.Image;
  const RadioImage inRadio = link.Radio.Image();
  const std::vector<int> blocks = ImageBlocksSent(link, 'R');
  for (const int address : blocks) {
    EXPECT_EQ(Slice(read, address, 16), Slice(inRadio, address, 16)) << "block " << address;
  }
  for (int address = 0; address < memory_map::kImageSize; address += 16) {
    if (std::ranges::find(blocks, address) == blocks.end()) {
      // A block that was not read stays all zero in the read image.
      EXPECT_EQ(Slice(read, address, 16), Bytes(16, 0x00)) << "block " << address << " was not read";
    }
  }
  ExpectSameRecords(Decoded(read, configuration), configuration);
  // A read's progress runs from 0 to 99 and never goes back; a write's ends at 100.
  EXPECT_EQ(link.Result.Progress.front(), 0);
  EXPECT_EQ(link.Result.Progress.back(), 99);
  EXPECT_TRUE(std::ranges::is_sorted(link.Result.Progress));
}

TEST(RadioTransfer, WriteLeavesTheEncodedImageInTheRadioAndReadsBackTheSame) {
  Configuration configuration = TwoHundredChannels();
  const RadioImage image = Encoded(configuration);
  RadioLink link;
  FillWithJunk(link.Radio);

  ASSERT_TRUE(link.Write(configuration));

  EXPECT_EQ(link.Prompter.Texts(), Strings({kWriteConfirmation, kWriteSucceeded}));
  ASSERT_TRUE(link.Last().Success);
  EXPECT_EQ(link.Result.Progress.back(), 100);
  const RadioImage inRadio = link.Radio.Image();
  const std::vector<int> blocks = ImageBlocksSent(link, 'W');
  for (int address = 0; address < memory_map::kImageSize; address += 16) {
    const bool written = std::ranges::find(blocks, address) != blocks.end();
    // Written blocks hold the encoded bytes, and every other block still holds 0x5A.
    EXPECT_EQ(Slice(inRadio, address, 16), written ? Slice(image, address, 16) : Bytes(16, 0x5A))
        << "block " << address << (written ? " written" : " left alone");
  }

  ASSERT_TRUE(link.Read());
  ASSERT_TRUE(link.Last().Success);
  ExpectSameRecords(Decoded(link.Last().Data.Image, configuration), configuration);
}

TEST(RadioTransfer, RadioSeesBitmapsFirstNoEmptySlotAndNeverTheGap) {
  for (const char mark : {'R', 'W'}) {
    Configuration configuration = TwoHundredChannels();
    RadioLink link;
    link.Radio.LoadImage(Encoded(configuration));
    ASSERT_TRUE(mark == 'R' ? link.Read() : link.Write(configuration));
    EXPECT_EQ(Names(link.Packets()), ExpectedConversation(mark)) << mark;
  }
}

TEST(RadioTransfer, TestDataAreaFollowsTheImage) {
  TestDataArea area{};
  // Each byte gets its own value, 0x80 plus its index, so a shifted or partial copy fails the
  // comparison.
  for (std::size_t i = 0; i < area.size(); ++i) area[i] = static_cast<std::uint8_t>(0x80 + i);

  {
    Configuration configuration = TwoHundredChannels();
    RadioLink link;
    link.Radio.LoadImage(Encoded(configuration));
    std::ranges::copy(area, link.Radio.TestDataArea().begin());
    // Read(true) also asks for the test data area, adding its blocks after the image.
    ASSERT_TRUE(link.Read(true));
    ASSERT_TRUE(link.Last().Success);
    EXPECT_TRUE(link.Last().WithTestData);
    EXPECT_EQ(link.Last().Data.TestData, area);
    EXPECT_EQ(Names(link.Packets()), ExpectedConversation('R', true));
  }
  {
    Configuration configuration = TwoHundredChannels();
    RadioLink link;
    ASSERT_TRUE(link.Write(configuration, area));
    ASSERT_TRUE(link.Last().Success);
    EXPECT_TRUE(std::ranges::equal(link.Radio.TestDataArea(), area));
    EXPECT_EQ(Names(link.Packets()), ExpectedConversation('W', true));
  }
}

TEST(RadioTransfer, InformationReadTakesSixteenBlocksSilently) {
  // The radio has a password, yet the information read prompts for none.
  RadioLink link({.Password = "1234"});  // asked for by no information read
  const auto info = link.Radio.InformationBlock();
  // From byte 16 on, the block gets ASCII digits cycling 0 to 9, so the comparison below has
  // content to check.
  for (std::size_t i = 16; i < info.size(); ++i) info[i] = static_cast<std::uint8_t>(0x30 + i % 10);

  ASSERT_TRUE(link.ReadInformation());

  // No prompt and no progress: the information read runs without the user.
  EXPECT_TRUE(link.Prompter.Messages.empty());
  EXPECT_TRUE(link.Result.Progress.empty());
  ASSERT_TRUE(link.Last().Success);
  std::vector<std::string> expected = {"PROGRAM", "ID"};
  // Sixteen blocks, 0x3B00 to 0x3BF0: (0x3BF0 − 0x3B00) / 16 + 1 = 16.
  for (int address = 0x3B00; address <= 0x3BF0; address += 16) expected.push_back(BlockName('R', address));
  expected.push_back("END");
  EXPECT_EQ(Names(link.Packets()), expected);
  EXPECT_TRUE(std::ranges::equal(link.Last().Data.Information, link.Radio.InformationBlock()));
  EXPECT_EQ(DecodeEmbeddedInfo(link.Last().Data.Information).Model, "HVT7300");
}

}  // namespace
}  // namespace hvt::e2e
