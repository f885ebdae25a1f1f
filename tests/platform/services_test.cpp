// The smaller services: directory search, dynamic memory, the printer and
// the run-time error report.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <poll.h>

#include <chrono>
#include <functional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/arena.h"
#include "files/file_exists.h"
#include "platform/printer.h"
#include "platform/run_end.h"
#include "tests/support/temp_dir.h"

namespace {

using testing_support::TempDir;

int ExitCodeOf(const std::function<void()>& operation) {
  try {
    operation();
    return 0;
  } catch (const platform::RunEnd& end) {
    return end.ExitCode();
  }
}

TEST(FileExists, FindsRegularFilesByPattern) {
  TempDir dir;
  dir.WriteFile("PAYROLL.MPR", "");
  dir.WriteFile("LOCKED.MPE", "");
  chmod("LOCKED.MPE", 0400);
  mkdir("FOLDER.MPR", 0700);
  mkdir("sub", 0700);
  dir.WriteFile("sub/A.CTR", "");
  symlink("PAYROLL.MPR", "LINK.MPR");
  symlink("missing", "DANGLING.MPR");
  mkfifo("PIPE.MPR", 0600);
  struct Case {
    const char* pattern;
    bool present;
  };
  const Case cases[] = {
      {"PAYROLL.MPR", true},  {"payroll.mpr", false}, {"PAY?OLL.MPR", true}, {"P*.MPR", true},
      {"*", true},            {"PAYROLL.MP", false},  {"LOCKED.MPE", true},  {"FOLDER.MPR", false},
      {"LINK.MPR", true},     {"DANGLING.MPR", false}, {"PIPE.MPR", false},  {"sub/A.CTR", true},
      {"sub/*.CTR", true},    {"nodir/A.CTR", false}, {".MPR", false},       {"PAYROLL.MPR?", false},
      {"*.MPE", true},        {"[P]AYROLL.MPR", false},
  };
  for (const auto& c : cases) EXPECT_EQ(files::FileExists(c.pattern), c.present) << c.pattern;
}

TEST(NameMatches, QuestionMarkAndStarOnly) {
  EXPECT_TRUE(files::NameMatches("a*b*c", "aXXbYYc"));
  EXPECT_TRUE(files::NameMatches("*", ""));
  EXPECT_FALSE(files::NameMatches("?", ""));
  EXPECT_FALSE(files::NameMatches("a*b", "aXXc"));
  EXPECT_TRUE(files::NameMatches("a\\b", "a\\b"));
}

TEST(Arena, MarksGiveEverythingBackAtOnce) {
  platform::Arena arena(64);
  auto mark = arena.Top();
  void* first = arena.Allocate(13);
  EXPECT_EQ(first, arena.At(mark));
  EXPECT_EQ(arena.Top(), 16u);
  arena.Allocate(40);
  arena.Release(mark);
  EXPECT_EQ(arena.Allocate(8), first);
  EXPECT_EQ(ExitCodeOf([&] { arena.Allocate(57); }), 203);
  EXPECT_EQ(platform::kArenaBytes, 256u * 1024u);
}

TEST(Printer, AppendsOwnerOnlyAndKeepsEarlierOutput) {
  TempDir dir;
  dir.WriteFile("LPT1", "earlier\r\n");
  chmod("LPT1", 0600);
  {
    platform::Printer printer;
    ASSERT_TRUE(printer.Open());
    printer.Write("line\r\n");
  }
  EXPECT_EQ(dir.ReadFile("LPT1"), "earlier\r\nline\r\n");
  unlink("LPT1");
  platform::Printer fresh;
  ASSERT_TRUE(fresh.Open());
  struct stat info;
  ASSERT_EQ(stat("LPT1", &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST(Printer, FailedWritesEndTheRunWithTheirNumbers) {
  TempDir dir;
  platform::Printer outOfPaper;
  ASSERT_TRUE(outOfPaper.Open("/dev/full"));
  EXPECT_EQ(ExitCodeOf([&] { outOfPaper.Write("x"); }), 159);

  symlink("/dev/full", "LPT1");
  platform::Printer linked;
  ASSERT_TRUE(linked.Open());
  EXPECT_EQ(ExitCodeOf([&] { linked.Write("x"); }), 159);

  platform::Printer unopened;
  EXPECT_FALSE(unopened.Open("nodir/LPT1"));
  EXPECT_EQ(ExitCodeOf([&] { unopened.Write("x"); }), 160);

  mkfifo("PIPE", 0600);
  platform::Printer unread;  // nobody reads the pipe: the open fails, it does not hang
  EXPECT_FALSE(unread.Open("PIPE"));

  // A spool its owner may not write is refused, even as root, as data files are.
  dir.WriteFile("SPOOL", "kept");
  chmod("SPOOL", 0400);
  platform::Printer readOnly;
  EXPECT_FALSE(readOnly.Open("SPOOL"));
  EXPECT_EQ(readOnly.OpenFailure(), "SPOOL: read-only");
  EXPECT_EQ(ExitCodeOf([&] { readOnly.Write("x"); }), 160);
  EXPECT_EQ(dir.ReadFile("SPOOL"), "kept");
}

TEST(Printer, AClosedPipeIsAWriteFault) {
  TempDir dir;
  mkfifo("PIPE", 0600);
  int reader = open("PIPE", O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  platform::Printer printer;
  ASSERT_TRUE(printer.Open("PIPE"));
  close(reader);
  auto previous = signal(SIGPIPE, SIG_IGN);
  EXPECT_EQ(ExitCodeOf([&] { printer.Write("x"); }), 160);
  signal(SIGPIPE, previous);
}

// A pipe takes a little at a time: every text arrives whole and in order,
// whether a write ends within a text, at its end or in an empty one.
TEST(Printer, TextsWrittenTogetherArriveWholeThroughAPipe) {
  TempDir dir;
  mkfifo("PIPE", 0600);
  int reader = open("PIPE", O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  platform::Printer printer;
  ASSERT_TRUE(printer.Open("PIPE"));
  std::vector<std::string> texts;
  std::string expected;
  for (std::size_t length : {std::size_t{100'000}, std::size_t{0}, std::size_t{1}, std::size_t{65'536}, std::size_t{150'001}}) {
    texts.push_back(std::string(length, static_cast<char>('a' + texts.size())));
    expected += texts.back();
  }
  std::vector<std::string_view> views(texts.begin(), texts.end());
  std::string received;
  std::thread drain([&] {
    char chunk[4096];
    pollfd wait{reader, POLLIN, 0};
    while (received.size() < expected.size() && poll(&wait, 1, 5000) > 0) {
      ssize_t n = read(reader, chunk, sizeof chunk);
      if (n > 0) received.append(chunk, static_cast<std::size_t>(n));
      std::this_thread::sleep_for(std::chrono::microseconds(50));
    }
  });
  EXPECT_EQ(ExitCodeOf([&] { printer.Write(views); }), 0);
  drain.join();
  close(reader);
  EXPECT_TRUE(received == expected) << received.size() << " of " << expected.size() << " bytes";
}

TEST(RuntimeError, ReportNamesTheNumberAndTheSite) {
  EXPECT_EQ(platform::RuntimeErrorText(2, platform::ErrorSite::FileOpen), "Runtime error 002 at 0001:0010.");
  EXPECT_EQ(platform::RuntimeErrorText(203, platform::ErrorSite::ArenaAllocate), "Runtime error 203 at 0003:0010.");
  try {
    platform::FailRun(100, platform::ErrorSite::FileRead);
  } catch (const platform::RunEnd& end) {
    EXPECT_EQ(end.ExitCode(), 100);
    EXPECT_TRUE(end.ShowOnConsole());
  }
}

}  // namespace
