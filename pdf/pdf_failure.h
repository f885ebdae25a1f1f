#pragma once
// A PDF that could not be made: zlib or qpdf failed (out of memory,
// mostly); what() says which step and why.

#include <stdexcept>

namespace pdf {

class PdfFailure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace pdf
