#pragma once
// Content streams compressed with zlib's deflate, as /FlateDecode takes
// them; one compressor reused for every stream of a document.

#include <zlib.h>

#include <stdexcept>
#include <string>
#include <string_view>

namespace pdf {

// The PDF could not be made (zlib out of memory, mostly); what() says what
// failed.
class PdfFailure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Deflater {
 public:
  Deflater();
  ~Deflater();
  Deflater(const Deflater&) = delete;
  Deflater& operator=(const Deflater&) = delete;

  // `data` compressed whole; valid until the next call.
  std::string_view Compress(std::string_view data);

 private:
  z_stream stream_{};
  std::string out_;
};

}  // namespace pdf
