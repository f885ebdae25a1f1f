#include "files/output_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>

#include "files/temporary_name.h"
#include "platform/run_end.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using testing_support::TempDir;

// The run-time error of `operation` and its reason, or 0.
struct Ending {
  int error = 0;
  std::string reason;
};
Ending EndingOf(const std::function<void()>& operation) {
  try {
    operation();
    return {};
  } catch (const platform::RunEnd& end) {
    return {end.ExitCode(), end.Reason()};
  }
}

void Write(const std::string& name, const std::string& bytes) {
  files::FileSteps steps;
  files::OutputFile file(name, steps);
  file.Put(bytes);
  file.Commit();
}

struct stat LinkStatus(const std::string& name) {
  struct stat info {};
  lstat(name.c_str(), &info);
  return info;
}

// A process id that no process has: a child that has ended and been reaped.
pid_t GonePid() {
  pid_t child = fork();
  if (child == 0) _exit(0);
  waitpid(child, nullptr, 0);
  return child;
}

std::string TemporaryOf(const std::string& target, pid_t pid) {
  return target + ".yearend-" + std::to_string(pid) + "-00000000abcd.tmp";
}

// What is in the way and is not a regular file stays what it was, with
// nothing written beside it: the run ends with 5 naming it.
TEST(OutputFile, RefusesWhatIsNotARegularFileAndChangesNothing) {
  TempDir dir;
  ASSERT_EQ(mkfifo("pipe", 0600), 0);
  fs::create_directory("folder");
  ASSERT_EQ(symlink("pipe", "link-to-pipe"), 0);
  int sock = socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::string socketPath = (dir.Path() / "socket").string();
  std::snprintf(address.sun_path, sizeof address.sun_path, "%s", socketPath.c_str());
  ASSERT_EQ(bind(sock, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  // A device node of the test's own, where the system lets it make one.
  bool device = mknod("device", S_IFCHR | 0600, makedev(1, 3)) == 0;

  struct Case {
    const char* name;
    const char* said;
  };
  std::vector<Case> cases = {{"pipe", "is a named pipe"},
                             {"folder", "is a folder"},
                             {"link-to-pipe", "link-to-pipe (a link to ./pipe): is a named pipe"},
                             {"socket", "is a socket"}};
  if (device) cases.push_back({"device", "is a character device"});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    struct stat before = LinkStatus(c.name);
    Ending ending = EndingOf([&] { Write(c.name, "new"); });
    EXPECT_EQ(ending.error, platform::kErrAccessDenied);
    EXPECT_NE(ending.reason.find(c.said), std::string::npos) << ending.reason;
    struct stat after = LinkStatus(c.name);
    EXPECT_EQ(after.st_mode, before.st_mode);
    EXPECT_EQ(after.st_ino, before.st_ino);
  }
  close(sock);
  for (const auto& entry : fs::directory_iterator(dir.Path())) {
    EXPECT_FALSE(files::TemporaryOwner(entry.path().filename().string())) << entry.path();
  }
}

// A link stays a link; the file it leads to is replaced in its own
// folder, owner-only; a link to a file not there yet makes the file.
TEST(OutputFile, WritesThroughLinksIntoTheLinkedFilesFolder) {
  TempDir dir;
  fs::create_directory("elsewhere");
  dir.WriteFile("elsewhere/real.csv", "old");
  ASSERT_EQ(symlink("elsewhere/real.csv", "relative"), 0);
  ASSERT_EQ(symlink((dir.Path() / "relative").c_str(), "absolute-to-link"), 0);
  ASSERT_EQ(symlink("elsewhere/new.csv", "dangling"), 0);

  Write("absolute-to-link", "through two links");
  EXPECT_TRUE(S_ISLNK(LinkStatus("absolute-to-link").st_mode));
  EXPECT_TRUE(S_ISLNK(LinkStatus("relative").st_mode));
  EXPECT_EQ(dir.ReadFile("elsewhere/real.csv"), "through two links");
  EXPECT_EQ(LinkStatus("elsewhere/real.csv").st_mode & 0777, 0600u);

  Write("dangling", "made");
  EXPECT_TRUE(S_ISLNK(LinkStatus("dangling").st_mode));
  EXPECT_EQ(dir.ReadFile("elsewhere/new.csv"), "made");
  EXPECT_EQ(std::distance(fs::directory_iterator("elsewhere"), fs::directory_iterator()), 2);
}

// A restrictive umask still gives 0600; a file of another owner (which
// only root may keep for them) keeps its owner and group.
TEST(OutputFile, TheNewFileIsOwnerOnlyAndKeepsTheOldFilesOwner) {
  TempDir dir;
  mode_t previous = umask(0277);
  Write("fresh.efw2", "x");
  umask(previous);
  EXPECT_EQ(LinkStatus("fresh.efw2").st_mode & 0777, 0600u);

  if (geteuid() != 0) GTEST_SKIP() << "giving a file to another owner needs root";
  dir.WriteFile("theirs.MPE", "old");
  ASSERT_EQ(chown("theirs.MPE", 1234, 5678), 0);
  Write("theirs.MPE", "new");
  struct stat info = LinkStatus("theirs.MPE");
  EXPECT_EQ(info.st_uid, 1234u);
  EXPECT_EQ(info.st_gid, 5678u);
  EXPECT_EQ(info.st_mode & 0777, 0600u);
}

// Bytes put in pieces of any size arrive whole and in order, and not
// before the commit; a file given up removes its temporary.
TEST(OutputFile, PutsBytesInAnyPiecesAndOnlyACommitReplacesTheTarget) {
  TempDir dir;
  dir.WriteFile("out.csv", "old");
  std::string expected;
  {
    files::FileSteps steps;
    files::OutputFile file("out.csv", steps);
    for (std::size_t size : {std::size_t{1}, std::size_t{700'000}, std::size_t{3'000'000}, std::size_t{0},
                             std::size_t{500'000}}) {
      std::string piece(size, static_cast<char>('a' + expected.size() % 26));
      expected += piece;
      file.Put(piece);
    }
    file.Finish();
    EXPECT_EQ(dir.ReadFile("out.csv"), "old");
    EXPECT_EQ(dir.ReadFile(file.TemporaryName()), expected);
    file.Commit();
  }
  EXPECT_EQ(dir.ReadFile("out.csv"), expected);
  {
    files::FileSteps steps;
    files::OutputFile file("out.csv", steps);
    file.Put("given up");
    EXPECT_EQ(files::TemporariesOf("out.csv").size(), 1u);
  }
  EXPECT_EQ(dir.ReadFile("out.csv"), expected);
  EXPECT_TRUE(files::TemporariesOf("out.csv").empty());
}

// A new run clears the temporaries of runs that are gone, and leaves
// alone one whose process lives or that a process holds locked.
TEST(OutputFile, ClearsOnlyLeftoversThatNoLiveRunHolds) {
  TempDir dir;
  pid_t gone = GonePid();
  std::string leftover = TemporaryOf("out.csv", gone);
  std::string live = TemporaryOf("out.csv", getppid());
  std::string lockedByAnother = TemporaryOf("other.csv", gone);
  for (const std::string& name : {leftover, live, lockedByAnother}) dir.WriteFile(name, "partial");
  dir.WriteFile("notes.yearend-12.txt", "not ours");
  int held = open(lockedByAnother.c_str(), O_RDONLY);
  ASSERT_EQ(flock(held, LOCK_EX), 0);

  Write("out.csv", "new");
  close(held);
  EXPECT_FALSE(dir.Exists(leftover));
  EXPECT_TRUE(dir.Exists(live));
  EXPECT_TRUE(dir.Exists(lockedByAnother));
  EXPECT_TRUE(dir.Exists("notes.yearend-12.txt"));
}

TEST(TemporaryName, IsUniqueAndTellsItsProcess) {
  std::string first = files::TemporaryNameFor("dir/ACME.efw2");
  std::string second = files::TemporaryNameFor("dir/ACME.efw2");
  EXPECT_NE(first, second);
  EXPECT_EQ(first.rfind("dir/ACME.efw2.yearend-" + std::to_string(getpid()) + "-", 0), 0u) << first;
  EXPECT_EQ(files::TemporaryOwner(first.substr(4)), getpid());
  for (const char* notOurs : {"ACME.efw2.tmp", "a.yearend-12-xyz.tmp", "a.yearend--ab.tmp", "a.yearend-12-ab.csv"}) {
    EXPECT_FALSE(files::TemporaryOwner(notOurs)) << notOurs;
  }
  std::string longName(250, 'n');
  std::string shortened = files::TemporaryNameFor(longName);
  EXPECT_LE(shortened.size(), 255u);
  EXPECT_TRUE(files::TemporaryOwner(shortened));
}

}  // namespace
