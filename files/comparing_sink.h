#pragma once
// A sink that compares the bytes a writer makes with a file already
// written, as they come, reading the file in blocks: whether the writer
// made that file byte for byte, and where they first differ.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "files/byte_sink.h"

namespace files {

class ComparingSink : public ByteSink {
 public:
  // Opens `name` read-only; a file that cannot be opened is noted (it then
  // differs at byte 0) with the reason.
  explicit ComparingSink(const std::string& name);
  ~ComparingSink() override;
  ComparingSink(const ComparingSink&) = delete;
  ComparingSink& operator=(const ComparingSink&) = delete;

  void Put(std::string_view bytes) override;

  // After the writer's last bytes: true when the file held exactly them.
  bool Same();
  // The offset (from 0) of the first byte that differs, or that one side
  // lacks; meaningful when Same() is false.
  std::uint64_t FirstDifference() const { return first_difference_; }
  // Empty when the file could be read; otherwise why not ("no such file").
  const std::string& ReadError() const { return read_error_; }

 private:
  // Reads the next block; false at the end of the file.
  bool Refill();

  int fd_ = -1;
  std::string read_error_;
  std::vector<char> block_;
  std::size_t held_ = 0, offset_ = 0;
  std::uint64_t compared_ = 0;
  std::uint64_t first_difference_ = 0;
  bool differs_ = false;
};

}  // namespace files
