#include "files/staged_file.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>

#include "files/record_file.h"

namespace files {

namespace {

// Bytes held before a write: a few records' worth would mean a system
// call per record.
constexpr std::size_t kBlockBytes = 64 * 1024;

std::string Reason(const std::string& name, int errnoValue) { return name + ": " + std::strerror(errnoValue); }

}  // namespace

StagedFile::StagedFile(std::string name, FileSteps& steps)
    : steps_(steps), name_(std::move(name)), temporary_(ReplacementName(name_)) {
  struct stat info;
  if (stat(name_.c_str(), &info) == 0 && (S_ISDIR(info.st_mode) || (info.st_mode & S_IWUSR) == 0)) {
    platform::FailRun(platform::kErrAccessDenied, platform::ErrorSite::FileCreate, name_ + ": read-only");
  }
  steps_.Unlink(temporary_);
  fd_ = steps_.CreateExclusive(temporary_);
  if (fd_ < 0) {
    int saved = errno;
    platform::FailRun(OpenErrorFor(temporary_, saved), platform::ErrorSite::FileCreate, Reason(temporary_, saved));
  }
  held_.reserve(kBlockBytes);
}

StagedFile::~StagedFile() {
  if (!inPlace_) Discard();
}

void StagedFile::Discard() {
  if (fd_ >= 0) steps_.Close(fd_);
  fd_ = -1;
  steps_.Unlink(temporary_);
}

void StagedFile::Fail(platform::ErrorSite site, int errnoValue) {
  std::string reason = Reason(temporary_, errnoValue);
  Discard();
  platform::FailRun(platform::kErrDiskWrite, site, reason);
}

void StagedFile::Put(std::string_view bytes) {
  size_ += bytes.size();
  if (held_.size() + bytes.size() > kBlockBytes) WriteHeld();
  if (bytes.size() >= kBlockBytes) {
    held_.assign(bytes);
    WriteHeld();
  } else {
    held_.append(bytes);
  }
}

void StagedFile::WriteHeld() {
  std::size_t put = 0;
  while (put < held_.size()) {
    ssize_t n = steps_.Write(fd_, held_.data() + put, held_.size() - put);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) Fail(platform::ErrorSite::FileWrite, n < 0 ? errno : ENOSPC);
    put += static_cast<std::size_t>(n);
  }
  held_.clear();
}

void StagedFile::Finish() {
  WriteHeld();
  if (steps_.Sync(fd_) != 0) Fail(platform::ErrorSite::FileSync, errno);
  int fd = fd_;
  fd_ = -1;
  if (steps_.Close(fd) != 0 && errno != EINTR) Fail(platform::ErrorSite::FileClose, errno);
}

void StagedFile::PutInPlace() {
  if (steps_.Rename(temporary_, name_) != 0) Fail(platform::ErrorSite::FileReplace, errno);
  inPlace_ = true;
  SyncFolderOf(name_, steps_);
}

void PutNewFilesInPlace(std::span<StagedFile* const> files, FileSteps& steps) {
  for (std::size_t index = 0; index < files.size(); ++index) {
    StagedFile& file = *files[index];
    if (steps.Rename(file.temporary_, file.name_) == 0) {
      file.inPlace_ = true;
      continue;
    }
    int saved = errno;
    for (std::size_t before = 0; before < index; ++before) steps.Unlink(files[before]->name_);
    file.Fail(platform::ErrorSite::FileReplace, saved);
  }
  std::string synced;
  for (StagedFile* file : files) {
    std::string folder = DirectoryPart(file->name_);
    if (folder != synced) SyncFolderOf(file->name_, steps);
    synced = folder;
  }
}

}  // namespace files
