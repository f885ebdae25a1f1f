#include "platform/foreground.h"

#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include "platform/stop_signal.h"

namespace platform {

namespace {

bool TtouStops() {
  struct sigaction current {};
  sigset_t blocked;
  if (sigaction(SIGTTOU, nullptr, &current) != 0 || sigprocmask(SIG_BLOCK, nullptr, &blocked) != 0) return false;
  return current.sa_handler != SIG_IGN && sigismember(&blocked, SIGTTOU) == 0;
}

// Stops the process's group unless a stop signal was noted: true when one
// was. The signals wait while the note is looked at and the stop is sent,
// so that one sent just then (`kill %1` sends SIGTERM, then SIGCONT) is
// noted after the stop, not lost before it.
bool StopAfterLastLook() {
  sigset_t stops = StopSignalSet();
  sigset_t before;
  sigprocmask(SIG_BLOCK, &stops, &before);
  bool noted = StopSignalReceived() != 0;
  if (!noted) kill(0, SIGTTOU);
  sigprocmask(SIG_SETMASK, &before, nullptr);
  return noted;
}

}  // namespace

bool InForeground(int fd) {
  pid_t group = tcgetpgrp(fd);
  return group < 0 || group == getpgrp();
}

ForegroundWait WaitForForeground(int fd) {
  while (!InForeground(fd)) {
    if (!TtouStops()) return ForegroundWait::Refused;
    if (StopAfterLastLook()) return ForegroundWait::Signalled;
  }
  return StopSignalReceived() != 0 ? ForegroundWait::Signalled : ForegroundWait::Foreground;
}

}  // namespace platform
