#include "platform/stop_signal.h"

#include <csignal>

namespace platform {
namespace {

constexpr int kStopSignals[] = {SIGTERM, SIGHUP, SIGINT};

// Set by the handler, read by the key reading: all the handler touches.
volatile std::sig_atomic_t stopSignal = 0;

extern "C" void NoteStopSignal(int signalNumber) { stopSignal = signalNumber; }

void SetHandler(void (*handler)(int)) {
  for (int signalNumber : kStopSignals) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    // No SA_RESTART: a blocked key read returns at once and sees the note.
    action.sa_flags = 0;
    sigaction(signalNumber, &action, nullptr);
  }
}

}  // namespace

void InstallStopSignals() { SetHandler(NoteStopSignal); }

void RemoveStopSignals() {
  SetHandler(SIG_DFL);
  stopSignal = 0;
}

int StopSignalReceived() { return stopSignal; }

RunEnd StopRunEnd(int signalNumber) {
  const char* text = signalNumber == SIGTERM ? "Terminated (SIGTERM)."
                     : signalNumber == SIGHUP ? "Hangup (SIGHUP)."
                     : signalNumber == SIGINT ? "Interrupted (SIGINT)."
                                              : "Stopped by a signal.";
  return RunEnd(128 + signalNumber, text);
}

}  // namespace platform
