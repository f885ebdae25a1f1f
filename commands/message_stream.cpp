#include "commands/message_stream.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace commands {

MessageStream::Buffer::Buffer(int fd) : fd_(fd) { setp(bytes_.data(), bytes_.data() + bytes_.size()); }

// What cannot be written to standard error is lost: there is nowhere
// else to say so.
void MessageStream::Buffer::WriteOut() {
  const char* at = pbase();
  while (at < pptr()) {
    ssize_t n = ::write(fd_, at, static_cast<std::size_t>(pptr() - at));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    at += n;
  }
  setp(bytes_.data(), bytes_.data() + bytes_.size());
}

int MessageStream::Buffer::sync() {
  WriteOut();
  return 0;
}

MessageStream::Buffer::int_type MessageStream::Buffer::overflow(int_type c) {
  WriteOut();
  if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
  *pptr() = traits_type::to_char_type(c);
  pbump(1);
  return c;
}

std::streamsize MessageStream::Buffer::xsputn(const char* bytes, std::streamsize count) {
  std::streamsize put = 0;
  while (put < count) {
    if (pptr() == epptr()) WriteOut();
    std::streamsize room = epptr() - pptr();
    std::streamsize now = std::min(room, count - put);
    std::memcpy(pptr(), bytes + put, static_cast<std::size_t>(now));
    pbump(static_cast<int>(now));
    put += now;
  }
  return put;
}

MessageStream::MessageStream(int fd) : std::ostream(nullptr), buffer_(fd) { rdbuf(&buffer_); }

MessageStream::~MessageStream() { buffer_.pubsync(); }

}  // namespace commands
