// Which radios the link talks to: the identity it refuses and the password it asks for.

#include <gtest/gtest.h>

#include "e2e/radio_link_fixture.h"

namespace hvt::e2e {
namespace {

// "Band Error!" with the radio's band and the configuration's, from their band texts.
const std::string kRadioBand1ConfigurationBand2 =
    Lines({kWrongBand,
           "The radio is Band 1 (UHF{Rx(400 - 490 MHz) Tx(420 - 450 MHz)} VHF{Rx(136 - 174 MHz) Tx(144 - 148 "
           "MHz)}); "
           "the configuration is Band 2 (UHF{Rx(400 - 490 MHz) Tx(400 - 490 MHz)} VHF{Rx(136 - 174 MHz) "
           "Tx(136 - 174 "
           "MHz)})."});

// A write asks its confirmation only once the radio is admitted: a refused one never gets there.
TEST(RadioAdmission, RefusedRadioHearsNothingAfterItsIdentification) {
  // Each case sets one or two identity fields of the virtual radio away from what the
  // configuration and program expect, picks read or write, and lists every prompter text in order;
  // the write cases start at the refusal with no confirmation text before it.
  struct Case {
    const char* What;
    VirtualRadioSettings Radio;
    bool Write;
    std::vector<std::string> Messages;
  };
  // The read cases show the read confirmation before the refusal. The model-and-band case expects
  // both reasons in one run, so the link reports each mismatch it finds rather than stopping at
  // the first.
  const Case cases[] = {
      {"read, another model",
       {.Model = "HVT7301"},
       false,
       Strings({kReadConfirmation, kWrongModel, kReadFailed})},
      {"read, another version",
       {.Version = "V110"},
       false,
       Strings({kReadConfirmation, kWrongVersion, kReadFailed})},
      {"write, another band", {.Band = 0}, true, Strings({kRadioBand1ConfigurationBand2, kWriteFailed})},
      {"write, another model and band",
       {.Model = "HVT7000", .Band = 0},
       true,
       Strings({kWrongModel, kRadioBand1ConfigurationBand2, kWriteFailed})},
  };
  for (const Case& c : cases) {
    // A fresh link per case keeps prompts, packets and memory from carrying over between cases.
    RadioLink link(c.Radio);
    Configuration configuration = TwoHundredChannels();  // band 1
    // The memory snapshot from before the transfer is compared at the end to show that a refused
    // radio receives no block at all.
    const auto before = std::vector(link.Radio.Memory().begin(), link.Radio.Memory().end());

    // The call itself returns true even though the operation fails; the failure is read from
    // Last().Success below.
    ASSERT_TRUE(c.Write ? link.Write(configuration) : link.Read()) << c.What;

    EXPECT_EQ(link.Prompter.Texts(), c.Messages) << c.What;
    EXPECT_FALSE(link.Last().Success) << c.What;
    // The identity is kept on failure, so the model the radio reported can still be shown.
    ASSERT_TRUE(link.Last().Data.Identity.has_value()) << c.What;
    EXPECT_EQ(link.Last().Data.Identity->Model, c.Radio.Model) << c.What;
    // Only handshake and identification go out: the refusal comes before any block packet, the
    // password block included.
    EXPECT_EQ(Names(link.Packets()), (std::vector<std::string>{"PROGRAM", "ID"})) << c.What;
    EXPECT_TRUE(std::ranges::equal(link.Radio.Memory(), before)) << c.What;
    EXPECT_FALSE(link.Port.IsOpen()) << c.What;
  }
}

// A radio reporting Band 0, whose write of the band-1 configuration is refused above, is read
// without complaint and its identity maps to BandVariant::Restricted.
TEST(RadioAdmission, ReadTakesARadioOfTheOtherBand) {
  RadioLink link({.Band = 0});
  ASSERT_TRUE(link.Read());
  EXPECT_TRUE(link.Last().Success);
  EXPECT_EQ(link.Last().Data.Identity->Band(), BandVariant::Restricted);
}

TEST(RadioAdmission, PasswordIsAskedOnlyWhenTheRadioHasOne) {
  struct Case {
    const char* What;
    std::string RadioPassword;
    std::deque<std::optional<std::string>> Entries;
    std::vector<std::string> Messages;
    std::vector<std::string> Conversation;  // up to the serial number's block
    bool Succeeds;
  };
  // Without a password, the password block R 3B10 is followed straight away by the serial number's
  // block R 3B20.
  const std::vector<std::string> passes = {"PROGRAM", "ID", "R 3B10", "R 3B20"};
  // After a correct entry the link starts over with PROGRAM and ID and reads R 3B10 again before
  // going on to R 3B20.
  const std::vector<std::string> asksAndPasses = {"PROGRAM", "ID",     "R 3B10", "PROGRAM",
                                                  "ID",      "R 3B10", "R 3B20"};
  // A wrong or cancelled entry ends the conversation right after the password block.
  const std::vector<std::string> stops = {"PROGRAM", "ID", "R 3B10"};
  // The wrong entry differs only in letter case, so the comparison tells upper from lower case.
  const Case cases[] = {
      {"no password", "", {}, Strings({kReadConfirmation, kReadSucceeded}), passes, true},
      {"right entry",
       "A1b2",
       {"A1b2"},
       Strings({kReadConfirmation, kPasswordDialog, kReadSucceeded}),
       asksAndPasses,
       true},
      {"wrong entry",
       "A1b2",
       {"a1b2"},
       {std::string(kReadConfirmation), std::string(kPasswordDialog),
        Lines({kReadFailed, "The password entered is not the radio's password."})},
       stops,
       false},
      {"dialog cancelled",
       "A1b2",
       {std::nullopt},
       Strings({kReadConfirmation, kPasswordDialog, kReadFailed}),
       stops,
       false},
  };
  for (const Case& c : cases) {
    RadioLink link({.Password = c.RadioPassword});
    link.Radio.LoadImage(Encoded(TwoHundredChannels()));
    // Entries feed the password dialog in order; nullopt stands for a cancelled dialog.
    link.Prompter.Passwords = c.Entries;

    ASSERT_TRUE(link.Read()) << c.What;

    EXPECT_EQ(link.Prompter.Texts(), c.Messages) << c.What;
    auto names = Names(link.Packets());
    // Only the prefix up to the serial number's block is compared, since successful reads go on to
    // the image blocks; resize changes nothing when fewer packets were sent.
    if (names.size() > c.Conversation.size()) names.resize(c.Conversation.size());
    EXPECT_EQ(names, c.Conversation) << c.What;
    EXPECT_EQ(link.Last().Success, c.Succeeds) << c.What;
  }
}

TEST(RadioAdmission, PasswordTypedOnceOpensTheRadioForTheRestOfTheRun) {
  RadioLink link({.Password = "7"});
  Configuration configuration = TwoHundredChannels();
  // The trailing blank is ignored when the entry is checked against "7", and the accepted password
  // is kept by the link, so the write and the second read that follow ask for none.
  link.Prompter.Passwords = {"7 "};  // typed with a trailing blank

  ASSERT_TRUE(link.Read());
  ASSERT_TRUE(link.Write(configuration));
  ASSERT_TRUE(link.Read());

  // The password dialog appears only once over the three operations.
  EXPECT_EQ(link.Prompter.Texts(),
            Strings({kReadConfirmation, kPasswordDialog, kReadSucceeded, kWriteConfirmation, kWriteSucceeded,
                     kReadConfirmation, kReadSucceeded}));
  EXPECT_TRUE(link.Last().Success);
  // The closing read proves the write stored the configuration.
  ExpectSameRecords(Decoded(link.Last().Data.Image, configuration), configuration);
}

}  // namespace
}  // namespace hvt::e2e
