#pragma once
// One writer's bytes given to several sinks at once, in order: a file, a
// comparison and a digest, say.

#include <initializer_list>
#include <vector>

#include "files/byte_sink.h"

namespace files {

class TeeSink : public ByteSink {
 public:
  TeeSink(std::initializer_list<ByteSink*> sinks) : sinks_(sinks) {}
  void Put(std::string_view bytes) override {
    for (ByteSink* sink : sinks_) sink->Put(bytes);
  }

 private:
  std::vector<ByteSink*> sinks_;
};

}  // namespace files
