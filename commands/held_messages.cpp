#include "commands/held_messages.h"

namespace commands {

HeldMessages::HeldMessages(std::ostream& target, std::size_t limit)
    : std::ostream(nullptr), buffer_(target, limit) {
  rdbuf(&buffer_);
}

void HeldMessages::Release() { buffer_.Release(); }

void HeldMessages::Buffer::Release() {
  std::lock_guard<std::mutex> lock(mutex_);
  target_.write(bytes_.data(), static_cast<std::streamsize>(bytes_.size()));
  std::string().swap(bytes_);
  held_ = false;
  released_.notify_all();
}

std::streamsize HeldMessages::Buffer::xsputn(const char* bytes, std::streamsize count) {
  std::unique_lock<std::mutex> lock(mutex_);
  if (held_ && bytes_.size() + static_cast<std::size_t>(count) > limit_) {
    released_.wait(lock, [this] { return !held_; });
  }
  if (held_) {
    bytes_.append(bytes, static_cast<std::size_t>(count));
  } else {
    target_.write(bytes, count);
  }
  return count;
}

HeldMessages::Buffer::int_type HeldMessages::Buffer::overflow(int_type c) {
  if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
  char byte = traits_type::to_char_type(c);
  xsputn(&byte, 1);
  return c;
}

int HeldMessages::Buffer::sync() {
  std::lock_guard<std::mutex> lock(mutex_);
  if (!held_) target_.flush();
  return 0;
}

}  // namespace commands
