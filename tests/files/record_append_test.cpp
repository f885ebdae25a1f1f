// A record appended while the disk fills up leaves no partial record:
// a failure at every byte of the record gives back the file as it was.

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <string>

#include "files/record_file.h"
#include "platform/run_end.h"
#include "tests/support/temp_dir.h"

namespace {

// Lets files grow to `bytes` at most while it lives; a write beyond that
// fails as on a full disk.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    previousSignal_ = std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &previous_);
    rlimit limit = previous_;
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &previous_);
    std::signal(SIGXFSZ, previousSignal_);
  }

 private:
  rlimit previous_{};
  void (*previousSignal_)(int) = nullptr;
};

TEST(RecordAppend, AWriteCutShortAtAnyByteLeavesOnlyTheWholeRecordsBefore) {
  testing_support::TempDir dir;
  const std::string before = std::string(10, 'A') + std::string(10, 'B');
  const std::string record(10, 'C');
  for (const std::string& tail : {std::string(), std::string("xyz")}) {  // without and with a partial record
    for (std::size_t room = 0; room < record.size(); ++room) {
      SCOPED_TRACE("partial tail " + std::to_string(tail.size()) + ", room for " + std::to_string(room));
      dir.WriteFile("F", before + tail);
      files::RecordFile file(record.size());
      file.Bind("F");
      file.OpenExisting();
      file.Seek(file.Size());
      int error = 0;
      {
        FileSizeLimit limit(before.size() + room);
        try {
          file.Write(record.data());
        } catch (const platform::RunEnd& end) {
          error = end.ExitCode();
        }
      }
      file.Close();
      EXPECT_EQ(error, platform::kErrDiskWrite);
      EXPECT_EQ(dir.ReadFile("F"), before);
    }
  }
}

}  // namespace
