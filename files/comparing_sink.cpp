#include "files/comparing_sink.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace files {

namespace {

constexpr std::size_t kBlock = 1 << 16;

std::string ReasonOf(int error) { return error == ENOENT ? "no such file" : std::strerror(error); }

}  // namespace

ComparingSink::ComparingSink(const std::string& name) : block_(kBlock) {
  fd_ = ::open(name.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd_ < 0) {
    read_error_ = ReasonOf(errno);
    differs_ = true;
  }
}

ComparingSink::~ComparingSink() {
  if (fd_ >= 0) ::close(fd_);
}

bool ComparingSink::Refill() {
  for (;;) {
    ssize_t count = ::read(fd_, block_.data(), block_.size());
    if (count >= 0) {
      held_ = static_cast<std::size_t>(count);
      offset_ = 0;
      return count > 0;
    }
    if (errno == EINTR) continue;
    read_error_ = ReasonOf(errno);
    return false;
  }
}

void ComparingSink::Put(std::string_view bytes) {
  while (!differs_ && !bytes.empty()) {
    if (offset_ == held_ && !Refill()) {
      differs_ = true;
      first_difference_ = compared_;
      return;
    }
    std::size_t count = std::min(bytes.size(), held_ - offset_);
    const char* file = block_.data() + offset_;
    if (std::memcmp(file, bytes.data(), count) != 0) {
      std::size_t at = 0;
      while (file[at] == bytes[at]) ++at;
      differs_ = true;
      first_difference_ = compared_ + at;
      return;
    }
    offset_ += count;
    compared_ += count;
    bytes.remove_prefix(count);
  }
}

bool ComparingSink::Same() {
  if (differs_) return false;
  // The file must end where the writer ended.
  if (offset_ == held_ && !Refill() && read_error_.empty()) return true;
  differs_ = true;
  first_difference_ = compared_;
  return false;
}

}  // namespace files
