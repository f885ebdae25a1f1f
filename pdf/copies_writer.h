#pragma once
// The plain-paper copies of one tax year as one PDF, written a page at a
// time into a byte sink: a W-2 page (Copies B, C and 2), a 1099-NEC or a
// 1099-MISC Copy B, a W-2c copy, a corrected 1099 Copy B. What is the same on every page of a kind (boxes,
// captions, legends) is drawn once, in a form all pages of that kind
// show; each page holds only its values, compressed. Nothing of a page is
// kept once it is written, so any count of pages takes the same memory.

#include <array>
#include <string>
#include <vector>

#include "files/byte_sink.h"
#include "pdf/content_stream.h"
#include "pdf/deflater.h"
#include "pdf/form_drawing.h"
#include "pdf/form_layout.h"
#include "pdf/form_values.h"
#include "pdf/page_tree.h"
#include "pdf/pdf_failure.h"
#include "pdf/pdf_file.h"

namespace pdf {

// W-2 Copies B, C and 2 on one page; 1099 Copy B; a W-2c copy a page; a
// 1099 Copy B with its CORRECTED box marked.
enum class PageKind { kW2, kNec, kMisc, kW2cB, kW2cC, kW2c2, kNecCorrected, kMiscCorrected };
inline constexpr std::size_t kPageKinds = 8;

class CopiesWriter {
 public:
  // Starts the document in `sink`. A document of many pages keeps part of
  // its cross-reference table in an unnamed temporary file of
  // `scratchFolder` (the output's folder, so that it lands where there is
  // room for the output).
  CopiesWriter(int tax_year, files::ByteSink& sink, std::string scratchFolder = ".");
  CopiesWriter(const CopiesWriter&) = delete;
  CopiesWriter& operator=(const CopiesWriter&) = delete;

  // Adds a page of `kind` showing `values` (ids as the kind's layout has
  // them). Throws std::logic_error for a value without a box (nothing of
  // the page written), PdfFailure when compressing fails.
  void AddPage(PageKind kind, const FormValues& values);
  int PageCount() const { return tree_.PageCount(); }
  // Ends the document: the page tree's last nodes, the catalog, the
  // cross-reference table.
  void Finish();

  // The layout of a page of `kind`, in page points from the top left.
  const FormLayout& Layout(PageKind kind) const { return layouts_[Index(kind)]; }

 private:
  static std::size_t Index(PageKind kind) { return static_cast<std::size_t>(kind); }
  // The resources of the pages of `kind`, its frame written on first use.
  int ResourcesOf(PageKind kind);

  PdfFile file_;
  PageTree tree_;
  Deflater deflater_;
  ContentStream stream_;
  std::array<FormLayout, kPageKinds> layouts_;
  std::vector<SlotIndex> slots_;  // by kind, indexing layouts_
  std::array<int, kPageKinds> resources_{};
  std::string fonts_;  // the /Font dictionary every stream uses
};

}  // namespace pdf
