#pragma once
// The findings of `yearend check` for one record, worded as the check
// prints them, for the rows above the review screen's key line.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "filing/tax_year.h"
#include "review/record_list.h"

namespace review {

// The checks as the file set's profile allows them: its tax year, or why
// the checks cannot be run (a profile without a supported year).
struct ReviewChecks {
  const filing::TaxYear* taxYear = nullptr;
  std::string unavailable;
  std::string note;  // how the year was chosen, when not by the profile
};

// Reads NAME.toml for its tax year; without a NAME.toml, the latest
// supported year's rules, and a note that says so.
ReviewChecks ChecksOfFileSet(const std::string& fileSetName);

// The finding lines of record `index`; nothing when the checks cannot be
// run, so that the screen never calls a record clean that was not checked.
std::optional<std::vector<std::string>> FindingLines(const ReviewChecks& checks, const RecordList& list,
                                                     std::int64_t index);

}  // namespace review
