#include "files/staged_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <array>
#include <functional>
#include <optional>
#include <string>

#include "platform/run_end.h"
#include "tests/support/failing_file_steps.h"
#include "tests/support/temp_dir.h"

namespace {

using testing_support::FailingFileSteps;
using testing_support::TempDir;

int ErrorOf(const std::function<void()>& operation) {
  try {
    operation();
    return 0;
  } catch (const platform::RunEnd& end) {
    return end.ExitCode();
  }
}

unsigned ModeOf(const std::string& name) {
  struct stat info;
  return stat(name.c_str(), &info) == 0 ? (info.st_mode & 0777) : 0;
}

// Two new files made in one pass each (one of them past a block, written
// in pieces) and put in place together. Every failing step in turn: the
// outcome is success with both files whole and owner-only, or an error
// with neither name there (but after both renames, when only the folder's
// sync failed); never a temporary file left.
TEST(StagedFile, NewFilesAppearTogetherOrNotAtAll) {
  std::string big;
  for (int i = 0; i < 20000; ++i) big += "record " + std::to_string(i) + "\n";
  const std::string small = "employer";
  int failAt = 1;
  for (;; ++failAt) {
    TempDir dir;
    FailingFileSteps steps(failAt);
    int error = ErrorOf([&] {
      files::StagedFile first("N.MPE", steps);
      files::StagedFile second("N.MPR", steps);
      for (std::size_t at = 0; at < big.size(); at += 1000) first.Put(std::string_view(big).substr(at, 1000));
      second.Put(small);
      first.Finish();
      second.Finish();
      std::array<files::StagedFile*, 2> both = {&first, &second};
      files::PutNewFilesInPlace(both, steps);
    });
    SCOPED_TRACE("failing step " + std::to_string(failAt) + ": " + steps.Failed().value_or("none"));
    EXPECT_FALSE(dir.Exists(files::ReplacementName("N.MPE")));
    EXPECT_FALSE(dir.Exists(files::ReplacementName("N.MPR")));
    // A failed second rename takes the first file away again.
    bool bothInPlace = error == 0 || (steps.FailedAfterRename() && steps.Failed() != "rename");
    if (bothInPlace) {
      EXPECT_EQ(dir.ReadFile("N.MPE"), big);
      EXPECT_EQ(dir.ReadFile("N.MPR"), small);
      EXPECT_EQ(ModeOf("N.MPE"), 0600u);
      EXPECT_EQ(ModeOf("N.MPR"), 0600u);
    } else {
      EXPECT_EQ(error, steps.Failed() == "create" ? platform::OpenErrorNumber(ENOSPC) : platform::kErrDiskWrite);
      EXPECT_FALSE(dir.Exists("N.MPE"));
      EXPECT_FALSE(dir.Exists("N.MPR"));
    }
    if (!steps.Failed()) break;
  }
  EXPECT_GT(failAt, 10);
}

// A file let go before it is put in place (a writer that found a fault)
// leaves the old file as it was; one put in place replaces it.
TEST(StagedFile, ReplacesOnlyWhenPutInPlace) {
  TempDir dir;
  dir.WriteFile("A.txt", "old");
  files::FileSteps steps;
  {
    files::StagedFile file("A.txt", steps);
    file.Put("new");
  }
  EXPECT_EQ(dir.ReadFile("A.txt"), "old");
  EXPECT_FALSE(dir.Exists(files::ReplacementName("A.txt")));
  files::StagedFile file("A.txt", steps);
  file.Put("new");
  file.Finish();
  file.PutInPlace();
  EXPECT_EQ(dir.ReadFile("A.txt"), "new");
  EXPECT_EQ(file.Size(), 3u);
}

}  // namespace
