#pragma once
// Bytes written, through a buffer, to a descriptor that is already open,
// such as standard output feeding a pipe. A write that fails (a full
// disk behind a redirection, a closed terminal) ends the run with 101,
// naming the output, so that lost output is never taken for success.

#include <string>
#include <string_view>
#include <vector>

#include "files/byte_sink.h"

namespace files {

class DescriptorSink : public ByteSink {
 public:
  DescriptorSink(int fd, std::string name);
  // Writes what the buffer holds; the bytes not yet written at a failure
  // are lost, as the run ends.
  ~DescriptorSink() override;
  void Put(std::string_view bytes) override;
  void Flush();

 private:
  void WriteOut(const char* bytes, std::size_t count);
  int fd_;
  std::string name_;
  std::vector<char> buffer_;
  std::size_t held_ = 0;
  bool failed_ = false;
};

}  // namespace files
