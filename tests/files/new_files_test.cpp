#include "files/new_files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <array>
#include <filesystem>
#include <functional>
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

std::size_t FilesIn(const std::filesystem::path& folder) {
  return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(folder), {}));
}

// Two new files, one past a buffer's worth, put in place together. Every
// failing step in turn: success with both files whole and owner-only, or
// an error with neither there (but after both renames, when only the
// folder's sync failed); never a temporary left.
TEST(NewFiles, AppearTogetherOrNotAtAll) {
  std::string big;
  for (int i = 0; i < 20000; ++i) big += "record " + std::to_string(i) + "\n";
  const std::string small = "employer";
  int failAt = 1;
  for (;; ++failAt) {
    TempDir dir;
    FailingFileSteps steps(failAt);
    int error = ErrorOf([&] {
      files::OutputFile first("N.MPE", steps);
      files::OutputFile second("N.MPR", steps);
      for (std::size_t at = 0; at < big.size(); at += 1000) first.Put(std::string_view(big).substr(at, 1000));
      second.Put(small);
      std::array<files::OutputFile*, 2> both = {&first, &second};
      files::PutNewFilesInPlace(both, steps);
    });
    SCOPED_TRACE("failing step " + std::to_string(failAt) + ": " + steps.Failed().value_or("none"));
    // A failed second rename takes the first file away again.
    bool bothInPlace = error == 0 || (steps.FailedAfterRename() && steps.Failed() != "rename");
    if (bothInPlace) {
      EXPECT_EQ(dir.ReadFile("N.MPE"), big);
      EXPECT_EQ(dir.ReadFile("N.MPR"), small);
      EXPECT_EQ(ModeOf("N.MPE"), 0600u);
      EXPECT_EQ(ModeOf("N.MPR"), 0600u);
      EXPECT_EQ(FilesIn(dir.Path()), 2u);
    } else {
      EXPECT_EQ(FilesIn(dir.Path()), 0u);
    }
    if (!steps.Failed()) break;
  }
  EXPECT_GT(failAt, 10);
}

}  // namespace
