#pragma once
// The IRS's bulk TIN Matching request, one line a contractor:
// `TIN type;TIN;name;account number`, the TIN type from the form of the
// contractor's number (an SSN 2, an EIN 1, nine bare digits 3), the TIN as
// nine digits, the name as TIN Matching takes it (cut to 40 characters,
// with a warning) and the record number as the account number.

#include <string>

#include "data/records.h"
#include "verify/ssnvs_request.h"

namespace verify {

struct TinMatchAsked {
  char type = '3';   // '1' EIN, '2' SSN, '3' undetermined
  std::string tin;   // its digits
  std::string name;  // as TIN Matching takes it, cut to its length
};

TinMatchAsked TinMatchAskedOf(const data::ContractorRecord& contractor);

// "2;234567890;JOHN SMITH": the asked values as a kept result holds them.
std::string TinMatchAskedText(const TinMatchAsked& asked);

inline constexpr std::size_t kTinMatchNameLength = 40;

// The line of contractor record `record` (from 1) of `fileName`. A number
// that is neither an SSN, an EIN nor nine digits, or a name without a
// letter or digit, cannot be asked about.
RequestLine TinMatchRequestLine(const data::ContractorRecord& contractor, int record, const std::string& fileName);

}  // namespace verify
