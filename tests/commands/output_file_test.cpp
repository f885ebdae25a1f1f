// The files the one-pass commands write: whole or not at all, whatever
// step fails, and nothing left of a run that is not committed.

#include "commands/output_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <optional>

#include "commands/iris_output_files.h"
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

std::size_t FilesIn(const std::filesystem::path& folder) {
  return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(folder), {}));
}

// More than one buffer's worth, put in record-sized pieces.
const std::string kRecord(514, 'R');
constexpr int kRecords = 2100;

// The SQLite-style loop: the Nth system call fails for N = 1, 2, ... until
// none does. Each time the file holds its old or its new contents, and no
// temporary is left.
TEST(OutputFile, EveryFailingStepLeavesTheOldOrTheNewFile) {
  std::string written;
  for (int i = 0; i < kRecords; ++i) written += kRecord;
  int failAt = 1;
  for (;; ++failAt) {
    TempDir dir;
    dir.WriteFile("ACME.efw2", "old");
    FailingFileSteps steps(failAt);
    int error = ErrorOf([&] {
      commands::OutputFile file("ACME.efw2", steps);
      for (int i = 0; i < kRecords; ++i) file.Put(kRecord);
      file.Commit();
    });
    SCOPED_TRACE("failing step " + std::to_string(failAt) + ": " + steps.Failed().value_or("none"));
    EXPECT_FALSE(dir.Exists("ACME.efw2.tmp"));
    std::string now = dir.ReadFile("ACME.efw2");
    if (error == 0 || steps.FailedAfterRename()) {
      EXPECT_EQ(now, written);
    } else {
      EXPECT_EQ(error, platform::kErrDiskWrite);
      EXPECT_EQ(now, "old");
    }
    if (!steps.Failed()) break;
  }
  // unlink leftover, create, write, write, sync, close, rename, open folder, sync, close
  EXPECT_EQ(failAt, 11);
}

TEST(OutputFile, NotCommittedLeavesTheOldFileAndNoTemporary) {
  TempDir dir;
  dir.WriteFile("ACME.efw2", "old");
  files::FileSteps steps;
  {
    commands::OutputFile file("ACME.efw2", steps);
    for (int i = 0; i < kRecords; ++i) file.Put(kRecord);
    EXPECT_TRUE(dir.Exists("ACME.efw2.tmp"));  // a buffer was written out
  }
  EXPECT_EQ(dir.ReadFile("ACME.efw2"), "old");
  EXPECT_EQ(FilesIn(dir.Path()), 1u);

  commands::OutputFile empty("EMPTY.efw2", steps);
  empty.Commit();
  struct stat info;
  ASSERT_EQ(stat("EMPTY.efw2", &info), 0);
  EXPECT_EQ(info.st_size, 0);
  EXPECT_EQ(info.st_mode & 0777, 0600u);
}

// The files of a set appear together at the commit; a run that stops
// before it leaves the folder as it was.
TEST(IrisOutputFiles, TheSetAppearsOnlyWhenCommitted) {
  TempDir dir;
  files::FileSteps steps;
  auto write = [&](commands::IrisOutputFiles& files) {
    files.Begin("NEC-1", efile::IrisForm::kNec).Put("nec 1\r\n");
    files.Begin("MISC-1", efile::IrisForm::kMisc).Put("misc 1\r\n");
    files.End("NEC-1", efile::IrisForm::kNec, 100);
    files.Begin("NEC-2", efile::IrisForm::kNec).Put("nec 2\r\n");
    files.End("MISC-1", efile::IrisForm::kMisc, 1);
    files.End("NEC-2", efile::IrisForm::kNec, 1);
  };
  {
    commands::IrisOutputFiles dropped("OUT", steps);
    write(dropped);
    EXPECT_EQ(FilesIn(dir.Path()), 3u);  // the temporaries
  }
  EXPECT_EQ(FilesIn(dir.Path()), 0u);

  commands::IrisOutputFiles kept("OUT", steps);
  write(kept);
  kept.Commit();
  EXPECT_EQ(FilesIn(dir.Path()), 3u);
  EXPECT_EQ(dir.ReadFile("OUT-NEC-2.csv"), "nec 2\r\n");
  EXPECT_EQ(dir.ReadFile("OUT-MISC-1.csv"), "misc 1\r\n");
  EXPECT_EQ(kept.FileName(efile::IrisForm::kMisc, 3), "OUT-MISC-3.csv");
}

}  // namespace
