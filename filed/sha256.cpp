#include "filed/sha256.h"

#include <qpdf/QPDFCryptoImpl.hh>
#include <qpdf/QPDFCryptoProvider.hh>

#include <stdexcept>

namespace filed {

Sha256::Sha256() : impl_(QPDFCryptoProvider::getImpl()) { impl_->SHA2_init(256); }

Sha256::~Sha256() = default;

void Sha256::Add(std::string_view bytes) {
  if (finished_) throw std::logic_error("SHA-256: bytes added after the digest");
  impl_->SHA2_update(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
}

std::string Sha256::HexDigest() {
  if (!finished_) {
    impl_->SHA2_finalize();
    finished_ = true;
  }
  std::string digest = impl_->SHA2_digest();
  static constexpr char kHex[] = "0123456789abcdef";
  std::string hex;
  hex.reserve(digest.size() * 2);
  for (unsigned char byte : digest) {
    hex += kHex[byte >> 4];
    hex += kHex[byte & 0xF];
  }
  return hex;
}

std::string Sha256Hex(std::string_view bytes) {
  Sha256 sha;
  sha.Add(bytes);
  return sha.HexDigest();
}

}  // namespace filed
