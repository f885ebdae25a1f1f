#pragma once
// The filing profile NAME.toml: what the records do not hold and a filing
// needs (the tax year, the EFW2 submitter, the employer's kind, codes and
// contact, the payer's telephone). Each command names the keys it reads;
// a key it reads that is malformed, or a required one that is missing or
// empty, is an error naming the key and its line. Optional keys (the
// employer's contact name, the marks, the signature PIN) may be left out
// or empty; any key not read takes its default.

#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "filing/finding.h"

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
};

// Every message says which file, line and key; one message per problem.
class ProfileError : public std::runtime_error {
 public:
  explicit ProfileError(std::vector<std::string> messages);
  const std::vector<std::string>& Messages() const { return messages_; }

 private:
  std::vector<std::string> messages_;
};

// The keys each command reads, by their dotted names.
inline constexpr std::string_view kCheckProfileKeys[] = {"tax_year"};
inline constexpr std::string_view kPdfProfileKeys[] = {"tax_year"};
// The 1099 copies carry the payer's telephone number.
inline constexpr std::string_view kPdf1099ProfileKeys[] = {"tax_year", "employer.phone"};
inline constexpr std::string_view kIrisProfileKeys[] = {"tax_year", "employer.phone"};
inline constexpr std::string_view kEfw2ProfileKeys[] = {
    "tax_year",
    "submitter.bso_user_id",
    "submitter.contact_name",
    "submitter.phone",
    "submitter.email",
    "submitter.preparer_code",
    "employer.kind",
    "employer.employment_code",
    "employer.contact_name",
    "employer.phone",
    "employer.email",
    "employer.third_party_sick_pay",
    "employer.terminating_business",
    "employer.nonqualified_457",
    "employer.signature_pin",
};

// A filing command and the keys it reads.
struct ProfileUse {
  std::string_view command;  // "efw2"
  std::span<const std::string_view> keys;
};

// The filing commands that take a file set with employees and with
// contractors (efw2; iris; pdf), each with the keys it reads.
std::vector<ProfileUse> FilingUses(bool hasEmployees, bool hasContractors);

// NAME.toml for file set NAME.
std::string ProfileFileName(const std::string& fileSetName);

// Reads the profile from TOML text; `fileName` is for the messages.
// Throws ProfileError.
Profile ParseProfile(std::string_view text, const std::string& fileName, std::span<const std::string_view> neededKeys);

// Reads the file (throws ProfileError when it cannot be read, naming it).
Profile ReadProfile(const std::string& fileName, std::span<const std::string_view> neededKeys);

// What NAME.toml lacks for `uses`, as warnings: each key a command of
// `uses` reads that would stop it (missing, empty or malformed), naming
// the key, its line and the commands; a profile that cannot be read or
// parsed is one warning.
std::vector<Finding> CheckProfile(const std::string& fileSetName, std::span<const ProfileUse> uses);

// The commented profile that `yearend profile NAME` writes, to fill in.
std::string ProfileTemplate(const std::string& fileSetName, int taxYear);

}  // namespace filing
