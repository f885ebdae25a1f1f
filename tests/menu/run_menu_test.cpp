#include "menu/run_menu.h"

#include <string>
#include <vector>

#include "platform/run_end.h"
#include "tests/support/program_fixture.h"

namespace {

using testing_support::ProgramFixture;

const std::string kRule(41, '\xCD');
const std::string kHint = "Cursor = Move Up/DN      Enter = Select ";

class RunMenuTest : public ProgramFixture {
 protected:
  void SetUp() override {
    // A background whose every cell differs, to see what the menu covers.
    for (int row = 1; row <= platform::kScreenRows; ++row) {
      for (int column = 1; column <= platform::kScreenColumns; ++column) {
        machine.screen.SetCell(column, row, static_cast<std::uint8_t>('a' + (row * 7 + column) % 26),
                               static_cast<std::uint8_t>((row + column) % 16));
      }
    }
    machine.console.GotoXY(12, 23);
  }

  void WriteMenu(int headings, int items) {
    std::string file = "002other\r\n";
    for (int i = 1; i <= headings; ++i) file += "001*H*Heading " + std::to_string(i) + "\r\n";
    for (int i = 1; i <= items; ++i) file += "001Item " + std::to_string(i) + "\r\n";
    dir.WriteFile("Menu.Dta", file + "003other\r\n");
  }

  platform::RunOutcome ShowMenu(std::int16_t width = 40, std::int16_t height = 15) {
    return Run([&] { menu::RunMenu(machine, "001", "Menu.Dta", width, height, choice); });
  }

  std::string ScreenBytes(const platform::ScreenBuffer& screen) const {
    return std::string(reinterpret_cast<const char*>(screen.Bytes()), platform::kScreenBytes);
  }

  // The screen rows (1-based) whose cells from `left` to `right` all carry the bar attribute.
  static std::vector<int> BarRows(const platform::ScreenBuffer& screen, int left, int right) {
    std::vector<int> rows;
    for (int row = 1; row <= platform::kScreenRows; ++row) {
      bool bar = true;
      for (int column = left; column <= right; ++column) bar = bar && screen.AttrAt(column, row) == 7;
      if (bar) rows.push_back(row);
    }
    return rows;
  }

  std::int16_t choice = 0;
};

TEST_F(RunMenuTest, DrawsTheStandardWindowAndGivesTheScreenBackUnchanged) {
  WriteMenu(2, 6);
  std::string before = ScreenBytes(machine.screen);
  platform::Arena::Mark mark = machine.arena.Top();
  terminal.Enter();
  ASSERT_EQ(ShowMenu().exitCode, 0);
  EXPECT_EQ(choice, 1);

  const platform::ScreenBuffer& shown = ScreenAtKey(0);
  // Window columns 21 to 61, rows 6 to 21; headings centred in 40 columns.
  EXPECT_EQ(shown.TextAt(21, 6, 41), std::string(15, ' ') + "Heading 1" + std::string(17, ' '));
  EXPECT_EQ(shown.TextAt(21, 7, 41), std::string(15, ' ') + "Heading 2" + std::string(17, ' '));
  EXPECT_EQ(shown.TextAt(21, 8, 41), kRule);
  for (int i = 1; i <= 6; ++i) EXPECT_EQ(shown.TextAt(21, 8 + i, 41), "  Item " + std::to_string(i) + std::string(33, ' '));
  for (int row = 15; row <= 19; ++row) EXPECT_EQ(shown.TextAt(21, row, 41), std::string(41, ' '));
  EXPECT_EQ(shown.TextAt(21, 20, 41), kRule);
  EXPECT_EQ(shown.TextAt(21, 21, 41), " " + kHint);
  for (int row = 6; row <= 21; ++row) {
    for (int column = 21; column <= 61; ++column) {
      ASSERT_EQ(shown.AttrAt(column, row), row == 9 ? 7 : 112) << column << "," << row;
    }
  }
  // Around the window nothing changed.
  std::string shownBytes = ScreenBytes(shown);
  for (int row = 1; row <= 25; ++row) {
    for (int column = 1; column <= 80; ++column) {
      if (row >= 6 && row <= 21 && column >= 21 && column <= 61) continue;
      std::size_t at = static_cast<std::size_t>((row - 1) * 160 + (column - 1) * 2);
      ASSERT_EQ(shownBytes.substr(at, 2), before.substr(at, 2)) << column << "," << row;
    }
  }

  EXPECT_EQ(ScreenBytes(machine.screen), before);
  EXPECT_EQ(machine.console.WhereX(), 12);
  EXPECT_EQ(machine.console.WhereY(), 23);
  EXPECT_EQ(machine.console.WindowLeft(), 1);
  EXPECT_EQ(machine.console.WindowRight(), 80);
  EXPECT_EQ(machine.console.WindowTop(), 1);
  EXPECT_EQ(machine.console.WindowBottom(), 25);
  EXPECT_EQ(machine.console.TextAttr(), machine.console.NormalAttr());
  EXPECT_EQ(machine.arena.Top(), mark);
}

TEST_F(RunMenuTest, MovingTheBarChangesOnlyAttributeBytesOfTwoRows) {
  WriteMenu(2, 6);
  terminal.Down();
  terminal.Up();
  terminal.Enter();
  ASSERT_EQ(ShowMenu().exitCode, 0);
  const platform::ScreenBuffer* screens[] = {&ScreenAtKey(0), &ScreenAtKey(2), &ScreenAtKey(4)};
  for (int step = 0; step < 2; ++step) {
    std::string from = ScreenBytes(*screens[step]);
    std::string to = ScreenBytes(*screens[step + 1]);
    std::vector<int> changedRows;
    for (std::size_t at = 0; at < from.size(); ++at) {
      if (from[at] == to[at]) continue;
      EXPECT_EQ(at % 2, 1u) << "a character byte changed at " << at;
      int row = static_cast<int>(at / 160) + 1;
      if (changedRows.empty() || changedRows.back() != row) changedRows.push_back(row);
    }
    EXPECT_EQ(changedRows, (std::vector<int>{9, 10}));
  }
}

// The item area of a menu without headings at height 5 has three rows:
// screen rows 12 to 14 in columns 21 to 61.
TEST_F(RunMenuTest, UpAndDownWrapAndScrollThroughTheItemRing) {
  struct Case {
    const char* what;
    int items;
    std::vector<int> keys;  // scan codes of extended keys; a negative value is that ordinary code
    int choice;
    std::vector<std::string> rows;  // the item rows at the final key
    int barRow;                     // 1 to 3
  };
  const int kDown = platform::kScanDown, kUp = platform::kScanUp;
  const Case cases[] = {
      {"Enter at once", 5, {}, 1, {"Item 1", "Item 2", "Item 3"}, 1},
      {"one item stays put", 1, {kDown, kUp, kUp}, 1, {"Item 1", "", ""}, 1},
      {"all fit: Down from the last jumps to the first", 3, {kDown, kDown, kDown}, 1, {"Item 1", "Item 2", "Item 3"}, 1},
      {"all fit: Up from the first jumps to the last", 3, {kUp}, 3, {"Item 1", "Item 2", "Item 3"}, 3},
      {"fewer items than rows", 2, {kDown, kDown, kUp}, 2, {"Item 1", "Item 2", ""}, 2},
      {"Down past the last row scrolls", 5, {kDown, kDown, kDown}, 4, {"Item 2", "Item 3", "Item 4"}, 3},
      {"after the last item the first comes in at the bottom", 5, {kDown, kDown, kDown, kDown, kDown}, 1,
       {"Item 4", "Item 5", "Item 1"}, 3},
      {"Up at the start brings the last item in at the top", 5, {kUp}, 5, {"Item 5", "Item 1", "Item 2"}, 1},
      {"Up keeps scrolling backwards", 5, {kUp, kUp}, 4, {"Item 4", "Item 5", "Item 1"}, 1},
      {"Up then Down", 5, {kUp, kDown, kDown, kDown}, 3, {"Item 1", "Item 2", "Item 3"}, 3},
      {"letters, a digit, Esc and other keys move nothing", 5,
       {-'P', -'H', -'p', -'2', -platform::kKeyEscape, -8, platform::kScanF1, platform::kScanLeft,
        platform::kScanPageDown, 13 /* an extended 13 is no Enter */},
       1, {"Item 1", "Item 2", "Item 3"}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WriteMenu(0, c.items);
    std::size_t readsBefore = terminal.AtKeyReads().size();
    for (int key : c.keys) {
      if (key < 0) {
        terminal.Key(-key);
      } else {
        terminal.Extended(key);
      }
    }
    terminal.Enter();
    ASSERT_EQ(ShowMenu(40, 5).exitCode, 0);
    EXPECT_EQ(choice, c.choice);
    const platform::ScreenBuffer& last = terminal.AtKeyReads().back().screen;
    ASSERT_GT(terminal.AtKeyReads().size(), readsBefore);
    for (int i = 0; i < 3; ++i) {
      std::string expected = c.rows[static_cast<std::size_t>(i)].empty() ? "" : "  " + c.rows[static_cast<std::size_t>(i)];
      EXPECT_EQ(last.TextAt(21, 12 + i, 41), expected + std::string(41 - expected.size(), ' ')) << "row " << i + 1;
    }
    EXPECT_EQ(BarRows(last, 21, 61), std::vector<int>{11 + c.barRow});
  }
}

TEST_F(RunMenuTest, CtrlEnterChoosesToo) {
  WriteMenu(1, 4);
  terminal.Down();
  terminal.Key(platform::kKeyLineFeed);
  ASSERT_EQ(ShowMenu().exitCode, 0);
  EXPECT_EQ(choice, 2);
}

TEST_F(RunMenuTest, WindowPlaceFollowsHeadingsWidthAndHeight) {
  struct Case {
    const char* what;
    int headings;
    std::int16_t width, height;
    int left, right, top, bottom;  // screen columns and rows the window covers
    int ruleRow, firstItemRow, hintColumn;
  };
  const Case cases[] = {
      {"two headings", 2, 40, 15, 21, 61, 6, 21, 8, 9, 22},
      {"no headings: the rule on the first row, 13 item rows", 0, 40, 15, 21, 61, 6, 21, 6, 7, 22},
      {"eleven headings raise the height to 16", 11, 40, 15, 21, 61, 5, 21, 16, 17, 22},
      {"a narrower width is taken as 40", 1, 30, 15, 21, 61, 6, 21, 7, 8, 22},
      {"width 50 pads the hint by 5", 1, 50, 15, 16, 66, 6, 21, 7, 8, 21},
      {"the widest and tallest window", 19, 79, 24, 1, 80, 1, 25, 20, 21, 20},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WriteMenu(c.headings, 3);
    std::size_t read = terminal.AtKeyReads().size();
    terminal.Enter();
    ASSERT_EQ(ShowMenu(c.width, c.height).exitCode, 0);
    const platform::ScreenBuffer& shown = terminal.AtKeyReads().at(read).screen;
    int width = c.right - c.left + 1;
    EXPECT_EQ(shown.AttrAt(c.left, c.top), 112);
    EXPECT_EQ(shown.AttrAt(c.right, c.bottom), 112);
    if (c.left > 1) {
      EXPECT_NE(shown.AttrAt(c.left - 1, c.top), 112);
    }
    if (c.right < 80) {
      EXPECT_NE(shown.AttrAt(c.right + 1, c.bottom), 112);
    }
    if (c.top > 1) {
      EXPECT_NE(shown.AttrAt(c.left, c.top - 1), 112);
    }
    if (c.bottom < 25) {
      EXPECT_NE(shown.AttrAt(c.left, c.bottom + 1), 112);
    }
    EXPECT_EQ(shown.TextAt(c.left, c.ruleRow, width), std::string(static_cast<std::size_t>(width), '\xCD'));
    EXPECT_EQ(shown.TextAt(c.left, c.bottom - 1, width), std::string(static_cast<std::size_t>(width), '\xCD'));
    EXPECT_EQ(shown.TextAt(c.left, c.firstItemRow, 8), "  Item 1");
    EXPECT_EQ(BarRows(shown, c.left, c.right), std::vector<int>{c.firstItemRow});
    EXPECT_EQ(shown.TextAt(c.hintColumn, c.bottom, 40), kHint);
    if (c.headings > 0) {
      EXPECT_NE(shown.RowText(c.top).find("Heading 1"), std::string::npos);
    }
  }
}

TEST_F(RunMenuTest, OpeningAMenuSwitchesNumLockOffAndNothingElse) {
  WriteMenu(1, 2);
  machine.bios.keyboardFlags = 0x5A73;  // Num Lock (bit 5) on among others
  terminal.Enter();
  ASSERT_EQ(ShowMenu().exitCode, 0);
  EXPECT_EQ(machine.bios.keyboardFlags, 0x5A53);
}

TEST_F(RunMenuTest, AMenuThatCannotBeShownEndsTheRunWithAMessageOnTheUnchangedScreen) {
  struct Case {
    const char* what;
    int headings, items;
    std::int16_t width;
    std::string message;
  };
  const Case cases[] = {
      {"no items", 2, 0, 40, " Menu 001 has no items.  Abort. "},
      {"twenty headings", 20, 3, 40, " Menu 001 does not fit the screen.  Abort. "},
      {"width 80", 1, 3, 80, " Menu 001 does not fit the screen.  Abort. "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WriteMenu(c.headings, c.items);
    machine.console.GotoXY(5, 24);
    std::string before = ScreenBytes(machine.screen);
    platform::Arena::Mark mark = machine.arena.Top();
    platform::RunOutcome outcome = ShowMenu(c.width);
    EXPECT_EQ(outcome.exitCode, platform::kExitSelfTestedAbort);
    EXPECT_EQ(outcome.text, c.message);
    std::string after = ScreenBytes(machine.screen);
    std::size_t at = 23 * 160 + 4 * 2;
    EXPECT_EQ(after.substr(0, at), before.substr(0, at));
    EXPECT_EQ(Cells(5, 24, static_cast<int>(c.message.size())), c.message);
    EXPECT_EQ(after.substr(at + 2 * c.message.size()), before.substr(at + 2 * c.message.size()));
    EXPECT_EQ(machine.arena.Top(), mark);
  }
}

}  // namespace
