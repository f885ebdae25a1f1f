#include "filing/profile.h"

#include <gtest/gtest.h>

namespace {

using filing::ParseProfile;
using filing::ProfileError;

const char kFilled[] = R"(tax_year = 2026
[submitter]
bso_user_id = "ABCD1234"
contact_name = "JANE DOE"
phone = "2175550100"
email = "payroll@example.com"
preparer_code = "L"
[employer]
kind = "N"
employment_code = "R"
phone = "2175550199"
email = "payroll@example.com"
nonqualified_457 = true
[state]
location = "001"
[payer]
combined_federal_state = true
)";

// The messages of the ProfileError that parsing throws, or "" when it does not.
std::string ErrorsOf(std::string_view text, std::span<const std::string_view> needed) {
  try {
    ParseProfile(text, "ACME.toml", needed);
  } catch (const ProfileError& error) {
    return error.what();
  }
  return "";
}

TEST(Profile, ReadsEveryKeyWithDefaults) {
  filing::Profile p = ParseProfile(kFilled, "ACME.toml", filing::kEfw2ProfileKeys);
  EXPECT_EQ(p.taxYear, 2026);
  EXPECT_EQ(p.submitter.bsoUserId, "ABCD1234");
  EXPECT_EQ(p.submitter.preparerCode, "L");
  EXPECT_EQ(p.employer.kind, "N");
  EXPECT_EQ(p.employer.contactName, "JANE DOE");  // the submitter's
  EXPECT_EQ(p.employer.phone, "2175550199");
  EXPECT_TRUE(p.employer.nonqualified457);
  EXPECT_FALSE(p.employer.terminatingBusiness);
  EXPECT_EQ(p.employer.signaturePin, "");
  EXPECT_EQ(p.state.location, "001");
  EXPECT_TRUE(p.payer.combinedFederalState);
  EXPECT_NE(ErrorsOf("tax_year = 2026\n[state]\nlocation = \"0001\"\n", filing::kEfw2LocationProfileKeys)
                .find("ACME.toml line 3: state.location: longer than 3 characters"),
            std::string::npos);
}

TEST(Profile, TheTemplateParsesAndNamesWhatIsLeftToFillIn) {
  std::string text = filing::ProfileTemplate("ACME", 2026);
  EXPECT_EQ(ParseProfile(text, "ACME.toml", filing::kCheckProfileKeys).taxYear, 2026);
  EXPECT_EQ(ErrorsOf(text, filing::kIrisProfileKeys), "ACME.toml line 22: employer.phone: empty: fill it in");
  std::string efw2 = ErrorsOf(text, filing::kEfw2ProfileKeys);
  for (const char* key : {"submitter.bso_user_id", "submitter.contact_name", "submitter.phone", "submitter.email",
                          "employer.kind", "employer.phone", "employer.email"}) {
    EXPECT_NE(efw2.find(std::string(key) + ": empty"), std::string::npos) << key;
  }
}

TEST(Profile, ErrorsNameTheFileLineAndKey) {
  const struct {
    const char* text;
    const char* error;
  } kCases[] = {
      {"", "ACME.toml: missing key tax_year (2025 or 2026)"},
      {"tax_year = 2024\n", "ACME.toml line 1: tax_year: tax year 2024 is not supported (only 2025 and 2026)"},
      {"tax_year = \"2026\"\n", "ACME.toml line 1: tax_year: not a whole number"},
      {"tax_year = 2026\n[employer\n", "ACME.toml line 2: "},
      {"tax_year = 2026\nphone = 2175550100\n", "ACME.toml: missing key employer.phone"},
      {"tax_year = 2026\n[employer]\nphone = 2175550100\n", "ACME.toml line 3: employer.phone: not a quoted text"},
      {"tax_year = 2026\n[employer]\nphone = \"217-555-0100\"\n",
       "ACME.toml line 3: employer.phone: \"217-555-0100\" is not digits only"},
  };
  for (const auto& c : kCases) {
    std::string errors = ErrorsOf(c.text, filing::kIrisProfileKeys);
    EXPECT_EQ(errors.rfind(c.error, 0), 0u) << c.text << "\n got: " << errors;
  }
  // A key the command does not need is not looked at.
  EXPECT_EQ(ErrorsOf("tax_year = 2025\n[employer]\nphone = 1\nkind = \"Z\"\n", filing::kCheckProfileKeys), "");
  EXPECT_NE(ErrorsOf("tax_year = 2025\n[submitter]\npreparer_code = \"Q\"\n", filing::kEfw2ProfileKeys)
                .find("ACME.toml line 3: submitter.preparer_code: \"Q\" is not one of A, L, S, P, O"),
            std::string::npos);
}

}  // namespace
