#include "review/record_rewrite.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <functional>

#include "platform/run_end.h"
#include "tests/support/failing_file_steps.h"
#include "tests/support/temp_dir.h"

namespace {

using testing_support::FailingFileSteps;
using testing_support::TempDir;

constexpr std::size_t kSize = 8;

std::string Records(const std::string& letters) {
  std::string bytes;
  for (char c : letters) bytes += std::string(kSize, c);
  return bytes;
}

std::vector<std::uint8_t> Record(char c) { return std::vector<std::uint8_t>(kSize, static_cast<std::uint8_t>(c)); }

using Change = std::function<review::RewriteResult(files::RecordFile&, files::FileSteps&)>;

struct ChangeCase {
  const char* name;
  Change change;
  const char* after;
};

// Each step of the rewrite fails in turn, as on a full disk: the run ends
// with error 101 and the file holds the old records or the new ones,
// never a mix, and no temporary file is left; the last round succeeds.
TEST(RecordRewrite, EveryFailingStepLeavesTheOldOrTheNewFile) {
  const ChangeCase cases[] = {
      {"rewrite record 3",
       [](files::RecordFile& f, files::FileSteps& s) { return review::RewriteRecord(f, 2, Record('C'), Record('X'), s); },
       "ABXDE"},
      {"delete record 3",
       [](files::RecordFile& f, files::FileSteps& s) { return review::DeleteRecord(f, 2, Record('C'), s); }, "ABDE"},
      {"delete the last record",
       [](files::RecordFile& f, files::FileSteps& s) { return review::DeleteRecord(f, 4, Record('E'), s); }, "ABCD"},
  };
  for (const ChangeCase& c : cases) {
    SCOPED_TRACE(c.name);
    int failAt = 1;
    for (;; ++failAt) {
      TempDir dir;
      dir.WriteFile("S.MPE", Records("ABCDE"));
      files::RecordFile file(kSize);
      file.Bind("S.MPE");
      FailingFileSteps steps(failAt);
      int error = 0;
      try {
        EXPECT_EQ(c.change(file, steps), review::RewriteResult::Done);
      } catch (const platform::RunEnd& end) {
        error = end.ExitCode();
      }
      SCOPED_TRACE("failing step " + std::to_string(failAt) + ": " + steps.Failed().value_or("none"));
      std::string now = dir.ReadFile("S.MPE");
      EXPECT_FALSE(dir.Exists("S.MPE.tmp"));
      if (error == 0) {
        EXPECT_EQ(now, Records(c.after));
        struct stat info;
        stat("S.MPE", &info);
        EXPECT_EQ(info.st_mode & 0777, 0600u);
      } else {
        EXPECT_EQ(error, platform::kErrDiskWrite);
        EXPECT_EQ(now, steps.FailedAfterRename() ? Records(c.after) : Records("ABCDE"));
      }
      if (!steps.Failed()) break;
    }
    EXPECT_EQ(failAt, 9);  // the eight steps of a replacement, then none
  }
}

// What the operator was shown is no longer there: nothing is written.
TEST(RecordRewrite, AFileThatChangedMeanwhileIsLeftAlone) {
  TempDir dir;
  files::RecordFile file(kSize);
  file.Bind("S.MPE");
  files::FileSteps steps;
  for (const std::string& contents : {Records("ABZDE"), Records("AB"), Records("ABCDE") + "xy"}) {
    dir.WriteFile("S.MPE", contents);
    EXPECT_EQ(review::RewriteRecord(file, 2, Record('C'), Record('X'), steps), review::RewriteResult::FileChanged);
    EXPECT_EQ(review::DeleteRecord(file, 2, Record('C'), steps), review::RewriteResult::FileChanged);
    EXPECT_EQ(dir.ReadFile("S.MPE"), contents);
  }
}

}  // namespace
