#pragma once
// The messages of a command that goes through many records, written to
// standard error through a buffer: a run with a finding on every record
// makes a few large writes instead of one or more a line. Flushed when
// full, before the command writes to standard output, and at its end
// (also when a failure unwinds it, so the messages stay before the
// failure's own line).

#include <array>
#include <ostream>
#include <streambuf>

namespace commands {

class MessageStream : public std::ostream {
 public:
  // Writes to file descriptor `fd` (2, standard error).
  explicit MessageStream(int fd = 2);
  ~MessageStream() override;
  MessageStream(const MessageStream&) = delete;
  MessageStream& operator=(const MessageStream&) = delete;

 private:
  class Buffer : public std::streambuf {
   public:
    explicit Buffer(int fd);
    int sync() override;

   protected:
    int_type overflow(int_type c) override;
    std::streamsize xsputn(const char* bytes, std::streamsize count) override;

   private:
    void WriteOut();
    int fd_;
    std::array<char, 64 * 1024> bytes_;
  };
  Buffer buffer_;
};

}  // namespace commands
