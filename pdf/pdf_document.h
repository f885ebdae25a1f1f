#pragma once
// A compressed PDF document under construction, held by libharu, with the
// two standard fonts the forms use (Helvetica and Helvetica-Bold in
// WinAnsiEncoding: no font files). libharu keeps every page in memory
// until the document is saved; pages that share one content stream cost
// only what they draw themselves.

#include <hpdf.h>

#include <cstdint>
#include <stdexcept>
#include <vector>

#include "pdf/form_layout.h"

namespace pdf {

// libharu refused an operation (out of memory, mostly); what() names its
// error code.
class PdfFailure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class PdfDocument {
 public:
  PdfDocument();
  ~PdfDocument();
  PdfDocument(const PdfDocument&) = delete;
  PdfDocument& operator=(const PdfDocument&) = delete;

  // A new Letter page, its fonts known to it in a fixed order so that a
  // content stream drawn on one page can be shared by others.
  HPDF_Page AddLetterPage();
  HPDF_Font Font(Weight weight) const { return weight == Weight::kBold ? bold_ : regular_; }

  // Throws PdfFailure when libharu has reported an error since the start.
  void ThrowIfFailed() const;
  // The whole document's bytes.
  std::vector<std::uint8_t> Save();

 private:
  struct Failure {
    HPDF_STATUS error = HPDF_OK;
    HPDF_STATUS detail = 0;
  };
  static void OnError(HPDF_STATUS error, HPDF_STATUS detail, void* failure);

  Failure failure_;
  HPDF_Doc doc_ = nullptr;
  HPDF_Font regular_ = nullptr;
  HPDF_Font bold_ = nullptr;
};

}  // namespace pdf
