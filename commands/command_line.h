#pragma once
// The command line of the one executable: with no arguments the
// interactive program, otherwise one of the companion commands. Each
// command lives in a file of its own that adds its subcommand to the
// application; the work is in the libraries below.

#include <functional>
#include <stdexcept>
#include <string>

namespace CLI {
class App;
}

namespace commands {

// Exit codes of the companion commands.
inline constexpr int kExitDone = 0;
inline constexpr int kExitDataErrors = 1;
inline constexpr int kExitUsage = 2;

// Ends a command with exit 2: wrong usage, or a file that cannot be read or
// written. The text names the file and the reason; it is written on
// standard error as it is.
class CommandFailure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// What the parsed command line asks to run; the chosen subcommand's
// callback sets it, and its result is the exit code.
using CommandAction = std::function<int()>;

// Parses the arguments and runs the chosen command: its exit code, 2 for
// wrong usage or a CommandFailure (the message on standard error), 0 for
// --help and --version.
int RunCommandLine(int argc, const char* const* argv);

}  // namespace commands
