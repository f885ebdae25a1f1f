#pragma once
// Runs the built yearend executable in the current folder, as a user does,
// and keeps what it wrote on standard output and standard error.

#include <string>

namespace testing_support {

struct CommandRun {
  int exitCode = -1;
  std::string out, err;
};

// `arguments` go to a shell as they are (quote them as a shell needs).
CommandRun RunYearend(const std::string& executable, const std::string& arguments);

}  // namespace testing_support
