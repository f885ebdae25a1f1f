// yearend ssnvs, tin-match and rollover, and what check makes of their
// files and of the profile's 941s, run as a user runs them.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "tests/support/file_set_writer.h"
#include "tests/support/run_yearend.h"
#include "tests/support/ssnvs_answer.h"
#include "tests/support/temp_dir.h"

namespace {

using testing_support::CommandRun;
using testing_support::SampleContractor;
using testing_support::SampleEmployee;
using testing_support::SampleEmployer;
using testing_support::SsnvsAnswerLine;

CommandRun Yearend(const std::string& arguments) { return testing_support::RunYearend(YEAREND_EXECUTABLE, arguments); }

int Mode(const std::string& path) {
  struct stat info {};
  stat(path.c_str(), &info);
  return static_cast<int>(info.st_mode & 0777);
}

std::set<std::string> FilesIn(const std::filesystem::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) names.insert(entry.path().filename());
  return names;
}

void WriteTwoEmployees() {
  data::EmployeeRecord john = SampleEmployee();
  john.SsnArea.Assign("234");
  john.FirstName.Assign("JOHN");
  testing_support::WriteFileSet("ACME", SampleEmployer(), {SampleEmployee(), john}, {SampleContractor()});
}

TEST(SsnvsCommand, RequestAnswerAndCheck) {
  testing_support::TempDir dir;
  WriteTwoEmployees();
  CommandRun request = Yearend("ssnvs ACME");
  ASSERT_EQ(request.exitCode, 0) << request.err;
  EXPECT_EQ(request.out,
            "wrote ACME.ssnvs.txt: 2 employees to verify; upload it in the SSA's Business Services Online, SSN "
            "Verification (SSNVS), Submit a File, then: yearend ssnvs ACME --results FILE\n");
  std::string lines = dir.ReadFile("ACME.ssnvs.txt");
  EXPECT_EQ(lines.size(), 2u * 132);
  EXPECT_EQ(lines.substr(132, 38), "234456789TPV214DOE          JOHN      ");
  EXPECT_EQ(Mode("ACME.ssnvs.txt"), 0600);
  std::string employees = dir.ReadFile("ACME.MPE");
  CommandRun overData = Yearend("ssnvs ACME -o ACME.MPE");
  EXPECT_EQ(overData.exitCode, 2);
  EXPECT_EQ(overData.err, "yearend: ACME.MPE: is a file of file set ACME (its employee file); not written\n");
  EXPECT_EQ(dir.ReadFile("ACME.MPE"), employees);

  dir.WriteFile("answer.out", SsnvsAnswerLine("XXXXX6789", "DOE", "JANE", "1", ' ') + "\r\n" +
                                  SsnvsAnswerLine("234456789", "DOE", "JOHN", "2", '5') + "\r\n");
  CommandRun answer = Yearend("ssnvs ACME --results answer.out");
  ASSERT_EQ(answer.exitCode, 0) << answer.err;
  EXPECT_EQ(answer.out,
            "ACME.MPE record 2 (DOE, JOHN): code 5: name does not match; date of birth not checked\n"
            "SSNVS answer answer.out: 2 records of ACME.MPE, 1 verified, 1 not verified; kept as ACME.ssnvs.results\n");
  EXPECT_EQ(Mode("ACME.ssnvs.results"), 0600);
  std::string kept = dir.ReadFile("ACME.ssnvs.results");
  EXPECT_EQ(kept.find("XXXXX"), std::string::npos);

  CommandRun check = Yearend("check ACME --year 2026");
  EXPECT_EQ(check.exitCode, 1);
  EXPECT_NE(check.err.find("ACME.MPE record 2 (DOE, JOHN): error: box e SSNVS answer code 5: name does not match; "
                           "date of birth not checked (the name as on the employee's Social Security card)\n"),
            std::string::npos)
      << check.err;

  // A malformed answer keeps nothing: the kept answer stays as it was.
  dir.WriteFile("bad.out", SsnvsAnswerLine("XXXXX6789", "DOE", "JANE", "1", '9') + "\n");
  CommandRun bad = Yearend("ssnvs ACME --results bad.out");
  EXPECT_EQ(bad.exitCode, 1);
  EXPECT_EQ(bad.err,
            "yearend: bad.out line 1: position 98 \"9\" is no SSNVS verification code (blank, 1, 3, 5, 6)\n"
            "yearend: nothing kept of bad.out; ACME.ssnvs.results is as it was\n");
  EXPECT_EQ(dir.ReadFile("ACME.ssnvs.results"), kept);
  EXPECT_EQ(Yearend("ssnvs ACME --results missing.out").exitCode, 2);
}

TEST(SsnvsCommand, ARecordThatCannotBeAskedAboutStopsTheRequest) {
  testing_support::TempDir dir;
  data::EmployeeRecord noSsn = SampleEmployee();
  noSsn.SsnSerial.Assign("");
  testing_support::WriteFileSet("ACME", SampleEmployer(), {SampleEmployee(), noSsn}, {});
  std::set<std::string> before = FilesIn(dir.Path());
  CommandRun run = Yearend("ssnvs ACME -o request.txt");
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.err,
            "ACME.MPE record 2 (DOE, JANE): error: box a social security number \"12345\" is not nine digits: SSNVS "
            "cannot be asked about it\n"
            "yearend: 1 error (ACME.MPE record 2) stops the SSNVS request; nothing written\n");
  EXPECT_EQ(FilesIn(dir.Path()), before);
}

TEST(TinMatchCommand, RequestAnswerAndCheck) {
  testing_support::TempDir dir;
  data::ContractorRecord business = SampleContractor();
  business.ContractorId.Assign("12-3456789");
  business.ContractorName.Assign("ROSE PARTS, LLC");
  testing_support::WriteFileSet("ACME", SampleEmployer(), {SampleEmployee()}, {SampleContractor(), business});
  CommandRun request = Yearend("tin-match ACME");
  ASSERT_EQ(request.exitCode, 0) << request.err;
  EXPECT_EQ(dir.ReadFile("ACME.tinmatch.txt"), "2;234567890;JOHN SMITH;1\r\n1;123456789;ROSE PARTS LLC;2\r\n");
  EXPECT_EQ(Mode("ACME.tinmatch.txt"), 0600);

  dir.WriteFile("results.txt", "2;234567890;JOHN SMITH;1;0\r\n1;123456789;ROSE PARTS LLC;2;2\r\n");
  CommandRun answer = Yearend("tin-match ACME --results results.txt");
  ASSERT_EQ(answer.exitCode, 0) << answer.err;
  EXPECT_EQ(answer.out,
            "ACME.CTR record 2 (ROSE PARTS, LLC): code 2: TIN not currently issued\n"
            "TIN Matching answer results.txt: 2 records of ACME.CTR, 1 verified, 1 not verified; kept as "
            "ACME.tinmatch.results\n");
  CommandRun check = Yearend("check ACME --year 2026");
  EXPECT_EQ(check.exitCode, 1);
  EXPECT_NE(check.err.find("ACME.CTR record 2 (ROSE PARTS, LLC): error: TIN Matching answer code 2: TIN not "
                           "currently issued (a new Form W-9 from the recipient)\n"),
            std::string::npos)
      << check.err;

  dir.WriteFile("results.txt", "2;234567890;JOHN SMITH;3;0\r\n");
  CommandRun stranger = Yearend("tin-match ACME --results results.txt");
  EXPECT_EQ(stranger.exitCode, 1);
  EXPECT_EQ(stranger.err,
            "yearend: results.txt line 1: names record 3, but ACME.CTR holds 2 records\n"
            "yearend: nothing kept of results.txt; ACME.tinmatch.results is as it was\n");
}

TEST(CheckCommand, PrintsThe941TableAndWarnsForADifference) {
  testing_support::TempDir dir;
  testing_support::WriteFileSet("ACME", SampleEmployer(), {SampleEmployee()}, {});
  dir.WriteFile("ACME.toml",
                "tax_year = 2026\n[form941]\nline2 = [12500, 12500, 12500, 12000]\nline3 = [1250, 1250, 1250, 1250]\n"
                "line5a = [12500, 12500, 12500, 12500]\nline5b = [0, 0, 0, 0]\nline5c = [12500, 12500, 12500, 12500]\n"
                "line5d = [0, 0, 0, 0]\nline7 = [0, 0, 0, 0]\n");
  CommandRun run = Yearend("check ACME");
  EXPECT_EQ(run.exitCode, 0);
  // The last of its findings, after what the profile lacks for the filing commands.
  const std::string warning =
      "ACME.toml: warning: box 1 wages, tips, other compensation: 50000.00 on the W-2s, 500.00 more than the "
      "49500.00 of line 2 on the 941s; the IRS writes when the W-2s are more than the 941s\n";
  ASSERT_GE(run.err.size(), warning.size());
  EXPECT_EQ(run.err.substr(run.err.size() - warning.size()), warning) << run.err;
  EXPECT_NE(run.out.find("ACME, tax year 2026: 0 errors, "), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("  2      wages, tips, other comp.      49500.00  1       50000.00        500.00\n"),
            std::string::npos)
      << run.out;

  dir.WriteFile("ACME.toml", "tax_year = 2026\n[form941]\nline2 = [1, 2, 3]\n");
  CommandRun malformed = Yearend("check ACME");
  EXPECT_EQ(malformed.exitCode, 2);
  EXPECT_EQ(malformed.err.rfind("yearend: ACME.toml line 3: form941.line2: not four amounts", 0), 0u) << malformed.err;
}

TEST(RolloverCommand, TheNewSetWorksAtOnceAndIsNotFiledYet) {
  testing_support::TempDir dir;
  WriteTwoEmployees();
  ASSERT_EQ(Yearend("profile ACME").exitCode, 0);
  CommandRun run = Yearend("rollover ACME NEXT");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_NE(run.out.find("wrote NEXT.MPE: 2 employees, every amount zero\n"), std::string::npos) << run.out;
  std::set<std::string> before = FilesIn(dir.Path());
  CommandRun again = Yearend("rollover ACME NEXT --year 2028");
  EXPECT_EQ(again.exitCode, 2);
  EXPECT_EQ(again.err,
            "yearend: NEXT.CTR, NEXT.MPE, NEXT.MPR and NEXT.toml exist: the rollover makes a new file set only\n"
            "yearend: nothing written\n");
  EXPECT_EQ(FilesIn(dir.Path()), before);

  CommandRun check = Yearend("check NEXT");
  EXPECT_EQ(check.exitCode, 2);
  EXPECT_NE(check.err.find("tax year 2027 is not supported"), std::string::npos) << check.err;
  EXPECT_EQ(Yearend("check NEXT --year 2027").exitCode, 2);
  EXPECT_EQ(Yearend("efw2 NEXT").exitCode, 2);

  dir.WriteFile("new.csv", "SsnArea,SsnGroup,SsnSerial,FirstName,LastName,Wages\n345,67,8901,ANA,PENA,100\n");
  CommandRun import = Yearend("import NEXT employees new.csv");
  EXPECT_EQ(import.exitCode, 0) << import.err;
  CommandRun exported = Yearend("export NEXT employees");
  EXPECT_EQ(exported.exitCode, 0);
  EXPECT_NE(exported.out.find(",JANE,"), std::string::npos);
  EXPECT_NE(exported.out.find(",ANA,"), std::string::npos);

}

}  // namespace
