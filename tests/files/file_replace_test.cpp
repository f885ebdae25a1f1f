#include "files/file_replace.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <functional>
#include <optional>
#include <string>

#include "files/temporary_name.h"
#include "platform/run_end.h"
#include "tests/support/failing_file_steps.h"
#include "tests/support/temp_dir.h"

namespace {

using testing_support::TempDir;

using testing_support::FailingFileSteps;

// The run-time error number with which `operation` ends the run, or 0.
int ErrorOf(const std::function<void()>& operation) {
  try {
    operation();
    return 0;
  } catch (const platform::RunEnd& end) {
    EXPECT_EQ(end.Text().rfind("Runtime error ", 0), 0u) << end.Text();
    return end.ExitCode();
  }
}

std::span<const std::uint8_t> Bytes(const std::string& text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

unsigned ModeOf(const char* name) {
  struct stat info;
  return stat(name, &info) == 0 ? (info.st_mode & 0777) : 0;
}

// Fails the first step, then the second, and so on until a replacement
// runs without a fault. Each time the outcome is success or a stated
// error; the file holds its old or its new contents, never a torn one; up
// to the rename it keeps the old contents; no temporary file is left.
TEST(ReplaceFile, EveryFailingStepLeavesTheOldOrTheNewFile) {
  const std::string newRecord(154, 'N');
  for (bool oldFileExists : {true, false}) {
    SCOPED_TRACE(oldFileExists ? "replacing a file" : "creating a file");
    int failAt = 1;
    for (;; ++failAt) {
      TempDir dir;
      const std::string oldRecord(154, 'O');
      if (oldFileExists) dir.WriteFile("E.MPR", oldRecord);
      FailingFileSteps steps(failAt);
      int error = ErrorOf([&] { files::ReplaceFile("E.MPR", Bytes(newRecord), steps); });
      std::string step = steps.Failed().value_or("none");
      SCOPED_TRACE("failing step " + std::to_string(failAt) + ": " + step);

      EXPECT_TRUE(files::TemporariesOf("E.MPR").empty());
      std::optional<std::string> now;
      if (dir.Exists("E.MPR")) now = dir.ReadFile("E.MPR");
      if (error == 0) {
        EXPECT_EQ(now, newRecord);
        EXPECT_EQ(ModeOf("E.MPR"), 0600u);
      } else {
        EXPECT_EQ(error, platform::kErrDiskWrite);
        if (steps.FailedAfterRename()) {
          EXPECT_EQ(now, newRecord);
        } else if (oldFileExists) {
          EXPECT_EQ(now, oldRecord);
        } else {
          EXPECT_EQ(now, std::nullopt);
        }
      }
      if (!steps.Failed()) break;
    }
    // create, write, sync, close, rename, open folder, sync, close
    EXPECT_EQ(failAt, 9);
  }
}

TEST(ReplaceFile, RefusesAReadOnlyFileOrAFolderAndAMissingFolder) {
  TempDir dir;
  dir.WriteFile("RO.MPR", "old");
  chmod("RO.MPR", 0400);
  std::filesystem::create_directory("DIR.MPR");
  files::FileSteps steps;
  EXPECT_EQ(ErrorOf([&] { files::ReplaceFile("RO.MPR", Bytes("new"), steps); }), platform::kErrAccessDenied);
  EXPECT_EQ(dir.ReadFile("RO.MPR"), "old");
  EXPECT_EQ(ErrorOf([&] { files::ReplaceFile("DIR.MPR", Bytes("new"), steps); }), platform::kErrAccessDenied);
  EXPECT_EQ(ErrorOf([&] { files::ReplaceFile("NO/E.MPR", Bytes("new"), steps); }), platform::kErrPathNotFound);
}

}  // namespace
