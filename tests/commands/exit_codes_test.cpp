// Exit codes and messages of the commands in the ways they were found to
// go wrong: an unreadable data file, a full standard output, a folder or
// an impossible tax year given where a file or a year belongs.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "tests/support/file_set_writer.h"
#include "tests/support/run_yearend.h"
#include "tests/support/temp_dir.h"

namespace {

using testing_support::CommandRun;

TEST(ExitCodes, FilesThatCannotBeReadOrWrittenAreExitTwoNamingThem) {
  testing_support::TempDir dir;
  std::ofstream("ACME.toml") << "tax_year = 2026\n"
                                "[submitter]\nbso_user_id = \"ABCD1234\"\ncontact_name = \"JANE DOE\"\n"
                                "phone = \"2175550100\"\nemail = \"payroll@example.com\"\npreparer_code = \"L\"\n"
                                "[employer]\nkind = \"N\"\nemployment_code = \"R\"\nphone = \"2175550100\"\n"
                                "email = \"payroll@example.com\"\n";
  testing_support::WriteFileSet("ACME", testing_support::SampleEmployer(), {testing_support::SampleEmployee()},
                                {testing_support::SampleContractor()});
  std::filesystem::create_directory("BAD.MPE");
  std::filesystem::create_directory("BADC.CTR");
  std::filesystem::copy_file("ACME.MPR", "HUGE.MPR");
  for (const char* name : {"BAD", "BADC"}) {
    std::filesystem::copy_file("ACME.MPR", std::string(name) + ".MPR");
    std::filesystem::copy_file("ACME.toml", std::string(name) + ".toml");
  }
  std::ofstream("HUGE.toml") << "tax_year = 4294969321\n";
  struct Case {
    const char* arguments;
    const char* said;
  };
  const Case cases[] = {
      {"efw2 BAD", "BAD.MPE"},
      {"iris BADC", "BADC.CTR"},
      {"check ACME >/dev/full", "standard output: cannot be written"},
      {"efw2 ACME --explain .", ".: cannot be read: Is a directory"},
      {"check HUGE", "tax year 4294969321 is not supported"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments);
    // Through a shell of its own, so that a redirection of the case's own
    // is the one the command sees.
    CommandRun run = testing_support::RunYearend("sh", std::string("-c '" YEAREND_EXECUTABLE " ") + c.arguments + "'");
    EXPECT_EQ(run.exitCode, 2) << run.err;
    EXPECT_NE(run.err.find(c.said), std::string::npos) << run.err;
  }
}

}  // namespace
