#pragma once
// The end of a run: one exception type carries the exit code and the text
// that ends the run up to main (or to a test), where the terminal is
// restored and the text repeated on standard error.

#include <cstdint>
#include <stdexcept>
#include <string>

namespace platform {

// Exit codes that are not run-time error numbers.
inline constexpr int kExitNormal = 0;
inline constexpr int kExitSelfTestedAbort = 1;
inline constexpr int kExitCtrlBreak = 255;

// Run-time error numbers.
inline constexpr int kErrFileNotFound = 2;
inline constexpr int kErrPathNotFound = 3;
inline constexpr int kErrTooManyOpenFiles = 4;
inline constexpr int kErrAccessDenied = 5;
inline constexpr int kErrDiskRead = 100;
inline constexpr int kErrDiskWrite = 101;
inline constexpr int kErrHeapOverflow = 203;
inline constexpr int kErrDeviceOutOfPaper = 159;
inline constexpr int kErrDeviceWriteFault = 160;

// Where a run-time error happened: a fixed code per failing operation,
// shown as two groups of four hexadecimal digits.
enum class ErrorSite : std::uint32_t {
  FileOpen = 0x00010010,
  FileCreate = 0x00010020,
  FileRead = 0x00010030,
  FileWrite = 0x00010040,
  FileSeek = 0x00010050,
  FileSize = 0x00010060,
  FileClose = 0x00010070,
  FileSync = 0x00010080,
  FileReplace = 0x00010090,
  PrinterWrite = 0x00020010,
  ArenaAllocate = 0x00030010,
};

class RunEnd : public std::runtime_error {
 public:
  // `text` is what the run showed last; `showOnConsole` asks the caller
  // that catches it at the top to write the text (and a line end) on the
  // screen first, because the thrower could not.
  RunEnd(int exitCode, std::string text, bool showOnConsole = false, std::string reason = {});

  int ExitCode() const { return exitCode_; }
  const std::string& Text() const { return text_; }
  bool ShowOnConsole() const { return showOnConsole_; }
  // The operating system's reason, if any, for standard error only.
  const std::string& Reason() const { return reason_; }

 private:
  int exitCode_;
  std::string text_;
  bool showOnConsole_;
  std::string reason_;
};

// "Runtime error NNN at XXXX:XXXX."
std::string RuntimeErrorText(int number, ErrorSite site);

// Ends the run with a run-time error; the top-level catcher writes the
// report on the console.
[[noreturn]] void FailRun(int number, ErrorSite site, std::string reason = {});

// The run-time error number for an errno value of a
// failed open or create: 2, 3, 4 or 5, and 101 for a full disk.
int OpenErrorNumber(int errnoValue);

}  // namespace platform
