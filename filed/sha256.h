#pragma once
// The SHA-256 of bytes given in pieces, as the note of a filed entry
// records it: 64 lower-case hexadecimal digits. Computed by qpdf's
// crypto provider.

#include <memory>
#include <string>
#include <string_view>

#include "files/byte_sink.h"

class QPDFCryptoImpl;

namespace filed {

class Sha256 {
 public:
  Sha256();
  ~Sha256();
  Sha256(const Sha256&) = delete;
  Sha256& operator=(const Sha256&) = delete;

  void Add(std::string_view bytes);
  // The digest of everything added; no more may be added after it.
  std::string HexDigest();

 private:
  std::shared_ptr<QPDFCryptoImpl> impl_;
  bool finished_ = false;
};

// A sink whose bytes are digested.
class Sha256Sink : public files::ByteSink {
 public:
  void Put(std::string_view bytes) override { sha_.Add(bytes); }
  std::string HexDigest() { return sha_.HexDigest(); }

 private:
  Sha256 sha_;
};

// The digest of `bytes` at once.
std::string Sha256Hex(std::string_view bytes);

}  // namespace filed
