#pragma once
// An unnamed temporary file in a folder: room for what a run must keep
// until its end without holding it in memory (a one-pass writer's table,
// a pipe's input read whole before a lock is taken). It has no name from
// the start (or loses it at once), so it is gone when closed or when the
// process ends, however it ends; owner-only. Failures end the run with
// the folder's name and the reason (101 for a failed write or read).

#include <cstddef>
#include <cstdint>
#include <string>

namespace files {

class ScratchFile {
 public:
  explicit ScratchFile(const std::string& folder);
  ~ScratchFile();
  ScratchFile(const ScratchFile&) = delete;
  ScratchFile& operator=(const ScratchFile&) = delete;

  void WriteAt(std::uint64_t offset, const void* bytes, std::size_t count);
  // Reads exactly `count` bytes; bytes never written read as zeros.
  void ReadAt(std::uint64_t offset, void* bytes, std::size_t count);

  // Appends everything `fd` gives until its end; a failed read ends the
  // run naming `what`.
  void TakeAll(int fd, const std::string& what);
  // The descriptor, at the start of what was taken.
  int Rewound();

 private:
  [[noreturn]] void Fail(int errnoValue) const;

  std::string folder_;
  int fd_ = -1;
  std::uint64_t taken_ = 0;
};

}  // namespace files
