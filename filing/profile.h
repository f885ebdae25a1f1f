#pragma once
// The filing profile NAME.toml: what the records do not hold and a filing
// needs (the tax year, the EFW2 submitter, the employer's kind, codes and
// contact, the payer's telephone). Each command names the keys it needs;
// a needed key that is missing, empty or malformed is an error naming the
// key and its line, and any key not needed takes its default.

#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace filing {

struct Profile {
  int taxYear = 0;
  struct Submitter {
    std::string bsoUserId, contactName, phone, email, preparerCode;
  } submitter;
  struct Employer {
    std::string kind, employmentCode, contactName, phone, email, signaturePin;
    bool thirdPartySickPay = false, terminatingBusiness = false, nonqualified457 = false;
  } employer;
  struct State {
    std::string location;  // the 3-digit location of Indiana's TID
  } state;
  struct Payer {
    bool combinedFederalState = false;  // the 1099s take part in the Combined Federal/State Filing
  } payer;
};

// Every message says which file, line and key; one message per problem.
class ProfileError : public std::runtime_error {
 public:
  explicit ProfileError(std::vector<std::string> messages);
  const std::vector<std::string>& Messages() const { return messages_; }

 private:
  std::vector<std::string> messages_;
};

// The keys each command needs, by their dotted names.
inline constexpr std::string_view kCheckProfileKeys[] = {"tax_year"};
inline constexpr std::string_view kPdfProfileKeys[] = {"tax_year"};
// The 1099 copies carry the payer's telephone number.
inline constexpr std::string_view kPdf1099ProfileKeys[] = {"tax_year", "employer.phone"};
inline constexpr std::string_view kIrisProfileKeys[] = {"tax_year", "employer.phone"};
inline constexpr std::string_view kEfw2ProfileKeys[] = {
    "tax_year",          "submitter.bso_user_id", "submitter.contact_name",   "submitter.phone",
    "submitter.email",   "submitter.preparer_code", "employer.kind",          "employer.employment_code",
    "employer.phone",    "employer.email"};

// A state file whose employer account number needs the profile's location.
inline constexpr std::string_view kEfw2LocationProfileKeys[] = {
    "tax_year",          "submitter.bso_user_id", "submitter.contact_name",   "submitter.phone",
    "submitter.email",   "submitter.preparer_code", "employer.kind",          "employer.employment_code",
    "employer.phone",    "employer.email",        "state.location"};

// NAME.toml for file set NAME.
std::string ProfileFileName(const std::string& fileSetName);

// Reads the profile from TOML text; `fileName` is for the messages.
// Throws ProfileError.
Profile ParseProfile(std::string_view text, const std::string& fileName, std::span<const std::string_view> neededKeys);

// Reads the file (throws ProfileError when it cannot be read, naming it).
Profile ReadProfile(const std::string& fileName, std::span<const std::string_view> neededKeys);

// The commented profile that `yearend profile NAME` writes, to fill in.
std::string ProfileTemplate(const std::string& fileSetName, int taxYear);

}  // namespace filing
