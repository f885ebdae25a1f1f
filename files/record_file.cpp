#include "files/record_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "platform/run_end.h"

namespace files {

using platform::FailRun;
using platform::ErrorSite;
using platform::kErrDiskWrite;
using platform::kErrDiskRead;
using platform::kErrAccessDenied;
using platform::kErrPathNotFound;
using platform::OpenErrorNumber;

std::string DirectoryPart(const std::string& name) {
  auto slash = name.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return name.substr(0, slash);
}

namespace {

bool OwnerCannotWrite(const struct stat& info) { return (info.st_mode & S_IWUSR) == 0; }

std::string Reason(int errnoValue) { return std::strerror(errnoValue); }

}  // namespace

int OpenErrorFor(const std::string& name, int errnoValue) {
  if (errnoValue == ENOENT) {
    struct stat info;
    if (stat(DirectoryPart(name).c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) return kErrPathNotFound;
  }
  return OpenErrorNumber(errnoValue);
}

int OpenReadWrite(const std::string& name) {
  struct stat info;
  if (stat(name.c_str(), &info) == 0) {
    if (S_ISDIR(info.st_mode) || OwnerCannotWrite(info)) return -kErrAccessDenied;
  }
  int fd = open(name.c_str(), O_RDWR | O_CLOEXEC);
  if (fd < 0) return -OpenErrorFor(name, errno);
  return fd;
}

RecordFile::~RecordFile() {
  if (fd_ >= 0) close(fd_);
}

int RecordFile::TryOpenExisting() {
  if (fd_ >= 0) Close();
  int fd = OpenReadWrite(name_);
  if (fd < 0) return -fd;
  fd_ = fd;
  position_ = 0;
  return 0;
}

void RecordFile::Adopt(int fd) {
  if (fd_ >= 0) Close();
  fd_ = fd;
  position_ = 0;
}

void RecordFile::OpenExisting() {
  int error = TryOpenExisting();
  if (error != 0) FailRun(error, ErrorSite::FileOpen, name_);
}

void RecordFile::Create() {
  if (fd_ >= 0) Close();
  struct stat info;
  if (stat(name_.c_str(), &info) == 0 && (S_ISDIR(info.st_mode) || OwnerCannotWrite(info))) {
    FailRun(kErrAccessDenied, ErrorSite::FileCreate, name_ + ": read-only");
  }
  int fd = open(name_.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) {
    int saved = errno;
    FailRun(OpenErrorFor(name_, saved), ErrorSite::FileCreate, name_ + ": " + Reason(saved));
  }
  fd_ = fd;
  position_ = 0;
}

void RecordFile::Read(void* record) {
  auto* bytes = static_cast<std::uint8_t*>(record);
  std::size_t got = 0;
  off_t offset = static_cast<off_t>(position_) * static_cast<off_t>(recordSize_);
  while (got < recordSize_) {
    ssize_t n = pread(fd_, bytes + got, recordSize_ - got, offset + static_cast<off_t>(got));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) FailRun(kErrDiskRead, ErrorSite::FileRead, name_ + ": " + Reason(errno));
    if (n == 0) FailRun(kErrDiskRead, ErrorSite::FileRead, name_ + ": read past the end");
    got += static_cast<std::size_t>(n);
  }
  ++position_;
}

void RecordFile::Write(const void* record) {
  const auto* bytes = static_cast<const std::uint8_t*>(record);
  std::size_t put = 0;
  off_t offset = static_cast<off_t>(position_) * static_cast<off_t>(recordSize_);
  off_t lengthBefore = static_cast<off_t>(ByteLength());
  while (put < recordSize_) {
    ssize_t n = pwrite(fd_, bytes + put, recordSize_ - put, offset + static_cast<off_t>(put));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      int saved = n < 0 ? errno : ENOSPC;
      if (offset + static_cast<off_t>(recordSize_) > lengthBefore) CutBackTo(std::min(offset, lengthBefore));
      FailRun(kErrDiskWrite, ErrorSite::FileWrite, name_ + ": " + Reason(saved));
    }
    put += static_cast<std::size_t>(n);
  }
  ++position_;
}

void RecordFile::CutBackTo(std::int64_t length) {
  // Neither the part just written nor a partial record it went over stays
  // at the end. When even this fails, the run ends with the write's error.
  if (ftruncate(fd_, static_cast<off_t>(length)) != 0) return;
}

std::vector<std::uint8_t> RecordFile::ReadRest() {
  std::vector<std::uint8_t> bytes;
  off_t offset = static_cast<off_t>(position_) * static_cast<off_t>(recordSize_);
  std::uint8_t chunk[8192];
  for (;;) {
    ssize_t n = pread(fd_, chunk, sizeof chunk, offset);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) FailRun(kErrDiskRead, ErrorSite::FileRead, name_ + ": " + Reason(errno));
    if (n == 0) break;
    bytes.insert(bytes.end(), chunk, chunk + n);
    offset += n;
  }
  position_ = static_cast<std::int64_t>(offset) / static_cast<std::int64_t>(recordSize_);
  return bytes;
}

std::int64_t RecordFile::ByteLength() {
  struct stat info;
  if (fstat(fd_, &info) != 0) FailRun(kErrDiskRead, ErrorSite::FileSize, name_ + ": " + Reason(errno));
  return static_cast<std::int64_t>(info.st_size);
}

std::int64_t RecordFile::Size() { return ByteLength() / static_cast<std::int64_t>(recordSize_); }

bool RecordFile::AtEnd() { return position_ * static_cast<std::int64_t>(recordSize_) >= ByteLength(); }

void RecordFile::Sync() {
  if (fsync(fd_) != 0) FailRun(kErrDiskWrite, ErrorSite::FileSync, name_ + ": " + Reason(errno));
}

void RecordFile::Close() {
  if (fd_ < 0) return;
  int fd = fd_;
  fd_ = -1;
  if (close(fd) != 0 && errno != EINTR) FailRun(kErrDiskWrite, ErrorSite::FileClose, name_ + ": " + Reason(errno));
}

}  // namespace files
