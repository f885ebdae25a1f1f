#include "commands/output_file.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>

#include "files/record_file.h"
#include "platform/run_end.h"

namespace commands {

namespace {

using platform::ErrorSite;

// The bytes gathered before each write.
constexpr std::size_t kBufferBytes = 1 << 20;

std::string Reason(const std::string& name, int errnoValue) { return name + ": " + std::strerror(errnoValue); }

// An existing file that its owner may not write, or a folder, is refused
// before anything is written.
void RefuseReadOnly(const std::string& name) {
  struct stat info;
  if (stat(name.c_str(), &info) != 0) return;
  if (S_ISDIR(info.st_mode) || (info.st_mode & S_IWUSR) == 0) {
    platform::FailRun(platform::kErrAccessDenied, ErrorSite::FileCreate, name + ": read-only");
  }
}

}  // namespace

OutputFile::OutputFile(std::string name, files::FileSteps& steps)
    : name_(std::move(name)), temporary_(files::ReplacementName(name_)), steps_(steps) {}

OutputFile::~OutputFile() {
  if (committed_) return;
  if (fd_ >= 0) steps_.Close(fd_);
  if (created_) steps_.Unlink(temporary_);
}

void OutputFile::Put(std::string_view bytes) {
  if (buffer_.size() + bytes.size() > kBufferBytes) WriteBuffer();
  if (bytes.size() >= kBufferBytes) {
    buffer_ = bytes;
    WriteBuffer();
    return;
  }
  buffer_.append(bytes);
}

void OutputFile::WriteBuffer() {
  if (!created_) {
    RefuseReadOnly(name_);
    steps_.Unlink(temporary_);  // the leftover of a run that was cut short
    fd_ = steps_.CreateExclusive(temporary_);
    if (fd_ < 0) {
      int saved = errno;
      platform::FailRun(files::OpenErrorFor(temporary_, saved), ErrorSite::FileCreate, Reason(temporary_, saved));
    }
    created_ = true;
  }
  std::size_t put = 0;
  while (put < buffer_.size()) {
    ssize_t n = steps_.Write(fd_, buffer_.data() + put, buffer_.size() - put);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) Fail(ErrorSite::FileWrite, n < 0 ? errno : ENOSPC);
    put += static_cast<std::size_t>(n);
  }
  buffer_.clear();
}

void OutputFile::Fail(ErrorSite site, int errnoValue) {
  std::string reason = Reason(temporary_, errnoValue);
  if (fd_ >= 0) steps_.Close(fd_);
  fd_ = -1;
  steps_.Unlink(temporary_);
  created_ = false;
  platform::FailRun(platform::kErrDiskWrite, site, reason);
}

void OutputFile::SyncAndClose() {
  WriteBuffer();
  std::string().swap(buffer_);
  if (steps_.Sync(fd_) != 0) Fail(ErrorSite::FileSync, errno);
  int fd = fd_;
  fd_ = -1;
  if (steps_.Close(fd) != 0 && errno != EINTR) Fail(ErrorSite::FileClose, errno);
}

void OutputFile::Commit() {
  SyncAndClose();
  if (steps_.Rename(temporary_, name_) != 0) Fail(ErrorSite::FileReplace, errno);
  committed_ = true;
  files::SyncFolderOf(name_, steps_);
}

void OutputFile::CloseAndLeave() {
  SyncAndClose();
  committed_ = true;
}

void RenameTemporary(const std::string& name, files::FileSteps& steps) {
  std::string temporary = files::ReplacementName(name);
  if (steps.Rename(temporary, name) != 0) {
    int saved = errno;
    steps.Unlink(temporary);
    platform::FailRun(platform::kErrDiskWrite, ErrorSite::FileReplace, Reason(temporary, saved));
  }
}

void RemoveTemporary(const std::string& name, files::FileSteps& steps) { steps.Unlink(files::ReplacementName(name)); }

}  // namespace commands
