// Start-up and the end of a run.

#include <string>

#include "platform/run_end.h"
#include "tests/shell/shell_fixture.h"

namespace {

using shell_testing::ShellTest;

TEST_F(ShellTest, ShowsTheOpeningScreenReadsTheNameAndEndsOnAClearScreen) {
  TypeName("PAYROLL");
  Quit();
  platform::RunOutcome outcome = RunProgram();
  EXPECT_EQ(outcome.exitCode, 0);

  // The first key is read on the opening screen, with the cursor on the name's place.
  std::string image = dir.ReadFile("Form.001");
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(ScreenAtKey(0).Bytes()), platform::kScreenBytes), image);
  EXPECT_EQ(terminal.AtKeyReads()[0].cursor.column, 35);
  EXPECT_EQ(terminal.AtKeyReads()[0].cursor.row, 22);
  // The name echoes there in the normal colours, and stays under the main menu.
  const platform::ScreenBuffer& atMenu = ScreenAtKey(8);
  EXPECT_EQ(atMenu.TextAt(35, 22, 8), "PAYROLL ");
  EXPECT_EQ(atMenu.AttrAt(35, 22), 7);
  EXPECT_EQ(MenusSeen(), std::vector<std::string>{"YEAR-END INFORMATION RETURNS"});

  EXPECT_TRUE(ScreenIsClear()) << ScreenDump();
  EXPECT_EQ(machine.console.WhereX(), 1);
  EXPECT_EQ(machine.console.WhereY(), 1);
  EXPECT_EQ(program.FileSetName, "PAYROLL");
  EXPECT_EQ(program.EmployerFile.Name(), "PAYROLL.MPR");
  EXPECT_EQ(program.EmployeeFile.Name(), "PAYROLL.MPE");
  EXPECT_EQ(program.ContractorFile.Name(), "PAYROLL.CTR");
  // The printer is opened at start, owner-only; no data file is made.
  EXPECT_EQ(Mode("LPT1"), 0600);
  EXPECT_FALSE(dir.Exists("PAYROLL.MPR") || dir.Exists("PAYROLL.MPE") || dir.Exists("PAYROLL.CTR"));
  EXPECT_EQ(Printed(), "");
  EXPECT_TRUE(clock.Delays().empty());
}

TEST_F(ShellTest, TheFileSetNameIsTheFirstEightCharactersOfTheLineAsTyped) {
  struct Case {
    std::string typed;
    std::string name;
  };
  const Case cases[] = {
      {"ABCDEFGHIJK", "ABCDEFGH"}, {"", ""},      {"AB\bC", "AC"},       {"xyz\x1bQ", "Q"},
      {"a b", "a b"},              {"lower", "lower"}, {"12345678", "12345678"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    TypeName(c.typed);
    Quit();
    ASSERT_EQ(RunProgram().exitCode, 0);
    EXPECT_EQ(program.FileSetName, c.name);
    EXPECT_EQ(program.EmployerFile.Name(), c.name + ".MPR");
    EXPECT_EQ(program.ContractorFile.Name(), c.name + ".CTR");
  }
}

TEST_F(ShellTest, MissingMenuOrScreenFilesEndTheRunWithTheirMessage) {
  struct Case {
    const char* what;
    std::string removed;
    std::string menuFile;  // replaces Menu.Dta when not empty
    int choice;            // main-menu item chosen, 0 for none
    std::string message;
    int column, row;
  };
  const Case cases[] = {
      {"no opening screen", "Form.001", "", 0, ">>SCREEN FILE NOT FOUND<<", 1, 1},
      {"no menu file", "Menu.Dta", "", 0, " Menu file not found.  Abort. ", 1, 23},
      {"no main menu", "", "002a\r\n002b\r\n002c\r\n", 0, " Menu number not found.   Abort. ", 1, 23},
      {"no W-2 menu", "", "001a\r\n001b\r\n001c\r\n001d\r\n001e\r\n001f\r\n", 4, " Menu number not found.   Abort. ", 1,
       23},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    if (!c.removed.empty()) std::filesystem::remove(dir.Path() / c.removed);
    if (!c.menuFile.empty()) dir.WriteFile("Menu.Dta", c.menuFile);
    if (c.removed != "Form.001") TypeName("PAYROLL");
    if (c.choice > 0) Choose(c.choice);
    machine.console.FullWindow();
    platform::RunOutcome outcome = RunProgram();
    EXPECT_EQ(outcome.exitCode, platform::kExitSelfTestedAbort);
    EXPECT_EQ(outcome.text, c.message);
    EXPECT_EQ(Cells(c.column, c.row, static_cast<int>(c.message.size())), c.message) << ScreenDump();
    EXPECT_EQ(terminal.KeysLeft(), 0u);
  }
}

TEST_F(ShellTest, APrinterThatCannotBeOpenedDoesNotStopTheRun) {
  std::filesystem::create_directory(dir.Path() / "LPT1");
  TypeName("PAYROLL");
  Quit();
  EXPECT_EQ(RunProgram().exitCode, 0);
  EXPECT_FALSE(machine.printer.IsOpen());
}

}  // namespace
