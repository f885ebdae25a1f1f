#pragma once
// The check of a whole file set, as `yearend check` runs it: each file cut
// into parts (up to four, of at least 20,000 records, as the processors
// allow), the first part of the employees checked on this thread and
// every other part on a helper beside it. A helper's findings are held
// (256 KiB in memory, the rest in an unnamed temporary file) until the
// parts before it are out, so that the messages come in file order as
// one pass over both files would give them; the totals and the numbers
// for the repeated-SSN and TIN warnings are gathered from the parts.

#include <iosfwd>
#include <string>
#include <vector>

#include "filing/checks.h"
#include "filing/finding.h"
#include "filing/profile.h"
#include "filing/tax_year.h"
#include "filing/totals.h"

namespace commands {

struct CheckOutcome {
  int errors = 0;
  int warnings = 0;
  filing::FilingTotals totals;
};

// Checks file set `name`, writing every finding on `messages`: first the
// profile's, from `profileFindings(hasEmployees, hasContractors)`, then
// the employer file's, the employees', the contractors' and the end
// step's; each record held to `moreRules` too (may be null; called from
// several threads at once). A file that cannot be read ends the command
// (exit 2).
CheckOutcome CheckBothFiles(const std::string& name, const filing::TaxYear& taxYear, const filing::Profile& profile,
                            std::vector<filing::Finding> (*profileFindings)(const std::string&, bool, bool),
                            const filing::RecordRules* moreRules, std::ostream& messages);

}  // namespace commands
