// Where the writing commands may put their files, run as a user runs them:
// what is not a regular file and what belongs to the file set is refused
// with nothing changed; a link is written through; runs that overlap on
// one output each leave it whole.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "tests/support/file_set_writer.h"
#include "tests/support/run_yearend.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using testing_support::CommandRun;

CommandRun Yearend(const std::string& arguments) { return testing_support::RunYearend(YEAREND_EXECUTABLE, arguments); }

void WriteProfile() {
  std::ofstream("ACME.toml") << "tax_year = 2026\n"
                                "[submitter]\nbso_user_id = \"ABCD1234\"\ncontact_name = \"JANE DOE\"\n"
                                "phone = \"2175550100\"\nemail = \"payroll@example.com\"\npreparer_code = \"L\"\n"
                                "[employer]\nkind = \"N\"\nemployment_code = \"R\"\nphone = \"2175550100\"\n"
                                "email = \"payroll@example.com\"\n";
}

// Every entry of the folder and below: its kind, and the bytes of a
// regular file or the text of a link.
std::map<std::string, std::string> FolderState(const fs::path& folder) {
  std::map<std::string, std::string> state;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
    std::string name = fs::relative(entry.path(), folder).string();
    struct stat info {};
    lstat(entry.path().c_str(), &info);
    std::string what = std::to_string(info.st_mode) + " ";
    if (S_ISLNK(info.st_mode)) {
      what += fs::read_symlink(entry.path()).string();
    } else if (S_ISREG(info.st_mode)) {
      std::ifstream in(entry.path(), std::ios::binary);
      what += std::string(std::istreambuf_iterator<char>(in), {});
    }
    state[name] = what;
  }
  return state;
}

TEST(OutputPaths, WhatIsNoPlaceForAnOutputIsRefusedWithNothingChanged) {
  testing_support::TempDir dir;
  WriteProfile();
  testing_support::WriteFileSet("ACME", testing_support::SampleEmployer(), {testing_support::SampleEmployee()},
                                {testing_support::SampleContractor()});
  dir.WriteFile("ACME.LCK", "");
  dir.WriteFile("ACME.MPE.bak", "the backup");
  fs::create_directory("ACME.filed");
  fs::create_directory("folder");
  ASSERT_EQ(mkfifo("pipe", 0600), 0);
  fs::create_symlink("ACME.MPE", "link.csv");
  fs::create_symlink("pipe", "link-to-pipe");
  fs::create_symlink("folder", "sub");
  std::vector<std::string> targets = {"pipe",         "folder",      "link-to-pipe", "ACME.MPR",
                                      "ACME.MPE",     "ACME.CTR",    "ACME.toml",    "ACME.LCK",
                                      "ACME.MPE.bak", "./ACME.MPE",  "sub/../ACME.CTR", "link.csv",
                                      "OTHER.MPE",    "ACME.filed/efw2"};
  // A device of the test's own, where the system lets it make one.
  if (mknod("device", S_IFCHR | 0600, makedev(1, 3)) == 0) targets.push_back("device");
  const std::map<std::string, std::string> before = FolderState(dir.Path());

  for (const std::string& target : targets) {
    for (const char* command : {"export ACME employees -o ", "efw2 ACME -o ", "pdf ACME -o "}) {
      SCOPED_TRACE(std::string(command) + target);
      CommandRun run = Yearend(std::string(command) + "'" + target + "'");
      EXPECT_EQ(run.exitCode, 2) << run.err;
      EXPECT_NE(run.err.find(target), std::string::npos) << run.err;
      EXPECT_NE(run.err.find("not "), std::string::npos) << run.err;
      EXPECT_EQ(FolderState(dir.Path()), before);
    }
  }
  CommandRun filed = Yearend("iris ACME -o ACME.filed/iris");
  EXPECT_EQ(filed.exitCode, 2) << filed.err;
  EXPECT_EQ(FolderState(dir.Path()), before);
}

TEST(OutputPaths, ALinkIsWrittenThroughAndStaysALink) {
  testing_support::TempDir dir;
  testing_support::WriteFileSet("ACME", testing_support::SampleEmployer(), {testing_support::SampleEmployee()}, {});
  fs::create_directory("shared");
  fs::create_symlink("shared/people.csv", "people.csv");
  CommandRun run = Yearend("export ACME employees -o people.csv");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_TRUE(fs::is_symlink("people.csv"));
  EXPECT_EQ(dir.ReadFile("shared/people.csv"), Yearend("export ACME employees").out);
  EXPECT_EQ(fs::status("shared/people.csv").permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
}

// Pairs of runs on one output at the same time: each says it wrote the
// file, the file is whole, and no temporary is left.
TEST(OutputPaths, OverlappingRunsOnOneOutputEachLeaveItWhole) {
  testing_support::TempDir dir;
  WriteProfile();
  std::vector<data::EmployeeRecord> employees(4000, testing_support::SampleEmployee());
  testing_support::WriteFileSet("ACME", testing_support::SampleEmployer(), employees, {});
  ASSERT_EQ(Yearend("export ACME employees -o expected.csv").exitCode, 0);
  ASSERT_EQ(Yearend("efw2 ACME -o expected.efw2").exitCode, 0);
  const std::string csv = dir.ReadFile("expected.csv");
  const std::string efw2 = dir.ReadFile("expected.efw2");
  for (int pair = 0; pair < 6; ++pair) {
    SCOPED_TRACE("pair " + std::to_string(pair));
    CommandRun run = testing_support::RunYearend(
        "sh", "-c 'y=" YEAREND_EXECUTABLE "; $y export ACME employees -o out.csv >/dev/null & a=$!; "
              "$y export ACME employees -o out.csv >/dev/null & b=$!; $y efw2 ACME -o out.efw2 >/dev/null & c=$!; "
              "$y efw2 ACME -o out.efw2 >/dev/null; d=$?; wait $a; a=$?; wait $b; b=$?; wait $c; echo $a $b $? $d'");
    EXPECT_EQ(run.out, "0 0 0 0\n") << run.err;
    EXPECT_EQ(dir.ReadFile("out.csv"), csv);
    EXPECT_EQ(dir.ReadFile("out.efw2"), efw2);
    for (const fs::directory_entry& entry : fs::directory_iterator(dir.Path())) {
      EXPECT_NE(entry.path().extension(), ".tmp") << entry.path();
    }
  }
}

// A run with fewer forms than the one before leaves only its own files:
// the earlier third file would otherwise be uploaded as stale 1099s.
TEST(OutputPaths, IrisLeavesNoFileOfAnEarlierLargerRun) {
  testing_support::TempDir dir;
  WriteProfile();
  testing_support::WriteFileSet("ACME", testing_support::SampleEmployer(), {},
                                std::vector<data::ContractorRecord>(250, testing_support::SampleContractor()));
  ASSERT_EQ(Yearend("iris ACME").exitCode, 0);
  ASSERT_TRUE(fs::exists("ACME-NEC-3.csv"));
  dir.WriteFile("ACME-NEC-notes.txt", "the bookkeeper's own");
  testing_support::WriteFileSet("ACME", testing_support::SampleEmployer(), {},
                                std::vector<data::ContractorRecord>(2, testing_support::SampleContractor()));
  CommandRun run = Yearend("iris ACME");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_NE(run.out.find("wrote ACME-NEC-1.csv: 2 Forms 1099-NEC\nremoved ACME-NEC-2.csv, left by an earlier run\n"
                         "removed ACME-NEC-3.csv, left by an earlier run\n"),
            std::string::npos)
      << run.out;
  EXPECT_FALSE(fs::exists("ACME-NEC-2.csv"));
  EXPECT_FALSE(fs::exists("ACME-NEC-3.csv"));
  EXPECT_TRUE(fs::exists("ACME-NEC-notes.txt"));
}

}  // namespace
