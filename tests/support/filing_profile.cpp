#include "tests/support/filing_profile.h"

#include <fstream>

namespace testing_support {

namespace {

std::string ProfileText(int tax_year) {
  return "tax_year = " + std::to_string(tax_year) +
         "\n[submitter]\nbso_user_id = \"ABCD1234\"\ncontact_name = \"JANE DOE\"\n"
         "phone = \"2175550100\"\nemail = \"payroll@example.com\"\npreparer_code = \"L\"\n"
         "[employer]\nkind = \"N\"\nemployment_code = \"R\"\nphone = \"2175550100\"\n"
         "email = \"payroll@example.com\"\n";
}

}  // namespace

void WriteFilingProfile(const std::string& name, int tax_year) {
  std::ofstream(filing::ProfileFileName(name)) << ProfileText(tax_year);
}

filing::Profile FilingProfile(int tax_year) {
  return filing::ParseProfile(ProfileText(tax_year), "test.toml", filing::kEfw2ProfileKeys);
}

}  // namespace testing_support
