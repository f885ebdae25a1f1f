#pragma once
// The text console over the screen buffer: a window, a cursor inside it,
// the current colours, character output that wraps at the window's right
// edge and scrolls the window at its bottom, and line input with echo.
// Coordinates are 1-based; the cursor is relative to the window.

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/clock.h"
#include "platform/screen_buffer.h"
#include "platform/terminal.h"

namespace platform {

inline constexpr int kLineInputLimit = 126;

class Console {
 public:
  Console(ScreenBuffer& screen, Terminal& terminal, Clock& clock);

  // Takes the normal colours from the cell under the cursor, blink cleared.
  void TakeNormalColoursFromScreen();
  std::uint8_t NormalAttr() const { return normalAttr_; }
  void NormVideo() { attr_ = normalAttr_; }

  // Sets the window in absolute screen coordinates; an invalid rectangle is
  // ignored. The cursor moves to the window's top-left corner.
  void Window(int left, int top, int right, int bottom);
  void FullWindow() { Window(1, 1, kScreenColumns, kScreenRows); }
  int WindowLeft() const { return left_; }
  int WindowTop() const { return top_; }
  int WindowRight() const { return right_; }
  int WindowBottom() const { return bottom_; }

  // Cursor within the window; a position outside it is ignored.
  void GotoXY(int column, int row);
  int WhereX() const { return cursorColumn_ - left_ + 1; }
  int WhereY() const { return cursorRow_ - top_ + 1; }
  CursorPosition Cursor() const { return {cursorColumn_, cursorRow_}; }
  // Absolute cursor placement, as a saved screen gives it back.
  void SetCursor(CursorPosition position);

  std::uint8_t TextAttr() const { return attr_; }
  void SetTextAttr(std::uint8_t attribute) { attr_ = attribute; }
  // Colours 0 to 15 (16 and above add blink); background 0 to 7.
  void TextColor(int colour);
  void TextBackground(int colour);

  void ClrScr();
  void ClrEol();
  // Insert a blank row at the cursor's row / delete the cursor's row,
  // within the window; the other rows move down / up.
  void InsLine();
  void DelLine();
  // Scroll the window's rows up by one; the bottom row becomes blank.
  void ScrollUp();

  // Character output: 7 rings the bell, 8 moves one cell left, 10 moves
  // one row down, 13 goes to the window's first column; every other code
  // is put at the cursor.
  void Write(char character);
  void Write(std::string_view text);
  void WriteLine(std::string_view text = {});
  // Text with blanks in front up to `width`; never cut.
  void WritePadded(std::string_view text, int width);
  // A whole number in decimal, padded in front to `width`.
  void WriteNumber(long long number, int width = 0);

  // Presents the screen, then reads one key. Ctrl+C ends the run with
  // "^C" and exit code 255.
  int ReadKey();
  bool KeyPressed();
  // Presents the screen, then waits.
  void Delay(int milliseconds);
  // Makes the terminal show the screen as it is now.
  void Refresh();

  // One line from the keyboard, echoed at the cursor: Backspace or Ctrl-S
  // removes the last character, Esc or Ctrl-A the whole line, Enter ends
  // the line and its echo moves to the next row; other control characters
  // are ignored. At most kLineInputLimit characters.
  std::string ReadLine();

  ScreenBuffer& Screen() { return screen_; }

 private:
  void LineFeed();
  void PutVisible(std::uint8_t character);
  void BlankRow(int row);
  void CopyRow(int fromRow, int toRow);
  void EraseLastEcho();

  ScreenBuffer& screen_;
  Terminal& terminal_;
  Clock& clock_;
  int left_ = 1, top_ = 1, right_ = kScreenColumns, bottom_ = kScreenRows;
  int cursorColumn_ = 1, cursorRow_ = 1;  // absolute
  std::uint8_t attr_ = kNormalAttribute;
  std::uint8_t normalAttr_ = kNormalAttribute;
};

}  // namespace platform
