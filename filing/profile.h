#pragma once
// The filing profile NAME.toml: what the records do not hold and a filing
// needs (the tax year, the EFW2 submitter, the employer's kind, codes and
// contact, the payer's telephone). Each command names the keys it reads;
// a key it reads that is malformed, or a required one that is missing or
// empty, is an error naming the key and its line. Optional keys (the
// employer's contact name, the marks, the signature PIN) may be left out
// or empty; any key not read takes its default. The year's Forms 941 are
// an optional table: when it is there, each of its lines is read and
// required.

#include <array>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "filing/finding.h"
#include "filing/money.h"

namespace filing {

// One line of the year's Forms 941: its four quarters, or the one value a
// Form 944 filer gives.
struct Form941Line {
  std::array<Cents, 4> values{};
  int periods = 0;  // 4 quarters, 1 for a Form 944, 0 when not given
  Cents Year() const { return values[0] + values[1] + values[2] + values[3]; }
};

// The profile's optional [form941] table, lines as numbered on Form 941.
struct Form941 {
  bool given = false;
  Form941Line line2;   // wages, tips and other compensation
  Form941Line line3;   // federal income tax withheld
  Form941Line line5a;  // taxable social security wages
  Form941Line line5b;  // taxable social security tips
  Form941Line line5c;  // taxable Medicare wages and tips
  Form941Line line5d;  // wages subject to Additional Medicare Tax
  Form941Line line7;   // current quarter's adjustment for fractions of cents
};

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
  Form941 form941;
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
inline constexpr std::string_view kIrisProfileKeys[] = {"tax_year", "employer.phone", "payer.combined_federal_state"};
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

// The keys of `keys` and one more.
template <std::size_t N>
constexpr std::array<std::string_view, N + 1> WithKey(const std::string_view (&keys)[N], std::string_view more) {
  std::array<std::string_view, N + 1> all{};
  for (std::size_t i = 0; i < N; ++i) all[i] = keys[i];
  all[N] = more;
  return all;
}

// A state file whose employer account number needs the profile's location.
inline constexpr auto kEfw2LocationProfileKeys = WithKey(kEfw2ProfileKeys, "state.location");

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
