#include "filing/profile.h"
#include "filing/profile_values.h"
#include "filing/tax_year.h"

namespace filing {

namespace {

// One comment line a code: `#   "N"  none of the kinds below`.
std::string ChoiceLines(std::span<const CodeChoice> choices) {
  std::string lines;
  for (const CodeChoice& choice : choices) {
    lines += "#   \"" + std::string(1, choice.code) + "\"  " + std::string(choice.meaning) + "\n";
  }
  return lines;
}

}  // namespace

std::string ProfileTemplate(const std::string& fileSetName, int taxYear) {
  std::string text;
  text += "# Filing profile of file set " + fileSetName + ": what the data files do not hold\n";
  text += "# and a filing needs. Names, addresses and identification numbers come\n";
  text += "# from the records. Fill in the empty values between the quotes;\n";
  text += "# `yearend check " + fileSetName + "` says what a filing still lacks.\n";
  text += "\n";
  text += "# The year the wages and payments were paid in (supported: " + std::string(SupportedTaxYearsText()) + ").\n";
  text += "tax_year = " + std::to_string(taxYear) + "\n";
  text += R"(
# Who sends the W-2 file to the Social Security Administration. The file
# carries the employer's own name, address and EIN.
[submitter]
# The user ID of whoever uploads the file in the SSA's Business Services
# Online: 8 letters and digits, e.g. "ABCD1234".
bso_user_id = ""
# Whom the SSA calls or writes about the file, e.g. "JANE DOE".
contact_name = ""
# That person's telephone: area code and number, 10 digits, e.g. "2175550100".
phone = ""
# That person's e-mail address, e.g. "payroll@example.com".
email = ""
# Who prepared the file:
)";
  text += ChoiceLines(kPreparerCodes);
  text += R"(preparer_code = "L"

# The employer, as the W-2 file and the W-3 describe it; also the payer
# of the 1099s.
[employer]
# The kind of employer:
)";
  text += ChoiceLines(kKindOfEmployerCodes);
  text += R"(kind = ""
# The return the employer reports these wages on:
)";
  text += ChoiceLines(kEmploymentCodes);
  text += R"(employment_code = "R"
# Whom the SSA contacts about the employer's W-2s; leave it empty when it
# is the contact above.
contact_name = ""
# The employer's telephone, 10 digits, e.g. "2175550100"; it is also the
# payer's telephone on the 1099s.
phone = ""
# The employer's e-mail address, e.g. "payroll@example.com".
email = ""
# true when these W-2s report sick pay paid by a third party, such as an
# insurer (the W-3's "Third-party sick pay" box); otherwise false.
third_party_sick_pay = false
# true in the last year the business files W-2s: it has closed or been
# sold; otherwise false.
terminating_business = false
# true when the amounts in box 11 (nonqualified plans) are distributions
# from a section 457 plan; false for any other nonqualified plan.
nonqualified_457 = false
# Tax year 2026, optional: the employer's signature PIN as the SSA gave it,
# e.g. "S-123456-6"; leave it empty without one.
signature_pin = ""

# The state W-2 files (`yearend efw2 NAME --state XX`).
[state]
# Indiana: the 3-digit location of the employer's TID, e.g. "001" (its
# 10 digits are the employer's state ID number).
location = ""

# The payer of the 1099s.
[payer]
# true when the IRS is to forward the 1099s with state tax withheld to the
# payer's state (Combined Federal/State Filing); otherwise false.
combined_federal_state = false

# The year's Forms 941, for `yearend check` to compare with the W-3 totals:
# remove the # before the lines and copy each quarter's figures from its
# 941. A Form 944 filer gives one amount a line instead (line2 = 0.00).
# [form941]      # quarters 1 to 4; lines as numbered on Form 941
# line2  = [0.00, 0.00, 0.00, 0.00]   # wages, tips and other compensation
# line3  = [0.00, 0.00, 0.00, 0.00]   # federal income tax withheld
# line5a = [0.00, 0.00, 0.00, 0.00]   # taxable social security wages (column 1)
# line5b = [0.00, 0.00, 0.00, 0.00]   # taxable social security tips (column 1)
# line5c = [0.00, 0.00, 0.00, 0.00]   # taxable Medicare wages and tips (column 1)
# line5d = [0.00, 0.00, 0.00, 0.00]   # wages subject to Additional Medicare Tax (column 1)
# line7  = [0.00, 0.00, 0.00, 0.00]   # current quarter's adjustment for fractions of cents
)";
  return text;
}

}  // namespace filing
