#pragma once
// Requests from outside to end the run: SIGTERM, SIGHUP and SIGINT (the
// terminal itself sends Ctrl+C as a key, so SIGINT only comes from
// another process). The handler only notes the signal; the terminal's key
// reading sees the note and ends the run, so the terminal is restored on
// the way out.

#include "platform/run_end.h"

namespace platform {

void InstallStopSignals();
// Default handling again, and no signal noted.
void RemoveStopSignals();

// The number of the signal noted, 0 when none.
int StopSignalReceived();

// The end of a run stopped by `signalNumber`: exit code 128 + the number.
RunEnd StopRunEnd(int signalNumber);

}  // namespace platform
