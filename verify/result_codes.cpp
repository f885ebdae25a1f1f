#include "verify/result_codes.h"

namespace verify {

namespace {

// SSNVS Handbook, "Returned File Format", position 98. The 2007 codes 2
// and 4 spoke of the gender, which the SSA no longer checks (09/24/11).
constexpr ResultCode kSsnvsCodes[] = {
    {' ', "verified", Outcome::kVerified, "a", ""},
    {'1', "SSN not in file (never issued)", Outcome::kError, "a", "the SSN as on the employee's Social Security card"},
    {'3', "name matches; date of birth does not match", Outcome::kWarning, "a", ""},
    {'5', "name does not match; date of birth not checked", Outcome::kError, "e",
     "the name as on the employee's Social Security card"},
    {'6', "SSN did not verify; other reason", Outcome::kWarning, "a", ""},
};

// Publication 2108-A's result indicators.
constexpr ResultCode kTinMatchCodes[] = {
    {'0', "TIN and name combination matches IRS records", Outcome::kVerified, "", ""},
    {'1', "TIN missing or not nine digits", Outcome::kWarning, "", ""},
    {'2', "TIN not currently issued", Outcome::kError, "", "a new Form W-9 from the recipient"},
    {'3', "TIN and name combination does not match IRS records", Outcome::kError, "",
     "the name and TIN as on the recipient's Form W-9"},
    {'4', "invalid request", Outcome::kWarning, "", ""},
    {'5', "duplicate request", Outcome::kWarning, "", ""},
    {'6', "matched on SSN", Outcome::kVerified, "", ""},
    {'7', "matched on EIN", Outcome::kVerified, "", ""},
    {'8', "matched on both SSN and EIN", Outcome::kVerified, "", ""},
};

template <std::size_t N>
const ResultCode* Find(const ResultCode (&codes)[N], char code) {
  for (const ResultCode& entry : codes) {
    if (entry.code == code) return &entry;
  }
  return nullptr;
}

}  // namespace

const ResultCode* FindResultCode(Service service, char code) {
  return service == Service::kSsnvs ? Find(kSsnvsCodes, code) : Find(kTinMatchCodes, code);
}

std::string_view ServiceName(Service service) { return service == Service::kSsnvs ? "SSNVS" : "TIN Matching"; }

}  // namespace verify
