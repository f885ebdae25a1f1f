// Start-up and the end of a run.

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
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
  // The cleared screen reached the terminal before the run ended.
  ASSERT_FALSE(terminal.Presented().empty());
  EXPECT_EQ(terminal.Presented().back().screen.RowText(12), std::string(80, ' '));
  EXPECT_EQ(terminal.Presented().back().screen.RowText(22), std::string(80, ' '));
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

// A file set's own files are made by the test; an asset that is replaced
// is removed first and then made by `make` when there is one.
void MakeFifo(const char* name) { mkfifo(name, 0600); }
void LinkToZero(const char* name) { symlink("/dev/zero", name); }
void MakeHuge(const char* name) {
  std::filesystem::copy_file(std::string(YEAREND_ASSETS_DIR) + "/" + name, name);
  std::filesystem::resize_file(name, 17 * 1024 * 1024);  // sparse: real lines, then zeros
}
void MakeEmpty(const char* name) { std::ofstream(name, std::ios::binary).flush(); }
void MakeReadOnlyMenu(const char* name) {
  std::filesystem::copy_file(std::string(YEAREND_ASSETS_DIR) + "/" + name, name);
  std::filesystem::permissions(name, std::filesystem::perms::owner_read);
}

TEST_F(ShellTest, MissingOrUnusableMenuScreenOrTemplateFilesEndTheRunWithTheirMessage) {
  struct Case {
    const char* what;
    std::string removed;
    void (*make)(const char*);  // remakes the removed file, when not null
    std::string menuFile;       // replaces Menu.Dta when not empty
    int choice;                 // main-menu item chosen, 0 for none
    std::string message;
    int column, row;
    std::string reason = {};  // the start of the reason for standard error, when not empty
  };
  const std::string kMenu = " Menu file not found.  Abort. ";
  const std::string kScreen = ">>SCREEN FILE NOT FOUND<<";
  const std::string kTemplate = "TEMPLATE FILE NOT FOUND";
  const Case cases[] = {
      {"no opening screen", "Form.001", nullptr, "", 0, kScreen, 1, 1,
       "Form.001: no such file in this folder; run `yearend init` in this folder first"},
      {"no menu file", "Menu.Dta", nullptr, "", 0, kMenu, 1, 23,
       "Menu.Dta: no such file in this folder; run `yearend init` in this folder first"},
      {"read-only menu file", "Menu.Dta", MakeReadOnlyMenu, "", 0, kMenu, 1, 23,
       "Menu.Dta: its owner may not write it"},
      {"no main menu", "", nullptr, "002a\r\n002b\r\n002c\r\n", 0, " Menu number not found.   Abort. ", 1, 23},
      {"no W-2 menu", "", nullptr, "001a\r\n001b\r\n001c\r\n001d\r\n001e\r\n001f\r\n", 4,
       " Menu number not found.   Abort. ", 1, 23},
      {"menu file linked to /dev/zero", "Menu.Dta", LinkToZero, "", 0, kMenu, 1, 23},
      {"menu file a named pipe", "Menu.Dta", MakeFifo, "", 0, kMenu, 1, 23},
      {"menu file larger than any real one", "Menu.Dta", MakeHuge, "", 0, kMenu, 1, 23, "Menu.Dta: larger than"},
      {"opening screen a named pipe", "Form.001", MakeFifo, "", 0, kScreen, 1, 1},
      {"employee screen linked to /dev/zero", "Form.003", LinkToZero, "", 2, kScreen, 1, 1},
      {"W-2 template a named pipe", "W2.Tmp", MakeFifo, "", 2, kTemplate, 24, 5, "W2.Tmp: not a regular file"},
      {"empty W-2 template", "W2.Tmp", MakeEmpty, "", 2, kTemplate, 24, 5},
      {"empty 1099 template", "1099.Tmp", MakeEmpty, "", 3, kTemplate, 24, 5},
      {"empty employer template", "Employer.Tmp", MakeEmpty, "", 1, kTemplate, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (const auto& left : std::filesystem::directory_iterator(dir.Path())) std::filesystem::remove(left.path());
    SetUp();
    if (!c.removed.empty()) std::filesystem::remove(dir.Path() / c.removed);
    if (c.make != nullptr) c.make(c.removed.c_str());
    if (!c.menuFile.empty()) dir.WriteFile("Menu.Dta", c.menuFile);
    if (c.removed != "Form.001") TypeName("PAYROLL");
    if (c.choice > 0) Choose(c.choice);
    machine.console.FullWindow();
    platform::RunOutcome outcome = RunProgram();
    EXPECT_EQ(outcome.exitCode, platform::kExitSelfTestedAbort);
    EXPECT_EQ(outcome.text, c.message);
    EXPECT_EQ(outcome.reason.substr(0, c.reason.size()), c.reason);
    EXPECT_EQ(Cells(c.column, c.row, static_cast<int>(c.message.size())), c.message) << ScreenDump();
    EXPECT_EQ(terminal.KeysLeft(), 0u);
    // Nothing was added to a data file.
    for (const char* data : {"PAYROLL.MPR", "PAYROLL.MPE", "PAYROLL.CTR"}) {
      EXPECT_TRUE(!dir.Exists(data) || dir.ReadFile(data).empty()) << data;
    }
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
