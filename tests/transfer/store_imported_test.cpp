#include <gtest/gtest.h>
#include <sys/stat.h>

#include <functional>
#include <optional>

#include "platform/run_end.h"
#include "tests/support/failing_file_steps.h"
#include "tests/support/temp_dir.h"
#include "transfer/whole_file.h"

namespace {

using testing_support::FailingFileSteps;
using testing_support::TempDir;

std::vector<std::uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

unsigned ModeOf(const char* name) {
  struct stat info;
  return stat(name, &info) == 0 ? (info.st_mode & 0777) : 0;
}

// Each step of the two replacements fails in turn: the data file keeps
// its old bytes or has the new ones, never a mix; a backup, when written,
// is the old file whole and owner-only.
TEST(StoreImported, EveryFailingStepLeavesTheOldOrTheNewDataFile) {
  const std::string old = "OLD1OLD2";
  for (bool replace : {false, true}) {
    SCOPED_TRACE(replace ? "replace" : "append");
    const std::string expected = replace ? "NEW" : old + "NEW";
    for (int failAt = 1;; ++failAt) {
      TempDir dir;
      dir.WriteFile("S.MPE", old);
      FailingFileSteps steps(failAt);
      bool failed = false;
      try {
        transfer::StoreImported("S.MPE", true, Bytes(old), Bytes("NEW"), replace, steps);
      } catch (const platform::RunEnd& end) {
        failed = true;
        EXPECT_EQ(end.ExitCode(), platform::kErrDiskWrite);
      }
      SCOPED_TRACE("failing step " + std::to_string(failAt) + ": " + steps.Failed().value_or("none"));
      std::string now = dir.ReadFile("S.MPE");
      EXPECT_TRUE(now == old || (now == expected && (!failed || steps.FailedAfterRename()))) << now;
      if (dir.Exists("S.MPE.bak")) {
        EXPECT_EQ(dir.ReadFile("S.MPE.bak"), old);
        EXPECT_EQ(ModeOf("S.MPE.bak"), 0600u);
      }
      EXPECT_FALSE(dir.Exists("S.MPE.tmp"));
      EXPECT_FALSE(dir.Exists("S.MPE.bak.tmp"));
      if (!failed) {
        EXPECT_EQ(now, expected);
        EXPECT_EQ(ModeOf("S.MPE"), 0600u);
        EXPECT_TRUE(dir.Exists("S.MPE.bak"));
        break;
      }
    }
  }
}

TEST(StoreImported, ANewDataFileGetsNoBackup) {
  TempDir dir;
  files::FileSteps steps;
  transfer::StoreImported("S.CTR", false, {}, Bytes("NEW"), false, steps);
  EXPECT_EQ(dir.ReadFile("S.CTR"), "NEW");
  EXPECT_FALSE(dir.Exists("S.CTR.bak"));
}

}  // namespace
