#include "platform/crash_restore.h"

#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstring>

#include "platform/foreground.h"

namespace platform {
namespace {

constexpr int kCrashSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGQUIT, SIGTRAP, SIGSYS};

// What the crash handler needs, set before it can run. Signal-handler
// state has to be global.
struct CrashRestoreState {
  int inputFd = -1;
  int outputFd = -1;
  bool haveSettings = false;
  struct termios settings {};
  char bytes[256] = {};
  std::size_t length = 0;
};
CrashRestoreState crashState;

extern "C" void RestoreAndReraise(int signalNumber) {
  // In the background the terminal is another job's: left alone.
  bool foreground = InForeground(crashState.inputFd);
  if (foreground && crashState.length > 0) {
    ssize_t ignored = write(crashState.outputFd, crashState.bytes, crashState.length);
    (void)ignored;
  }
  if (foreground && crashState.haveSettings) tcsetattr(crashState.inputFd, TCSANOW, &crashState.settings);
  // The handler was reset on entry (SA_RESETHAND) and the signal is not
  // blocked (SA_NODEFER): raising it again takes the default action.
  raise(signalNumber);
}

void SetHandler(void (*handler)(int), int flags) {
  for (int signalNumber : kCrashSignals) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = flags;
    sigaction(signalNumber, &action, nullptr);
  }
}

}  // namespace

void ArmCrashRestore(int inputFd, int outputFd) {
  crashState.inputFd = inputFd;
  crashState.outputFd = outputFd;
  crashState.haveSettings = tcgetattr(inputFd, &crashState.settings) == 0;
  crashState.length = 0;
  SetHandler(RestoreAndReraise, SA_RESETHAND | SA_NODEFER);
}

void SetCrashRestoreBytes(std::string_view bytes) {
  crashState.length = 0;  // never half-written for a handler that runs meanwhile
  std::size_t length = std::min(bytes.size(), sizeof crashState.bytes - 1);
  std::memcpy(crashState.bytes, bytes.data(), length);
  crashState.length = length;
}

void DisarmCrashRestore() {
  SetHandler(SIG_DFL, 0);
  crashState.length = 0;
  crashState.haveSettings = false;
}

}  // namespace platform
