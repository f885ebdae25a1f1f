#pragma once
// Runs a program on the real terminal: checks that standard input and
// output are a terminal, starts the ncurses terminal, builds the machine,
// runs the body under the run guard, restores the terminal on every way
// the run ends and repeats the ending text on standard error. Returns the
// process exit code.

#include <functional>

#include "platform/machine.h"

namespace platform {

int RunOnRealTerminal(const std::function<void(Machine&)>& body);

}  // namespace platform
