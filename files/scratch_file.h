#pragma once
// A file of the run's own that no one else sees: made beside `near` under
// a temporary name of this run and removed from the folder at once, so
// that it never outlives the run, owner-only, and read back from its
// start. For input that must be taken whole before the run goes on (a
// pipe read before a lock is taken).

#include <string>
#include <string_view>

namespace files {

class ScratchFile {
 public:
  // Ends the run, naming `near`'s folder, when it cannot be made.
  explicit ScratchFile(const std::string& near);
  ~ScratchFile();
  ScratchFile(const ScratchFile&) = delete;
  ScratchFile& operator=(const ScratchFile&) = delete;

  // Copies everything `fd` gives until its end; a failure ends the run,
  // naming `what` for a failed read.
  void TakeAll(int fd, const std::string& what);
  // The descriptor, at the start of what was taken.
  int Rewound();

 private:
  std::string name_;
  int fd_ = -1;
};

}  // namespace files
