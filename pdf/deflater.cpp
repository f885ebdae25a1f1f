#include "pdf/deflater.h"

#include "pdf/pdf_failure.h"

namespace pdf {

namespace {

[[noreturn]] void Fail(const char* step, int status) {
  throw PdfFailure(std::string("compressing a page failed (zlib ") + step + " " + std::to_string(status) + ")");
}

}  // namespace

Deflater::Deflater() {
  // The fastest level: pages are small, and the default level only saves
  // some 4% of the file for about 11% more time.
  int status = deflateInit(&stream_, Z_BEST_SPEED);
  if (status != Z_OK) Fail("init", status);
}

Deflater::~Deflater() { deflateEnd(&stream_); }

std::string_view Deflater::Compress(std::string_view data) {
  int status = deflateReset(&stream_);
  if (status != Z_OK) Fail("reset", status);
  out_.resize(deflateBound(&stream_, static_cast<uLong>(data.size())));
  stream_.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
  stream_.avail_in = static_cast<uInt>(data.size());
  stream_.next_out = reinterpret_cast<Bytef*>(out_.data());
  stream_.avail_out = static_cast<uInt>(out_.size());
  status = deflate(&stream_, Z_FINISH);
  if (status != Z_STREAM_END) Fail("deflate", status);
  return std::string_view(out_.data(), stream_.total_out);
}

}  // namespace pdf
