/*
 * Checks that ShowScreen copies one record of a screen file to the screen buffer, and how the run
 * ends when it cannot. Patterned images are written to a temporary file, shown, and compared byte
 * by byte with the buffer; failing calls go through Run, which turns the end of the program into
 * an outcome. Cursor, bells and open descriptors are read back too, as traces a call can leave
 * behind.
 */
#include "forms/show_screen.h"

#include <dirent.h>
#include <sys/stat.h>

#include <string>

#include "platform/run_end.h"
#include "tests/support/program_fixture.h"

namespace {

using testing_support::ProgramFixture;

// A screen image whose every cell differs from its neighbours: character
// 'A' + (cell % 26) + `shift`, attribute cell % 256.
std::string PatternImage(int shift = 0) {
  std::string image;
  for (int cell = 0; cell < platform::kScreenColumns * platform::kScreenRows; ++cell) {
    image.push_back(static_cast<char>('A' + (cell + shift) % 26));
    // The attribute ignores `shift`, so two records differ in their characters alone: cell 0 holds
    // 'A' without a shift and 'H' with a shift of 7.
    image.push_back(static_cast<char>(cell % 256));
  }
  return image;
}

// The count includes the descriptor opened for the listing itself and the entries "." and "..".
// These are the same each time, so it is the difference between two counts that has a meaning.
int OpenDescriptors() {
  int count = 0;
  if (DIR* fds = opendir("/proc/self/fd")) {
    while (readdir(fds) != nullptr) ++count;
    closedir(fds);
  }
  return count;
}

class ShowScreenTest : public ProgramFixture {
 protected:
  std::string ScreenBytes() const {
    return std::string(reinterpret_cast<const char*>(machine.screen.Bytes()), platform::kScreenBytes);
  }
};

TEST_F(ShowScreenTest, ShowsTheRecordWholeAndLeavesCursorColoursAndWindowAlone) {
  struct Case {
    const char* what;
    std::string file;
    std::int16_t record;
    std::string expected;
  };
  const Case cases[] = {
      {"one record", PatternImage(), 0, PatternImage()},
      {"two records, the first", PatternImage() + PatternImage(7), 0, PatternImage()},
      {"two records, the second", PatternImage() + PatternImage(7), 1, PatternImage(7)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    dir.WriteFile("Form.009", c.file);
    // The record has to fill the whole buffer although the window is smaller than the screen.
    machine.console.Window(10, 5, 50, 20);
    machine.console.GotoXY(3, 4);
    machine.console.SetTextAttr(0x1E);
    ASSERT_EQ(Run([&] { forms::ShowScreen(machine, "Form.009", c.record); }).exitCode, 0);
    EXPECT_EQ(ScreenBytes(), c.expected);
    EXPECT_EQ(machine.console.WhereX(), 3);
    EXPECT_EQ(machine.console.WhereY(), 4);
    EXPECT_EQ(machine.console.TextAttr(), 0x1E);
    EXPECT_EQ(machine.console.WindowLeft(), 10);
    EXPECT_EQ(machine.console.WindowBottom(), 20);
    machine.console.FullWindow();
  }
}

TEST_F(ShowScreenTest, AShortRecordIsRuntimeError100WithNoCellShown) {
  // A record is 4000 bytes, 80 by 25 cells of two bytes each, so 3999 is short by a single byte.
  for (std::size_t length : {std::size_t{3999}, std::size_t{1}, std::size_t{0}}) {
    SCOPED_TRACE(length);
    dir.WriteFile("Form.009", PatternImage().substr(0, length));
    std::string before = ScreenBytes();
    platform::RunOutcome outcome = Run([&] { forms::ShowScreen(machine, "Form.009", 0); });
    EXPECT_EQ(outcome.exitCode, 100);
    EXPECT_EQ(outcome.text.rfind("Runtime error 100 at ", 0), 0u) << outcome.text;
    // Only the report itself reaches the screen, on the first row.
    EXPECT_EQ(ScreenBytes().substr(160), before.substr(160));
    EXPECT_EQ(Row(1).rfind("Runtime error 100", 0), 0u);
    // Brings the cursor home, so the next report lands on row 1 again, whose 160 bytes the
    // comparison leaves out.
    machine.console.ClrScr();
  }
}

TEST_F(ShowScreenTest, AFileThatCannotBeOpenedRingsWritesTheMessageAndEndsTheRun) {
  // A file that may not be written to counts as one that cannot be opened. Root is not held by
  // mode 0444, so this row needs an ordinary user.
  dir.WriteFile("ReadOnly.001", PatternImage());
  chmod((dir.Path() / "ReadOnly.001").c_str(), 0444);
  int bells = 0;
  for (const char* name : {"Form.404", "ReadOnly.001"}) {
    SCOPED_TRACE(name);
    machine.console.GotoXY(5, 7);
    platform::RunOutcome outcome = Run([&] { forms::ShowScreen(machine, name, 0); });
    EXPECT_EQ(outcome.exitCode, platform::kExitSelfTestedAbort);
    EXPECT_EQ(outcome.text, ">>SCREEN FILE NOT FOUND<<");
    EXPECT_EQ(terminal.Bells(), ++bells);
    EXPECT_EQ(Cells(5, 7, 26), ">>SCREEN FILE NOT FOUND<< ");
    // The line end takes the cursor to the start of the next row.
    EXPECT_EQ(machine.console.WhereX(), 1);
    EXPECT_EQ(machine.console.WhereY(), 8);
  }
}

TEST_F(ShowScreenTest, EveryCallClosesItsFile) {
  dir.WriteFile("Form.009", PatternImage());
  int before = OpenDescriptors();
  ASSERT_EQ(Run([&] {
              for (int i = 0; i < 300; ++i) forms::ShowScreen(machine, "Form.009", 0);
            }).exitCode,
            0);
  EXPECT_EQ(OpenDescriptors(), before);
}

// Builds its own machine because the terminal is created with `true` here, which gives video
// segment 0xB000. The machine is declared last, as it is constructed from the terminal and the
// clock.
TEST(ShowScreenMonochrome, TheImageGoesToTheOneScreenBuffer) {
  testing_support::TempDir dir;
  platform::ScriptedTerminal terminal(true);
  platform::FakeClock clock;
  platform::Machine machine(terminal, clock);
  ASSERT_EQ(machine.bios.VideoSegment(), 0xB000);
  dir.WriteFile("Form.009", PatternImage());
  forms::ShowScreen(machine, "Form.009", 0);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(machine.screen.Bytes()), platform::kScreenBytes), PatternImage());
}

}  // namespace
