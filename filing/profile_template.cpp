#include "filing/profile.h"

#include "filing/tax_year.h"

namespace filing {

std::string ProfileTemplate(const std::string& fileSetName, int taxYear) {
  std::string text;
  text += "# Filing profile of file set " + fileSetName + ": what the data files do not hold and a\n";
  text += "# filing needs. Names, addresses and identification numbers come from the records.\n";
  text += "# Fill in the empty values; `yearend check " + fileSetName + "` reads this file.\n";
  text += "\n";
  text += "# The tax year of the figures (supported: " + std::string(SupportedTaxYearsText()) + ").\n";
  text += "tax_year = " + std::to_string(taxYear) + "\n";
  text += R"(
# The submitter of the EFW2 file to the SSA (RA record); its name, address
# and EIN are the employer's.
[submitter]
bso_user_id = ""       # Business Services Online user ID, 8 characters (RA 12-19)
contact_name = ""      # who the SSA may call, e.g. "JANE DOE" (RA 396-422)
phone = ""             # digits only, e.g. "2175550100" (RA 423-437)
email = ""             # e.g. "payroll@example.com"
preparer_code = "L"    # RA 500: A, L (self-prepared), S, P or O

# The employer (EFW2 RE record) and the payer of the 1099s.
[employer]
kind = ""              # RE 174: F, S, T, Y or N (none of these: N)
employment_code = "R"  # RE 219: A, H, M, Q, X, F or R (regular)
contact_name = ""      # RE 222-248 (empty: the submitter's contact)
phone = ""             # RE 249-263, and the payer's telephone on the 1099s; digits only
email = ""             # e.g. "payroll@example.com"
third_party_sick_pay = false
terminating_business = false  # RE 26: true in the business's final year
nonqualified_457 = false      # box 11 to RW 353 (section 457) instead of RW 375
signature_pin = ""            # RE 319-328, tax year 2026, optional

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
