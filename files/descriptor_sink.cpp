#include "files/descriptor_sink.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/run_end.h"

namespace files {

namespace {

constexpr std::size_t kBufferBytes = 1 << 18;

}  // namespace

DescriptorSink::DescriptorSink(int fd, std::string name) : fd_(fd), name_(std::move(name)), buffer_(kBufferBytes) {}

DescriptorSink::~DescriptorSink() {
  if (failed_ || held_ == 0) return;
  // No run may end from a destructor: what cannot be written now is lost
  // with the run that is ending anyway.
  std::size_t put = 0;
  while (put < held_) {
    ssize_t n = write(fd_, buffer_.data() + put, held_ - put);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    put += static_cast<std::size_t>(n);
  }
}

void DescriptorSink::WriteOut(const char* bytes, std::size_t count) {
  std::size_t put = 0;
  while (put < count) {
    ssize_t n = write(fd_, bytes + put, count - put);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      failed_ = true;
      platform::FailRun(platform::kErrDiskWrite, platform::ErrorSite::FileWrite,
                        name_ + ": cannot be written: " + std::strerror(n < 0 ? errno : ENOSPC));
    }
    put += static_cast<std::size_t>(n);
  }
}

void DescriptorSink::Put(std::string_view bytes) {
  if (held_ + bytes.size() > buffer_.size()) {
    Flush();
    if (bytes.size() >= buffer_.size()) {
      WriteOut(bytes.data(), bytes.size());
      return;
    }
  }
  if (bytes.empty()) return;
  std::memcpy(buffer_.data() + held_, bytes.data(), bytes.size());
  held_ += bytes.size();
}

void DescriptorSink::Flush() {
  std::size_t held = held_;
  held_ = 0;
  WriteOut(buffer_.data(), held);
}

}  // namespace files
