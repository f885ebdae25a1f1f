#pragma once
// Whole-program tests in one process: a scripted keyboard, an in-memory
// screen and a clock that does not wait, in a temporary folder that is the
// current directory for the test.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "data/program.h"
#include "platform/machine.h"
#include "platform/run_guard.h"
#include "platform/scripted_terminal.h"
#include "tests/support/recording_terminal.h"
#include "tests/support/temp_dir.h"

namespace testing_support {

class ProgramFixture : public ::testing::Test {
 protected:
  // Runs `body` as a run: a RunEnd becomes the outcome. A key read past
  // the end of the script fails the test at once.
  platform::RunOutcome Run(const std::function<void()>& body);

  // The 80 characters of a screen row (1-based), as code page 437 bytes.
  std::string Row(int row) const { return machine.screen.RowText(row); }
  // The characters of `length` cells from (column, row).
  std::string Cells(int column, int row, int length) const { return machine.screen.TextAt(column, row, length); }
  std::uint8_t Attr(int column, int row) const { return machine.screen.AttrAt(column, row); }
  // The whole screen as 25 lines, for failure messages.
  std::string ScreenDump() const;

  // Opens LPT1 in the test folder, as the program does at start.
  void OpenPrinter() { machine.printer.Open("LPT1"); }
  // Everything printed so far.
  std::string Printed() const { return dir.Exists("LPT1") ? dir.ReadFile("LPT1") : std::string(); }

  // Runs the whole program, start to end, as a run.
  platform::RunOutcome RunProgram();
  // The screen as it stood at the `index`-th key read (from 0).
  const platform::ScreenBuffer& ScreenAtKey(std::size_t index) const;

  TempDir dir;
  RecordingTerminal terminal;
  platform::FakeClock clock;
  platform::Machine machine{terminal, clock};
  data::Program program{machine};
};

}  // namespace testing_support
