// Reading many records at once, for the runs that go through a whole file.

#include <unistd.h>

#include <cerrno>

#include "files/record_file.h"

namespace files {

std::int64_t RecordFile::ReadWholeRecords(void* records, std::int64_t count) {
  auto* bytes = static_cast<std::uint8_t*>(records);
  const auto size = static_cast<std::int64_t>(recordSize_);
  const std::int64_t wanted = count * size;
  const off_t offset = static_cast<off_t>(position_ * size);
  std::int64_t got = 0;
  while (got < wanted) {
    ssize_t n = pread(fd_, bytes + got, static_cast<std::size_t>(wanted - got), offset + static_cast<off_t>(got));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    got += n;
  }
  std::int64_t whole = got / size;
  position_ += whole;
  return whole;
}

}  // namespace files
