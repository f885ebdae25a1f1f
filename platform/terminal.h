#pragma once
// What the program needs of the terminal it runs on: a place to present
// the screen buffer, keys and the bell. The real one is the
// ncurses terminal; tests use the scripted terminal.
// Waiting is the clock's (platform/clock.h).

#include <cstdint>

#include "platform/screen_buffer.h"

namespace platform {

struct CursorPosition {
  int column = 1;  // absolute screen column, 1 to 80
  int row = 1;     // absolute screen row, 1 to 25
};

// Key codes as the program sees them: an ordinary key gives its code; an
// extended key gives 0 and then its scan code on the next read.
inline constexpr int kKeyEnter = 13;
inline constexpr int kKeyLineFeed = 10;
inline constexpr int kKeyBackspace = 8;
inline constexpr int kKeyEscape = 27;
inline constexpr int kKeyExtended = 0;
inline constexpr int kScanUp = 72;
inline constexpr int kScanDown = 80;
inline constexpr int kScanLeft = 75;
inline constexpr int kScanRight = 77;
inline constexpr int kScanHome = 71;
inline constexpr int kScanEnd = 79;
inline constexpr int kScanPageUp = 73;
inline constexpr int kScanPageDown = 81;
inline constexpr int kScanInsert = 82;
inline constexpr int kScanDelete = 83;
inline constexpr int kScanF1 = 59;
inline constexpr int kScanAltH = 35;
// Ctrl+C (the terminal's Ctrl-Break) as the terminal reports it.
inline constexpr int kKeyCtrlBreak = -1;

class Terminal {
 public:
  virtual ~Terminal() = default;
  // Brings the terminal up to date with the screen and the cursor.
  virtual void Present(const ScreenBuffer& screen, CursorPosition cursor) = 0;
  // Waits for and returns the next key code (0 to 255), or kKeyCtrlBreak.
  virtual int ReadKey() = 0;
  // True when a key is waiting to be read.
  virtual bool KeyWaiting() = 0;
  virtual void Bell() = 0;
  // True when the terminal shows no colours.
  virtual bool Monochrome() const = 0;
};

}  // namespace platform
