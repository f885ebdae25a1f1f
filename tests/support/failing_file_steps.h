#pragma once
// The system calls of a whole-file replacement, real except that the Nth
// one fails as on a full disk; a failing write puts half of its bytes on
// the disk first, a failing close still releases the descriptor. Tests
// count the failures instead of picking them: N = 1, 2, ... until Failed()
// stays false.

#include <sys/types.h>

#include <optional>
#include <string>

#include "files/file_replace.h"

namespace testing_support {

class FailingFileSteps : public files::FileSteps {
 public:
  explicit FailingFileSteps(int failAt) : failAt_(failAt) {}

  int CreateExclusive(const std::string& path) override;
  ssize_t Write(int fd, const void* bytes, std::size_t count) override;
  int Sync(int fd) override;
  int Close(int fd) override;
  int Rename(const std::string& from, const std::string& to) override;
  int Unlink(const std::string& path) override;
  int OpenDirectory(const std::string& path) override;

  // The step that failed ("create", "write", ...), when one did.
  const std::optional<std::string>& Failed() const { return failed_; }
  // True when the failure came after the new file was renamed into place.
  bool FailedAfterRename() const { return failedAfterRename_; }

 private:
  bool Fails(const char* step);
  int failAt_;
  int calls_ = 0;
  bool renamed_ = false;
  bool failedAfterRename_ = false;
  std::optional<std::string> failed_;
};

}  // namespace testing_support
