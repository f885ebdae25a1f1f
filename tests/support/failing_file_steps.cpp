#include "tests/support/failing_file_steps.h"

#include <cerrno>

namespace testing_support {

bool FailingFileSteps::Fails(const char* step) {
  if (++calls_ != failAt_) return false;
  failed_ = step;
  failedAfterRename_ = renamed_;
  errno = ENOSPC;
  return true;
}

int FailingFileSteps::CreateExclusive(const std::string& path) {
  return Fails("create") ? -1 : FileSteps::CreateExclusive(path);
}

ssize_t FailingFileSteps::Write(int fd, const void* bytes, std::size_t count) {
  if (!Fails("write")) return FileSteps::Write(fd, bytes, count);
  FileSteps::Write(fd, bytes, count / 2);
  errno = ENOSPC;
  return -1;
}

int FailingFileSteps::Sync(int fd) { return Fails("sync") ? -1 : FileSteps::Sync(fd); }

int FailingFileSteps::Close(int fd) {
  if (!Fails("close")) return FileSteps::Close(fd);
  FileSteps::Close(fd);
  errno = EIO;
  return -1;
}

int FailingFileSteps::Rename(const std::string& from, const std::string& to) {
  if (Fails("rename")) return -1;
  renamed_ = true;
  return FileSteps::Rename(from, to);
}

int FailingFileSteps::Unlink(const std::string& path) { return Fails("unlink") ? -1 : FileSteps::Unlink(path); }

int FailingFileSteps::OpenDirectory(const std::string& path) {
  return Fails("open folder") ? -1 : FileSteps::OpenDirectory(path);
}

}  // namespace testing_support
