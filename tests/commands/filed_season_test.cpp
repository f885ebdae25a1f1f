// A season in miniature through the executable: the W-2s filed and
// recorded, a change made by export and import, the W-2c written, filed
// and recorded, a second change, and the W-2c again, whose originally
// reported amounts are the first correction's.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <regex>

#include "tests/support/file_set_writer.h"
#include "tests/support/filing_profile.h"
#include "tests/support/run_yearend.h"
#include "tests/support/temp_dir.h"

namespace {

using testing_support::Amount;
using testing_support::CommandRun;

CommandRun Yearend(const std::string& arguments) {
  return testing_support::RunYearend(YEAREND_EXECUTABLE, arguments);
}
CommandRun Shell(const std::string& command) {
  return testing_support::RunYearend("sh", "-c '" + command + "'");
}

void WriteProfile() { testing_support::WriteFilingProfile("ACME"); }

std::vector<data::EmployeeRecord> Employees() {
  data::EmployeeRecord maria = testing_support::SampleEmployee();
  maria.SsnArea.Assign("234");
  maria.FirstName.Assign("MARIA");
  maria.AllocatedTips = Amount(812.34);
  return {testing_support::SampleEmployee(), maria};
}

int Mode(const std::string& path) {
  struct stat info {};
  stat(path.c_str(), &info);
  return static_cast<int>(info.st_mode & 0777);
}

// Positions `first`-`last` of every record of `file` that starts with `id`.
std::string Cut(const std::string& file, const std::string& id, int first, int last) {
  return Shell("tr -d \"\\r\" < " + file + " | grep ^" + id + " | cut -c" + std::to_string(first) + "-" +
               std::to_string(last))
      .out;
}

// Raises JANE DOE's wages (boxes 1, 3 and 5) to `wages` through a
// spreadsheet's round trip: export, edit, import --replace.
void RaiseJane(const std::string& wages) {
  ASSERT_EQ(Yearend("export ACME employees -o people.csv").exitCode, 0);
  CommandRun edit = Shell(
      "python3 -c \"import csv; rows=list(csv.DictReader(open(\\\"people.csv\\\", newline=\\\"\\\")));"
      " w=csv.DictWriter(open(\\\"edited.csv\\\", \\\"w\\\", newline=\\\"\\\"), fieldnames=list(rows[0]));"
      " w.writeheader(); [r.update(Wages=\\\"" + wages + "\\\", SocialSecurityWages=\\\"" + wages +
      "\\\", MedicareWages=\\\"" + wages + "\\\") for r in rows[:1]]; w.writerows(rows)\"");
  ASSERT_EQ(edit.exitCode, 0) << edit.err;
  CommandRun import = Yearend("import ACME employees edited.csv --replace");
  ASSERT_EQ(import.exitCode, 0) << import.err;
}

TEST(FiledSeason, W2cOfAW2cTakesTheFirstCorrectionAsOriginallyReported) {
  testing_support::TempDir dir;
  WriteProfile();
  testing_support::WriteFileSet("ACME", testing_support::SampleEmployer(), Employees(),
                                {testing_support::SampleContractor()});
  CommandRun none = Yearend("w2c ACME");
  EXPECT_EQ(none.exitCode, 1);
  EXPECT_NE(none.err.find("ACME.filed: error: no efw2 entry yet"), std::string::npos) << none.err;
  EXPECT_FALSE(std::filesystem::exists("ACME.efw2c"));

  ASSERT_EQ(Yearend("efw2 ACME").exitCode, 0);
  CommandRun filed = Yearend("filed ACME efw2 --id WFID0001");
  ASSERT_EQ(filed.exitCode, 0) << filed.err;
  EXPECT_TRUE(std::regex_search(filed.out, std::regex("^recorded ACME.filed/001-efw2: efw2, tax year 2026, "
                                                      "\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d[-+]\\d\\d:\\d\\d, id WFID0001\n"
                                                      "  ACME.efw2  SHA-256 [0-9a-f]{64}\n$")))
      << filed.out;
  EXPECT_EQ(Mode("ACME.filed"), 0700);
  EXPECT_EQ(Mode("ACME.filed/001-efw2"), 0700);
  for (const char* file : {"ACME.efw2", "ACME.MPR", "ACME.MPE", "ACME.CTR", "ACME.toml", "note.toml"}) {
    EXPECT_EQ(Mode(std::string("ACME.filed/001-efw2/") + file), 0600) << file;
  }
  std::string digest = Shell("sha256sum ACME.efw2 | cut -c1-64").out;
  EXPECT_NE(filed.out.find(digest.substr(0, 64)), std::string::npos);
  CommandRun unchanged = Yearend("w2c ACME");
  EXPECT_EQ(unchanged.exitCode, 0) << unchanged.err;
  EXPECT_EQ(unchanged.out, "nothing to correct: every W-2 is as the SSA holds it; nothing written\n");
  EXPECT_FALSE(std::filesystem::exists("ACME.efw2c"));

  RaiseJane("52000.00");
  CommandRun stale = Yearend("filed ACME efw2");
  EXPECT_EQ(stale.exitCode, 1);
  EXPECT_NE(stale.err.find("ACME.efw2: error: not the file yearend efw2 ACME writes from the records now"),
            std::string::npos)
      << stale.err;
  EXPECT_FALSE(std::filesystem::exists("ACME.filed/002-efw2"));

  CommandRun first = Yearend("w2c ACME");
  ASSERT_EQ(first.exitCode, 0) << first.err;
  EXPECT_NE(first.out.find("W-2c 1: ACME.MPE record 1, SSN 123-45-6789 (DOE, JANE): box 1, 3, 5, 7\n"
                           "wrote ACME.efw2c: RCA, RCE, 1 RCW, 0 RCO, RCT, RCF\n"),
            std::string::npos)
      << first.out;
  EXPECT_EQ(std::filesystem::file_size("ACME.efw2c"), 5u * 1026u);
  EXPECT_EQ(Cut("ACME.efw2c", "RCW", 244, 265), "0000500000000005200000\n");
  EXPECT_EQ(Cut("ACME.efw2c", "RCW", 266, 287), std::string(22, ' ') + "\n");
  // Social security tips go with the wages, unchanged as they are.
  EXPECT_EQ(Cut("ACME.efw2c", "RCW", 376, 397), "0000000000000000000000\n");
  EXPECT_EQ(Cut("ACME.efw2c", "RCT", 11, 40), "000000005000000000000005200000\n");
  CommandRun explained = Yearend("efw2 ACME --explain ACME.efw2c");
  EXPECT_EQ(explained.exitCode, 0) << explained.err;
  EXPECT_NE(explained.out.find("EFW2C file, tax year 2026, 5 records"), std::string::npos) << explained.out;
  ASSERT_EQ(Yearend("filed ACME w2c --id WFID0002").exitCode, 0);

  RaiseJane("53000.00");
  CommandRun second = Yearend("w2c ACME");
  ASSERT_EQ(second.exitCode, 0) << second.err;
  EXPECT_EQ(Cut("ACME.efw2c", "RCW", 244, 265), "0000520000000005300000\n");
  CommandRun listed = Yearend("filed ACME");
  EXPECT_EQ(listed.exitCode, 0);
  EXPECT_NE(listed.out.find("ACME.filed/001-efw2  "), std::string::npos) << listed.out;
  EXPECT_LT(listed.out.find("001-efw2"), listed.out.find("002-w2c"));
  EXPECT_NE(listed.out.find("id WFID0002\n  ACME.efw2c  SHA-256 "), std::string::npos) << listed.out;
}

}  // namespace
