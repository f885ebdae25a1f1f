#include "platform/console.h"

#include "platform/run_end.h"

namespace platform {

namespace {
constexpr char kBell = 7;
constexpr char kCtrlA = 1;
constexpr char kCtrlS = 19;
}  // namespace

Console::Console(ScreenBuffer& screen, Terminal& terminal, Clock& clock)
    : screen_(screen), terminal_(terminal), clock_(clock) {}

void Console::TakeNormalColoursFromScreen() {
  normalAttr_ = screen_.AttrAt(cursorColumn_, cursorRow_) & 0x7F;
  attr_ = normalAttr_;
}

void Console::Window(int left, int top, int right, int bottom) {
  if (left < 1 || top < 1 || right > kScreenColumns || bottom > kScreenRows || left > right || top > bottom) return;
  left_ = left;
  top_ = top;
  right_ = right;
  bottom_ = bottom;
  cursorColumn_ = left_;
  cursorRow_ = top_;
}

void Console::GotoXY(int column, int row) {
  int absColumn = left_ + column - 1;
  int absRow = top_ + row - 1;
  if (column < 1 || row < 1 || absColumn > right_ || absRow > bottom_) return;
  cursorColumn_ = absColumn;
  cursorRow_ = absRow;
}

void Console::SetCursor(CursorPosition position) {
  cursorColumn_ = position.column;
  cursorRow_ = position.row;
}

void Console::TextColor(int colour) {
  attr_ = static_cast<std::uint8_t>((attr_ & 0x70) | (colour & 0x0F) | ((colour & 0xF0) ? 0x80 : 0));
}

void Console::TextBackground(int colour) {
  attr_ = static_cast<std::uint8_t>((attr_ & 0x8F) | ((colour & 0x07) << 4));
}

void Console::BlankRow(int row) {
  for (int c = left_; c <= right_; ++c) screen_.SetCell(c, row, ' ', attr_);
}

void Console::CopyRow(int fromRow, int toRow) {
  for (int c = left_; c <= right_; ++c) screen_.SetCell(c, toRow, screen_.CharAt(c, fromRow), screen_.AttrAt(c, fromRow));
}

void Console::ClrScr() {
  for (int r = top_; r <= bottom_; ++r) BlankRow(r);
  cursorColumn_ = left_;
  cursorRow_ = top_;
}

void Console::ClrEol() {
  for (int c = cursorColumn_; c <= right_; ++c) screen_.SetCell(c, cursorRow_, ' ', attr_);
}

void Console::InsLine() {
  for (int r = bottom_; r > cursorRow_; --r) CopyRow(r - 1, r);
  BlankRow(cursorRow_);
}

void Console::DelLine() {
  for (int r = cursorRow_; r < bottom_; ++r) CopyRow(r + 1, r);
  BlankRow(bottom_);
}

void Console::ScrollUp() {
  for (int r = top_; r < bottom_; ++r) CopyRow(r + 1, r);
  BlankRow(bottom_);
}

void Console::LineFeed() {
  if (cursorRow_ < bottom_) {
    ++cursorRow_;
  } else {
    ScrollUp();
  }
}

void Console::PutVisible(std::uint8_t character) {
  screen_.SetCell(cursorColumn_, cursorRow_, character, attr_);
  if (++cursorColumn_ > right_) {
    cursorColumn_ = left_;
    LineFeed();
  }
}

void Console::Write(char character) {
  switch (character) {
    case kBell:
      terminal_.Bell();
      break;
    case '\b':
      if (cursorColumn_ > left_) --cursorColumn_;
      break;
    case '\n':
      LineFeed();
      break;
    case '\r':
      cursorColumn_ = left_;
      break;
    default:
      PutVisible(static_cast<std::uint8_t>(character));
  }
}

void Console::Write(std::string_view text) {
  for (char c : text) Write(c);
}

void Console::WriteLine(std::string_view text) {
  Write(text);
  Write("\r\n");
}

void Console::WritePadded(std::string_view text, int width) {
  for (int i = static_cast<int>(text.size()); i < width; ++i) Write(' ');
  Write(text);
}

void Console::WriteNumber(long long number, int width) { WritePadded(std::to_string(number), width); }

void Console::Refresh() { terminal_.Present(screen_, Cursor()); }

int Console::ReadKey() {
  Refresh();
  int key = terminal_.ReadKey();
  if (key == kKeyCtrlBreak) {
    WriteLine("^C");
    Refresh();
    throw RunEnd(kExitCtrlBreak, "^C");
  }
  return key;
}

bool Console::KeyPressed() { return terminal_.KeyWaiting(); }

void Console::Delay(int milliseconds) {
  Refresh();
  clock_.Delay(milliseconds);
}

void Console::EraseLastEcho() { Write("\b \b"); }

std::string Console::ReadLine() {
  std::string line;
  for (;;) {
    int key = ReadKey();
    if (key == kKeyExtended) {
      ReadKey();  // the scan code of an extended key is not part of a line
      continue;
    }
    if (key == kKeyEnter) {
      WriteLine();
      return line;
    }
    if (key == kKeyBackspace || key == kCtrlS) {
      if (!line.empty()) {
        line.pop_back();
        EraseLastEcho();
      }
    } else if (key == kKeyEscape || key == kCtrlA) {
      while (!line.empty()) {
        line.pop_back();
        EraseLastEcho();
      }
    } else if (key >= 32 && key != 127 && static_cast<int>(line.size()) < kLineInputLimit) {
      line.push_back(static_cast<char>(key));
      Write(static_cast<char>(key));
    }
  }
}

}  // namespace platform
