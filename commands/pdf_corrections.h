#pragma once
// pdf NAME --w2c and pdf NAME --corrected: the copies of the corrections
// made from what has been filed.

#include <string>

namespace commands {

struct CorrectionCopiesRequest {
  std::string name, output;
  bool full_tin = false;
};

// Form W-2c Copies B, C and 2 of each W-2c, a copy a page.
int DrawW2cCopies(const CorrectionCopiesRequest& request);

// Copy B of each corrected 1099 with its CORRECTED box marked, and plain
// Copy B of each new original.
int DrawCorrected1099Copies(const CorrectionCopiesRequest& request);

}  // namespace commands
