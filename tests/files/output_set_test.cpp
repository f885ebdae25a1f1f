#include "files/output_set.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "files/temporary_name.h"
#include "platform/run_end.h"
#include "tests/support/failing_file_steps.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using testing_support::TempDir;

bool OfSet(std::string_view name) { return name.starts_with("P-") && name.ends_with(".csv"); }

std::set<std::string> Names(const fs::path& folder) {
  std::set<std::string> names;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename());
  return names;
}

void WriteEarlierSet(const TempDir& dir) {
  for (const char* name : {"P-1.csv", "P-2.csv", "P-3.csv"}) dir.WriteFile(name, std::string("old ") + name);
  dir.WriteFile("P-notes.txt", "not of the set");
}

// Two new files where an earlier run left three: exactly the two are
// there afterwards, and the third is said to be removed.
TEST(OutputSet, LeavesExactlyTheNewSet) {
  TempDir dir;
  WriteEarlierSet(dir);
  files::FileSteps steps;
  files::OutputSet set(".", OfSet, steps);
  set.Add("P-1.csv").Put("new 1");
  set.Add("./P-2.csv").Put("new 2");
  EXPECT_EQ(dir.ReadFile("P-1.csv"), "old P-1.csv");
  EXPECT_EQ(set.Stale(), std::vector<std::string>{"P-3.csv"});
  EXPECT_EQ(set.Commit(), std::vector<std::string>{"P-3.csv"});
  EXPECT_EQ(Names(dir.Path()), (std::set<std::string>{"P-1.csv", "P-2.csv", "P-notes.txt"}));
  EXPECT_EQ(dir.ReadFile("P-2.csv"), "new 2");
}

TEST(OutputSet, GivenUpBeforeItsCommitTheEarlierSetStandsWhole) {
  TempDir dir;
  WriteEarlierSet(dir);
  {
    files::FileSteps steps;
    files::OutputSet set(".", OfSet, steps);
    set.Add("P-1.csv").Put("new 1");
  }
  EXPECT_EQ(Names(dir.Path()), (std::set<std::string>{"P-1.csv", "P-2.csv", "P-3.csv", "P-notes.txt"}));
  EXPECT_EQ(dir.ReadFile("P-1.csv"), "old P-1.csv");
}

// Each system call of a run fails in turn: the set is the old one whole,
// the new one whole, or the reason names exactly which files are new,
// which are not, and which earlier ones are still there.
TEST(OutputSet, EveryFailingStepLeavesTheOldSetTheNewOneOrSaysWhichIsWhich) {
  for (int failAt = 1;; ++failAt) {
    SCOPED_TRACE("failing step " + std::to_string(failAt));
    TempDir dir;
    WriteEarlierSet(dir);
    testing_support::FailingFileSteps steps(failAt);
    std::string reason;
    try {
      files::OutputSet set(".", OfSet, steps);
      set.Add("P-1.csv").Put("new P-1.csv");
      set.Add("P-2.csv").Put("new P-2.csv");
      set.Commit();
    } catch (const platform::RunEnd& end) {
      reason = end.Reason();
    }
    if (!steps.Failed()) {
      EXPECT_EQ(Names(dir.Path()), (std::set<std::string>{"P-1.csv", "P-2.csv", "P-notes.txt"}));
      break;
    }
    bool oldSet = dir.ReadFile("P-1.csv") == "old P-1.csv" && dir.ReadFile("P-2.csv") == "old P-2.csv" &&
                  dir.Exists("P-3.csv");
    bool newSet = Names(dir.Path()) == std::set<std::string>{"P-1.csv", "P-2.csv", "P-notes.txt"} &&
                  dir.ReadFile("P-1.csv") == "new P-1.csv" && dir.ReadFile("P-2.csv") == "new P-2.csv";
    if (!oldSet && !newSet) {
      // The reason lists the new files after "new " and the earlier
      // ones left after "still there".
      ASSERT_NE(reason.find("part new"), std::string::npos) << reason;
      std::string saidNew = reason.substr(reason.find("new "));
      saidNew = saidNew.substr(0, saidNew.find(';'));
      for (const char* name : {"P-1.csv", "P-2.csv"}) {
        EXPECT_EQ(dir.ReadFile(name) == std::string("new ") + name, saidNew.find(name) != std::string::npos)
            << name << ": " << reason;
      }
      EXPECT_EQ(dir.Exists("P-3.csv"), reason.find("still there P-3.csv") != std::string::npos) << reason;
    }
    EXPECT_TRUE(files::TemporariesOf("P-1.csv").empty());
    EXPECT_TRUE(files::TemporariesOf("P-2.csv").empty());
  }
}

}  // namespace
