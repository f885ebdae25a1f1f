#include "files/file_replace.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <functional>
#include <optional>
#include <string>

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
// The file replaced whole, and as a sink that a writer puts its bytes on
// in pieces.
const struct {
  const char* name;
  std::function<void(const std::string&, files::FileSteps&)> replace;
} kReplacements[] = {
    {"ReplaceFile", [](const std::string& bytes, files::FileSteps& steps) { files::ReplaceFile("E.MPR", Bytes(bytes), steps); }},
    {"ReplacingFileSink",
     [](const std::string& bytes, files::FileSteps& steps) {
       files::ReplacingFileSink sink("E.MPR", steps);
       sink.Put(std::string_view(bytes).substr(0, 100));
       sink.Put(std::string_view(bytes).substr(100));
       sink.Commit();
     }},
};

TEST(ReplaceFile, EveryFailingStepLeavesTheOldOrTheNewFile) {
  const std::string newRecord(154, 'N');
  for (const auto& replacement : kReplacements) {
    for (bool oldFileExists : {true, false}) {
      SCOPED_TRACE(std::string(replacement.name) + (oldFileExists ? ": replacing a file" : ": creating a file"));
      int failAt = 1;
      for (;; ++failAt) {
        TempDir dir;
        const std::string oldRecord(154, 'O');
        if (oldFileExists) dir.WriteFile("E.MPR", oldRecord);
        FailingFileSteps steps(failAt);
        int error = ErrorOf([&] { replacement.replace(newRecord, steps); });
        std::string step = steps.Failed().value_or("none");
        SCOPED_TRACE("failing step " + std::to_string(failAt) + ": " + step);

        EXPECT_FALSE(dir.Exists(files::ReplacementName("E.MPR")));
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
      // unlink leftover, create, write, sync, close, rename, open folder, sync, close
      EXPECT_EQ(failAt, 10);
    }
  }
}

// A sink given up before Commit (the writer found an error) leaves the old
// file; one committed holds every byte put, however they came.
TEST(ReplaceFile, ASinkNotCommittedLeavesTheOldFile) {
  TempDir dir;
  dir.WriteFile("E.MPR", "old");
  files::FileSteps steps;
  {
    files::ReplacingFileSink sink("E.MPR", steps);
    sink.Put("new");
    EXPECT_TRUE(dir.Exists(files::ReplacementName("E.MPR")));
  }
  EXPECT_EQ(dir.ReadFile("E.MPR"), "old");
  EXPECT_FALSE(dir.Exists(files::ReplacementName("E.MPR")));
  std::string large(3 << 20, 'x');
  for (std::size_t i = 0; i < large.size(); ++i) large[i] = static_cast<char>('a' + i % 26);
  files::ReplacingFileSink sink("E.MPR", steps);
  sink.Put(std::string_view(large).substr(0, 1000));
  sink.Put(std::string_view(large).substr(1000, 2 << 20));
  sink.Put(std::string_view(large).substr(1000 + (2 << 20)));
  sink.Commit();
  EXPECT_EQ(dir.ReadFile("E.MPR"), large);
  EXPECT_EQ(ModeOf("E.MPR"), 0600u);
}

TEST(ReplaceFile, NewContentsReplaceOldOnesWholeAndALeftoverIsCleared) {
  TempDir dir;
  dir.WriteFile("E.MPR", std::string(308, 'O'));
  dir.WriteFile(files::ReplacementName("E.MPR"), "left by a run that was cut short");
  files::FileSteps steps;
  files::ReplaceFile("E.MPR", Bytes("new"), steps);
  EXPECT_EQ(dir.ReadFile("E.MPR"), "new");
  EXPECT_FALSE(dir.Exists(files::ReplacementName("E.MPR")));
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
