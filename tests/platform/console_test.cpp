#include "platform/console.h"

#include <gtest/gtest.h>

#include "platform/run_end.h"
#include "platform/scripted_terminal.h"

namespace {

class ConsoleTest : public ::testing::Test {
 protected:
  std::string Row(int row) { return screen.RowText(row); }
  platform::ScreenBuffer screen;
  platform::ScriptedTerminal terminal;
  platform::FakeClock clock;
  platform::Console console{screen, terminal, clock};
};

TEST_F(ConsoleTest, WritesWrapAtTheWindowEdgeAndScrollAtItsBottom) {
  console.Window(11, 3, 15, 4);  // 5 columns, 2 rows
  console.Write("ABCDEFGHIJKL");
  EXPECT_EQ(Row(3).substr(10, 5), "FGHIJ");  // the first row scrolled away
  EXPECT_EQ(Row(4).substr(10, 5), "KL   ");
  EXPECT_EQ(Row(3).substr(9, 1), " ");  // nothing outside the window
  EXPECT_EQ(Row(5).substr(10, 5), "     ");
  EXPECT_EQ(console.WhereX(), 3);
  EXPECT_EQ(console.WhereY(), 2);
}

TEST_F(ConsoleTest, CursorIsRelativeToTheWindowAndIgnoresPlacesOutsideIt) {
  console.Window(21, 6, 61, 21);
  console.GotoXY(3, 2);
  EXPECT_EQ(console.Cursor().column, 23);
  EXPECT_EQ(console.Cursor().row, 7);
  console.GotoXY(42, 1);  // past the right edge
  EXPECT_EQ(console.WhereX(), 3);
  console.Write("X");
  EXPECT_EQ(screen.CharAt(23, 7), 'X');
}

TEST_F(ConsoleTest, ClearingUsesTheCurrentColoursWithinTheWindow) {
  console.Window(5, 5, 10, 6);
  console.SetTextAttr(0x70);
  console.ClrScr();
  EXPECT_EQ(screen.AttrAt(5, 5), 0x70);
  EXPECT_EQ(screen.AttrAt(10, 6), 0x70);
  EXPECT_EQ(screen.AttrAt(11, 6), 7);
  EXPECT_EQ(screen.AttrAt(5, 7), 7);
  EXPECT_EQ(console.Cursor().column, 5);
  console.FullWindow();
  console.NormVideo();
  console.GotoXY(1, 2);
  console.Write("HELLO");
  console.GotoXY(3, 2);
  console.ClrEol();
  EXPECT_EQ(Row(2).substr(0, 6), "HE    ");
}

TEST_F(ConsoleTest, InsertAndDeleteRowsMoveOnlyTheWindowsRows) {
  for (int row = 1; row <= 4; ++row) {
    console.GotoXY(1, row);
    console.Write(std::string(1, static_cast<char>('0' + row)) + "xx");
  }
  console.Window(1, 1, 2, 3);
  console.GotoXY(1, 1);
  console.DelLine();
  EXPECT_EQ(Row(1).substr(0, 3), "2xx");
  EXPECT_EQ(Row(2).substr(0, 3), "3xx");
  EXPECT_EQ(Row(3).substr(0, 3), "  x");  // only the window's two columns move
  EXPECT_EQ(Row(4).substr(0, 3), "4xx");
  console.InsLine();
  EXPECT_EQ(Row(1).substr(0, 3), "  x");
  EXPECT_EQ(Row(2).substr(0, 3), "2xx");
  EXPECT_EQ(Row(3).substr(0, 3), "3xx");
}

TEST_F(ConsoleTest, ControlCharactersMoveTheCursor) {
  console.Write("AB\bC");
  EXPECT_EQ(Row(1).substr(0, 3), "AC ");
  console.Write("\r\nD\a");
  EXPECT_EQ(Row(2).substr(0, 2), "D ");
  EXPECT_EQ(terminal.Bells(), 1);
  EXPECT_EQ(console.WhereX(), 2);
}

TEST_F(ConsoleTest, PaddedTextAndNumbers) {
  console.WritePadded("SMITH", 8);
  console.WriteNumber(-42, 5);
  console.WriteNumber(123456, 2);
  EXPECT_EQ(Row(1).substr(0, 19), "   SMITH  -42123456");
}

TEST_F(ConsoleTest, ColoursKeepTheirOwnBits) {
  console.SetTextAttr(0x07);
  console.TextBackground(1);
  console.TextColor(14);
  EXPECT_EQ(console.TextAttr(), 0x1E);
  console.TextColor(14 + 16);
  EXPECT_EQ(console.TextAttr(), 0x9E);
}

struct LineCase {
  const char* name;
  std::vector<int> keys;
  std::string line;
  std::string echo;  // what row 1 shows afterwards
};

TEST_F(ConsoleTest, LineInputEditsAndEchoes) {
  const LineCase cases[] = {
      {"plain", {'A', 'B', 13}, "AB", "AB"},
      {"backspace", {'A', 'B', 8, 'C', 13}, "AC", "AC"},
      {"ctrl-s", {'A', 'B', 19, 13}, "A", "A "},
      {"escape clears", {'A', 'B', 27, 'C', 13}, "C", "C  "},
      {"ctrl-a clears", {'A', 'B', 1, 13}, "", "  "},
      {"control ignored", {'A', 2, 9, 'B', 13}, "AB", "AB"},
      {"extended ignored", {'A', 0, 72, 'B', 13}, "AB", "AB"},
      {"backspace on empty", {8, 'Z', 13}, "Z", "Z"},
  };
  for (const auto& c : cases) {
    platform::ScreenBuffer fresh;
    platform::ScriptedTerminal keys;
    platform::Console lineConsole(fresh, keys, clock);
    for (int key : c.keys) keys.Key(key);
    EXPECT_EQ(lineConsole.ReadLine(), c.line) << c.name;
    EXPECT_EQ(fresh.RowText(1).substr(0, c.echo.size()), c.echo) << c.name;
    EXPECT_EQ(lineConsole.Cursor().row, 2) << c.name;
    EXPECT_EQ(lineConsole.Cursor().column, 1) << c.name;
  }
}

TEST_F(ConsoleTest, LineInputTakesAtMost126Characters) {
  terminal.Type(std::string(130, 'x'));
  terminal.Enter();
  EXPECT_EQ(console.ReadLine().size(), 126u);
}

TEST_F(ConsoleTest, CtrlBreakEndsTheRunWithCaretC) {
  terminal.CtrlBreak();
  try {
    console.ReadKey();
    FAIL() << "no end of run";
  } catch (const platform::RunEnd& end) {
    EXPECT_EQ(end.ExitCode(), 255);
    EXPECT_EQ(Row(1).substr(0, 3), "^C ");
  }
}

TEST_F(ConsoleTest, KeysAndWaitsShowTheScreenFirst) {
  terminal.Key('a');
  console.ReadKey();
  console.Delay(3000);
  EXPECT_EQ(terminal.Presents(), 2);
  EXPECT_EQ(clock.TotalMilliseconds(), 3000);
}

TEST_F(ConsoleTest, NormalColoursComeFromUnderTheCursorWithoutBlink) {
  screen.SetCell(1, 1, ' ', 0x9E);
  console.TakeNormalColoursFromScreen();
  EXPECT_EQ(console.NormalAttr(), 0x1E);
}

}  // namespace
