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

# The state W-2 file (`yearend efw2 NAME --state XX`).
[state]
location = ""          # Indiana: the 3-digit location of the TID (RS 341-343), e.g. "001"

# The payer of the 1099s.
[payer]
combined_federal_state = false  # the IRS forwards the 1099s to the payer's state (CF/SF)
)";
  return text;
}

}  // namespace filing
