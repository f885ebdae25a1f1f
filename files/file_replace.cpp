#include "files/file_replace.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "files/record_file.h"
#include "platform/run_end.h"

namespace files {

using platform::FailRun;
using platform::ErrorSite;
using platform::kErrDiskWrite;
using platform::kErrAccessDenied;

int FileSteps::CreateExclusive(const std::string& path) {
  return open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
}

ssize_t FileSteps::Write(int fd, const void* bytes, std::size_t count) { return write(fd, bytes, count); }

int FileSteps::Sync(int fd) { return fsync(fd); }

int FileSteps::Close(int fd) { return close(fd); }

int FileSteps::Rename(const std::string& from, const std::string& to) { return std::rename(from.c_str(), to.c_str()); }

int FileSteps::Unlink(const std::string& path) { return unlink(path.c_str()); }

int FileSteps::OpenDirectory(const std::string& path) { return open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); }

std::string ReplacementName(const std::string& name) { return name + ".tmp"; }

namespace {

std::string Reason(const std::string& name, int errnoValue) { return name + ": " + std::strerror(errnoValue); }

// The temporary file of one replacement, until it is renamed over the old
// file; every failure before that removes it.
class Replacement {
 public:
  Replacement(FileSteps& steps, std::string name) : steps_(steps), name_(std::move(name)) {}

  void Create() {
    steps_.Unlink(name_);  // the leftover of a replacement that was cut short
    fd_ = steps_.CreateExclusive(name_);
    if (fd_ < 0) {
      int saved = errno;
      FailRun(OpenErrorFor(name_, saved), ErrorSite::FileCreate, Reason(name_, saved));
    }
  }

  void WriteAll(std::span<const std::uint8_t> bytes) {
    std::size_t put = 0;
    while (put < bytes.size()) {
      ssize_t n = steps_.Write(fd_, bytes.data() + put, bytes.size() - put);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) Fail(ErrorSite::FileWrite, n < 0 ? errno : ENOSPC);
      put += static_cast<std::size_t>(n);
    }
  }

  void SyncAndClose() {
    if (steps_.Sync(fd_) != 0) Fail(ErrorSite::FileSync, errno);
    int fd = fd_;
    fd_ = -1;
    if (steps_.Close(fd) != 0 && errno != EINTR) Fail(ErrorSite::FileClose, errno);
  }

  void RenameOver(const std::string& target) {
    if (steps_.Rename(name_, target) != 0) Fail(ErrorSite::FileReplace, errno);
  }

  // Removes the temporary file, if it is still there; never fails.
  void Discard() noexcept {
    if (fd_ >= 0) steps_.Close(fd_);
    fd_ = -1;
    steps_.Unlink(name_);
  }

 private:
  [[noreturn]] void Fail(ErrorSite site, int errnoValue) {
    std::string reason = Reason(name_, errnoValue);
    if (fd_ >= 0) steps_.Close(fd_);
    fd_ = -1;
    steps_.Unlink(name_);
    FailRun(kErrDiskWrite, site, reason);
  }

  FileSteps& steps_;
  std::string name_;
  int fd_ = -1;
};

void RefuseReadOnly(const std::string& name) {
  struct stat info;
  if (stat(name.c_str(), &info) != 0) return;
  if (S_ISDIR(info.st_mode) || (info.st_mode & S_IWUSR) == 0) {
    FailRun(kErrAccessDenied, ErrorSite::FileCreate, name + ": read-only");
  }
}

// Makes the rename itself durable.
void SyncFolder(FileSteps& steps, const std::string& folder) {
  int fd = steps.OpenDirectory(folder);
  if (fd < 0) FailRun(kErrDiskWrite, ErrorSite::FileSync, Reason(folder, errno));
  if (steps.Sync(fd) != 0) {
    int saved = errno;
    steps.Close(fd);
    FailRun(kErrDiskWrite, ErrorSite::FileSync, Reason(folder, saved));
  }
  steps.Close(fd);
}

}  // namespace

void ReplaceFile(const std::string& name, std::span<const std::uint8_t> bytes, FileSteps& steps) {
  RefuseReadOnly(name);
  Replacement replacement(steps, ReplacementName(name));
  replacement.Create();
  replacement.WriteAll(bytes);
  replacement.SyncAndClose();
  replacement.RenameOver(name);
  SyncFolderOf(name, steps);
}

void SyncFolderOf(const std::string& name, FileSteps& steps) { SyncFolder(steps, DirectoryPart(name)); }

struct ReplacingFileSink::Temporary : Replacement {
  using Replacement::Replacement;
};

ReplacingFileSink::ReplacingFileSink(std::string name, FileSteps& steps) : name_(std::move(name)), steps_(steps) {
  RefuseReadOnly(name_);
  temporary_ = std::make_unique<Temporary>(steps_, ReplacementName(name_));
  temporary_->Create();
  buffer_.reserve(kBufferBytes);
}

ReplacingFileSink::~ReplacingFileSink() {
  if (!committed_) temporary_->Discard();
}

void ReplacingFileSink::Put(std::string_view bytes) {
  if (buffer_.size() + bytes.size() > kBufferBytes) Flush();
  if (bytes.size() >= kBufferBytes) {
    temporary_->WriteAll({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()});
    return;
  }
  buffer_.append(bytes);
}

void ReplacingFileSink::Flush() {
  temporary_->WriteAll({reinterpret_cast<const std::uint8_t*>(buffer_.data()), buffer_.size()});
  buffer_.clear();
}

void ReplacingFileSink::Commit() {
  Flush();
  temporary_->SyncAndClose();
  temporary_->RenameOver(name_);
  committed_ = true;
  SyncFolderOf(name_, steps_);
}

}  // namespace files
