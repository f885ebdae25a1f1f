#pragma once
// The values of the two verification services' files that no official
// text at hand states in full, each with where it comes from, so that a
// correction is made in one place. Every other position, code and rule is
// as the SSA's SSNVS Handbook ("Submission File Format", "Returned File
// Format") and the IRS's Publication 2108-A describe it.

#include <string_view>

namespace verify {

struct UncertainValues {
  // SSNVS request positions 124-127, echoed at 102-105 of the answer.
  std::string_view ssnvsRequesterId;
  std::string_view ssnvsRequesterIdSource;
  // SSNVS request positions 128-130, echoed at 106-108.
  std::string_view ssnvsMultipleRequestIndicator;
  std::string_view ssnvsMultipleRequestIndicatorSource;
  // What ends each line of both requests.
  std::string_view requestLineEnd;
  std::string_view requestLineEndSource;
  // The field of a bulk TIN Matching results line that holds the result,
  // counted from 1, and how many fields the line has.
  int tinMatchResultField;
  int tinMatchResultFields;
  std::string_view tinMatchResultFieldSource;
};

inline constexpr UncertainValues kUncertainValues = {
    .ssnvsRequesterId = "OEVS",
    .ssnvsRequesterIdSource =
        "SSNVS Handbook, Submission File Format: positions 124-127, 4 characters, alpha, no value stated in the "
        "copies read; OEVS (the online Employee Verification Service that SSNVS is) from a public converter; the "
        "requester's own code belonged to the older paper and diskette service",
    .ssnvsMultipleRequestIndicator = "000",
    .ssnvsMultipleRequestIndicatorSource =
        "SSNVS Handbook: positions 128-130, 3 digits, no value stated; 000 in two secondary sources",
    .requestLineEnd = "\r\n",
    .requestLineEndSource =
        "SSNVS Handbook: a .txt file of 130-character records, no character after a field; one record a line "
        "(CR LF, as the SSA's EFW2 files) as public converters write it; Publication 2108-A as payers' guides "
        "quote it: each line a record",
    .tinMatchResultField = 5,
    .tinMatchResultFields = 5,
    .tinMatchResultFieldSource =
        "Publication 2108-A as payers' guides quote it: the request returned with one additional field holding "
        "the result indicator; taken as a fifth field after the account number",
};

}  // namespace verify
