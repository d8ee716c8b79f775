/*
 * Turns menu and button captions into plain titles and labels. WithoutAccelerator first removes
 * the accelerator in either form, then CaptionAsTitle strips trailing dots, blanks and ellipses,
 * while CaptionAsLabel strips trailing colons and blanks.
 */
#include "i18n/caption_title.h"

#include <initializer_list>

namespace hvt {

namespace {

bool IsAsciiLetterOrDigit(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

// Chinese captions put their accelerator in brackets after the text: "打印预览(&V)".
bool IsBracketedAccelerator(std::string_view rest) {
  return rest.size() >= 4 && rest[0] == '(' && rest[1] == '&' && IsAsciiLetterOrDigit(rest[2]) &&
         rest[3] == ')';
}

bool EndsWith(const std::string& text, std::string_view tail) { return text.ends_with(tail); }

// The bracketed form is checked before a lone '&', so "导出(&E)..." loses all four bracket
// characters. "&&" yields one literal '&', and any other '&' is dropped, so "Export P&DF..."
// becomes "Export PDF...".
std::string WithoutAccelerator(std::string_view caption) {
  std::string title;
  title.reserve(caption.size());
  for (std::size_t i = 0; i < caption.size(); ++i) {
    if (IsBracketedAccelerator(caption.substr(i))) {
      // Together with the loop's own increment, this skips all four characters of "(&X)".
      i += 3;
      continue;
    }
    if (caption[i] == '&') {
      if (i + 1 < caption.size() && caption[i + 1] == '&') {
        title += '&';
        ++i;
      }
      continue;
    }
    title += caption[i];
  }
  return title;
}

// Drops any of `tails` from the end of `text` as long as one is there.
void TrimTails(std::string& text, std::initializer_list<std::string_view> tails) {
  // Keeps passing over the tails until none of them matches, so "Retries: " loses the blank and
  // then the colon.
  for (bool trimmed = true; trimmed && !text.empty();) {
    trimmed = false;
    for (const std::string_view tail : tails) {
      if (text.ends_with(tail)) {
        text.resize(text.size() - tail.size());
        trimmed = true;
      }
    }
  }
}

}  // namespace

std::string CaptionAsTitle(std::string_view caption) {
  std::string title = WithoutAccelerator(caption);
  constexpr std::string_view kEllipsis = "\xE2\x80\xA6";
  // Repeats until a pass removes nothing, so "Move To... " loses the space and then all three
  // dots.
  for (bool trimmed = true; trimmed && !title.empty();) {
    trimmed = false;
    if (title.back() == '.' || title.back() == ' ') {
      title.pop_back();
      trimmed = true;
    } else if (EndsWith(title, kEllipsis)) {
      title.resize(title.size() - kEllipsis.size());
      trimmed = true;
    }
  }
  return title;
}

std::string CaptionAsLabel(std::string_view caption) {
  std::string label = WithoutAccelerator(caption);
  TrimTails(label, {":", " ", "\xEF\xBC\x9A" /* full-width colon */});
  return label;
}

}  // namespace hvt
