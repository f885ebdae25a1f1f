#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <set>

#include "tests/support/file_set_writer.h"
#include "tests/support/run_yearend.h"
#include "tests/support/temp_dir.h"

namespace {

using testing_support::Amount;
using testing_support::CommandRun;

CommandRun Yearend(const std::string& arguments) { return testing_support::RunYearend(YEAREND_EXECUTABLE, arguments); }

std::set<std::string> FilesIn(const std::filesystem::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) names.insert(entry.path().filename());
  return names;
}

// Three employees and three contractors with two errors and six warnings,
// three of them for an SSN or TIN that an earlier record holds.
void WriteAcme() {
  data::EmployeeRecord badSsn = testing_support::SampleEmployee();
  badSsn.SsnArea.Assign("000");
  badSsn.FirstName.Assign("JOHN");
  data::EmployeeRecord badTax = testing_support::SampleEmployee();
  badTax.Wages = badTax.SocialSecurityWages = badTax.MedicareWages = Amount(1000);
  badTax.FederalIncomeTaxWithheld = Amount(0);
  badTax.SocialSecurityTaxWithheld = Amount(999);
  badTax.MedicareTaxWithheld = Amount(14.50);
  data::ContractorRecord undetermined = testing_support::SampleContractor();
  undetermined.ContractorId.Assign("234567890");
  data::ContractorRecord small = testing_support::SampleContractor();
  small.ContractorName.Assign("ANN LEE");
  small.NonemployeeCompensation = Amount(1500);
  data::ContractorRecord negative = testing_support::SampleContractor();
  negative.ContractorName.Assign("BOB KING");
  negative.FederalIncomeTaxWithheld = Amount(-10);
  negative.Rents = Amount(2400);
  testing_support::WriteFileSet("ACME", testing_support::SampleEmployer(),
                                {testing_support::SampleEmployee(), badSsn, badTax}, {undetermined, small, negative});
}

TEST(CheckCommand, PrintsFindingsAndTotalsAndWritesNothing) {
  testing_support::TempDir dir;
  WriteAcme();
  ASSERT_EQ(Yearend("profile ACME").exitCode, 0);
  std::set<std::string> before = FilesIn(dir.Path());
  CommandRun run = Yearend("check ACME");
  EXPECT_EQ(run.exitCode, 1);
  // The profile as `yearend profile` writes it: what the filing commands
  // still need, then the records' findings.
  EXPECT_EQ(run.err,
            "ACME.toml line 14: warning: submitter.bso_user_id: empty: fill it in; yearend efw2 needs it\n"
            "ACME.toml line 16: warning: submitter.contact_name: empty: fill it in; yearend efw2 needs it\n"
            "ACME.toml line 18: warning: submitter.phone: empty: fill it in; yearend efw2 needs it\n"
            "ACME.toml line 20: warning: submitter.email: empty: fill it in; yearend efw2 needs it\n"
            "ACME.toml line 38: warning: employer.kind: empty: fill it in; yearend efw2 needs it\n"
            "ACME.toml line 53: warning: employer.phone: empty: fill it in; yearend efw2, yearend iris and yearend "
            "pdf need it\n"
            "ACME.toml line 55: warning: employer.email: empty: fill it in; yearend efw2 needs it\n"
            "ACME.MPE record 2 (DOE, JOHN): error: box a social security number 000-45-6789 has area 000, never assigned\n"
            "ACME.MPE record 3 (DOE, JANE): warning: box 4 social security tax 999.00 is not 6.2% of 1000.00 (62.00)\n"
            "ACME.CTR record 1 (JOHN SMITH): warning: recipient's TIN \"234567890\" has no hyphens: SSN or EIN undetermined "
            "(NNN-NN-NNNN or NN-NNNNNNN)\n"
            "ACME.CTR record 2 (ANN LEE): warning: box NEC 1 1099-NEC below the 2026 threshold: nonemployee compensation "
            "1500.00 (2000.00 or more)\n"
            "ACME.CTR record 3 (BOB KING): error: box NEC 4 federal income tax -10.00 is negative (0.00 or more)\n"
            "ACME.MPE record 3 (DOE, JANE): warning: box a social security number 123-45-6789 is also record 1's (DOE, JANE)\n"
            "ACME.CTR record 2 (ANN LEE): warning: recipient's TIN \"234-56-7890\" is also record 1's (JOHN SMITH)\n"
            "ACME.CTR record 3 (BOB KING): warning: recipient's TIN \"234-56-7890\" is also record 1's (JOHN SMITH)\n");
  EXPECT_EQ(run.out, R"(ACME, tax year 2026: 2 errors, 13 warnings
W-3 totals: 3 Forms W-2
  box 1     wages, tips, other compensation                    101000.00
  box 2     federal income tax withheld                         10000.00
  box 3     social security wages                              101000.00
  box 4     social security tax withheld                         7199.00
  box 5     Medicare wages and tips                            101000.00
  box 6     Medicare tax withheld                                1464.50
  box 7     social security tips                                    0.00
  box 10    dependent care benefits                                 0.00
  box 11    nonqualified plans                                      0.00
  box 12 C  group-term life insurance                               0.00
  box 12 D  401(k) elective deferrals                               0.00
1099-NEC totals: 3 forms
  box 1     nonemployee compensation                            11500.00
  box 2     direct sales of $5,000 or more (forms)                     0
  box 4     federal income tax withheld                           -10.00
  box 5     state tax withheld                                      0.00
1099-MISC totals: 1 form
  box 1     rents                                                2400.00
  box 2     royalties                                               0.00
  box 3     other income                                            0.00
  box 4     federal income tax withheld                             0.00
  box 5     fishing boat proceeds                                   0.00
  box 6     medical and health care payments                        0.00
  box 7     direct sales of $5,000 or more (forms)                     0
  box 8     substitute payments                                     0.00
  box 9     crop insurance proceeds                                 0.00
  box 16    state tax withheld                                      0.00
)");
  EXPECT_EQ(FilesIn(dir.Path()), before);
}

TEST(CheckCommand, DamagedFileIsAnErrorAndTheWholeRecordsAreStillChecked) {
  testing_support::TempDir dir;
  data::ContractorRecord zero = testing_support::SampleContractor();
  zero.NonemployeeCompensation = Amount(0);
  std::string contractors = testing_support::RecordBytes(std::vector<data::ContractorRecord>{zero});
  testing_support::WriteFileSet("ACME", testing_support::SampleEmployer(), {testing_support::SampleEmployee()}, {});
  dir.WriteFile("ACME.CTR", contractors + contractors.substr(0, 20));
  CommandRun run = Yearend("check ACME --year 2025");
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.err,
            "ACME.toml: warning: no such file; yearend efw2, yearend iris and yearend pdf need it (yearend profile "
            "ACME writes one)\n"
            "ACME.CTR record 2: error: a partial record at the end of the file (20 of 167 bytes), not read\n"
            "ACME.CTR record 1 (JOHN SMITH): warning: every amount is zero\n");
  EXPECT_EQ(run.out.substr(0, run.out.find('\n')), "ACME, tax year 2025: 1 error, 2 warnings");

  dir.WriteFile("ACME.CTR", contractors.substr(0, 0));
  dir.WriteFile("ACME.MPR", "");
  run = Yearend("check ACME --year 2025");
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.err.substr(run.err.find('\n') + 1), "ACME.MPR: error: no employer record in the file\n");
}

TEST(CheckCommand, UsageProfileAndUnreadableFilesExitTwo) {
  testing_support::TempDir dir;
  const struct {
    const char* arguments;
    const char* err;
  } kCases[] = {
      {"check ACME", "yearend: ACME.toml: no such file (yearend profile ACME writes one; check --year YYYY runs "
                     "without it)\n"},
      {"check ACME --year 2024", "yearend: tax year 2024 is not supported (only 2025 and 2026)\n"},
      // A mistyped name is said to be one, before its profile is looked for.
      {"check NONE", "yearend: no file set NONE here: none of NONE.MPR, NONE.MPE, NONE.CTR is in this folder\n"},
      {"check", nullptr},
  };
  testing_support::WriteFileSet("ACME", testing_support::SampleEmployer(), {testing_support::SampleEmployee()}, {});
  for (const auto& c : kCases) {
    CommandRun run = Yearend(c.arguments);
    EXPECT_EQ(run.exitCode, 2) << c.arguments;
    if (c.err != nullptr) {
      EXPECT_EQ(run.err, c.err) << c.arguments;
    }
  }
  dir.WriteFile("ACME.toml", "tax_year = 2026\n[employer\n");
  CommandRun malformed = Yearend("check ACME");
  EXPECT_EQ(malformed.exitCode, 2);
  EXPECT_EQ(malformed.err.rfind("yearend: ACME.toml line 2: ", 0), 0u) << malformed.err;

  if (geteuid() != 0) {  // the superuser reads any file
    chmod("ACME.MPE", 0);
    CommandRun unreadable = Yearend("check ACME --year 2026");
    EXPECT_EQ(unreadable.exitCode, 2);
    EXPECT_EQ(unreadable.err, "yearend: ACME.MPE: cannot be read: Permission denied\n");
  }
}

TEST(ProfileCommand, WritesOwnerOnlyAndNeverOverAnExistingProfile) {
  testing_support::TempDir dir;
  CommandRun run = Yearend("profile ACME --year 2025");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  // Written before the records are, with a word in case the name is mistyped.
  EXPECT_EQ(run.err,
            "yearend: note: no file set ACME is here yet (none of ACME.MPR, ACME.MPE, ACME.CTR): is the name right?\n");
  struct stat info;
  ASSERT_EQ(stat("ACME.toml", &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0600u);
  std::string written = dir.ReadFile("ACME.toml");
  EXPECT_NE(written.find("tax_year = 2025\n"), std::string::npos);
  run = Yearend("profile ACME");
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_EQ(run.err, "yearend: ACME.toml: exists already, not replaced\n");
  EXPECT_EQ(dir.ReadFile("ACME.toml"), written);
  EXPECT_EQ(Yearend("check ACME").err.find("tax year"), std::string::npos);
}

}  // namespace
