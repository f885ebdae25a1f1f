#pragma once
// The plain-paper copies of a file set as one PDF: for each employee, in
// file order, a page of W-2 Copies B, C and 2; then for each contractor,
// in file order, Copy B of its 1099-NEC and of its 1099-MISC, each on a
// page of its own. The records are taken as they are: checking them first
// is the caller's part.

#include <cstdint>
#include <vector>

#include "filing/file_set.h"
#include "pdf/copy_values.h"

namespace pdf {

struct CopySelection {
  bool employees = true;
  bool contractors = true;
};

struct CopiesPdf {
  std::vector<std::uint8_t> bytes;
  int w2_pages = 0;
  int nec_pages = 0;
  int misc_pages = 0;
};

// The file set must hold its employer record. Throws PdfFailure when the
// PDF library fails.
CopiesPdf RecipientCopies(const filing::FileSet& set, const CopySelection& selection, const CopyOptions& options);

}  // namespace pdf
