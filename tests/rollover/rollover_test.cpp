#include "rollover/rollover.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <set>

#include "filing/file_set.h"
#include "filing/money.h"
#include "platform/run_end.h"
#include "rollover/next_year_records.h"
#include "rollover/profile_copy.h"
#include "tests/support/failing_file_steps.h"
#include "tests/support/file_set_writer.h"
#include "tests/support/temp_dir.h"

namespace {

using testing_support::Amount;
using testing_support::SampleContractor;
using testing_support::SampleEmployee;
using testing_support::SampleEmployer;
using testing_support::TempDir;

std::set<std::string> FilesIn(const std::filesystem::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) names.insert(entry.path().filename());
  return names;
}

TEST(NextYearRecords, AmountsZeroObsoleteMarksClearedTheRestKept) {
  data::EmployeeRecord employee = SampleEmployee();
  employee.AllocatedTips = Amount(12.5);
  employee.BenefitsIncludedInWages = Amount(3);
  for (data::BoxMark* mark : {&employee.StatutoryEmployee, &employee.PensionPlan, &employee.Deceased,
                              &employee.LegalRep, &employee.Emp942, &employee.DeferredCompensation}) {
    mark->Assign("X");
  }
  data::EmployeeRecord next = rollover::NextYearEmployee(employee);
  for (data::Real6* amount : data::AmountFields(next)) EXPECT_TRUE(amount->IsZero());
  EXPECT_TRUE(data::IsSet(next.StatutoryEmployee));
  EXPECT_TRUE(data::IsSet(next.PensionPlan));
  for (const data::BoxMark* mark : {&next.Deceased, &next.LegalRep, &next.Emp942, &next.DeferredCompensation}) {
    EXPECT_FALSE(data::IsSet(*mark));
  }
  EXPECT_EQ(next.LastName.Str(), "DOE");
  EXPECT_EQ(next.SsnSerial.Str(), "6789");
  EXPECT_EQ(next.StateName.Str(), "IL");
  EXPECT_TRUE(rollover::EveryAmountZero(next));
  EXPECT_FALSE(rollover::EveryAmountZero(employee));

  data::ContractorRecord contractor = SampleContractor();
  contractor.DirectSales.Assign("X");
  data::ContractorRecord nextContractor = rollover::NextYearContractor(contractor);
  EXPECT_TRUE(rollover::EveryAmountZero(nextContractor));
  EXPECT_TRUE(data::IsSet(nextContractor.DirectSales));
  EXPECT_EQ(nextContractor.ContractorId.Str(), "234-56-7890");
  // Less than half a cent is zero, as the check counts it.
  nextContractor.Rents = Amount(0.004);
  EXPECT_TRUE(rollover::EveryAmountZero(nextContractor));
}

TEST(ProfileCopy, TheNewYearAndNoForm941TheRestAsWritten) {
  const struct {
    const char* text;
    const char* copy;
  } kCases[] = {
      {"# my notes\ntax_year = 2026   # the year\n[employer]\nkind = \"N\" # none of these\n",
       "# my notes\ntax_year = 2027   # the year\n[employer]\nkind = \"N\" # none of these\n"},
      {"tax_year=2026\n[form941]  # the year's 941s\nline2 = [1, 2, 3, 4]\n# old note\nline3 = [\n  1, 2,\n  3, 4]\n\n"
       "# the employer\n[employer]\nkind = \"N\"\n",
       "tax_year=2027\n\n# the employer\n[employer]\nkind = \"N\"\n"},
      {"tax_year = 2026\n[employer]\nkind = \"N\"\n[ form941 ]\nline2 = 1\n", "tax_year = 2027\n[employer]\nkind = \"N\"\n"},
      {"[employer]\nkind = \"N\"\n", "tax_year = 2027\n[employer]\nkind = \"N\"\n"},
  };
  for (const auto& c : kCases) {
    rollover::ProfileCopy copy = rollover::NextYearProfile(c.text, "ACME.toml", 2027);
    EXPECT_EQ(copy.problem, "") << c.text;
    EXPECT_EQ(copy.text, c.copy) << c.text;
  }
  EXPECT_EQ(rollover::NextYearProfile("tax_year = 2026\nform941.line2 = 1\n", "ACME.toml", 2027).problem,
            "ACME.toml: cannot be copied with tax_year = 2027 and without [form941]; write those two changes by hand "
            "into a copy");
  EXPECT_EQ(rollover::NextYearProfile("tax_year = 2026\n[employer\n", "ACME.toml", 2027).problem.rfind(
                "ACME.toml line 2: ", 0),
            0u);
}

const char kProfile[] = "tax_year = 2026  # this year\n[form941]\nline2 = 1\n";

// ACME: an employer, two employees (the second with every amount zero),
// one contractor, and its profile.
void WriteAcme(TempDir& dir) {
  data::EmployeeRecord idle = SampleEmployee();
  for (data::Real6* amount : data::AmountFields(idle)) *amount = data::Real6();
  idle.FirstName.Assign("IDLE");
  testing_support::WriteFileSet("ACME", SampleEmployer(), {SampleEmployee(), idle}, {SampleContractor()});
  dir.WriteFile("ACME.toml", kProfile);
}

TEST(Rollover, TheNewSetHoldsThisYearsPeopleForNextYear) {
  for (bool dropZero : {false, true}) {
    TempDir dir;
    WriteAcme(dir);
    files::FileSteps steps;
    rollover::RolloverOutcome outcome = rollover::RollOver({"ACME", "NEXT", 0, dropZero}, steps);
    ASSERT_EQ(outcome.exitCode, 0) << outcome.messages.front();
    EXPECT_EQ(outcome.year, 2027);
    EXPECT_EQ(outcome.report,
              std::string("wrote NEXT.MPR: the employer of ACME\nwrote NEXT.MPE: ") +
                  (dropZero ? "1 employee, every amount zero (1 left out: every amount was zero)\n"
                            : "2 employees, every amount zero\n") +
                  "wrote NEXT.CTR: 1 contractor, every amount zero\n"
                  "wrote NEXT.toml: tax year 2027, without [form941]\n"
                  "tax year 2027 cannot be filed yet (only 2025 and 2026): entry, review and import work on NEXT "
                  "now; check, efw2, iris and pdf refuse it until the program knows its rules\n");
    filing::FileSet next = filing::ReadFileSet("NEXT");
    EXPECT_TRUE(next.damage.empty());
    EXPECT_EQ(dir.ReadFile("NEXT.MPR"), dir.ReadFile("ACME.MPR"));
    ASSERT_EQ(next.employees.size(), dropZero ? 1u : 2u);
    EXPECT_EQ(next.employees[0].FirstName.Str(), "JANE");
    EXPECT_TRUE(rollover::EveryAmountZero(next.employees[0]));
    EXPECT_EQ(next.contractors.at(0).ContractorName.Str(), "JOHN SMITH");
    EXPECT_EQ(dir.ReadFile("NEXT.toml"), "tax_year = 2027  # this year\n");
    for (const char* file : {"NEXT.MPR", "NEXT.MPE", "NEXT.CTR", "NEXT.toml"}) {
      struct stat info;
      ASSERT_EQ(stat(file, &info), 0) << file;
      EXPECT_EQ(info.st_mode & 0777, 0600u) << file;
    }
  }
}

TEST(Rollover, RefusesAndWritesNothing) {
  const struct {
    const char* existing;  // a file made before the run
    rollover::RolloverRequest request;
    int exitCode;
    const char* message;
  } kCases[] = {
      {"NEXT.MPR", {"ACME", "NEXT"}, 2, "NEXT.MPR exists: the rollover makes a new file set only"},
      {"NEXT.toml", {"ACME", "NEXT"}, 2, "NEXT.toml exists: the rollover makes a new file set only"},
      {"NEXT.ssnvs.results", {"ACME", "NEXT"}, 2, "NEXT.ssnvs.results exists: the rollover makes a new file set only"},
      {nullptr, {"ACME", "ACME"}, 2,
       "ACME.CTR, ACME.MPE, ACME.MPR and ACME.toml exist: the rollover makes a new file set only"},
      {nullptr, {"ACME", "NEXT", 2026}, 2, "--year 2026 is not after ACME.toml's tax year 2026"},
      {nullptr, {"ACME", "NEXTYEAR9"}, 2,
       "NEXTYEAR9: a file set name has 1 to 8 characters, as the program's opening screen takes it"},
      {nullptr, {"NONE", "NEXT"}, 2, "NONE.toml: no such file; --year YYYY gives the new file set's tax year"},
      {nullptr, {"NONE", "NEXT", 2027}, 2, "no file set NONE: none of NONE.MPR, NONE.MPE, NONE.CTR exists"},
  };
  for (const auto& c : kCases) {
    TempDir dir;
    WriteAcme(dir);
    if (c.existing != nullptr) dir.WriteFile(c.existing, "");
    std::set<std::string> before = FilesIn(dir.Path());
    files::FileSteps steps;
    rollover::RolloverOutcome outcome = rollover::RollOver(c.request, steps);
    EXPECT_EQ(outcome.exitCode, c.exitCode) << c.message;
    ASSERT_FALSE(outcome.messages.empty());
    EXPECT_EQ(outcome.messages.front(), c.message);
    std::set<std::string> after = FilesIn(dir.Path());
    after.erase("ACME.LCK");  // the lock this year's set is read under
    before.erase("ACME.LCK");
    EXPECT_EQ(after, before) << c.message;
  }

  // A partial record at the end of this year's file: the set is not whole.
  TempDir dir;
  WriteAcme(dir);
  dir.WriteFile("ACME.MPE", dir.ReadFile("ACME.MPE") + "partial");
  files::FileSteps steps;
  rollover::RolloverOutcome damaged = rollover::RollOver({"ACME", "NEXT"}, steps);
  EXPECT_EQ(damaged.exitCode, 1);
  EXPECT_EQ(damaged.messages.front(),
            "ACME.MPE record 3: a partial record at the end of the file (7 of 238 bytes), not read: correct it "
            "(yearend review, or import --replace) first");
  EXPECT_FALSE(dir.Exists("NEXT.MPR"));
  EXPECT_FALSE(dir.Exists("NEXT.LCK"));
}

// Every failing file step in turn: the new set is there whole, or none of
// its files is, and a second run can start afresh.
TEST(Rollover, AFailurePartWayLeavesNothingOfTheNewSet) {
  int failAt = 1;
  for (;; ++failAt) {
    TempDir dir;
    WriteAcme(dir);
    testing_support::FailingFileSteps steps(failAt);
    int exitCode = 0;
    try {
      exitCode = rollover::RollOver({"ACME", "NEXT"}, steps).exitCode;
    } catch (const platform::RunEnd& end) {
      exitCode = end.ExitCode();
    }
    SCOPED_TRACE("failing step " + std::to_string(failAt) + ": " + steps.Failed().value_or("none"));
    std::set<std::string> next;
    for (const std::string& file : FilesIn(dir.Path())) {
      if (file.rfind("NEXT", 0) == 0) next.insert(file);
    }
    bool whole = exitCode == 0 || (steps.FailedAfterRename() && steps.Failed() != "rename");
    if (whole) {
      next.erase("NEXT.LCK");  // a lock file holds no data
      EXPECT_EQ(next, (std::set<std::string>{"NEXT.CTR", "NEXT.MPE", "NEXT.MPR", "NEXT.toml"}));
    } else {
      EXPECT_EQ(next, std::set<std::string>{});
    }
    if (!steps.Failed()) break;
  }
  EXPECT_GT(failAt, 20);
}

}  // namespace
