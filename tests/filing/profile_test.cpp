#include "filing/profile.h"

#include <gtest/gtest.h>

#include <map>

#include "tests/support/temp_dir.h"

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

// kFilled with `path` ("employer.kind") given `value` (a TOML value), on
// the line `line` names.
std::string FilledWith(std::string_view path, std::string_view value, int& line) {
  std::string section = "[" + std::string(path.substr(0, path.find('.'))) + "]\n";
  std::string key = std::string(path.substr(path.find('.') + 1)) + " = ";
  std::string text = kFilled;
  std::size_t sectionAt = text.find(section) + section.size();
  std::size_t at = text.find("\n" + key, sectionAt - 1);
  std::string assignment = key + std::string(value) + "\n";
  if (at == std::string::npos) {
    text.insert(sectionAt, assignment);
    at = sectionAt;
  } else {
    ++at;
    text.replace(at, text.find('\n', at) + 1 - at, assignment);
  }
  line = 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(at), '\n'));
  return text;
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
                .find("ACME.toml line 3: state.location: \"0001\" is not a location of up to 3 digits"),
            std::string::npos);
}

// Each value held to the form the SSA or the IRS takes: one row a key and
// a problem, "" for a value that is taken.
TEST(Profile, EachValueHeldToTheFormItIsFiledIn) {
  const struct {
    const char* path;
    const char* value;
    const char* problem;
  } kCases[] = {
      {"submitter.bso_user_id", R"("AB")",
       R"("AB" is not a BSO user ID: 8 letters and digits, as Business Services Online gave it)"},
      {"submitter.bso_user_id", R"("ABCD-123")",
       R"("ABCD-123" is not a BSO user ID: 8 letters and digits, as Business Services Online gave it)"},
      {"submitter.bso_user_id", R"("ABCD12345")",
       R"("ABCD12345" is not a BSO user ID: 8 letters and digits, as Business Services Online gave it)"},
      {"submitter.bso_user_id", R"("abcd1234")", ""},
      {"submitter.contact_name", R"("JANE ALEXANDRA DOE-WINTERBOTTOM")",
       R"("JANE ALEXANDRA DOE-WINTERBOTTOM" is longer than the 27 characters the SSA takes)"},
      {"submitter.phone", R"("217-555-0100")",
       R"("217-555-0100" is not a telephone number of 10 digits: area code and number, digits only, as "2175550100")"},
      {"submitter.phone", R"("217555010")",
       R"("217555010" is not a telephone number of 10 digits: area code and number, digits only, as "2175550100")"},
      {"employer.phone", R"("12175550100")",
       R"("12175550100" is not a telephone number of 10 digits: area code and number, digits only, as "2175550100")"},
      {"submitter.email", R"("payroll")", R"("payroll" is not an e-mail address, as "payroll@example.com")"},
      {"submitter.email", R"("pay roll@example.com")",
       R"("pay roll@example.com" is not an e-mail address, as "payroll@example.com")"},
      {"employer.email", R"("payroll@example")", R"("payroll@example" is not an e-mail address, as "payroll@example.com")"},
      {"employer.email", R"("a@b@example.com")", R"("a@b@example.com" is not an e-mail address, as "payroll@example.com")"},
      {"employer.email", R"("payroll.department.north@acme-tools.example")",
       R"("payroll.department.north@acme-tools.example" is longer than the 40 characters the SSA takes)"},
      {"employer.email", R"("Payroll.Dept@Example.COM")", ""},
      {"submitter.preparer_code", R"("Q")",
       R"("Q" is not one of L (the employer itself), A (an accounting firm), S (a service bureau), P (a parent company), O (someone else))"},
      {"submitter.preparer_code", R"("LA")",
       R"("LA" is not one of L (the employer itself), A (an accounting firm), S (a service bureau), P (a parent company), O (someone else))"},
      {"employer.kind", R"("Z")",
       R"("Z" is not one of N (none of the kinds below (most private businesses)), F (the federal government), S (a state or local government), T (a tax-exempt organization (501(c)), not a government), Y (a state or local government that is also tax-exempt (501(c))))"},
      {"employer.kind", R"("t")", ""},
      {"employer.employment_code", R"("B")",
       R"("B" is not one of R (regular: Form 941, quarterly), F (regular: Form 944, annual), A (agricultural employees: Form 943), H (household employees: Schedule H), M (military), Q (government employees subject to Medicare tax only), X (railroad: Form CT-1))"},
      {"employer.employment_code", R"("")", "empty: fill it in"},
      {"employer.signature_pin", R"("12345")", R"("12345" is not a signature PIN of the form S-NNNNNN-D, as the SSA gave it)"},
      {"employer.signature_pin", R"("S-123456-7")",
       R"("S-123456-7" is not a signature PIN: its last digit does not check, a digit is mistyped)"},
      {"employer.signature_pin", R"("S-123456-6")", ""},
      {"employer.signature_pin", R"("")", ""},
      {"employer.contact_name", R"("")", ""},
      {"employer.terminating_business", R"("yes")", "not true or false"},
      {"employer.third_party_sick_pay", "1", "not true or false"},
  };
  for (const auto& c : kCases) {
    int line = 0;
    std::string text = FilledWith(c.path, c.value, line);
    std::string expected =
        *c.problem ? "ACME.toml line " + std::to_string(line) + ": " + c.path + ": " + c.problem : "";
    EXPECT_EQ(ErrorsOf(text, filing::kEfw2ProfileKeys), expected) << c.path << " = " << c.value;
  }
}

TEST(Profile, TheTemplateParsesAndNamesWhatIsLeftToFillIn) {
  std::string text = filing::ProfileTemplate("ACME", 2026);
  EXPECT_EQ(ParseProfile(text, "ACME.toml", filing::kCheckProfileKeys).taxYear, 2026);
  EXPECT_EQ(ErrorsOf(text, filing::kIrisProfileKeys), "ACME.toml line 53: employer.phone: empty: fill it in");
  std::string efw2 = ErrorsOf(text, filing::kEfw2ProfileKeys);
  for (const char* key : {"submitter.bso_user_id", "submitter.contact_name", "submitter.phone", "submitter.email",
                          "employer.kind", "employer.phone", "employer.email"}) {
    EXPECT_NE(efw2.find(std::string(key) + ": empty"), std::string::npos) << key;
  }
  EXPECT_EQ(std::count(efw2.begin(), efw2.end(), '\n'), 6);
}

TEST(Profile, ErrorsNameTheFileLineAndKey) {
  const struct {
    const char* text;
    const char* error;
  } kCases[] = {
      {"", "ACME.toml: missing key tax_year (2025 and 2026 are supported)"},
      {"tax_year = 2024\n", "ACME.toml line 1: tax_year: tax year 2024 is not supported (only 2025 and 2026)"},
      {"tax_year = \"2026\"\n", "ACME.toml line 1: tax_year: not a whole number"},
      {"tax_year = 2026\n[employer\n", "ACME.toml line 2: "},
      {"tax_year = 2026\nphone = 2175550100\n", "ACME.toml: missing key employer.phone"},
      {"tax_year = 2026\n[employer]\nphone = 2175550100\n", "ACME.toml line 3: employer.phone: not a quoted text"},
  };
  for (const auto& c : kCases) {
    std::string errors = ErrorsOf(c.text, filing::kIrisProfileKeys);
    EXPECT_EQ(errors.rfind(c.error, 0), 0u) << c.text << "\n got: " << errors;
  }
  // A key the command does not read is not looked at.
  EXPECT_EQ(ErrorsOf("tax_year = 2025\n[employer]\nphone = 1\nkind = \"Z\"\n", filing::kCheckProfileKeys), "");
  EXPECT_EQ(ErrorsOf("tax_year = 2025\n[submitter]\nbso_user_id = \"AB\"\n[employer]\nphone = \"2175550100\"\n",
                     filing::kIrisProfileKeys),
            "");
}

// What check says of the profile: each key a filing command of the file
// set would lack, as a warning naming its line and the commands.
TEST(Profile, CheckNamesWhatTheFilingCommandsWouldLack) {
  testing_support::TempDir dir;
  auto texts = [](bool employees, bool contractors) {
    std::string joined;
    for (const filing::Finding& finding :
         filing::CheckProfile("ACME", filing::FilingUses(employees, contractors))) {
      EXPECT_EQ(finding.severity, filing::Severity::Warning);
      joined += filing::FindingText(finding) + "\n";
    }
    return joined;
  };
  EXPECT_EQ(texts(true, true),
            "ACME.toml: warning: no such file; yearend efw2, yearend iris and yearend pdf need it (yearend profile "
            "ACME writes one)\n");
  EXPECT_EQ(texts(false, false), "");
  dir.WriteFile("ACME.toml", "tax_year = 2026\n[employer\n");
  EXPECT_EQ(texts(false, true).rfind("ACME.toml line 2: warning: ", 0), 0u) << texts(false, true);
  dir.WriteFile("ACME.toml", "[submitter]\nbso_user_id = \"AB\"\n[employer]\nkind = \"N\"\nemployment_code = \"R\"\n"
                             "phone = \"2175550100\"\n");
  EXPECT_EQ(texts(false, true), "ACME.toml: warning: missing key tax_year (2025 and 2026 are supported); yearend "
                                "iris and yearend pdf need it\n");
  EXPECT_EQ(texts(true, false),
            "ACME.toml: warning: missing key tax_year (2025 and 2026 are supported); yearend efw2 and yearend pdf "
            "need it\n"
            "ACME.toml line 2: warning: submitter.bso_user_id: \"AB\" is not a BSO user ID: 8 letters and digits, as "
            "Business Services Online gave it; yearend efw2 needs it\n"
            "ACME.toml: warning: missing key submitter.contact_name; yearend efw2 needs it\n"
            "ACME.toml: warning: missing key submitter.phone; yearend efw2 needs it\n"
            "ACME.toml: warning: missing key submitter.email; yearend efw2 needs it\n"
            "ACME.toml: warning: missing key submitter.preparer_code; yearend efw2 needs it\n"
            "ACME.toml: warning: missing key employer.email; yearend efw2 needs it\n");
  // A misspelt key would leave its value at the default without a word.
  dir.WriteFile("ACME.toml", "tax_year = 2026\n[employer]\nkind = \"N\"\nthird_party_sickpay = true\n"
                             "[payers]\ncombined_federal_state = true\n[form941]\nline4 = 1\n");
  std::string said = texts(false, true);
  EXPECT_NE(said.find("ACME.toml line 4: warning: employer.third_party_sickpay: no key of the profile, so no "
                      "command reads it (is it misspelt?)\n"
                      "ACME.toml line 5: warning: payers: no key"),
            std::string::npos)
      << said;
  EXPECT_NE(said.find("ACME.toml line 8: warning: form941.line4: no key"), std::string::npos) << said;
  EXPECT_EQ(said.find("employer.kind:"), std::string::npos) << said;
}

}  // namespace
