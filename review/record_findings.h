#pragma once
// The findings of `yearend check` for each record of the list, worded as
// the check prints them, for the rows above the review screen's key line:
// the record's own rules, an employee's state against the employer's, the
// kept SSN and TIN verification answers, and an SSN or TIN that an
// earlier record of the file holds.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/records.h"
#include "filing/profile.h"
#include "filing/tax_year.h"
#include "review/record_list.h"
#include "verify/result_findings.h"

namespace review {

// The checks as the file set's profile allows them: its tax year, or why
// the checks cannot be run (a profile without a supported year).
struct ReviewChecks {
  const filing::TaxYear* taxYear = nullptr;
  std::string unavailable;
  std::string note;  // how the year was chosen, when not by the profile
  std::string fileSetName;
  filing::Profile profile;
  std::optional<data::EmployerRecord> employer;
  std::shared_ptr<const verify::KeptAnswers> kept;  // none when unreadable
};

// Reads NAME.toml for its tax year; without a NAME.toml, the latest
// supported year's rules, and a note that says so. Reads the employer
// record and the kept verification answers too.
ReviewChecks ChecksOfFileSet(const std::string& fileSetName);

// The finding lines of each record of `list`, by index; nothing when the
// checks cannot be run, so that the screen never calls a record clean that
// was not checked.
using ListFindings = std::optional<std::vector<std::vector<std::string>>>;
ListFindings FindingsOfList(const ReviewChecks& checks, const RecordList& list);

}  // namespace review
