#include "app/announcer.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace hvt {
namespace {

// A window that closes stops listening by itself, even when it closes while being told; a
// subscription that outlives its announcer ends quietly.
TEST(AnnouncerTest, ASubscriptionEndsWithItsHandleAtAnyTime) {
  std::vector<std::string> told;
  std::optional<Announcer<int>> announcer(std::in_place);
  std::optional<Announcer<int>::Subscription> later;
  const auto closing = announcer->Subscribe([&later](const int& event) {
    if (event == 2) later.reset();
  });
  later =
      announcer->Subscribe([&told](const int& event) { told.push_back("later " + std::to_string(event)); });
  auto kept =
      announcer->Subscribe([&told](const int& event) { told.push_back("kept " + std::to_string(event)); });

  announcer->Announce(1);
  announcer->Announce(2);  // ends `later` before its turn
  kept = Announcer<int>::Subscription();
  announcer->Announce(3);
  announcer.reset();  // `closing` outlives it

  EXPECT_EQ(told, (std::vector<std::string>{"later 1", "kept 1", "kept 2"}));
}

}  // namespace
}  // namespace hvt
