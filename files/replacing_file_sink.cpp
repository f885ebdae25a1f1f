#include "files/replacing_file_sink.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "files/record_file.h"
#include "platform/run_end.h"

namespace files {

namespace {

using platform::ErrorSite;

constexpr std::size_t kWriteBytes = 1 << 20;

void RefuseReadOnly(const std::string& name) {
  struct stat info;
  if (stat(name.c_str(), &info) != 0) return;
  if (S_ISDIR(info.st_mode) || (info.st_mode & S_IWUSR) == 0) {
    platform::FailRun(platform::kErrAccessDenied, ErrorSite::FileCreate, name + ": read-only");
  }
}

}  // namespace

ReplacingFileSink::ReplacingFileSink(std::string name, FileSteps& steps)
    : name_(std::move(name)), temporary_(ReplacementName(name_)), steps_(steps) {
  RefuseReadOnly(name_);
  steps_.Unlink(temporary_);  // the leftover of a run that was cut short
  fd_ = steps_.CreateExclusive(temporary_);
  if (fd_ < 0) {
    int saved = errno;
    platform::FailRun(OpenErrorFor(temporary_, saved), ErrorSite::FileCreate,
                      temporary_ + ": " + std::strerror(saved));
  }
  buffer_.reserve(kWriteBytes);
}

ReplacingFileSink::~ReplacingFileSink() {
  if (!committed_) Discard();
}

void ReplacingFileSink::Discard() {
  if (fd_ >= 0) steps_.Close(fd_);
  fd_ = -1;
  steps_.Unlink(temporary_);
}

void ReplacingFileSink::Fail(ErrorSite site, int errnoValue) {
  std::string reason = temporary_ + ": " + std::strerror(errnoValue);
  Discard();
  committed_ = true;  // nothing left to remove
  platform::FailRun(platform::kErrDiskWrite, site, reason);
}

void ReplacingFileSink::Flush() {
  std::size_t put = 0;
  while (put < buffer_.size()) {
    ssize_t n = steps_.Write(fd_, buffer_.data() + put, buffer_.size() - put);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) Fail(ErrorSite::FileWrite, n < 0 ? errno : ENOSPC);
    put += static_cast<std::size_t>(n);
  }
  buffer_.clear();
}

void ReplacingFileSink::Put(std::string_view bytes) {
  if (buffer_.size() + bytes.size() > kWriteBytes) Flush();
  if (bytes.size() >= kWriteBytes) {
    buffer_.assign(bytes);
    Flush();
    return;
  }
  buffer_.append(bytes);
}

void ReplacingFileSink::Commit() {
  Flush();
  if (steps_.Sync(fd_) != 0) Fail(ErrorSite::FileSync, errno);
  int fd = fd_;
  fd_ = -1;
  if (steps_.Close(fd) != 0 && errno != EINTR) Fail(ErrorSite::FileClose, errno);
  if (steps_.Rename(temporary_, name_) != 0) Fail(ErrorSite::FileReplace, errno);
  committed_ = true;
  SyncFolderOf(name_, steps_);
}

}  // namespace files
