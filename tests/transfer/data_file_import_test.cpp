#include "transfer/data_file_import.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <functional>
#include <optional>
#include <string>

#include "files/temporary_name.h"
#include "platform/run_end.h"
#include "tests/support/child_process.h"
#include "tests/support/failing_file_steps.h"
#include "tests/support/killing_file_steps.h"
#include "tests/support/temp_dir.h"
#include "tests/transfer/transfer_fixture.h"

namespace {

using namespace transfer_test;
using testing_support::TempDir;

const char kHeader[] = "SsnArea,SsnGroup,SsnSerial,FirstName,LastName,Wages\n";

std::string Image(const data::EmployeeRecord& record) {
  auto bytes = data::Encode(record);
  return std::string(bytes.begin(), bytes.end());
}

std::string Doe() { return Image(Employee("111", "JANE", "DOE", "100")); }
std::string Roe() { return Image(Employee("222", "RICK", "ROE", "200")); }
std::string Poe() { return Image(Employee("333", "EDGAR", "POE", "300")); }
const char kPoeRow[] = "333,45,6789,EDGAR,POE,300\n";
const char kDoeRow[] = "111,45,6789,JANE,DOE,100\n";

struct ImportRun {
  transfer::ImportOutcome outcome;
  std::vector<std::string> said;
};

ImportRun Import(const std::string& csv, bool replace, bool allowRepeats = false,
           files::FileSteps* steps = nullptr) {
  {
    std::FILE* file = std::fopen("in.csv", "wb");
    std::fwrite(csv.data(), 1, csv.size(), file);
    std::fclose(file);
  }
  int fd = open("in.csv", O_RDONLY);
  files::FileSteps system;
  ImportRun run;
  transfer::ImportRequest request{transfer::EmployeeLayout(), "S.MPE", "in.csv", replace, allowRepeats};
  run.outcome = transfer::ImportIntoDataFile(
      request, fd, [&](const std::string& message) { run.said.push_back(message); }, steps ? *steps : system);
  close(fd);
  return run;
}

// A kill at each system call of an import, in turn, until the import runs
// through: the data file as it was is always the data file or its backup;
// the data file is never torn; a new data file has the old one as its
// backup; and the next run clears what the killed one left.
TEST(DataFileImport, AtEveryKillPointTheFileAsItWasIsTheDataFileOrItsBackup) {
  for (bool replace : {false, true}) {
    SCOPED_TRACE(replace ? "replace" : "append");
    const std::string old = Doe() + Roe();
    const std::string expected = replace ? Poe() : old + Poe();
    int killAt = 1;
    for (;; ++killAt) {
      SCOPED_TRACE("killed at step " + std::to_string(killAt));
      TempDir dir;
      dir.WriteFile("S.MPE", old);
      dir.WriteFile("S.MPE.bak", "the backup of an import before");
      testing_support::ChildEnd end = testing_support::RunInChild([&] {
        testing_support::KillingFileSteps steps(killAt);
        ImportRun run = Import(std::string(kHeader) + kPoeRow, replace, false, &steps);
        return run.outcome.result == transfer::ImportOutcome::Result::Written ? 0 : 1;
      });
      ASSERT_TRUE(end.exited);
      std::string now = dir.ReadFile("S.MPE");
      std::string backup = dir.ReadFile("S.MPE.bak");
      EXPECT_TRUE(now == old || backup == old) << "the file as it was is lost";
      EXPECT_TRUE(now == old || now == expected) << "a torn data file";
      if (now == expected) {
        EXPECT_EQ(backup, old);
      }
      EXPECT_TRUE(backup == old || backup == "the backup of an import before");
      files::RemoveLeftoverTemporaries(".");
      EXPECT_TRUE(files::TemporariesOf("S.MPE").empty());
      EXPECT_TRUE(files::TemporariesOf("S.MPE.bak").empty());
      if (end.exitCode != testing_support::kKilledExit) {
        EXPECT_EQ(end.exitCode, 0);
        EXPECT_EQ(now, expected);
        break;
      }
    }
    EXPECT_GT(killAt, 10);
  }
}

// Each failing system call in turn: the run ends with the file layer's
// error, the data file is old or new, and the backup is only replaced on
// the way to a new data file.
TEST(DataFileImport, EveryFailingStepLeavesTheOldOrTheNewDataFile) {
  const std::string old = Doe();
  for (int failAt = 1;; ++failAt) {
    SCOPED_TRACE("failing step " + std::to_string(failAt));
    TempDir dir;
    dir.WriteFile("S.MPE", old);
    testing_support::FailingFileSteps steps(failAt);
    bool failed = false;
    try {
      Import(std::string(kHeader) + kPoeRow, false, false, &steps);
    } catch (const platform::RunEnd& end) {
      failed = true;
      EXPECT_EQ(end.ExitCode(), platform::kErrDiskWrite);
    }
    std::string now = dir.ReadFile("S.MPE");
    EXPECT_TRUE(now == old || (now == old + Poe() && (!failed || steps.FailedAfterRename()))) << failAt;
    if (dir.Exists("S.MPE.bak")) {
      EXPECT_EQ(dir.ReadFile("S.MPE.bak"), old);
    }
    EXPECT_TRUE(files::TemporariesOf("S.MPE").empty());
    if (!steps.Failed()) break;
  }
}

// An import that changes nothing, or fails, leaves the backup of the one
// before it alone.
TEST(DataFileImport, OnlyAnImportThatChangesTheFileReplacesTheBackup) {
  struct Case {
    const char* what;
    std::string csv;
    bool replace;
    transfer::ImportOutcome::Result result;
  };
  const Case cases[] = {
      {"no rows", kHeader, false, transfer::ImportOutcome::Result::Unchanged},
      {"a bad row", std::string(kHeader) + "1x1,45,6789,A,B,1\n", false, transfer::ImportOutcome::Result::Refused},
      {"a repeated row", std::string(kHeader) + kPoeRow + kDoeRow, false, transfer::ImportOutcome::Result::Refused},
      {"the very same rows", std::string(kHeader) + kDoeRow, true, transfer::ImportOutcome::Result::Unchanged},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    dir.WriteFile("S.MPE", Doe());
    dir.WriteFile("S.MPE.bak", "earlier");
    ImportRun run = Import(c.csv, c.replace);
    EXPECT_EQ(run.outcome.result, c.result);
    EXPECT_EQ(dir.ReadFile("S.MPE"), Doe());
    EXPECT_EQ(dir.ReadFile("S.MPE.bak"), "earlier");
    EXPECT_TRUE(files::TemporariesOf("S.MPE").empty());
  }
}

// Appending rows that are stored already is refused, each named with the
// stored record it repeats, unless repeats are allowed; a row that is
// only like a stored one is no repeat.
TEST(DataFileImport, ARowTheSameAsAStoredRecordIsRefusedUnlessAllowed) {
  TempDir dir;
  dir.WriteFile("S.MPE", Doe() + Roe());
  const std::string csv = std::string(kHeader) + kPoeRow + "222,45,6789,RICK,ROE,200\n" + "111,45,6789,JANE,DOE,100.01\n";
  ImportRun refused = Import(csv, false);
  EXPECT_EQ(refused.outcome.result, transfer::ImportOutcome::Result::Refused);
  EXPECT_EQ(refused.outcome.repeats, 1u);
  EXPECT_EQ(refused.said, std::vector<std::string>{
                              "in.csv line 3 (ROE, RICK): error: the same as S.MPE record 2, which is stored already"});
  EXPECT_EQ(dir.ReadFile("S.MPE"), Doe() + Roe());

  ImportRun allowed = Import(csv, false, true);
  EXPECT_EQ(allowed.outcome.result, transfer::ImportOutcome::Result::Written);
  EXPECT_EQ(dir.ReadFile("S.MPE").size(), 5 * Doe().size());
  EXPECT_EQ(dir.ReadFile("S.MPE.bak"), Doe() + Roe());
}

}  // namespace
