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

}  // namespace

bool InForeground(int fd) {
  pid_t group = tcgetpgrp(fd);
  return group < 0 || group == getpgrp();
}

ForegroundWait WaitForForeground(int fd) {
  while (!InForeground(fd)) {
    if (StopSignalReceived() != 0) return ForegroundWait::Signalled;
    if (!TtouStops()) return ForegroundWait::Refused;
    kill(0, SIGTTOU);
  }
  return StopSignalReceived() != 0 ? ForegroundWait::Signalled : ForegroundWait::Foreground;
}

}  // namespace platform
