#include "platform/real_terminal.h"

#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <exception>
#include <new>
#include <string>

#include "platform/clock.h"
#include "platform/crash_restore.h"
#include "platform/foreground.h"
#include "platform/ncurses_terminal.h"
#include "platform/run_end.h"
#include "platform/run_guard.h"
#include "platform/stop_signal.h"

namespace platform {
namespace {

// Runs the body on the terminal; the terminal is restored when this
// returns or throws.
RunOutcome RunOnTerminal(const std::function<void(Machine&)>& body) {
  NcursesTerminal terminal;
  SetCrashRestoreBytes(terminal.LeaveSequence());
  RealClock clock;
  Machine machine(terminal, clock);
  RunOutcome outcome = RunGuarded(machine.console, [&] { body(machine); });
  terminal.Restore();
  return outcome;
}

// Standard error is the terminal too: a run that ends in the background
// writes nothing there.
bool MayWriteStandardError() { return !isatty(STDERR_FILENO) || InForeground(STDERR_FILENO); }

void ReportOutcome(const RunOutcome& outcome) {
  if (outcome.text.empty() || !MayWriteStandardError()) return;
  std::fprintf(stderr, "%s\n", outcome.text.c_str());
  if (!outcome.reason.empty()) std::fprintf(stderr, "%s\n", outcome.reason.c_str());
}

}  // namespace

int RunOnRealTerminal(const std::function<void(Machine&)>& body) {
  if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
    std::fprintf(stderr, "This program runs on a terminal: standard input and output must both be one.\n");
    return kExitSelfTestedAbort;
  }
  // Before the terminal is taken over: the crash handler needs the
  // settings as they were, and ncurses must not install its own handlers.
  std::signal(SIGPIPE, SIG_IGN);  // a printer pipe nobody reads fails with EPIPE
  InstallStopSignals();
  // Started in the background (`yearend &`): stopped until `fg`, ended by
  // a signal meanwhile (`kill %1`) without the terminal being touched.
  switch (WaitForForeground(STDIN_FILENO)) {
    case ForegroundWait::Foreground:
      break;
    case ForegroundWait::Signalled: {
      int signalNumber = StopSignalReceived();
      RemoveStopSignals();
      if (MayWriteStandardError()) std::fprintf(stderr, "%s\n", StopRunEnd(signalNumber).Text().c_str());
      return 128 + signalNumber;
    }
    case ForegroundWait::Refused:
      RemoveStopSignals();
      std::fprintf(stderr, "This program runs in the foreground of its terminal.\n");
      return kExitSelfTestedAbort;
  }
  ArmCrashRestore(STDIN_FILENO, STDOUT_FILENO);
  RunOutcome outcome;
  std::string internalError;
  std::string unusable;
  bool outOfMemory = false;
  try {
    outcome = RunOnTerminal(body);
  } catch (const TerminalUnusable& error) {
    unusable = error.what();
  } catch (const std::bad_alloc&) {
    outOfMemory = true;
  } catch (const std::exception& error) {
    internalError = error.what();
  } catch (...) {
    internalError = "unknown exception";
  }
  DisarmCrashRestore();
  RemoveStopSignals();
  if (!unusable.empty()) {
    std::fprintf(stderr, "%s\n", unusable.c_str());
    return kExitSelfTestedAbort;
  }
  if (outOfMemory) {
    std::fprintf(stderr, "%s (out of memory)\n", RuntimeErrorText(kErrHeapOverflow, ErrorSite::ArenaAllocate).c_str());
    return kErrHeapOverflow;
  }
  if (!internalError.empty()) {
    std::fprintf(stderr, "internal error: %s\n", internalError.c_str());
    return kExitSelfTestedAbort;
  }
  ReportOutcome(outcome);
  return outcome.exitCode;
}

}  // namespace platform
