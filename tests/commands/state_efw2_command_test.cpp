// yearend efw2 NAME --state XX run as a user runs it: the state's file
// written and read back, and the refusals, each leaving nothing written.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "tests/efile/state_w2_fixture.h"
#include "tests/support/run_yearend.h"
#include "tests/support/temp_dir.h"

namespace {

using testing_support::CommandRun;

CommandRun Yearend(const std::string& arguments) {
  return testing_support::RunYearend(YEAREND_EXECUTABLE, arguments);
}
CommandRun Shell(const std::string& command) { return testing_support::RunYearend("sh", "-c '" + command + "'"); }

const char kProfile[] =
    "tax_year = 2026\n"
    "[submitter]\nbso_user_id = \"ABCD1234\"\ncontact_name = \"JANE DOE\"\n"
    "phone = \"2175550100\"\nemail = \"payroll@example.com\"\npreparer_code = \"L\"\n"
    "[employer]\nkind = \"N\"\nemployment_code = \"R\"\nphone = \"2175550100\"\n"
    "email = \"payroll@example.com\"\n";

void WriteProfile(bool location = true) {
  std::ofstream("ACME.toml") << kProfile << (location ? "[state]\nlocation = \"1\"\n" : "");
}

int Mode(const std::string& path) {
  struct stat info {};
  stat(path.c_str(), &info);
  return static_cast<int>(info.st_mode & 0777);
}

TEST(StateEfw2Command, WritesTheStatesFileSaysWhatItHoldsAndReadsItBack) {
  testing_support::TempDir dir;
  WriteProfile();
  state_testing::WriteFileSet("IL");
  CommandRun run = Yearend("efw2 ACME --state il");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.out,
            "wrote ACME-IL.efw2 for Illinois: RA, RE, 2 RW, 1 RO, 2 RS, RT, RU, RV, RF\n"
            "left out 1 employee whose StateName is not IL\n"
            "RS totals: 2 W-2s, state wages 80000.10, state income tax 3960.00\n"
            "Illinois files: every employer, for each W-2 with Illinois wages or Illinois tax withheld (no paper)\n"
            "  due: January 31 (the next business day when it falls on a weekend or holiday)\n"
            "  where: MyTax Illinois (upload), or IDOR's W-2/W-2c Electronic Transmission Program\n");
  // The left-out employee's error is not this file's; the tipped one's
  // street is said once, by the check.
  EXPECT_EQ(run.err.find("record 3"), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("ACME.MPE record 2 (Lopez, maria): warning: box f street"), std::string::npos) << run.err;
  EXPECT_EQ(run.err.find("is cut to its"), std::string::npos) << run.err;
  EXPECT_EQ(Mode("ACME-IL.efw2"), 0600);
  EXPECT_EQ(Shell("tr -d \"\\r\" < ACME-IL.efw2 | grep ^RS | cut -c1-18,248-257,274-297").out,
            "RS17     123456789IL-0012345170000500000000000247500\n"
            "RS17     234456789IL-0012345170000300001000000148500\n");

  CommandRun explained = Yearend("efw2 ACME --state IL --explain");
  ASSERT_EQ(explained.exitCode, 0) << explained.err;
  EXPECT_EQ(explained.out.rfind("EFW2 file of Illinois (IL), tax year 2026, 11 records\n", 0), 0u) << explained.out;
  EXPECT_NE(explained.out.find("record 10  RV\n"), std::string::npos) << explained.out;
  EXPECT_NE(explained.out.find("  3-9      Number of RS Records"), std::string::npos);
  EXPECT_NE(explained.out.find("248-267  State Employer Account Number"), std::string::npos);
  Shell("head -c 3000 ACME-IL.efw2 > CUT.efw2");
  CommandRun damaged = Yearend("efw2 ACME --explain CUT.efw2");
  EXPECT_EQ(damaged.exitCode, 2);
  EXPECT_NE(damaged.err.find("CUT.efw2: not a sound EFW2 file: record 6"), std::string::npos) << damaged.err;
}

// The state's file is checked as the federal one: its employees' repeated
// SSNs are said at the end, but not an SSN that an employee of another
// state holds, who is left out; a file it cannot read ends it (exit 2).
TEST(StateEfw2Command, ChecksItsEmployeesAsTheFederalFile) {
  testing_support::TempDir dir;
  WriteProfile();
  std::vector<data::EmployeeRecord> employees = state_testing::Employees("IL");
  data::EmployeeRecord elsewhere = employees[0];
  elsewhere.StateName.Assign("WI");
  employees.push_back(elsewhere);     // record 4: record 1's SSN, of Wisconsin
  employees.push_back(employees[1]);  // record 5: record 2 again
  testing_support::WriteFileSet("ACME", state_testing::Employer("IL"), employees, {});
  CommandRun run = Yearend("efw2 ACME --state IL");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_NE(run.err.find("ACME.MPE record 5 (Lopez, maria): warning: box a social security number 234-45-6789 is "
                         "also record 2's (Lopez, maria)\n"),
            std::string::npos)
      << run.err;
  EXPECT_EQ(run.err.find("record 4"), std::string::npos) << run.err;
  EXPECT_NE(Yearend("efw2 ACME").err.find("ACME.MPE record 4"), std::string::npos);

  for (const char* file : {"ACME.MPE", "ACME-IL.efw2"}) std::filesystem::remove(file);
  std::filesystem::create_directory("ACME.MPE");
  run = Yearend("efw2 ACME --state IL");
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_EQ(run.err, "yearend: ACME.MPE: cannot be read: Is a directory\n");
  EXPECT_FALSE(std::filesystem::exists("ACME-IL.efw2"));
}

struct Refusal {
  const char* what;
  const char* state;
  std::function<void(data::EmployerRecord&, std::vector<data::EmployeeRecord>&)> change;
  int exit_code;
  const char* message;
};

const Refusal kRefusals[] = {
    {"a state not in the table", "TX", [](auto&, auto&) {}, 2,
     "yearend: efw2 --state TX: no state file for TX; the table holds AL, CT, GA, IL, IN, MA, MO, OH, PA\n"},
    {"no state id", "IL", [](auto& employer, auto&) { employer.EmployerStateId.Assign(""); }, 1,
     "ACME.MPR record 1 (ACME TOOLS INC): error: box 15 employer's state ID number missing: Illinois's file needs"},
    {"PA's 8 digits", "PA", [](auto& employer, auto&) { employer.EmployerStateId.Assign("IL-998877"); }, 1,
     "error: box 15 employer's state ID number \"IL-998877\" is not in Pennsylvania's form (8 digits) (e.g. 12345678)"},
    {"GA's 7 digits and 2 letters", "GA", [](auto& employer, auto&) { employer.EmployerStateId.Assign("1234567"); },
     1, "is not in Georgia's form (7 digits and 2 letters) (e.g. 1234567AB)"},
    {"AL's account number", "AL", [](auto& employer, auto&) { employer.EmployerStateId.Assign("AL-12"); }, 1,
     "is not in Alabama's form (an Alabama withholding account number: digits, or R and 9 digits)"},
    {"state tax without state wages", "OH",
     [](auto&, auto& employees) { employees[0].StateWages = testing_support::Amount(0); }, 1,
     "ACME.MPE record 1 (DOE, JANE): error: box 17 state income tax 2475.00 without state wages (box 16)"},
    {"no employee of the state", "MO", [](auto&, auto& employees) { employees = {employees[2]}; }, 1,
     "ACME.MPE: error: no employee's StateName is MO: no Missouri W-2 to file"},
    {"a W-2 error of the state's employee", "CT",
     [](auto&, auto& employees) { employees[1].SsnArea.Assign("000"); }, 1,
     "yearend: 1 error (ACME.MPE record 2) stops Connecticut's state file; nothing written"},
    {"Indiana's location missing", "IN", [](auto&, auto&) { WriteProfile(false); }, 2,
     "ACME.toml: missing key state.location"},
    // Alabama's RS holds the federal tax in 10 positions, not the RW's 11.
    {"a value the state's RS cannot hold", "AL",
     [](auto&, auto& employees) { employees[0].FederalIncomeTaxWithheld = testing_support::Amount(100000000.00); }, 1,
     "ACME.MPE record 1 (DOE, JANE): error: RS 298-307 Federal Income Tax Withheld (box 2): 10000000000 cents does "
     "not fit 10 digits"},
};

TEST(StateEfw2Command, RefusesAndWritesNothing) {
  for (const Refusal& refusal : kRefusals) {
    SCOPED_TRACE(refusal.what);
    testing_support::TempDir dir;
    WriteProfile();
    std::string state = std::string(refusal.state) == "TX" ? "IL" : refusal.state;
    data::EmployerRecord employer = state_testing::Employer(state);
    std::vector<data::EmployeeRecord> employees = state_testing::Employees(state);
    refusal.change(employer, employees);
    testing_support::WriteFileSet("ACME", employer, employees, {});
    CommandRun run = Yearend(std::string("efw2 ACME --state ") + refusal.state);
    EXPECT_EQ(run.exitCode, refusal.exit_code) << run.err;
    EXPECT_NE(run.err.find(refusal.message), std::string::npos) << run.err;
    EXPECT_FALSE(std::filesystem::exists(std::string("ACME-") + refusal.state + ".efw2"));
  }
}

}  // namespace
