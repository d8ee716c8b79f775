#pragma once

// The program's standard input and error as the user's terminal.

#include <functional>
#include <optional>
#include <string>

namespace hvt {

bool StandardInputIsTerminal();
bool StandardErrorIsTerminal();

// Shows the question through `prompt`, then reads one line typed on standard input, without its
// end; no value at the end of input or on an error. Without echo the typed characters are not
// shown (a password): the echo is off before the question shows, so nothing typed at once
// appears, and a signal that ends the program meanwhile gives the terminal its echo back.
std::optional<std::string> ReadTypedLine(bool echo, const std::function<void()>& prompt);

}  // namespace hvt
