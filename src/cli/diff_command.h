#pragma once

#include "cli/command.h"

namespace hvt::cli {

// Compares two configuration files, or a file with what a radio holds; exits as diff does.
Command DiffCommand();

}  // namespace hvt::cli
