// The printing menus: which notices each action shows for missing files,
// the records a single-form print reads, and the menu loops.

#include <string>

#include "platform/run_end.h"
#include "tests/shell/shell_fixture.h"

namespace {

using shell_testing::Contractor;
using shell_testing::Employee;
using shell_testing::Employer;
using shell_testing::Notice;
using shell_testing::ShellTest;

const Notice kNoEmployer{"File for PAYROLL Does Not Exist", 35};
const Notice kNoEmployees{"File for Employees Does Not Exist", 35};
const Notice kNoContractors{"File for Contractors Does Not Exist", 35};

TEST_F(ShellTest, EachPrintingActionWarnsOfEveryMissingFileAndPrintsNothing) {
  struct Case {
    const char* what;
    int menuChoice, printChoice;
    bool employerThere, otherThere;
    std::vector<Notice> notices;
  };
  const Notice allFormsNoEmployer{"File for PAYROLL  Does Not Exist", 35};
  const Notice allFormsNoContractors{"File for Contractors Does Not Exist", 25};
  const Case cases[] = {
      {"first W-2, neither file", 4, 1, false, false, {kNoEmployer, kNoEmployees}},
      {"first W-2, no employer", 4, 1, false, true, {kNoEmployer}},
      {"first W-2, no employees", 4, 1, true, false, {kNoEmployees}},
      {"all W-2, neither file", 4, 2, false, false, {kNoEmployer, kNoEmployees}},
      {"all W-2, no employer", 4, 2, false, true, {kNoEmployer}},
      {"all W-2, no employees", 4, 2, true, false, {kNoEmployees}},
      {"first 1099, neither file", 5, 1, false, false, {kNoEmployer, kNoContractors}},
      {"first 1099, no employer", 5, 1, false, true, {kNoEmployer}},
      {"first 1099, no contractors", 5, 1, true, false, {kNoContractors}},
      {"all 1099, neither file", 5, 2, false, false, {allFormsNoEmployer, allFormsNoContractors}},
      {"all 1099, no employer", 5, 2, false, true, {allFormsNoEmployer}},
      {"all 1099, no contractors", 5, 2, true, false, {allFormsNoContractors}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    std::string other = c.menuChoice == 4 ? "PAYROLL.MPE" : "PAYROLL.CTR";
    if (c.employerThere) WriteRecords("PAYROLL.MPR", std::vector{Employer("ACME TOOLS")});
    if (c.otherThere && c.menuChoice == 4) WriteRecords(other, std::vector{Employee("FIRST")});
    if (c.otherThere && c.menuChoice == 5) WriteRecords(other, std::vector{Contractor("FIRST")});
    std::size_t presentedBefore = terminal.Presented().size();
    std::size_t delaysBefore = clock.Delays().size();
    TypeName("PAYROLL");
    Choose(c.menuChoice);
    Choose(c.printChoice);
    Choose(3);
    Quit();
    ASSERT_EQ(RunProgram().exitCode, 0);

    EXPECT_EQ(Notices(presentedBefore), c.notices);
    std::vector<int> delays(clock.Delays().begin() + static_cast<long>(delaysBefore), clock.Delays().end());
    EXPECT_EQ(delays, std::vector<int>(c.notices.size(), 3000));
    EXPECT_EQ(Printed(), "");
    EXPECT_EQ(terminal.KeysLeft(), 0u);
    std::filesystem::remove(dir.Path() / "PAYROLL.MPR");
    std::filesystem::remove(dir.Path() / other);
  }
}

TEST_F(ShellTest, AFirstFormPrintReadsTheFirstRecordOfEachFile) {
  WriteRecords("PAYROLL.MPR", std::vector{Employer("ACME TOOLS")});
  WriteRecords("PAYROLL.MPE", std::vector{Employee("FIRST"), Employee("SECOND")});
  TypeName("PAYROLL");
  Choose(4);
  Choose(1);
  Choose(3);
  Quit();
  ASSERT_EQ(RunProgram().exitCode, 0);
  EXPECT_TRUE(Notices().empty());
  EXPECT_EQ(program.Employer.EmployerName.Str(), "ACME TOOLS");
  EXPECT_EQ(program.Employee.LastName.Str(), "FIRST");
  EXPECT_EQ(program.Employee.Wages, data::Real6::FromDouble(1234.5));
}

TEST_F(ShellTest, AFirst1099PrintPadsTheNamesAsTheAllFormsRunDoes) {
  WriteRecords("PAYROLL.MPR", std::vector{Employer("ACME TOOLS")});
  WriteRecords("PAYROLL.CTR", std::vector{Contractor("FIRST"), Contractor("SECOND")});
  TypeName("PAYROLL");
  Choose(5);
  Choose(1);
  Choose(3);
  Quit();
  ASSERT_EQ(RunProgram().exitCode, 0);
  EXPECT_TRUE(Notices().empty());
  EXPECT_EQ(program.Employer.EmployerName.Str(), "ACME TOOLS" + std::string(20, ' '));
  EXPECT_EQ(program.Employer.EmployerAddress2.Str(), "SPRINGFIELD" + std::string(19, ' '));
  EXPECT_EQ(program.Contractor.ContractorName.Str(), "FIRST" + std::string(25, ' '));
  EXPECT_EQ(program.Contractor.ContractorCity.Str(), "DAYTON" + std::string(14, ' '));
}

TEST_F(ShellTest, AFirstFormPrintFromAnEmptyFileIsRuntimeError100) {
  for (int menuChoice : {4, 5}) {
    SCOPED_TRACE(menuChoice);
    WriteRecords("PAYROLL.MPR", std::vector{Employer("ACME TOOLS")});
    dir.WriteFile(menuChoice == 4 ? "PAYROLL.MPE" : "PAYROLL.CTR", "");
    TypeName("PAYROLL");
    Choose(menuChoice);
    Choose(1);
    platform::RunOutcome outcome = RunProgram();
    EXPECT_EQ(outcome.exitCode, platform::kErrDiskRead);
    EXPECT_EQ(outcome.text.rfind("Runtime error 100 at ", 0), 0u);
  }
}

TEST_F(ShellTest, WithBothFilesPresentNoNoticeIsShown) {
  WriteRecords("PAYROLL.MPR", std::vector{Employer("ACME TOOLS")});
  WriteRecords("PAYROLL.MPE", std::vector{Employee("FIRST")});
  WriteRecords("PAYROLL.CTR", std::vector{Contractor("FIRST")});
  TypeName("PAYROLL");
  Choose(4);
  Choose(2);
  Choose(3);
  Choose(5);
  Choose(2);
  Choose(3);
  Quit();
  ASSERT_EQ(RunProgram().exitCode, 0);
  EXPECT_TRUE(Notices().empty());
  EXPECT_TRUE(clock.Delays().empty());
}

TEST_F(ShellTest, APrintingMenuStaysOpenUntilItsThirdItemEveryTimeItIsEntered) {
  TypeName("PAYROLL");
  Choose(4);
  Choose(3);
  Choose(5);
  Choose(3);
  Choose(4);
  Choose(3);
  Quit();
  ASSERT_EQ(RunProgram().exitCode, 0);
  const std::string main = "YEAR-END INFORMATION RETURNS";
  EXPECT_EQ(MenusSeen(), (std::vector<std::string>{main, "PRINT W-2 FORMS", main, "PRINT 1099 FORMS", main,
                                                   "PRINT W-2 FORMS", main}));
}

TEST_F(ShellTest, ItemsBeyondTheKnownChoicesShowTheSameMenuAgain) {
  dir.WriteFile("Menu.Dta",
                "001*H*Main\r\n001a\r\n001b\r\n001c\r\n001d\r\n001e\r\n001quit\r\n001seventh\r\n"
                "002*H*W2\r\n002a\r\n002b\r\n002back\r\n002fourth\r\n"
                "003*H*1099\r\n003a\r\n003b\r\n003back\r\n003fourth\r\n");
  TypeName("PAYROLL");
  Choose(7);
  Choose(4);
  Choose(4);
  Choose(3);
  Choose(5);
  Choose(4);
  Choose(3);
  Quit();
  ASSERT_EQ(RunProgram().exitCode, 0);
  EXPECT_EQ(MenusSeen(), (std::vector<std::string>{"Main", "W2", "Main", "1099", "Main"}));
  EXPECT_EQ(terminal.KeysLeft(), 0u);
}

}  // namespace
