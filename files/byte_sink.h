#pragma once
// Where a writer puts the bytes of a file as it makes them: a file being
// written, a string in memory, or a comparison with a file already
// written. Writers take a sink so that they make their bytes in one pass
// without holding the whole file, whatever receives them.

#include <string>
#include <string_view>

namespace files {

class ByteSink {
 public:
  virtual ~ByteSink() = default;
  // Takes the next bytes of the file; a sink that cannot take them ends
  // the run (or throws) as its own contract says.
  virtual void Put(std::string_view bytes) = 0;
};

// Appends everything to a string: for tests and for files small enough to
// be held.
class StringSink : public ByteSink {
 public:
  explicit StringSink(std::string& bytes) : bytes_(bytes) {}
  void Put(std::string_view bytes) override { bytes_.append(bytes); }

 private:
  std::string& bytes_;
};

}  // namespace files
