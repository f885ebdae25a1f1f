#include "platform/stop_signal.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <string>
#include <vector>

namespace platform {
namespace {

// Signal-handler state has to be global: the note, and the pipe whose
// write end the handler writes to so that a poll in progress (or one about
// to begin) wakes.
volatile std::sig_atomic_t stopSignal = 0;
int wakeRead = -1;
int wakeWrite = -1;

extern "C" void NoteStopSignal(int signalNumber) {
  int savedErrno = errno;
  stopSignal = signalNumber;
  if (wakeWrite >= 0) {
    char byte = 1;
    ssize_t ignored = write(wakeWrite, &byte, 1);  // a full pipe wakes as well
    (void)ignored;
  }
  errno = savedErrno;
}

// Every signal whose default ends the process, other than the crashes
// (crash_restore.h), SIGPIPE (ignored for the printer) and SIGXFSZ.
std::vector<int> StopSignals() {
  std::vector<int> signals = {SIGTERM, SIGHUP,  SIGINT,  SIGUSR1, SIGUSR2, SIGALRM,
                              SIGVTALRM, SIGPROF, SIGIO, SIGPWR, SIGXCPU, SIGSTKFLT};
  for (int realTime = SIGRTMIN; realTime <= SIGRTMAX; ++realTime) signals.push_back(realTime);
  return signals;
}

void SetHandler(void (*handler)(int)) {
  for (int signalNumber : StopSignals()) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    // No SA_RESTART: a blocked system call returns with EINTR and its
    // caller looks at the note.
    action.sa_flags = 0;
    sigaction(signalNumber, &action, nullptr);
  }
}

void OpenWakePipe() {
  if (wakeRead >= 0) return;
  int ends[2];
  if (pipe(ends) != 0) return;  // waits then rely on EINTR alone
  for (int end : ends) {
    fcntl(end, F_SETFD, FD_CLOEXEC);
    fcntl(end, F_SETFL, fcntl(end, F_GETFL) | O_NONBLOCK);
  }
  wakeRead = ends[0];
  wakeWrite = ends[1];
}

void DrainWakePipe() {
  if (wakeRead < 0) return;
  char bytes[64];
  while (read(wakeRead, bytes, sizeof bytes) > 0) {
  }
}

int RemainingMs(int timeoutMs, std::chrono::steady_clock::time_point started) {
  if (timeoutMs < 0) return -1;
  auto elapsed =
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started).count();
  return elapsed >= timeoutMs ? 0 : static_cast<int>(timeoutMs - elapsed);
}

}  // namespace

void InstallStopSignals() {
  OpenWakePipe();
  SetHandler(NoteStopSignal);
  std::signal(SIGXFSZ, SIG_IGN);
  std::signal(SIGTTIN, SIG_IGN);
}

void RemoveStopSignals() {
  SetHandler(SIG_DFL);
  std::signal(SIGXFSZ, SIG_DFL);
  std::signal(SIGTTIN, SIG_DFL);
  stopSignal = 0;
  DrainWakePipe();
}

sigset_t StopSignalSet() {
  sigset_t set;
  sigemptyset(&set);
  for (int signalNumber : StopSignals()) sigaddset(&set, signalNumber);
  return set;
}

int StopSignalReceived() { return stopSignal; }

void EndRunOnStopSignal() {
  if (int signalNumber = StopSignalReceived(); signalNumber != 0) throw StopRunEnd(signalNumber);
}

RunEnd StopRunEnd(int signalNumber) {
  std::string text = signalNumber == SIGTERM ? "Terminated (SIGTERM)."
                     : signalNumber == SIGHUP ? "Hangup (SIGHUP)."
                     : signalNumber == SIGINT ? "Interrupted (SIGINT)."
                                              : "Stopped by signal " + std::to_string(signalNumber) + " (" +
                                                    strsignal(signalNumber) + ").";
  return RunEnd(128 + signalNumber, text);
}

WaitResult WaitForStop(int fd, short events, int timeoutMs) {
  auto started = std::chrono::steady_clock::now();
  for (;;) {
    EndRunOnStopSignal();
    struct pollfd watch[2] = {};
    watch[0].fd = fd;  // a negative descriptor is skipped
    watch[0].events = events;
    watch[1].fd = wakeRead;
    watch[1].events = POLLIN;
    int ready = poll(watch, 2, RemainingMs(timeoutMs, started));
    EndRunOnStopSignal();
    if (ready < 0) {
      if (errno == EINTR) return WaitResult::Interrupted;
      return WaitResult::Ready;  // let the caller's own call report the trouble
    }
    if (watch[0].revents != 0) return WaitResult::Ready;
    if (ready == 0) return WaitResult::TimedOut;
    // Only the wake pipe, with no signal noted: left over from before a
    // RemoveStopSignals; empty it and wait on.
    DrainWakePipe();
  }
}

}  // namespace platform
