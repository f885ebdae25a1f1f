#include "platform/ncurses_terminal.h"

#include <langinfo.h>
#include <poll.h>
#include <sys/ioctl.h>

#include <algorithm>
#include <chrono>
#include <clocale>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <vector>

#include "platform/attribute_style.h"
#include "platform/cp437.h"
#include "platform/foreground.h"
#include "platform/size_notice.h"
#include "platform/stop_signal.h"

// Last: curses.h defines macros with common names.
#include <curses.h>

namespace platform {
namespace {

// The pairs of every foreground on every background (ColourPairNumber)
// take this many times the colours.
constexpr int kBackgroundColoursOfPairs = 8;
// An idle key wait wakes this often (a stop signal wakes it at once).
constexpr int kIdleWaitMs = 500;
// After a resize to a large enough size, keys that arrive within this
// time were typed blind as well.
constexpr int kBlindKeysMs = 25;
// Waits whose input gives nothing, in a row, before the input counts as gone.
constexpr int kEarlyErrorLimit = 100;

std::int64_t NowMs() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

// The glyphs are UTF-8; a locale that cannot encode them is replaced for
// characters only (LC_CTYPE), so numbers are never written another way.
void UseUtf8Characters() {
  std::setlocale(LC_CTYPE, "");
  if (std::strcmp(nl_langinfo(CODESET), "UTF-8") != 0) std::setlocale(LC_CTYPE, "C.UTF-8");
}

attr_t StyleAttributes(const AttributeStyle& style) {
  attr_t attributes = A_NORMAL;
  if (style.bold) attributes |= A_BOLD;
  if (style.blink) attributes |= A_BLINK;
  if (style.underline) attributes |= A_UNDERLINE;
  if (style.reverse) attributes |= A_REVERSE;
  return attributes;
}

// A terminfo string without its padding ("$<5>"), which only tputs understands.
std::string WithoutPadding(const char* capability) {
  std::string text;
  for (const char* p = capability; *p != '\0'; ++p) {
    if (p[0] == '$' && p[1] == '<') {
      const char* end = std::strchr(p, '>');
      if (end != nullptr) {
        p = end;
        continue;
      }
    }
    text.push_back(*p);
  }
  return text;
}

}  // namespace

NcursesTerminal::NcursesTerminal(std::FILE* input, std::FILE* output, const char* terminalType) : input_(input), output_(output) {
  UseUtf8Characters();
  const char* type = terminalType != nullptr ? terminalType : std::getenv("TERM");
  std::string named = std::string("cannot use the terminal (TERM=") + (type != nullptr ? type : "") + ")";
  screen_ = newterm(terminalType, output, input);
  if (screen_ == nullptr) throw TerminalUnusable(named + ": unknown terminal type");
  // Without cursor addressing the screen would come out as one garbled
  // line, and the operator would type blind into real files.
  const char* cursorAddress = tigetstr("cup");
  if (cursorAddress == nullptr || cursorAddress == reinterpret_cast<const char*>(-1)) {
    endwin();
    delscreen(screen_);
    screen_ = nullptr;
    throw TerminalUnusable(named + ": it cannot place the cursor");
  }
  raw();    // Ctrl+C, Ctrl+S and Ctrl+Q arrive as keys
  nonl();   // Enter (13) stays apart from Ctrl+J (10)
  noecho();
  keypad(stdscr, FALSE);  // the key decoder reads the raw bytes
  intrflush(stdscr, FALSE);
  scrollok(stdscr, FALSE);
  SetUpColours();
}

NcursesTerminal::~NcursesTerminal() {
  Restore();
  if (screen_ != nullptr) delscreen(screen_);
}

void NcursesTerminal::Restore() {
  if (restored_ || screen_ == nullptr) return;
  // In the background the terminal belongs to another job: changing its
  // settings would stop this process until `fg`, and its screen is not ours.
  if (InForeground(fileno(output_))) endwin();
  restored_ = true;
}

std::string NcursesTerminal::LeaveSequence() const {
  std::string bytes;
  for (const char* name : {"sgr0", "cnorm", "rmcup"}) {
    const char* capability = tigetstr(name);
    if (capability != nullptr && capability != reinterpret_cast<const char*>(-1)) bytes += WithoutPadding(capability);
  }
  return bytes;
}

void NcursesTerminal::SetUpColours() {
  if (!has_colors() || start_color() != OK) return;
  colours_ = UsableColours(COLORS, COLOR_PAIRS);
  for (int background = 0; background < 8; ++background) {
    for (int foreground = 0; foreground < colours_; ++foreground) {
      int pair = ColourPairNumber(foreground, background, colours_);
      // Pair 0 is light grey on black already.
      if (pair != 0) init_pair(static_cast<short>(pair), static_cast<short>(foreground), static_cast<short>(background));
    }
  }
  UseGreyOnBlackPair();
}

// Light grey on black drawn with pair 0 makes every switch back to it a
// full reset (sgr0, the original pair, then both colours: 24 bytes on
// xterm) where any other pair costs its two colours. A terminal with a
// pair to spare past the ones above draws it with that pair, and blanks
// the screen with it too, so that erased cells need no drawing. Pair 0,
// which ncurses goes back to at the end of every refresh, then becomes the
// terminal's own colours, the cheapest to go back to; nothing is drawn in it.
void NcursesTerminal::UseGreyOnBlackPair() {
  int spare = kBackgroundColoursOfPairs * colours_;
  if (spare >= COLOR_PAIRS || init_pair(static_cast<short>(spare), COLOR_WHITE, COLOR_BLACK) != OK) return;
  greyOnBlackPair_ = spare;
  bkgdset(' ' | COLOR_PAIR(spare));
  use_default_colors();
}

void NcursesTerminal::Present(const ScreenBuffer& screen, CursorPosition cursor) {
  // A run that is to end draws nothing more: it may be in the background.
  CheckStopSignal();
  if (!LargeEnough()) WaitUntilLargeEnough();
  if (!LargeEnough()) return;  // the run is ending; the notice stays
  const std::uint8_t* bytes = screen.Bytes();
  bool sameCursor = cursor.column == cursor_.column && cursor.row == cursor_.row;
  if (upToDate_ && sameCursor && std::memcmp(shown_.data(), bytes, kScreenBytes) == 0) return;
  if (upToDate_) {
    for (int cell = 0; cell < kScreenColumns * kScreenRows; ++cell) {
      if (shown_[2 * cell] == bytes[2 * cell] && shown_[2 * cell + 1] == bytes[2 * cell + 1]) continue;
      shown_[2 * cell] = bytes[2 * cell];
      shown_[2 * cell + 1] = bytes[2 * cell + 1];
      DrawCell(cell);
    }
  } else {
    std::memcpy(shown_.data(), bytes, kScreenBytes);
    DrawAll();
  }
  cursor_ = cursor;
  presented_ = true;
  upToDate_ = true;
  PlaceCursor();
  refresh();
}

int NcursesTerminal::ReadKey() {
  while (!decoder_.HasKey()) {
    int waitMs = decoder_.Holding() ? decoder_.MillisecondsToWait(NowMs()) : kIdleWaitMs;
    PumpInput(waitMs);
  }
  int key = decoder_.TakeKey();
  if (key == kKeyCtrlBreak) ending_ = true;  // the console ends the run with it
  return key;
}

bool NcursesTerminal::KeyWaiting() {
  while (!decoder_.HasKey() && PumpInput(0)) {
  }
  return decoder_.HasKey() || decoder_.Holding();
}

void NcursesTerminal::Bell() { beep(); }

bool NcursesTerminal::LargeEnough() const { return LINES >= kScreenRows && COLS >= kScreenColumns; }

// Shows the notice until the terminal is large enough. Keys typed
// meanwhile act on a screen the operator cannot see, so they are dropped;
// Ctrl+C still ends the run.
void NcursesTerminal::WaitUntilLargeEnough() {
  KeyDecoder unseen;
  auto dropUnseen = [&](int input) {
    if (input >= 0 && input <= 0xFF) unseen.Feed(static_cast<std::uint8_t>(input), NowMs());
    while (unseen.HasKey()) {
      if (unseen.TakeKey() == kKeyCtrlBreak) EndRun(RunEnd(kExitCtrlBreak, "^C", true));
    }
  };
  while (!LargeEnough()) {
    ShowSizeNotice();
    if (ending_) return;
    dropUnseen(ReadInput(kIdleWaitMs));
  }
  // Keys typed just before the resize may still be on their way.
  for (int input = ReadInput(kBlindKeysMs); input != ERR; input = ReadInput(kBlindKeysMs)) dropUnseen(input);
  upToDate_ = false;
}

void NcursesTerminal::ShowSizeNotice() {
  std::vector<std::string> notice = SizeNoticeLines(COLS, LINES);
  erase();
  for (int row = 0; row < LINES && row < static_cast<int>(notice.size()); ++row) {
    mvaddnstr(row, 0, notice[row].c_str(), COLS);
  }
  refresh();
  upToDate_ = false;
}

void NcursesTerminal::DrawAll() {
  clearok(curscr, TRUE);  // after a resize or the notice, repaint every cell
  erase();
  for (int cell = 0; cell < kScreenColumns * kScreenRows; ++cell) DrawCell(cell);
}

void NcursesTerminal::DrawCell(int cell) {
  AttributeStyle style = MapAttribute(shown_[2 * cell + 1], colours_);
  int pair = colours_ == 0 ? 0 : ColourPairNumber(style.foreground, style.background, colours_);
  if (pair == 0) pair = greyOnBlackPair_;
  wchar_t glyph[2] = {static_cast<wchar_t>(Cp437ToUnicode(shown_[2 * cell])), L'\0'};
  cchar_t character;
  setcchar(&character, glyph, StyleAttributes(style), static_cast<short>(pair), nullptr);
  // The bottom-right cell reports an error (the cursor cannot move past
  // it) but is drawn.
  mvadd_wch(cell / kScreenColumns, cell % kScreenColumns, &character);
}

void NcursesTerminal::PlaceCursor() {
  int column = std::clamp(cursor_.column, 1, kScreenColumns);
  int row = std::clamp(cursor_.row, 1, kScreenRows);
  move(row - 1, column - 1);
}

void NcursesTerminal::FollowResize() {
  upToDate_ = false;
  if (!LargeEnough()) WaitUntilLargeEnough();
  if (!LargeEnough() || !presented_) return;
  DrawAll();
  PlaceCursor();
  refresh();
  upToDate_ = true;
}

int NcursesTerminal::ReadInput(int waitMs) {
  CheckStopSignal();
  CatchUpWithResize();
  // What ncurses holds already (a resize, a byte it has taken in) comes
  // first: the wait below sees only the descriptor.
  wtimeout(stdscr, 0);
  int input = ReadKeyHere();
  if (input != ERR) {
    earlyErrors_ = 0;
    return input;
  }
  WaitResult waited = WaitResult::TimedOut;
  try {
    waited = WaitForStop(fileno(input_), POLLIN, waitMs);
  } catch (const RunEnd& end) {
    EndRun(end);
  }
  if (waited == WaitResult::TimedOut) {
    earlyErrors_ = 0;
    return ERR;
  }
  CatchUpWithResize();
  input = ReadKeyHere();
  if (input != ERR) {
    earlyErrors_ = 0;
    return input;
  }
  // Input said to be ready that gives nothing: the terminal may have hung up.
  if (waited == WaitResult::Ready) CheckInputGone();
  return ERR;
}

// ncurses learns of a resize that came while no key was awaited only when
// its next wait ends; asking the terminal first follows it at once (the
// next read then gives KEY_RESIZE).
void NcursesTerminal::CatchUpWithResize() {
  struct winsize size {};
  if (ioctl(fileno(output_), TIOCGWINSZ, &size) != 0 || size.ws_row == 0 || size.ws_col == 0) return;
  if (is_term_resized(size.ws_row, size.ws_col)) resizeterm(size.ws_row, size.ws_col);
}

bool NcursesTerminal::PumpInput(int waitMs) {
  int input = ReadInput(waitMs);
  if (input == KEY_RESIZE) {
    FollowResize();
    return true;
  }
  if (input == ERR) {
    decoder_.Advance(NowMs());
    return false;
  }
  if (input >= 0 && input <= 0xFF) decoder_.Feed(static_cast<std::uint8_t>(input), NowMs());
  return true;
}

// A run stopped from outside and continued in the background (`kill %1`
// continues it to let it end) must not read the terminal: the read would
// stop it again, and the kill would wait for `fg`. It waits for the
// foreground instead, stopped as the terminal would stop it, and ends at
// the signal.
int NcursesTerminal::ReadKeyHere() {
  if (!InForeground(fileno(input_))) WaitForForeground(fileno(input_));  // a signal is said just below
  CheckStopSignal();
  return wgetch(stdscr);
}

void NcursesTerminal::CheckStopSignal() {
  if (int signalNumber = StopSignalReceived(); signalNumber != 0) EndRun(StopRunEnd(signalNumber));
}

// A key wait that fails at once: the terminal may have hung up.
void NcursesTerminal::CheckInputGone() {
  struct pollfd watch {};
  watch.fd = fileno(input_);
  watch.events = POLLIN;
  bool hungUp = poll(&watch, 1, 0) == 1 && (watch.revents & (POLLHUP | POLLERR | POLLNVAL)) != 0;
  if (hungUp || ++earlyErrors_ >= kEarlyErrorLimit) EndRun(RunEnd(128 + SIGHUP, "The terminal has gone."));
}

void NcursesTerminal::EndRun(const RunEnd& end) {
  ending_ = true;
  throw end;
}

}  // namespace platform
