#include "files/file_set_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

namespace files {

std::string LockFileName(const std::string& fileSetName) { return fileSetName + ".LCK"; }

FileSetLock::Result FileSetLock::TryAcquire(const std::string& fileSetName) {
  if (fd_ >= 0) return Result::Acquired;
  int fd = open(LockFileName(fileSetName).c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd < 0) {
    errno_ = errno;
    return Result::Failed;
  }
  while (flock(fd, LOCK_EX | LOCK_NB) != 0) {
    if (errno == EINTR) continue;
    errno_ = errno;
    close(fd);
    return errno_ == EWOULDBLOCK ? Result::HeldElsewhere : Result::Failed;
  }
  fd_ = fd;
  return Result::Acquired;
}

void FileSetLock::Release() {
  if (fd_ < 0) return;
  close(fd_);
  fd_ = -1;
}

}  // namespace files
