#include "tests/support/killing_file_steps.h"

#include <unistd.h>

namespace testing_support {

void KillingFileSteps::MaybeKilled() {
  if (++calls_ == killAt_) _exit(kKilledExit);
}

int KillingFileSteps::CreateExclusive(const std::string& path) {
  MaybeKilled();
  return FileSteps::CreateExclusive(path);
}

ssize_t KillingFileSteps::Write(int fd, const void* bytes, std::size_t count) {
  MaybeKilled();
  return FileSteps::Write(fd, bytes, count);
}

int KillingFileSteps::Sync(int fd) {
  MaybeKilled();
  return FileSteps::Sync(fd);
}

int KillingFileSteps::Close(int fd) {
  MaybeKilled();
  return FileSteps::Close(fd);
}

int KillingFileSteps::Rename(const std::string& from, const std::string& to) {
  MaybeKilled();
  return FileSteps::Rename(from, to);
}

int KillingFileSteps::Unlink(const std::string& path) {
  MaybeKilled();
  return FileSteps::Unlink(path);
}

int KillingFileSteps::OpenDirectory(const std::string& path) {
  MaybeKilled();
  return FileSteps::OpenDirectory(path);
}

}  // namespace testing_support
