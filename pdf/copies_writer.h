#pragma once
// The plain-paper copies of one tax year as one PDF, a page at a time: a
// W-2 page (Copies B, C and 2), a 1099-NEC or a 1099-MISC Copy B, a W-2c
// copy, a corrected 1099 Copy B. What is
// the same on every page of a kind (boxes, captions, legends) is drawn
// once, in a content stream all pages of that kind share; each page holds
// only its values, so a page costs little memory and time.

#include <hpdf.h>

#include <array>
#include <cstdint>
#include <vector>

#include "pdf/form_layout.h"
#include "pdf/form_values.h"
#include "pdf/pdf_document.h"

namespace pdf {

// W-2 Copies B, C and 2 on one page; 1099 Copy B; a W-2c copy a page; a
// 1099 Copy B with its CORRECTED box marked.
enum class PageKind { kW2, kNec, kMisc, kW2cB, kW2cC, kW2c2, kNecCorrected, kMiscCorrected };
inline constexpr std::size_t kPageKinds = 8;

class CopiesWriter {
 public:
  explicit CopiesWriter(int tax_year);

  // Adds a page of `kind` showing `values` (ids as the kind's layout has
  // them). Throws PdfFailure when libharu fails, std::logic_error for a
  // value without a box.
  void AddPage(PageKind kind, const FormValues& values);
  int PageCount() const { return page_count_; }
  // The finished document.
  std::vector<std::uint8_t> Finish();

  // The layout of a page of `kind`, in page points from the top left.
  const FormLayout& Layout(PageKind kind) const { return layouts_[Index(kind)]; }

 private:
  static std::size_t Index(PageKind kind) { return static_cast<std::size_t>(kind); }

  PdfDocument document_;
  std::array<FormLayout, kPageKinds> layouts_;
  std::array<HPDF_Dict, kPageKinds> frames_{};  // each kind's shared stream, once drawn
  int page_count_ = 0;
};

}  // namespace pdf
