#pragma once
// Runs the body of a run and turns its end into an outcome: the exit code
// and the text that ended it. However the run ends, the terminal is
// brought up to date with the screen last; a run-time error report that the
// thrower could not write is written on the console first, so the screen
// shows it.

#include <functional>
#include <string>

#include "platform/console.h"

namespace platform {

struct RunOutcome {
  int exitCode = 0;
  std::string text;    // repeated on standard error after the terminal is restored
  std::string reason;  // the operating system's reason, when there is one
};

RunOutcome RunGuarded(Console& console, const std::function<void()>& body);

}  // namespace platform
