#pragma once
// One operator per file set: an advisory lock (flock) on the file
// NAME.LCK beside the data files, held by whoever writes to the set (an
// entry screen, a print run, the review screen, an import). The lock goes
// with the process, so a crash or kill never leaves a file set locked;
// the empty lock file itself stays.

#include <string>

namespace files {

// The lock file of file set `fileSetName`.
std::string LockFileName(const std::string& fileSetName);

class FileSetLock {
 public:
  FileSetLock() = default;
  ~FileSetLock() { Release(); }
  FileSetLock(const FileSetLock&) = delete;
  FileSetLock& operator=(const FileSetLock&) = delete;

  enum class Result { Acquired, HeldElsewhere, Failed };
  // Takes the lock of file set `fileSetName` without waiting (creating its
  // lock file owner-only when absent). HeldElsewhere: another process
  // holds it. Failed: the lock file cannot be opened (errno is kept in
  // Errno()). Taking a lock already held here is Acquired.
  Result TryAcquire(const std::string& fileSetName);
  void Release();
  bool Held() const { return fd_ >= 0; }
  int Errno() const { return errno_; }

 private:
  int fd_ = -1;
  int errno_ = 0;
};

}  // namespace files
