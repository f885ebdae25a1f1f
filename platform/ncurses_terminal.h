#pragma once
// The real terminal, on ncursesw. It shows the 80 by 25 screen at the
// terminal's top-left in the code page 437 glyphs and the PC colours,
// sending only the cells that changed since the last Present; it reads
// the raw bytes of the keyboard (flow control off, Ctrl+C a key) and
// decodes them with the key decoder. Resizes are followed inside the
// terminal: while the terminal is smaller than 80 by 25 it shows a notice
// with the size needed and the size now, and waits (keys typed meanwhile
// are dropped, except Ctrl+C), then draws the whole screen again.
// A stop signal (stop_signal.h) or the loss of the terminal ends the run
// at the next key read.

#include <array>
#include <cstdint>
#include <cstdio>
#include <stdexcept>
#include <string>

#include "platform/key_decoder.h"
#include "platform/run_end.h"
#include "platform/terminal.h"

struct screen;  // ncurses' SCREEN

namespace platform {

struct TerminalUnusable : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class NcursesTerminal : public Terminal {
 public:
  // Takes over the terminal that `output` writes to, reading its keys from
  // `input`; `terminalType` names its terminfo entry (nullptr: $TERM).
  // A pty or a pipe works as well, for measuring what is sent; on a pipe
  // the size comes from $LINES and $COLUMNS (else the terminfo entry).
  // Throws TerminalUnusable, naming the terminal type, for a type without
  // a terminfo entry or without cursor addressing.
  explicit NcursesTerminal(std::FILE* input = stdin, std::FILE* output = stdout, const char* terminalType = nullptr);
  ~NcursesTerminal() override;
  NcursesTerminal(const NcursesTerminal&) = delete;
  NcursesTerminal& operator=(const NcursesTerminal&) = delete;

  void Present(const ScreenBuffer& screen, CursorPosition cursor) override;
  int ReadKey() override;
  bool KeyWaiting() override;
  void Bell() override;
  bool Monochrome() const override { return colours_ == 0; }

  // Leaves full-screen mode and gives the terminal back its settings; the
  // terminal is of no further use. Safe to call more than once.
  void Restore();
  // The bytes that leave full-screen mode, for the crash handler.
  std::string LeaveSequence() const;

 private:
  void SetUpColours();
  void UseGreyOnBlackPair();
  bool LargeEnough() const;
  void WaitUntilLargeEnough();
  void ShowSizeNotice();
  void DrawAll();
  void DrawCell(int cell);
  void PlaceCursor();
  void FollowResize();
  void CatchUpWithResize();
  // One wait for input of at most `waitMs`: a byte, KEY_RESIZE or ERR.
  int ReadInput(int waitMs);
  // What ncurses has or reads now, read only in the foreground.
  int ReadKeyHere();
  // Reads what arrives within `waitMs` into the decoder; false when nothing did.
  bool PumpInput(int waitMs);
  void CheckStopSignal();
  void CheckInputGone();
  [[noreturn]] void EndRun(const RunEnd& end);

  ::screen* screen_ = nullptr;
  std::FILE* input_;
  std::FILE* output_;
  int colours_ = 0;
  int greyOnBlackPair_ = 0;  // the pair light grey on black is drawn with
  KeyDecoder decoder_;
  std::array<std::uint8_t, kScreenBytes> shown_{};  // the screen last presented
  CursorPosition cursor_;
  bool presented_ = false;  // shown_ holds a presented screen
  bool upToDate_ = false;   // the terminal shows shown_ and cursor_
  bool ending_ = false;     // the run is ending: never wait for a resize again
  bool restored_ = false;
  int earlyErrors_ = 0;     // input waits that failed at once, in a row
};

}  // namespace platform
