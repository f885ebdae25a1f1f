#include "platform/ncurses_terminal.h"

#include <pthread.h>

#include <csignal>
#include <cstdlib>
#include <memory>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "platform/run_end.h"
#include "platform/screen_buffer.h"
#include "platform/stop_signal.h"
#include "tests/support/pty.h"

namespace platform {
namespace {

constexpr const char* kBox = "\xE2\x95\x90";    // U+2550, code 205
constexpr const char* kShade = "\xE2\x96\x92";  // U+2592, code 177

// The real terminal on a pseudo terminal of the given size.
class NcursesTerminalTest : public ::testing::Test {
 protected:
  void Start(int columns, int rows, const char* type = "xterm-256color") {
    unsetenv("LINES");  // the size comes from the pseudo terminal
    unsetenv("COLUMNS");
    pty_ = std::make_unique<testing_support::Pty>(columns, rows);
    terminal_ = std::make_unique<NcursesTerminal>(pty_->Input(), pty_->Output(), type);
    pty_->TakeOutput();
  }
  void TearDown() override {
    terminal_.reset();
    pty_.reset();
  }

  // Resizes and tells the thread blocked in the terminal, as the kernel would.
  void Resize(std::thread& blocked, int columns, int rows) {
    pty_->Resize(columns, rows);
    pthread_kill(blocked.native_handle(), SIGWINCH);
  }

  std::vector<int> ReadKeys(std::size_t count) {
    std::vector<int> keys;
    while (keys.size() < count) keys.push_back(terminal_->ReadKey());
    return keys;
  }

  std::unique_ptr<testing_support::Pty> pty_;
  std::unique_ptr<NcursesTerminal> terminal_;
  ScreenBuffer screen_;
};

TEST_F(NcursesTerminalTest, DrawsGlyphsInTheirColours) {
  Start(80, 25);
  EXPECT_FALSE(terminal_->Monochrome());
  screen_.SetCell(1, 1, 205, 0x1E);  // yellow on blue
  screen_.SetCell(80, 25, 177, 0x07);
  terminal_->Present(screen_, {1, 1});
  std::string sent = pty_->TakeOutput();
  EXPECT_NE(sent.find(kBox), std::string::npos);
  EXPECT_NE(sent.find(kShade), std::string::npos);
  EXPECT_NE(sent.find("\x1b[93m"), std::string::npos);  // bright yellow, colour 11
  EXPECT_NE(sent.find("\x1b[44m"), std::string::npos);  // blue background, colour 4
}

TEST_F(NcursesTerminalTest, EightColourTerminalShowsBrightAsBold) {
  Start(80, 25, "screen");
  EXPECT_FALSE(terminal_->Monochrome());
  screen_.SetCell(1, 1, 'Y', 0x4E);  // yellow on red
  terminal_->Present(screen_, {1, 1});
  std::string sent = pty_->TakeOutput();
  bool bold = sent.find("\x1b[1m") != std::string::npos || sent.find("\x1b[0;1m") != std::string::npos;
  EXPECT_TRUE(bold) << sent;
  EXPECT_NE(sent.find("\x1b[33m"), std::string::npos);
  EXPECT_NE(sent.find("\x1b[41mY"), std::string::npos);
}

TEST_F(NcursesTerminalTest, SendsOnlyWhatChanged) {
  Start(80, 25);
  for (int column = 1; column <= 80; ++column) screen_.SetCell(column, 10, 'x', 0x70);
  terminal_->Present(screen_, {1, 1});
  EXPECT_GT(pty_->TakeOutput().size(), 80u);
  terminal_->Present(screen_, {1, 1});
  EXPECT_EQ(pty_->TakeOutput(), "");
  screen_.SetCell(40, 10, 205, 0x70);
  terminal_->Present(screen_, {41, 10});
  std::string sent = pty_->TakeOutput();
  EXPECT_NE(sent.find(kBox), std::string::npos);
  EXPECT_LT(sent.size(), 60u) << sent;  // one cell, its colours, back to normal
}

// Light grey on black is a colour pair like any other: going back to it
// from another colour sends its two colours, never a full reset, and the
// blank screen is not drawn cell by cell. On a terminal with pairs to
// spare only; the Linux console's 64 are all taken.
TEST_F(NcursesTerminalTest, BackToLightGreyOnBlackSendsItsColoursOnly) {
  Start(80, 25);
  terminal_->Present(screen_, {1, 1});
  EXPECT_LT(pty_->TakeOutput().size(), 200u) << "a blank screen is cleared, not drawn";
  for (int column = 1; column <= 6; ++column) screen_.SetCell(column, 5, 'B', column % 2 == 0 ? 0x07 : 0x1F);
  terminal_->Present(screen_, {1, 1});
  std::string sent = pty_->TakeOutput();
  EXPECT_NE(sent.find("\x1b[37m\x1b[40mB"), std::string::npos) << sent;
  EXPECT_EQ(sent.find("\x1b[39;49m\x1b[37m"), std::string::npos) << sent;
  EXPECT_LT(sent.size(), 90u) << sent;
}

TEST_F(NcursesTerminalTest, ReadsRawKeysWithFlowControlOff) {
  Start(80, 25);
  EXPECT_FALSE(terminal_->KeyWaiting());
  pty_->Type("\x13\x11\r\n\x7f\x1b[Ah\x03");
  EXPECT_EQ(ReadKeys(9), (std::vector<int>{19, 17, 13, 10, 8, 0, 72, 'h', kKeyCtrlBreak}));
  pty_->Type("\x1b");
  std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_TRUE(terminal_->KeyWaiting());  // held until the Esc wait is over
  EXPECT_EQ(terminal_->ReadKey(), kKeyEscape);
  EXPECT_FALSE(terminal_->KeyWaiting());
}

TEST_F(NcursesTerminalTest, WaitsWhileTooSmallAndRedrawsEverything) {
  Start(70, 20);
  screen_.SetCell(1, 1, 205, 0x07);
  screen_.SetCell(80, 25, 177, 0x07);
  std::thread present([&] { terminal_->Present(screen_, {1, 1}); });
  ASSERT_TRUE(pty_->WaitFor("needs 80x25, now 70x20"));
  pty_->Type("y");  // typed blind: dropped
  Resize(present, 80, 25);
  present.join();
  std::string sent = pty_->TakeOutput();
  EXPECT_NE(sent.find(kBox), std::string::npos);
  EXPECT_NE(sent.find(kShade), std::string::npos);
  EXPECT_FALSE(terminal_->KeyWaiting());
}

TEST_F(NcursesTerminalTest, RedrawsAfterShrinkingWhileReadingAKey) {
  Start(80, 25);
  screen_.SetCell(80, 1, 177, 0x07);  // a cell only a full redraw at 80 columns sends
  terminal_->Present(screen_, {1, 1});
  pty_->TakeOutput();
  int key = -2;
  std::thread reader([&] { key = terminal_->ReadKey(); });
  Resize(reader, 60, 25);
  ASSERT_TRUE(pty_->WaitFor("needs 80x25, now 60x25"));
  pty_->TakeOutput();
  Resize(reader, 80, 25);
  ASSERT_TRUE(pty_->WaitFor(kShade));
  pty_->Type("k");
  reader.join();
  EXPECT_EQ(key, 'k');
}

TEST_F(NcursesTerminalTest, CtrlCWhileTooSmallEndsTheRun) {
  Start(70, 20);
  int exitCode = -1;
  std::string text;
  std::thread present([&] {
    try {
      terminal_->Present(screen_, {1, 1});
    } catch (const RunEnd& end) {
      exitCode = end.ExitCode();
      text = end.Text();
    }
  });
  ASSERT_TRUE(pty_->WaitFor("needs 80x25"));
  pty_->Type("\x03");
  present.join();
  EXPECT_EQ(exitCode, kExitCtrlBreak);
  EXPECT_EQ(text, "^C");
  terminal_->Present(screen_, {1, 1});  // the run's last screen: no second wait
}

TEST_F(NcursesTerminalTest, StopSignalEndsTheKeyRead) {
  Start(80, 25);
  InstallStopSignals();
  std::raise(SIGTERM);
  try {
    terminal_->ReadKey();
    ADD_FAILURE() << "the key read went on";
  } catch (const RunEnd& end) {
    EXPECT_EQ(end.ExitCode(), 128 + SIGTERM);
  }
  RemoveStopSignals();
}

TEST(NcursesTerminal, RefusesATerminalTypeThatCannotPlaceTheCursorOrIsUnknown) {
  struct Case {
    const char* type;
    const char* message;
  };
  const Case cases[] = {
      {"dumb", "cannot use the terminal (TERM=dumb): it cannot place the cursor"},
      {"no-such-terminal", "cannot use the terminal (TERM=no-such-terminal): unknown terminal type"},
  };
  for (const Case& c : cases) {
    testing_support::Pty pty(80, 25);
    try {
      NcursesTerminal terminal(pty.Input(), pty.Output(), c.type);
      ADD_FAILURE() << c.type << " was accepted";
    } catch (const TerminalUnusable& error) {
      EXPECT_STREQ(error.what(), c.message);
    }
  }
}

TEST_F(NcursesTerminalTest, LosingTheTerminalEndsTheRun) {
  Start(80, 25);
  pty_->HangUp();
  try {
    terminal_->ReadKey();
    ADD_FAILURE() << "the key read went on";
  } catch (const RunEnd& end) {
    EXPECT_EQ(end.ExitCode(), 128 + SIGHUP);
  }
}

}  // namespace
}  // namespace platform
