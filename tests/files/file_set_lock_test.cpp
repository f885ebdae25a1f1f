#include "files/file_set_lock.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "tests/support/temp_dir.h"

namespace {

using Result = files::FileSetLock::Result;

// The result of TryAcquire in a child process, as its exit code.
int AcquireInChild(const std::string& name) {
  pid_t pid = fork();
  if (pid == 0) {
    files::FileSetLock lock;
    _exit(static_cast<int>(lock.TryAcquire(name)));
  }
  int status = 0;
  waitpid(pid, &status, 0);
  return WEXITSTATUS(status);
}

TEST(FileSetLock, OneHolderAtATimeAcrossProcessesAndFreedOnRelease) {
  testing_support::TempDir dir;
  std::string name = (dir.Path() / "SET").string();
  files::FileSetLock lock;
  ASSERT_EQ(lock.TryAcquire(name), Result::Acquired);
  EXPECT_EQ(lock.TryAcquire(name), Result::Acquired) << "a lock held here is taken again";
  EXPECT_EQ(AcquireInChild(name), static_cast<int>(Result::HeldElsewhere));
  EXPECT_EQ(AcquireInChild((dir.Path() / "OTHER").string()), static_cast<int>(Result::Acquired)) << "another set is free";
  lock.Release();
  EXPECT_EQ(AcquireInChild(name), static_cast<int>(Result::Acquired));

  struct stat info{};
  ASSERT_EQ(stat(files::LockFileName(name).c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST(FileSetLock, AMissingFolderFails) {
  testing_support::TempDir dir;
  files::FileSetLock lock;
  EXPECT_EQ(lock.TryAcquire((dir.Path() / "no/such/SET").string()), Result::Failed);
  EXPECT_EQ(lock.Errno(), ENOENT);
  EXPECT_FALSE(lock.Held());
}

}  // namespace
