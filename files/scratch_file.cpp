#include "files/scratch_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

#include "platform/run_end.h"

namespace files {

namespace {

// A file of the folder with a name of its own, removed at once.
int CreateNamedAndForget(const std::string& folder) {
  std::string name = folder + "/.yearend-scratch-XXXXXX";
  int fd = mkostemp(name.data(), O_CLOEXEC);
  if (fd >= 0) unlink(name.c_str());
  return fd;
}

}  // namespace

ScratchFile::ScratchFile(const std::string& folder) : folder_(folder.empty() ? "." : folder) {
  fd_ = open(folder_.c_str(), O_RDWR | O_TMPFILE | O_CLOEXEC, 0600);
  // File systems without unnamed files say so with EOPNOTSUPP or EISDIR.
  if (fd_ < 0 && (errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL)) fd_ = CreateNamedAndForget(folder_);
  if (fd_ < 0) {
    int saved = errno;
    platform::FailRun(platform::OpenErrorNumber(saved), platform::ErrorSite::FileCreate,
                      folder_ + ": no room for a temporary file: " + std::strerror(saved));
  }
}

ScratchFile::~ScratchFile() {
  if (fd_ >= 0) close(fd_);
}

void ScratchFile::Fail(int errnoValue) const {
  platform::FailRun(platform::kErrDiskWrite, platform::ErrorSite::FileWrite,
                    folder_ + ": a temporary file failed: " + std::strerror(errnoValue));
}

void ScratchFile::WriteAt(std::uint64_t offset, const void* bytes, std::size_t count) {
  const auto* from = static_cast<const char*>(bytes);
  while (count > 0) {
    ssize_t n = pwrite(fd_, from, count, static_cast<off_t>(offset));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) Fail(n < 0 ? errno : ENOSPC);
    from += n;
    offset += static_cast<std::uint64_t>(n);
    count -= static_cast<std::size_t>(n);
  }
}

void ScratchFile::ReadAt(std::uint64_t offset, void* bytes, std::size_t count) {
  auto* to = static_cast<char*>(bytes);
  while (count > 0) {
    ssize_t n = pread(fd_, to, count, static_cast<off_t>(offset));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) Fail(errno);
    if (n == 0) {  // past the end: never written
      std::memset(to, 0, count);
      return;
    }
    to += n;
    offset += static_cast<std::uint64_t>(n);
    count -= static_cast<std::size_t>(n);
  }
}

void ScratchFile::TakeAll(int fd, const std::string& what) {
  std::vector<char> buffer(1 << 16);
  for (;;) {
    ssize_t n = read(fd, buffer.data(), buffer.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      platform::FailRun(platform::kErrDiskRead, platform::ErrorSite::FileRead,
                        what + ": cannot be read: " + std::strerror(errno));
    }
    if (n == 0) return;
    WriteAt(taken_, buffer.data(), static_cast<std::size_t>(n));
    taken_ += static_cast<std::uint64_t>(n);
  }
}

int ScratchFile::Rewound() {
  lseek(fd_, 0, SEEK_SET);
  return fd_;
}

}  // namespace files
