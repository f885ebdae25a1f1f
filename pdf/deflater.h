#pragma once
// Content streams compressed with zlib's deflate, as /FlateDecode takes
// them; one compressor reused for every stream of a document. A failure
// (zlib out of memory) throws PdfFailure.

#include <zlib.h>

#include <string>
#include <string_view>

namespace pdf {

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
