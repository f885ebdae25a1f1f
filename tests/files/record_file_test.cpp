#include "files/record_file.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <functional>
#include <string>

#include "files/file_replace.h"
#include "platform/printer.h"
#include "platform/run_end.h"
#include "platform/stop_signal.h"
#include "tests/support/child_process.h"
#include "tests/support/temp_dir.h"

namespace {

using testing_support::TempDir;

// The run-time error number with which `operation` ends the run, or 0.
int ErrorOf(const std::function<void()>& operation) {
  try {
    operation();
    return 0;
  } catch (const platform::RunEnd& end) {
    EXPECT_TRUE(end.ShowOnConsole());
    EXPECT_EQ(end.Text().rfind("Runtime error ", 0), 0u) << end.Text();
    return end.ExitCode();
  }
}

TEST(RecordFile, WritesAppendAndReadsComeBackInOrder) {
  TempDir dir;
  files::RecordFile file(4);
  file.Bind("SET.MPE");
  file.Create();
  file.Write("abcd");
  file.Write("efgh");
  EXPECT_EQ(file.Size(), 2);
  EXPECT_TRUE(file.AtEnd());
  file.Seek(0);
  char record[4];
  file.Read(record);
  EXPECT_EQ(std::string(record, 4), "abcd");
  EXPECT_EQ(file.Position(), 1);
  EXPECT_FALSE(file.AtEnd());
  file.Close();
  EXPECT_EQ(dir.ReadFile("SET.MPE"), "abcdefgh");
  struct stat info;
  ASSERT_EQ(stat("SET.MPE", &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST(RecordFile, CreateEmptiesAnExistingFile) {
  TempDir dir;
  dir.WriteFile("E.MPR", std::string(154, 'x'));
  files::RecordFile file(154);
  file.Bind("E.MPR");
  file.Create();
  EXPECT_EQ(file.Size(), 0);
  file.Close();
  EXPECT_EQ(dir.ReadFile("E.MPR"), "");
}

// A file cut at every length counts only its whole records; reading the
// partial one fails with 100 and a write at the end goes over it.
TEST(RecordFile, EveryTruncationCountsOnlyWholeRecords) {
  TempDir dir;
  const std::string full = "AAAAABBBBBCCCCC";
  for (std::size_t length = 0; length <= full.size(); ++length) {
    dir.WriteFile("T", full.substr(0, length));
    files::RecordFile file(5);
    file.Bind("T");
    file.OpenExisting();
    std::int64_t whole = static_cast<std::int64_t>(length / 5);
    ASSERT_EQ(file.Size(), whole) << length;
    char record[5];
    for (std::int64_t i = 0; i < whole; ++i) file.Read(record);
    bool partial = length % 5 != 0;
    EXPECT_EQ(file.AtEnd(), !partial) << length;
    EXPECT_EQ(ErrorOf([&] { file.Read(record); }), 100) << length;
    file.Seek(file.Size());
    file.Write("ZZZZZ");
    file.Close();
    EXPECT_EQ(dir.ReadFile("T"), full.substr(0, whole * 5) + "ZZZZZ") << length;
  }
}

// Reading many at once gives the same whole records at every truncation,
// stops before a partial one, and leaves the position after the last read.
TEST(RecordFile, BlockReadsStopBeforeAPartialRecord) {
  TempDir dir;
  const std::string full = "AAAAABBBBBCCCCC";
  for (std::size_t length = 0; length <= full.size(); ++length) {
    dir.WriteFile("T", full.substr(0, length));
    files::RecordFile file(5);
    file.Bind("T");
    file.OpenExisting();
    file.Seek(length >= 5 ? 1 : 0);
    std::int64_t from = file.Position();
    char records[20] = {};
    std::int64_t got = file.ReadWholeRecords(records, 4);
    EXPECT_EQ(got, static_cast<std::int64_t>(length / 5) - from) << length;
    EXPECT_EQ(std::string(records, static_cast<std::size_t>(got) * 5), full.substr(from * 5, got * 5)) << length;
    EXPECT_EQ(file.Position(), from + got) << length;
    EXPECT_EQ(file.ReadWholeRecords(records, 4), 0) << length;
    file.Close();
  }
}

TEST(RecordFile, OpenErrorsHaveTheirNumbers) {
  TempDir dir;
  dir.WriteFile("READONLY", "x");
  chmod("READONLY", 0444);
  mkdir("FOLDER", 0700);
  struct Case {
    const char* name;
    int error;
  };
  const Case cases[] = {
      {"MISSING.MPR", 2},
      {"NOSUCHDIR/A.MPR", 3},
      {"READONLY", 5},  // refused also as root: the mode bits decide
      {"FOLDER", 5},
  };
  for (const auto& c : cases) {
    files::RecordFile file(1);
    file.Bind(c.name);
    EXPECT_EQ(file.TryOpenExisting(), c.error) << c.name;
    EXPECT_EQ(ErrorOf([&] { file.OpenExisting(); }), c.error) << c.name;
  }
  files::RecordFile readOnly(1);
  readOnly.Bind("READONLY");
  EXPECT_EQ(ErrorOf([&] { readOnly.Create(); }), 5);
  EXPECT_EQ(dir.ReadFile("READONLY"), "x");
  files::RecordFile noDirectory(1);
  noDirectory.Bind("NOSUCHDIR/B.MPE");
  EXPECT_EQ(ErrorOf([&] { noDirectory.Create(); }), 3);
}

TEST(RecordFile, AFullDeviceIsAFailedWrite) {
  files::RecordFile file(4);
  file.Bind("/dev/full");
  ASSERT_EQ(file.TryOpenExisting(), 0);
  EXPECT_EQ(ErrorOf([&] { file.Write("abcd"); }), 101);
}

// Under a file-size limit (ulimit -f) a write past it fails as a full
// disk would: 101, whole records only, no temporary file left, and the run
// is not killed by SIGXFSZ. Each case runs in a child with the limit.
TEST(RecordFile, AFileSizeLimitIsAFullDisk) {
  TempDir dir;
  constexpr rlim_t kLimit = 1024;
  struct Case {
    const char* what;
    std::function<void()> write;
    const char* file;
    long sizeAfter;  // -1: absent, -2: not looked at (what a spool keeps is the print run's)
  };
  const Case cases[] = {
      {"the fifth 238-byte record",
       [] {
         files::RecordFile file(238);
         file.Bind("PAYROLL.MPE");
         file.Create();
         for (int i = 0; i < 5; ++i) file.Write(std::string(238, 'A' + i).data());
       },
       "PAYROLL.MPE", 4 * 238},
      {"a replacement past the limit",
       [] {
         files::FileSteps steps;
         std::vector<std::uint8_t> bytes(2000, 'E');
         files::ReplaceFile("PAYROLL.MPR", bytes, steps);
       },
       "PAYROLL.MPR.tmp", -1},
      {"a spool past the limit",
       [] {
         platform::Printer printer;
         printer.Open("LPT1");
         printer.Write(std::string(2000, 'P'));
       },
       "LPT1", -2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto end = testing_support::RunInChild([&] {
      platform::InstallStopSignals();
      struct rlimit limit {kLimit, kLimit};
      setrlimit(RLIMIT_FSIZE, &limit);
      c.write();
      return 0;
    });
    EXPECT_TRUE(end.exited) << "killed by signal " << end.signal;
    EXPECT_EQ(end.exitCode, 101);
    struct stat info;
    if (c.sizeAfter != -2) {
      EXPECT_EQ(stat(c.file, &info) == 0 ? static_cast<long>(info.st_size) : -1L, c.sizeAfter);
    }
  }
}

TEST(RecordFile, ReadRestTakesEveryByteFromThePosition) {
  TempDir dir;
  dir.WriteFile("Menu.Dta", "001 A\r\n002 B");
  files::RecordFile file(1);
  file.Bind("Menu.Dta");
  file.OpenExisting();
  file.Seek(4);
  auto rest = file.ReadRest();
  EXPECT_EQ(std::string(rest.begin(), rest.end()), "A\r\n002 B");
  EXPECT_TRUE(file.AtEnd());
}

}  // namespace
