#include "commands/command_line.h"

#include <CLI/CLI.hpp>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <new>
#include <cstdio>
#include <iostream>

#include "commands/command_list.h"
#include "platform/run_end.h"

#ifndef YEAREND_VERSION
#define YEAREND_VERSION "0"
#endif

namespace commands {

namespace {

// What the command printed on standard output must have reached it: a
// full disk behind a redirection is a failure, not a success.
int WithStandardOutputWritten(int exitCode) {
  errno = 0;
  std::cout.flush();
  if (std::cout) return exitCode;
  std::cerr << "yearend: standard output: cannot be written" << (errno != 0 ? ": " : "")
            << (errno != 0 ? std::strerror(errno) : "") << '\n';
  return kExitUsage;
}

int RunAction(const CommandAction& action) {
  try {
    return WithStandardOutputWritten(action());
  } catch (const CommandFailure& failure) {
    std::cerr << "yearend: " << failure.what() << '\n';
  } catch (const platform::RunEnd& end) {
    // A file layer failure outside the interactive program: the file and
    // the reason, never a run-time error report.
    std::cerr << "yearend: " << (end.Reason().empty() ? end.Text() : end.Reason()) << '\n';
  } catch (const std::bad_alloc&) {
    std::cerr << "yearend: out of memory; nothing was written\n";
  } catch (const std::exception& error) {
    std::cerr << "yearend: " << error.what() << '\n';
  }
  return kExitUsage;
}

bool IsCommand(CLI::App& app, const std::string& name) {
  for (const CLI::App* command : app.get_subcommands({})) {
    if (command->get_name() == name) return true;
  }
  return false;
}

}  // namespace

int RunCommandLine(int argc, const char* const* argv) {
  // A write past a file-size limit then fails with EFBIG like a full disk,
  // and the temporary file is removed, instead of the process being killed.
  std::signal(SIGXFSZ, SIG_IGN);
  CLI::App app{"Year-end returns: the interactive program (no arguments) and its companion commands.", "yearend"};
  app.set_version_flag("--version", std::string("yearend ") + YEAREND_VERSION);
  app.require_subcommand(1);
  CommandAction action;
  AddCommands(app, action);
  if (argc > 1 && argv[1][0] != '-' && !IsCommand(app, argv[1])) {
    std::cerr << "yearend: " << argv[1] << " is not a command; yearend --help lists them, and yearend without "
                 "arguments starts the program (which asks for the file set name)\n";
    return kExitUsage;
  }
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    int code = app.exit(error);
    return code == 0 ? kExitDone : kExitUsage;
  }
  if (!action) return kExitUsage;
  return RunAction(action);
}

}  // namespace commands
