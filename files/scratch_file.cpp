#include "files/scratch_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

#include "files/record_file.h"
#include "files/temporary_name.h"
#include "platform/run_end.h"

namespace files {

using platform::ErrorSite;
using platform::FailRun;

ScratchFile::ScratchFile(const std::string& near) : name_(TemporaryNameFor(near)) {
  fd_ = open(name_.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd_ < 0) {
    int saved = errno;
    FailRun(OpenErrorFor(name_, saved), ErrorSite::FileCreate, name_ + ": " + std::strerror(saved));
  }
  unlink(name_.c_str());
}

ScratchFile::~ScratchFile() {
  if (fd_ >= 0) close(fd_);
}

void ScratchFile::TakeAll(int fd, const std::string& what) {
  std::vector<char> buffer(1 << 16);
  for (;;) {
    ssize_t n = read(fd, buffer.data(), buffer.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) FailRun(platform::kErrDiskRead, ErrorSite::FileRead, what + ": cannot be read: " + std::strerror(errno));
    if (n == 0) return;
    for (ssize_t put = 0; put < n;) {
      ssize_t m = write(fd_, buffer.data() + put, static_cast<std::size_t>(n - put));
      if (m < 0 && errno == EINTR) continue;
      if (m <= 0) FailRun(platform::kErrDiskWrite, ErrorSite::FileWrite, name_ + ": " + std::strerror(m < 0 ? errno : ENOSPC));
      put += m;
    }
  }
}

int ScratchFile::Rewound() {
  lseek(fd_, 0, SEEK_SET);
  return fd_;
}

}  // namespace files
