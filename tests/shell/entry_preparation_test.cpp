// What the main program does around the three entry screens. The scripts
// press Esc (and Y at the employer's question) after choosing an entry,
// which leaves an entry screen at once and which the menu ignores.

#include <unistd.h>

#include <string>

#include "platform/run_end.h"
#include "files/file_set_lock.h"
#include "tests/shell/shell_fixture.h"
#include "tests/support/child_process.h"

namespace {

using shell_testing::Employer;
using shell_testing::Employee;
using shell_testing::Notice;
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

// Another session (here a second process) holds the file set: every entry
// screen and print run gets a notice and leaves the files alone; the
// program holds the set only while it works on it.
TEST_F(ShellTest, AFileSetInUseByAnotherSessionIsLeftAlone) {
  WriteRecords("PAYROLL.MPR", std::vector{Employer("ACME TOOLS")});
  WriteRecords("PAYROLL.MPE", std::vector{Employee("ALICE")});
  const std::string employer = dir.ReadFile("PAYROLL.MPR");
  const std::string employees = dir.ReadFile("PAYROLL.MPE");
  TypeName("PAYROLL");
  for (int choice : {1, 2, 3}) {
    Choose(choice);
    terminal.Escape();  // would leave the screen had it opened
  }
  Choose(4);
  Choose(2);  // all W-2 forms
  Choose(3);
  Quit();
  int held[2], release[2];
  ASSERT_EQ(pipe(held), 0);
  ASSERT_EQ(pipe(release), 0);
  platform::RunOutcome outcome;
  auto other = testing_support::RunInChild(
      [&] {
        files::FileSetLock lock;
        if (lock.TryAcquire("PAYROLL") != files::FileSetLock::Result::Acquired) return 1;
        char byte = 1;
        if (write(held[1], &byte, 1) != 1 || read(release[0], &byte, 1) != 1) return 2;
        return 0;
      },
      [&](pid_t) {
        char byte = 1;
        if (read(held[0], &byte, 1) == 1) outcome = RunProgram();
        if (write(release[1], &byte, 1) != 1) ADD_FAILURE() << "the other session was not released";
      });
  EXPECT_TRUE(other.exited && other.exitCode == 0) << other.exitCode;
  EXPECT_EQ(outcome.exitCode, 0) << outcome.text;
  const Notice inUse{"PAYROLL Is in Use by Another Session", 35};
  EXPECT_EQ(Notices(), (std::vector<Notice>{inUse, inUse, inUse, inUse}));
  EXPECT_EQ(dir.ReadFile("PAYROLL.MPR"), employer);
  EXPECT_EQ(dir.ReadFile("PAYROLL.MPE"), employees);
  EXPECT_FALSE(dir.Exists("PAYROLL.CTR"));
  EXPECT_EQ(Printed(), "");
  for (const auto& close : {held[0], held[1], release[0], release[1]}) ::close(close);

  // Once the other session is gone, the set is free again: the program
  // works on it, and holds it no longer than it does.
  std::size_t presentedBefore = terminal.Presented().size();
  TypeName("PAYROLL");
  Choose(2);
  terminal.Escape();
  Quit();
  ASSERT_EQ(RunProgram().exitCode, 0);
  EXPECT_TRUE(Notices(presentedBefore).empty());
  auto after = testing_support::RunInChild([] {
    files::FileSetLock lock;
    return lock.TryAcquire("PAYROLL") == files::FileSetLock::Result::Acquired ? 0 : 1;
  });
  EXPECT_EQ(after.exitCode, 0);
}

}  // namespace
