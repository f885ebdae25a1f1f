#pragma once
// The last resort when the program crashes (SIGSEGV, SIGBUS, SIGFPE,
// SIGILL, SIGABRT, SIGQUIT, SIGTRAP, SIGSYS): the handler writes the bytes that leave
// full-screen mode and puts back the terminal settings saved before the
// terminal was taken over, using only write() and tcsetattr(), and then
// lets the signal take its default course.

#include <string_view>

namespace platform {

// Saves the settings of `inputFd` and installs the handlers; call before
// the terminal is taken over.
void ArmCrashRestore(int inputFd, int outputFd);
// The bytes written to `outputFd` on a crash (cut at 255 bytes).
void SetCrashRestoreBytes(std::string_view bytes);
void DisarmCrashRestore();

}  // namespace platform
