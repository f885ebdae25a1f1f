// What the main program does around the three entry screens. The scripts
// press Esc (and Y at the employer's question) after choosing an entry,
// which leaves an entry screen at once and which the menu ignores.

#include <string>

#include "platform/run_end.h"
#include "tests/shell/shell_fixture.h"

namespace {

using shell_testing::Employer;
using shell_testing::Employee;
using shell_testing::ShellTest;

const std::string kPrompt = "File Already Exists.  OverWrite? (Y/N)";

TEST_F(ShellTest, AnyAnswerButYAtTheOverwritePromptKeepsTheEmployerFileAndTheScreen) {
  WriteRecords("PAYROLL.MPR", std::vector{Employer("ACME TOOLS")});
  const std::string before = dir.ReadFile("PAYROLL.MPR");
  const std::vector<int> answers[] = {{'N'}, {'n'}, {platform::kKeyEnter}, {platform::kKeyEscape}, {'x'},
                                      {0, platform::kScanF1}, {0, platform::kScanDown}};
  for (const auto& answer : answers) {
    SCOPED_TRACE(answer.back());
    TypeName("PAYROLL");
    Choose(1);
    std::size_t promptRead = terminal.AtKeyReads().size() + 8 + 1;
    for (int key : answer) terminal.Key(key);
    std::size_t menuAgain = promptRead + answer.size();
    Quit();
    ASSERT_EQ(RunProgram().exitCode, 0);

    const platform::ScreenBuffer& asking = ScreenAtKey(promptRead);
    EXPECT_EQ(asking.TextAt(23, 24, 38), kPrompt);
    EXPECT_EQ(terminal.AtKeyReads()[promptRead].cursor.column, 61);
    // Back at the main menu: the prompt is erased, the opening screen was not cleared.
    const platform::ScreenBuffer& after = ScreenAtKey(menuAgain);
    EXPECT_EQ(after.TextAt(23, 24, 58), std::string(58, ' '));
    EXPECT_EQ(after.TextAt(35, 22, 7), "PAYROLL");
    EXPECT_EQ(after.AttrAt(21, 20), 112);
    EXPECT_EQ(dir.ReadFile("PAYROLL.MPR"), before);
  }
}

TEST_F(ShellTest, EmployerEntryClearsTheScreenAfterYesOrWhenThereIsNoFile) {
  for (bool fileThere : {true, false}) {
    SCOPED_TRACE(fileThere);
    if (fileThere) WriteRecords("PAYROLL.MPR", std::vector{Employer("ACME TOOLS")});
    TypeName("PAYROLL");
    Choose(1);
    if (fileThere) terminal.Type("y");
    terminal.Escape();
    terminal.Type("Y");
    Quit();
    std::size_t firstRead = terminal.AtKeyReads().size();
    ASSERT_EQ(RunProgram().exitCode, 0);
    bool asked = false;
    for (std::size_t i = firstRead; i < terminal.AtKeyReads().size(); ++i) {
      asked = asked || terminal.AtKeyReads()[i].screen.TextAt(23, 24, 38) == kPrompt;
    }
    EXPECT_EQ(asked, fileThere);
    // The main menu comes back over a cleared screen.
    const platform::ScreenBuffer& last = terminal.AtKeyReads().back().screen;
    EXPECT_EQ(last.RowText(22), std::string(80, ' '));
    EXPECT_EQ(last.RowText(3), std::string(80, ' '));
    std::filesystem::remove(dir.Path() / "PAYROLL.MPR");
  }
}

TEST_F(ShellTest, EmployeeAndContractorEntryGetTheEmployerNameAndAFileToAddTo) {
  struct Case {
    const char* what;
    int choice;
    bool employerThere;
    std::string expectedName;
    std::string created;
  };
  const Case cases[] = {
      {"employees, no employer file", 2, false, "Employer Not on File", "PAYROLL.MPE"},
      {"employees, employer on file", 2, true, "ACME TOOLS", "PAYROLL.MPE"},
      {"contractors, no employer file", 3, false, "Employer Not on File", "PAYROLL.CTR"},
      {"contractors, employer on file", 3, true, "ACME TOOLS", "PAYROLL.CTR"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    if (c.employerThere) WriteRecords("PAYROLL.MPR", std::vector{Employer(c.expectedName)});
    program.EmployerNameOnFile = "left over";
    TypeName("PAYROLL");
    Choose(c.choice);
    terminal.Escape();
    Quit();
    ASSERT_EQ(RunProgram().exitCode, 0);
    EXPECT_EQ(program.EmployerNameOnFile, c.expectedName);
    ASSERT_TRUE(dir.Exists(c.created));
    EXPECT_EQ(dir.ReadFile(c.created), "");
    EXPECT_EQ(Mode(c.created), 0600);
    EXPECT_EQ(dir.Exists("PAYROLL.MPR"), c.employerThere);
    const platform::ScreenBuffer& last = terminal.AtKeyReads().back().screen;
    EXPECT_EQ(last.RowText(22), std::string(80, ' ')) << "the screen is cleared after the entry";
    std::filesystem::remove(dir.Path() / c.created);
    std::filesystem::remove(dir.Path() / "PAYROLL.MPR");
  }
}

TEST_F(ShellTest, AnEmployeeFileOnDiskIsKeptAndTheEmployerNameIsCutTo30) {
  WriteRecords("PAYROLL.MPR", std::vector{Employer(std::string(30, 'W'))});
  WriteRecords("PAYROLL.MPE", std::vector{Employee("FIRST"), Employee("SECOND")});
  const std::string employees = dir.ReadFile("PAYROLL.MPE");
  TypeName("PAYROLL");
  Choose(2);
  terminal.Escape();
  Quit();
  ASSERT_EQ(RunProgram().exitCode, 0);
  EXPECT_EQ(program.EmployerNameOnFile, std::string(30, 'W'));
  EXPECT_EQ(dir.ReadFile("PAYROLL.MPE"), employees);
}

TEST_F(ShellTest, AnEmployerFileWithoutARecordEndsTheRunBeforeEmployeeEntry) {
  dir.WriteFile("PAYROLL.MPR", "");
  TypeName("PAYROLL");
  Choose(2);
  platform::RunOutcome outcome = RunProgram();
  EXPECT_EQ(outcome.exitCode, platform::kErrDiskRead);
  EXPECT_EQ(outcome.text.rfind("Runtime error 100 at ", 0), 0u);
  EXPECT_FALSE(dir.Exists("PAYROLL.MPE"));
}

}  // namespace
