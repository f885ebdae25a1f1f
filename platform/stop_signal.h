#pragma once
// Requests from outside to end the run: every signal whose default action
// ends the process without a crash (SIGTERM, SIGHUP, SIGINT, SIGUSR1,
// SIGUSR2, SIGALRM, SIGXCPU, the real-time signals and the rest; the
// terminal itself sends Ctrl+C as a key, so SIGINT only comes from another
// process). The handler only notes the signal and wakes every wait: each
// place that waits (the key read, the timed notices, a printer write) waits
// through WaitForStop, which ends the run at once with 128 + the signal's
// number, so the terminal is restored on the way out. SIGXFSZ is ignored:
// a write past the file-size limit fails with EFBIG, a full disk to the
// file layer. SIGTTIN is ignored too: a read of the terminal in the
// background fails instead of stopping the run, which stops itself where
// it can look at these signals first (foreground.h).

#include <signal.h>

#include "platform/run_end.h"

namespace platform {

void InstallStopSignals();
// Default handling again, and no signal noted.
void RemoveStopSignals();

// The signals above, to block them for a moment.
sigset_t StopSignalSet();

// The number of the signal noted, 0 when none.
int StopSignalReceived();
// Ends the run when a stop signal has been noted.
void EndRunOnStopSignal();

// The end of a run stopped by `signalNumber`: exit code 128 + the number.
RunEnd StopRunEnd(int signalNumber);

enum class WaitResult { Ready, TimedOut, Interrupted };
// Waits up to `timeoutMs` (-1: without limit) until `fd` is ready for
// `events` (fd -1: only the time passes). Ends the run as soon as a stop
// signal is noted, even one that came just before the wait began.
// Interrupted: another signal (a resize) ended the wait early.
WaitResult WaitForStop(int fd, short events, int timeoutMs);

}  // namespace platform
