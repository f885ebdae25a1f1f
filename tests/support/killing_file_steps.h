#pragma once
// The system calls of a file replacement, real except that the process
// ends at once, as if killed, when the Nth one is about to be made: no
// clean-up runs and nothing more is written. Run in a child process
// (child_process.h): the exit code kKilledExit says the kill point was
// reached; N = 1, 2, ... until the child ends otherwise visits every kill
// point of the run.

#include <string>

#include "files/file_replace.h"

namespace testing_support {

inline constexpr int kKilledExit = 77;

class KillingFileSteps : public files::FileSteps {
 public:
  explicit KillingFileSteps(int killAt) : killAt_(killAt) {}

  int CreateExclusive(const std::string& path) override;
  ssize_t Write(int fd, const void* bytes, std::size_t count) override;
  int Sync(int fd) override;
  int Close(int fd) override;
  int Rename(const std::string& from, const std::string& to) override;
  int Unlink(const std::string& path) override;
  int OpenDirectory(const std::string& path) override;

 private:
  void MaybeKilled();
  int killAt_;
  int calls_ = 0;
};

}  // namespace testing_support
