#pragma once

#include <string>
#include <string_view>

namespace hvt {

// A menu or button caption as a window title or tooltip reads it: without its accelerator
// ("&Open", "打开(&O)") and without the dots that promise a dialog ("Move To...").
// "&&" stands for a literal "&" and stays one.
std::string CaptionAsTitle(std::string_view caption);

// A caption as a name read out or printed beside a value: without its accelerator and without a
// trailing colon ("&Password:", "密码(&P)：" read "Password", "密码").
std::string CaptionAsLabel(std::string_view caption);

}  // namespace hvt
