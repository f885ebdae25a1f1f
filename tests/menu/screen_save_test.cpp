#include "menu/screen_save.h"

#include <string>

#include "tests/support/program_fixture.h"

namespace {

class ScreenSaveTest : public testing_support::ProgramFixture {
 protected:
  std::string ScreenBytes() const {
    return std::string(reinterpret_cast<const char*>(machine.screen.Bytes()), platform::kScreenBytes);
  }
};

TEST_F(ScreenSaveTest, SaveClearsTheWindowAndRestoreGivesScreenCursorAndMemoryBack) {
  for (int row = 1; row <= platform::kScreenRows; ++row) {
    for (int column = 1; column <= platform::kScreenColumns; ++column) {
      machine.screen.SetCell(column, row, static_cast<std::uint8_t>('a' + (row + column) % 26),
                             static_cast<std::uint8_t>(row * 3 + column));
    }
  }
  machine.console.GotoXY(70, 24);
  machine.console.SetTextAttr(0x30);
  std::string before = ScreenBytes();
  platform::Arena::Mark mark = machine.arena.Top();

  menu::SavedScreen saved = menu::SaveScreen(machine, 21, 6, 61, 21);
  EXPECT_EQ(machine.arena.Top(), mark + platform::kScreenBytes);
  EXPECT_EQ(machine.console.WindowLeft(), 21);
  EXPECT_EQ(machine.console.WindowBottom(), 21);
  EXPECT_EQ(Cells(21, 6, 41), std::string(41, ' '));
  EXPECT_EQ(Attr(61, 21), 0x30);
  EXPECT_EQ(Cells(20, 6, 1), before.substr(5 * 160 + 19 * 2, 1));
  EXPECT_EQ(Cells(21, 22, 1), before.substr(21 * 160 + 20 * 2, 1));

  machine.console.Write("drawn over");
  menu::RestoreScreen(machine, saved);
  EXPECT_EQ(ScreenBytes(), before);
  EXPECT_EQ(machine.console.WhereX(), 70);
  EXPECT_EQ(machine.console.WhereY(), 24);
  EXPECT_EQ(machine.console.WindowLeft(), 1);
  EXPECT_EQ(machine.console.WindowBottom(), 25);
  EXPECT_EQ(machine.arena.Top(), mark);
}

}  // namespace
