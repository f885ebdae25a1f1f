#include <gtest/gtest.h>

#include <string>

#include "filing/form941_comparison.h"
#include "filing/profile.h"
#include "filing/tax_year.h"

namespace {

using filing::ParseProfile;

const char kQuarters[] = R"(tax_year = 2026
[form941]
line2  = [25000.00, 25000, 25000.25, 25999.75]
line3  = [2500, 2500, 2500, 2500]
line5a = [25000, 25000, 25000, 26000]
line5b = [0, 0, 0, 0]
line5c = [25000, 25000, 25000, 26000]
line5d = [0, 0, 0, 0]
line7  = [0.01, -0.03, 0, 0]
)";

std::string ErrorsOf(const std::string& text) {
  try {
    ParseProfile(text, "ACME.toml", filing::kCheckProfileKeys);
  } catch (const filing::ProfileError& error) {
    return error.what();
  }
  return "";
}

TEST(Form941Profile, QuartersOrOneAmountALine) {
  filing::Profile quarters = ParseProfile(kQuarters, "ACME.toml", filing::kCheckProfileKeys);
  EXPECT_TRUE(quarters.form941.given);
  EXPECT_EQ(quarters.form941.line2.periods, 4);
  EXPECT_EQ(quarters.form941.line2.values[2], 25000'25);
  EXPECT_EQ(quarters.form941.line2.Year(), 101000'00);
  EXPECT_EQ(quarters.form941.line7.Year(), -2);

  std::string annual = "tax_year = 2026\n[form941]\nline2 = 101000.00\nline3 = 10000\nline5a = 1\nline5b = 0\n"
                       "line5c = 1\nline5d = 0\nline7 = 0.00\n";
  filing::Profile form944 = ParseProfile(annual, "ACME.toml", filing::kCheckProfileKeys);
  EXPECT_EQ(form944.form941.line2.periods, 1);
  EXPECT_EQ(form944.form941.line2.Year(), 101000'00);
  EXPECT_FALSE(ParseProfile("tax_year = 2026\n", "ACME.toml", filing::kCheckProfileKeys).form941.given);
}

// Once the table is there each of its lines must be, with amounts of at
// most two decimals, none negative but line 7's, all quarters or all
// one amount.
TEST(Form941Profile, ErrorsNameTheKeyAndLine) {
  auto with = [](const std::string& from, const std::string& to) {
    std::string text = kQuarters;
    text.replace(text.find(from), from.size(), to);
    return text;
  };
  const struct {
    std::string text;
    const char* errors;
  } kCases[] = {
      {with("line5d = [0, 0, 0, 0]\n", ""), "ACME.toml: missing key form941.line5d"},
      {with("[0.01, -0.03", "[0.001, -0.03"), "ACME.toml line 9: form941.line7: quarter 1: an amount with more "
                                              "than two decimals"},
      {with("[2500, 2500", "[-2500, 2500"), "ACME.toml line 4: form941.line3: quarter 1: a negative amount"},
      {with("[0, 0, 0, 0]\nline5c", "[0, 0, 0]\nline5c"),
       "ACME.toml line 6: form941.line5b: not four amounts, one a quarter [1, 2, 3, 4], nor one amount for a Form 944"},
      {with("[0, 0, 0, 0]\nline5c", "\"0\"\nline5c"),
       "ACME.toml line 6: form941.line5b: not an amount: four amounts, one a quarter, or one amount for a Form 944"},
      {with("[0, 0, 0, 0]\nline5c", "0\nline5c"),
       "ACME.toml line 6: form941.line5b: one amount, but form941.line2 has four quarters"},
      {"tax_year = 2026\nform941 = 5\n", "ACME.toml line 2: form941: not a table of the year's 941 lines"},
  };
  for (const auto& c : kCases) EXPECT_EQ(ErrorsOf(c.text), c.errors) << c.text;
}

TEST(Form941Profile, TheTemplateHoldsTheTableCommentedOut) {
  std::string text = filing::ProfileTemplate("ACME", 2026);
  EXPECT_FALSE(ParseProfile(text, "ACME.toml", filing::kCheckProfileKeys).form941.given);
  std::string uncommented = text.substr(0, text.find("# [form941]"));
  std::size_t at = text.find("# [form941]");
  while (at < text.size()) {
    std::size_t end = text.find('\n', at);
    uncommented += text.substr(at + 2, end - at - 1);
    at = end + 1;
  }
  filing::Profile filled = ParseProfile(uncommented, "ACME.toml", filing::kCheckProfileKeys);
  EXPECT_TRUE(filled.form941.given);
  EXPECT_EQ(filled.form941.line5d.periods, 4);
  EXPECT_NE(uncommented.find("line5d = [0.00, 0.00, 0.00, 0.00]   # wages subject to Additional Medicare Tax"),
            std::string::npos);
}

filing::W3Totals MatchingW3() {
  filing::W3Totals w3;
  w3.forms = 3;
  w3.box1 = 101000'00;
  w3.box2 = 10000'00;
  w3.box3 = w3.box5 = 101000'00;
  w3.box4 = 6262'00;
  w3.box6 = 1464'50;
  return w3;
}

TEST(Form941Comparison, TheTableOfEachLineAgainstItsBox) {
  filing::Profile profile = ParseProfile(kQuarters, "ACME.toml", filing::kCheckProfileKeys);
  filing::Form941Comparison comparison =
      filing::Compare941(MatchingW3(), profile.form941, *filing::FindTaxYear(2026), "ACME.toml");
  EXPECT_EQ(comparison.table,
            "941s against the W-3 (the four quarters of ACME.toml [form941] added):\n"
            "  941 line                                941s  box          W-3    W-3 - 941s\n"
            "  2      wages, tips, other comp.     101000.00  1      101000.00          0.00\n"
            "  3      federal income tax            10000.00  2       10000.00          0.00\n"
            "  5a     social security wages        101000.00  3      101000.00          0.00\n"
            "  5b     social security tips              0.00  7           0.00          0.00\n"
            "  5c     Medicare wages and tips      101000.00  5      101000.00          0.00\n"
            "  5a+5b  half of 12.4%                  6262.00  4        6262.00          0.00\n"
            "  5c+5d  half of 2.9%, 0.9% of 5d       1464.50  6        1464.50          0.00\n"
            "  a tax may differ by 0.05: line 7's fractions of cents -0.02 and a cent for each of 3 W-2s\n");
  EXPECT_TRUE(comparison.findings.empty());
}

// Wages must agree to the cent; a tax may differ by line 7 (0.02 without
// its sign) and a cent for each of the three W-2s: 0.05, and no more.
TEST(Form941Comparison, ADifferenceOnEachSideOfTheTolerance) {
  filing::Profile profile = ParseProfile(kQuarters, "ACME.toml", filing::kCheckProfileKeys);
  const struct {
    filing::Cents filing::W3Totals::*box;
    filing::Cents change;
    const char* warning;
  } kCases[] = {
      {&filing::W3Totals::box2, 5, nullptr},
      {&filing::W3Totals::box2, -5, nullptr},
      {&filing::W3Totals::box2, 6,
       "ACME.toml: warning: box 2 federal income tax withheld: 10000.06 on the W-2s, 0.06 more than the 10000.00 of "
       "line 3 on the 941s, beyond the 0.05 that fractions of cents explain; the IRS writes when the W-2s are more "
       "than the 941s"},
      {&filing::W3Totals::box4, -6,
       "ACME.toml: warning: box 4 social security tax withheld: 6261.94 on the W-2s, 0.06 less than the 6262.00 of "
       "lines 5a and 5b on the 941s, beyond the 0.05 that fractions of cents explain; the SSA writes when the W-2s "
       "are less than the 941s"},
      {&filing::W3Totals::box6, 6, "box 6 Medicare tax withheld: 1464.56 on the W-2s, 0.06 more"},
      {&filing::W3Totals::box1, -1,
       "ACME.toml: warning: box 1 wages, tips, other compensation: 100999.99 on the W-2s, 0.01 less than the "
       "101000.00 of line 2 on the 941s; the SSA writes when the W-2s are less than the 941s"},
      {&filing::W3Totals::box7, 1, "box 7 social security tips: 0.01 on the W-2s, 0.01 more than the 0.00 of line 5b"},
      {&filing::W3Totals::box3, 1, "box 3 social security wages: 101000.01 on the W-2s"},
      {&filing::W3Totals::box5, -1, "box 5 Medicare wages and tips: 100999.99 on the W-2s"},
  };
  for (const auto& c : kCases) {
    filing::W3Totals w3 = MatchingW3();
    w3.*c.box += c.change;
    filing::Form941Comparison comparison =
        filing::Compare941(w3, profile.form941, *filing::FindTaxYear(2026), "ACME.toml");
    if (c.warning == nullptr) {
      EXPECT_TRUE(comparison.findings.empty()) << c.change;
      continue;
    }
    ASSERT_EQ(comparison.findings.size(), 1u) << c.warning;
    std::string text = filing::FindingText(comparison.findings[0]);
    EXPECT_NE(text.find(c.warning), std::string::npos) << text;
  }
}

}  // namespace
