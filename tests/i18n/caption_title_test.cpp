/*
 * Checks CaptionAsTitle and CaptionAsLabel, which turn menu and dialog captions into plain titles
 * and labels.
 */
#include "i18n/caption_title.h"

#include <gtest/gtest.h>

namespace hvt {
namespace {

TEST(CaptionAsTitle, DropsAcceleratorsAndDialogDots) {
  const struct {
    std::string_view Caption;
    std::string_view Title;
  } cases[] = {
      {"Move Channels &To...", "Move Channels To"},
      {"打印预览(&V)...", "打印预览"},
      {"通讯簿(&C)…", "通讯簿"},
      {"&Open", "Open"},
      {"Save && Close", "Save & Close"},
      {"A(&B)C", "AC"},
      {"(&)", "()"},
      {"&", ""},
      {"Options ... ", "Options"},
      {"V1.0", "V1.0"},
      {"", ""},
  };
  // A single ampersand is dropped, && keeps one, a bracketed (&X) goes whole, and trailing dots,
  // an ellipsis and spaces go.
  for (const auto& c : cases) EXPECT_EQ(CaptionAsTitle(c.Caption), c.Title) << c.Caption;
}

TEST(CaptionAsLabel, DropsAcceleratorsAndTrailingColonsButKeepsDots) {
  const struct {
    std::string_view Caption;
    std::string_view Label;
  } cases[] = {
      {"&Password:", "Password"},
      {"密码(&P)：", "密码"},
      {"Retries : ", "Retries"},
      {"System &Info...", "System Info..."},
      {"Save && Close", "Save & Close"},
      {"Time: 12:00", "Time: 12:00"},
      {"", ""},
  };
  // Only a final colon, fullwidth or not, and spaces are trimmed; inner colons and dots stay.
  for (const auto& c : cases) EXPECT_EQ(CaptionAsLabel(c.Caption), c.Label) << c.Caption;
}

}  // namespace
}  // namespace hvt
