#pragma once
// The year's Forms 941 against the W-3: each 941 line, its four quarters
// added, beside the W-3 box it must agree with, and a warning for each
// pair that does not: a wage line that differs at all, a tax that differs
// by more than line 7's fractions of cents (added, without sign) and a
// cent a W-2. The IRS writes when the W-2s are more, the SSA when less.

#include <string>
#include <vector>

#include "filing/finding.h"
#include "filing/profile.h"
#include "filing/tax_year.h"
#include "filing/totals.h"

namespace filing {

struct Form941Comparison {
  std::string table;              // one line a pair, under a heading
  std::vector<Finding> findings;  // warnings, of `profileFileName`
};

Form941Comparison Compare941(const W3Totals& w3, const Form941& form941, const TaxYear& taxYear,
                             const std::string& profileFileName);

}  // namespace filing
