#pragma once
// Job control: only the terminal's foreground job may change the
// terminal. A run started in the background waits, stopped as the
// terminal stops any such job, until it is brought to the foreground; a
// run that ends while in the background leaves the terminal alone.

namespace platform {

// True when the process is in the foreground process group of the
// terminal on `fd`, or when `fd` is no terminal. Async-signal-safe.
bool InForeground(int fd);

enum class ForegroundWait { Foreground, Signalled, Refused };

// Returns at once when the process is in the foreground of the terminal
// on `fd`. Otherwise stops the process's group (SIGTTOU, as the terminal
// does) and looks again each time it is continued: Foreground once it is
// there, Signalled when a stop signal (stop_signal.h) was noted meanwhile.
// Refused when SIGTTOU is ignored or blocked: the process would never be
// stopped, and would change the terminal under the job in the foreground.
ForegroundWait WaitForForeground(int fd);

}  // namespace platform
