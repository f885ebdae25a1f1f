#include "files/output_file.h"

#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <set>

#include "files/record_file.h"
#include "files/temporary_name.h"
#include "platform/run_end.h"

namespace files {

namespace {

using platform::ErrorSite;
using platform::FailRun;

// Large writes, few system calls; small enough to be no burden.
constexpr std::size_t kBufferBytes = 1 << 20;
// Attempts at a fresh name before the run gives up.
constexpr int kNameAttempts = 16;

// Clears the leftovers of a folder the first time this process writes
// there: a run that writes many files into one folder (the IRIS files of
// a million contractors) looks through it once.
void ClearLeftoversOnce(const std::string& folder) {
  static std::mutex guard;
  static std::set<std::string> cleared;
  char* real = realpath(folder.c_str(), nullptr);
  std::string key = real ? real : folder;
  std::free(real);
  std::lock_guard<std::mutex> lock(guard);
  if (cleared.insert(key).second) RemoveLeftoverTemporaries(folder);
}

}  // namespace

OutputFile::OutputFile(const std::string& name, FileSteps& steps)
    : steps_(steps), target_(ResolveOutputTarget(name)) {
  ClearLeftoversOnce(DirectoryPart(target_.path));
  for (int attempt = 0; fd_ < 0; ++attempt) {
    temporary_ = TemporaryNameFor(target_.path);
    fd_ = steps_.CreateExclusive(temporary_);
    if (fd_ >= 0) break;
    int saved = errno;
    if (saved != EEXIST || attempt + 1 == kNameAttempts) {
      FailRun(OpenErrorFor(temporary_, saved), ErrorSite::FileCreate, temporary_ + ": " + std::strerror(saved));
    }
  }
  // Held until the close, so that no other run takes this for a leftover.
  flock(fd_, LOCK_EX | LOCK_NB);
  static const uid_t kUser = geteuid();
  static const gid_t kGroup = getegid();
  if (target_.exists && (target_.owner != kUser || target_.group != kGroup)) {
    // Only root may give a file away; anyone else keeps the file as theirs.
    if (fchown(fd_, target_.owner, target_.group) != 0) {
      [[maybe_unused]] int ignored = fchown(fd_, static_cast<uid_t>(-1), target_.group);
    }
  }
}

OutputFile::~OutputFile() {
  if (!inPlace_) Discard();
}

void OutputFile::Discard() {
  if (fd_ >= 0) steps_.Close(fd_);
  fd_ = -1;
  if (!temporary_.empty()) steps_.Unlink(temporary_);
  temporary_.clear();
}

void OutputFile::Fail(int number, ErrorSite site, int errnoValue) {
  std::string reason = target_.name + ": " + std::strerror(errnoValue);
  Discard();
  FailRun(number, site, reason);
}

void OutputFile::WriteOut(const char* bytes, std::size_t count) {
  std::size_t written = 0;
  while (written < count) {
    ssize_t n = steps_.Write(fd_, bytes + written, count - written);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) Fail(platform::kErrDiskWrite, ErrorSite::FileWrite, n < 0 ? errno : ENOSPC);
    written += static_cast<std::size_t>(n);
  }
}

void OutputFile::Flush() {
  if (held_ == 0) return;
  WriteOut(buffer_.get(), held_);
  held_ = 0;
}

void OutputFile::Put(std::string_view bytes) {
  if (bytes.empty()) return;
  put_ += bytes.size();
  if (held_ + bytes.size() > room_) {
    Flush();
    if (bytes.size() >= kBufferBytes) {
      WriteOut(bytes.data(), bytes.size());
      return;
    }
    // Not cleared first: a run of many small files (the IRIS set) would
    // clear a buffer's worth for each.
    if (!buffer_) {
      buffer_.reset(new char[kBufferBytes]);
      room_ = kBufferBytes;
    }
  }
  std::memcpy(buffer_.get() + held_, bytes.data(), bytes.size());
  held_ += bytes.size();
}

void OutputFile::Finish() {
  if (finished_) return;
  Flush();
  if (steps_.Sync(fd_) != 0) Fail(platform::kErrDiskWrite, ErrorSite::FileSync, errno);
  int fd = fd_;
  fd_ = -1;
  if (steps_.Close(fd) != 0 && errno != EINTR) {
    Fail(platform::kErrDiskWrite, ErrorSite::FileClose, errno);
  }
  finished_ = true;
  buffer_.reset();
  room_ = 0;
}

void OutputFile::PutInPlace() {
  Finish();
  if (inPlace_) return;
  // What took the target's place meanwhile and may not be replaced stays.
  struct stat info;
  if (lstat(target_.path.c_str(), &info) == 0 && !S_ISREG(info.st_mode) && !S_ISLNK(info.st_mode)) {
    std::string reason = target_.path + ": is " + FileKindText(info.st_mode) + ", not a regular file; not replaced";
    Discard();
    FailRun(platform::kErrAccessDenied, ErrorSite::FileReplace, reason);
  }
  if (steps_.Rename(temporary_, target_.path) != 0) {
    Fail(platform::kErrDiskWrite, ErrorSite::FileReplace, errno);
  }
  inPlace_ = true;
}

void OutputFile::Commit() {
  PutInPlace();
  SyncFolderOf(target_.path, steps_);
}

}  // namespace files
