#pragma once
// An unnamed temporary file in a folder: room for what a one-pass writer
// must keep until its end without holding it in memory. It has no name
// from the start (or loses it at once), so it is gone when closed or when
// the process ends, however it ends. Failures end the run with the
// folder's name and the reason (101 for a failed write or read).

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

 private:
  [[noreturn]] void Fail(int errnoValue) const;

  std::string folder_;
  int fd_ = -1;
};

}  // namespace files
