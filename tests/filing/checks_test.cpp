#include "filing/checks.h"

#include <gtest/gtest.h>

#include <functional>

#include "filing/totals.h"
#include "tests/support/file_set_writer.h"

namespace {

using testing_support::Amount;

const filing::TaxYear& Year2026() { return *filing::FindTaxYear(2026); }

std::vector<std::string> Texts(const std::vector<filing::Finding>& findings) {
  std::vector<std::string> texts;
  for (const auto& f : findings) {
    texts.push_back(std::string(f.severity == filing::Severity::Error ? "E " : "W ") + filing::FindingText(f));
  }
  return texts;
}

TEST(Finding, TextInTheDocumentedForm) {
  filing::Finding f{filing::Severity::Warning, "ACME.MPE", 3, "DOE, JANE", "4",
                    "social security tax 999.00 is not 6.2% of 1000.00", "62.00"};
  EXPECT_EQ(filing::FindingText(f),
            "ACME.MPE record 3 (DOE, JANE): warning: box 4 social security tax 999.00 is not 6.2% of 1000.00 (62.00)");
  EXPECT_EQ(filing::FindingText({filing::Severity::Error, "ACME.MPR", 0, "", "", "no such file", ""}),
            "ACME.MPR: error: no such file");
}

// The sample records break no rule.
TEST(Checks, SampleRecordsAreClean) {
  EXPECT_TRUE(filing::CheckEmployer(testing_support::SampleEmployer(), "ACME.MPR").empty());
  EXPECT_TRUE(filing::CheckEmployee(testing_support::SampleEmployee(), 1, "ACME.MPE", Year2026()).empty());
  EXPECT_TRUE(filing::CheckContractor(testing_support::SampleContractor(), 1, "ACME.CTR", Year2026()).empty());
}

TEST(Checks, EachEmployerRuleOnce) {
  const struct {
    std::function<void(data::EmployerRecord&)> change;
    const char* finding;
  } kCases[] = {
      {[](auto& r) { r.EmployerFederalId.Assign("1-2-3"); },
       "E ACME.MPR record 1 (ACME TOOLS INC): error: box b employer identification number \"1-2-3\" is not nine digits "
       "(NN-NNNNNNN)"},
      {[](auto& r) { r.EmployerFederalId.Assign("07-1234567"); },
       "E ACME.MPR record 1 (ACME TOOLS INC): error: box b employer identification number \"07-1234567\" starts with 07, "
       "never assigned (NN-NNNNNNN)"},
      {[](auto& r) { r.EmployerName.Assign("  "); }, "E ACME.MPR record 1: error: box c employer name missing"},
      {[](auto& r) { r.EmployerAddress1.Clear(); },
       "E ACME.MPR record 1 (ACME TOOLS INC): error: box c employer address missing"},
      {[](auto& r) { r.EmployerCity.Clear(); }, "E ACME.MPR record 1 (ACME TOOLS INC): error: box c employer city missing"},
      {[](auto& r) { r.EmployerState.Clear(); }, "E ACME.MPR record 1 (ACME TOOLS INC): error: box c employer state missing"},
      {[](auto& r) { r.EmployerState.Assign("ZZ"); },
       "E ACME.MPR record 1 (ACME TOOLS INC): error: box c state ZZ is not a US postal abbreviation (e.g. IL)"},
      {[](auto& r) { r.EmployerZip.Clear(); },
       "E ACME.MPR record 1 (ACME TOOLS INC): error: box c employer ZIP code missing"},
      {[](auto& r) { r.EmployerZipExt.Assign("12A4"); },
       "E ACME.MPR record 1 (ACME TOOLS INC): error: box c ZIP extension 12A4 is not four digits"},
      {[](auto& r) { r.EmployerAddress1.Assign("1234 NORTH MAIN STREET WEST"); },
       "W ACME.MPR record 1 (ACME TOOLS INC): warning: box c address line 1 \"1234 NORTH MAIN STREET WEST\" is longer than "
       "the 22 characters of its EFW2 field (cut to \"1234 NORTH MAIN STREET\")"},
      {[](auto& r) { r.EmployerCity.Assign("CA\xA4ON CITY"); },
       "W ACME.MPR record 1 (ACME TOOLS INC): warning: box c city \"CA\xC3\xB1ON CITY\" has accented letters, not taken in "
       "EFW2 or IRIS (filed as \"CANON CITY\")"},
      {[](auto& r) { r.EmployerAddress2.Assign("SUITE \xB3 4"); },
       "E ACME.MPR record 1 (ACME TOOLS INC): error: box c address line 2 \"SUITE \xE2\x94\x82 4\" holds \"\xE2\x94\x82\", "
       "not taken in EFW2 or IRIS (letters without accents, digits and punctuation)"},
  };
  for (const auto& c : kCases) {
    data::EmployerRecord r = testing_support::SampleEmployer();
    c.change(r);
    EXPECT_EQ(Texts(filing::CheckEmployer(r, "ACME.MPR")), std::vector<std::string>{c.finding});
  }
}

TEST(Checks, EachEmployeeRuleOnce) {
  const char* const kWho = "ACME.MPE record 3 (DOE, JANE): ";
  const struct {
    std::function<void(data::EmployeeRecord&)> change;
    std::string finding;
  } kCases[] = {
      {[](auto& r) { r.SsnArea.Assign("000"); }, "E box a social security number 000-45-6789 has area 000, never assigned"},
      {[](auto& r) { r.SsnArea.Assign("666"); }, "E box a social security number 666-45-6789 has area 666, never assigned"},
      {[](auto& r) { r.SsnArea.Assign("912"); }, "E box a social security number 912-45-6789 has area 912, never assigned"},
      {[](auto& r) { r.SsnGroup.Assign("00"); }, "E box a social security number 123-00-6789 has group 00, never assigned"},
      {[](auto& r) { r.SsnSerial.Assign("0000"); }, "E box a social security number 123-45-0000 has serial 0000, never assigned"},
      {[](auto& r) { r.SsnSerial.Assign("678"); }, "E box a social security number 123-45-678 is not nine digits"},
      {[](auto& r) { r.State.Assign("ZZ"); }, "E box f state ZZ is not a US postal abbreviation (e.g. IL)"},
      {[](auto& r) { r.Zip.Assign("6270"); }, "E box f ZIP code 6270 is not five digits"},
      {[](auto& r) { r.StateName.Assign("QQ"); }, "E box 15 state QQ is not a US postal abbreviation (e.g. IL)"},
      {[](auto& r) { r.Street.Assign("4321 SOUTH WASHINGTON AVE"); },
       "W box f street \"4321 SOUTH WASHINGTON AVE\" is longer than the 22 characters of its EFW2 field (cut to "
       "\"4321 SOUTH WASHINGTON \")"},
      {[](auto& r) { r.City.Assign("ESPA\xA5OLA"); },
       "W box f city \"ESPA\xC3\x91OLA\" has accented letters, not taken in EFW2 (filed as \"ESPANOLA\")"},
      {[](auto& r) { r.Street.Assign("12 \x9B ST"); },
       "E box f street \"12 \xC2\xA2 ST\" holds \"\xC2\xA2\", not taken in EFW2 (letters without accents, digits "
       "and punctuation)"},
      {[](auto& r) { r.LocalWages = Amount(-500); }, "E box 18 local wages -500.00 is negative (0.00 or more)"},
      {[](auto& r) { r.StateWages = Amount(1e9); },
       "E box 16 state wages 1000000000.00 does not fit an EFW2 amount (at most 999999999.99)"},
      {[](auto& r) { r.MedicareWages = Amount(40000); r.MedicareTaxWithheld = Amount(580); },
       "E box 5 Medicare wages and tips 40000.00 are below social security wages plus tips 50000.00 (at least "
       "50000.00)"},
      {[](auto& r) { r.SocialSecurityWages = Amount(0); r.MedicareWages = Amount(0); r.MedicareTaxWithheld = Amount(0); },
       "E box 4 social security tax 3100.00 with no social security wages or tips (0.00)"},
      {[](auto& r) { r.MedicareWages = Amount(0); r.SocialSecurityWages = Amount(0); r.SocialSecurityTaxWithheld = Amount(0); },
       "E box 6 Medicare tax 725.00 with no Medicare wages (0.00)"},
      {[](auto& r) {
         r.Wages = r.MedicareWages = Amount(190000);
         r.SocialSecurityWages = Amount(185000);
         r.SocialSecurityTaxWithheld = Amount(11439);
         r.MedicareTaxWithheld = Amount(2755);
       },
       "E box 3 social security wages plus tips 185000.00 are above the 2026 wage base 184500.00 (at most "
       "184500.00)"},
      {[](auto& r) { r.AdvanceEicPayment = Amount(12); }, "E advance EIC payment 12.00: no such box since 2011 (0.00)"},
      {[](auto& r) { r.SocialSecurityTaxWithheld = Amount(3101.01); },
       "W box 4 social security tax 3101.01 is not 6.2% of 50000.00 (3100.00)"},
      {[](auto& r) {
         r.Wages = r.SocialSecurityWages = r.MedicareWages = Amount(250000);
         r.SocialSecurityWages = Amount(184500);
         r.SocialSecurityTaxWithheld = Amount(11439);
         r.MedicareTaxWithheld = Amount(3625);
       },
       "W box 6 Medicare tax 3625.00 is not 1.45% of 250000.00 plus 0.9% of 50000.00 (4075.00)"},
      {[](auto& r) { r.FederalIncomeTaxWithheld = Amount(50000.01); },
       "W box 2 federal income tax 50000.01 is above wages 50000.00 (at most 50000.00)"},
      {[](auto& r) { r.Emp942.Assign("X"); }, "W 942 employee mark set: no such box on today's W-2"},
  };
  for (const auto& c : kCases) {
    data::EmployeeRecord r = testing_support::SampleEmployee();
    c.change(r);
    std::string expected = c.finding.substr(0, 2) + kWho + (c.finding[0] == 'E' ? "error: " : "warning: ") + c.finding.substr(2);
    EXPECT_EQ(Texts(filing::CheckEmployee(r, 3, "ACME.MPE", Year2026())), std::vector<std::string>{expected});
  }
  data::EmployeeRecord blank{};
  EXPECT_EQ(Texts(filing::CheckEmployee(blank, 1, "ACME.MPE", Year2026())),
            (std::vector<std::string>{"E ACME.MPE record 1: error: box a social security number -- is not nine digits",
                                      "E ACME.MPE record 1: error: box e first name missing",
                                      "E ACME.MPE record 1: error: box e last name missing",
                                      "W ACME.MPE record 1: warning: every amount is zero"}));
}

TEST(Checks, EachContractorRuleOnce) {
  const char* const kWho = "ACME.CTR record 2 (JOHN SMITH): ";
  const struct {
    std::function<void(data::ContractorRecord&)> change;
    std::string finding;
  } kCases[] = {
      {[](auto& r) { r.ContractorId.Assign("12-34"); },
       "E recipient's TIN \"12-34\" is neither an SSN nor an EIN (NNN-NN-NNNN or NN-NNNNNNN)"},
      {[](auto& r) { r.ContractorId.Assign("234567890"); },
       "W recipient's TIN \"234567890\" has no hyphens: SSN or EIN undetermined (NNN-NN-NNNN or NN-NNNNNNN)"},
      {[](auto& r) { r.ContractorId.Assign("666-56-7890"); },
       "E recipient's TIN \"666-56-7890\" has area 666, never assigned"},
      {[](auto& r) { r.ContractorId.Assign("89-1234567"); },
       "E recipient's TIN \"89-1234567\" starts with 89, never assigned"},
      {[](auto& r) { r.ContractorState.Assign("XX"); }, "E state XX is not a US postal abbreviation (e.g. IL)"},
      {[](auto& r) { r.FederalIncomeTaxWithheld = Amount(-1); },
       "E box NEC 4 federal income tax -1.00 is negative (0.00 or more)"},
      {[](auto& r) { r.NonemployeeCompensation = Amount(1999.99); },
       "W box NEC 1 1099-NEC below the 2026 threshold: nonemployee compensation 1999.99 (2000.00 or more)"},
      {[](auto& r) { r.NonemployeeCompensation = Amount(0); r.StateIncomeTaxWithheld = Amount(5); },
       "W state income tax 5.00 withheld, but no payment to put on a 1099"},
      {[](auto& r) { r.ContractorCity.Assign("D\x82" "CATUR"); },
       "W city \"D\xC3\xA9" "CATUR\" has accented letters, not taken in IRIS (filed as \"DECATUR\")"},
      {[](auto& r) { r.ContractorStreet.Assign("5 OAK \xDB"); },
       "E street \"5 OAK \xE2\x96\x88\" holds \"\xE2\x96\x88\", not taken in IRIS (letters without accents, "
       "digits and punctuation)"},
  };
  for (const auto& c : kCases) {
    data::ContractorRecord r = testing_support::SampleContractor();
    c.change(r);
    std::string expected = c.finding.substr(0, 2) + kWho + (c.finding[0] == 'E' ? "error: " : "warning: ") + c.finding.substr(2);
    EXPECT_EQ(Texts(filing::CheckContractor(r, 2, "ACME.CTR", Year2026())), std::vector<std::string>{expected});
  }
  data::ContractorRecord cher = testing_support::SampleContractor();
  cher.ContractorName.Assign("CHER");
  EXPECT_EQ(Texts(filing::CheckContractor(cher, 1, "ACME.CTR", Year2026())),
            std::vector<std::string>{"W ACME.CTR record 1 (CHER): warning: individual's name \"CHER\" has no blank: filed as a "
                                     "last name alone (first and last name)"});
  data::ContractorRecord longName = testing_support::SampleContractor();
  longName.ContractorName.Assign("JOHN BARTHOLOMEW MAXIMILIAN Q");
  EXPECT_EQ(Texts(filing::CheckContractor(longName, 1, "ACME.CTR", Year2026())),
            std::vector<std::string>{"W ACME.CTR record 1 (JOHN BARTHOLOMEW MAXIMILIAN Q): warning: first name \"JOHN "
                                     "BARTHOLOMEW MAXIMILIAN\" is longer than the 20 characters of its IRIS field "
                                     "(cut to \"JOHN BARTHOLOMEW MAX\")"});
  // The length rule measures the name as filed: \xE1 (sharp s) is written "SS".
  data::ContractorRecord sharp = testing_support::SampleContractor();
  sharp.ContractorName.Assign("JOHN STRA\xE1" "ENMEISTERBAUERS");
  const std::string kSharpWho = "W ACME.CTR record 1 (JOHN STRA\xC3\x9F" "ENMEISTERBAUERS): warning: last name ";
  EXPECT_EQ(Texts(filing::CheckContractor(sharp, 1, "ACME.CTR", Year2026())),
            (std::vector<std::string>{
                kSharpWho + "\"STRA\xC3\x9F" "ENMEISTERBAUERS\" has accented letters, not taken in IRIS (filed as "
                            "\"STRASSENMEISTERBAUERS\")",
                kSharpWho + "\"STRASSENMEISTERBAUERS\" is longer than the 20 characters of its IRIS field (cut to "
                            "\"STRASSENMEISTERBAUER\")"}));
  data::ContractorRecord nothing = testing_support::SampleContractor();
  nothing.NonemployeeCompensation = Amount(0);
  nothing.ContractorName.Clear();
  EXPECT_EQ(Texts(filing::CheckContractor(nothing, 1, "ACME.CTR", Year2026())),
            (std::vector<std::string>{"E ACME.CTR record 1: error: recipient's name missing",
                                      "W ACME.CTR record 1: warning: every amount is zero"}));
}

// A MISC is below its threshold only when no box reaches its own.
TEST(Checks, MiscThresholdPerBox) {
  const struct {
    int year;
    std::function<void(data::ContractorRecord&)> change;
    bool below;
  } kCases[] = {
      {2026, [](auto& r) { r.Rents = Amount(1999.99); }, true},
      {2026, [](auto& r) { r.Rents = Amount(2000); }, false},
      {2025, [](auto& r) { r.Rents = Amount(600); }, false},
      {2025, [](auto& r) { r.MedicalHealthPayments = Amount(599.99); }, true},
      {2026, [](auto& r) { r.Royalties = Amount(10); }, false},
      {2026, [](auto& r) { r.Royalties = Amount(9.99); }, true},
      {2026, [](auto& r) { r.SubstitutePayments = Amount(10); }, false},
      {2026, [](auto& r) { r.FishingBoatProceeds = Amount(0.01); }, false},
      {2026, [](auto& r) { r.Rents = Amount(5); r.FederalIncomeTaxWithheld = Amount(1); }, false},
      {2026, [](auto& r) { r.DirectSales.Assign("X"); }, false},
  };
  for (const auto& c : kCases) {
    data::ContractorRecord r = testing_support::SampleContractor();
    r.NonemployeeCompensation = Amount(0);
    c.change(r);
    std::vector<std::string> texts = Texts(filing::CheckContractor(r, 1, "ACME.CTR", *filing::FindTaxYear(c.year)));
    bool below = !texts.empty() && texts.back().find("1099-MISC below the") != std::string::npos;
    EXPECT_EQ(below, c.below) << c.year << (texts.empty() ? "" : texts.back());
  }
}

// An employee of another state than the employer's is worth a look; one
// without a state, or of the employer's in other letters, is not.
TEST(Checks, AnEmployeeOfAnotherStateIsAWarning) {
  data::EmployerRecord employer = testing_support::SampleEmployer();
  data::EmployeeRecord employee = testing_support::SampleEmployee();
  const struct {
    const char* state;
    std::vector<std::string> found;
  } kCases[] = {
      {"OH", {"W ACME.MPE record 4 (DOE, JANE): warning: box 15 state OH is not the employer's state IL"}},
      {"il", {}},
      {"", {}},
  };
  for (const auto& c : kCases) {
    employee.StateName.Assign(c.state);
    std::vector<filing::Finding> found;
    filing::RecordFindings findings(found, "ACME.MPE", 4, "DOE, JANE");
    filing::CheckEmployeeState(findings, filing::MapEmployee(employee, employer), employer);
    EXPECT_EQ(Texts(found), c.found) << c.state;
  }
  employee.StateName.Assign("OH");
  filing::FileSet set = filing::FileSetOf("ACME", employer, {employee}, {});
  EXPECT_EQ(Texts(filing::CheckFileSet(set, Year2026(), filing::Profile{})),
            (std::vector<std::string>{"W ACME.MPE record 1 (DOE, JANE): warning: box 15 state OH is not the employer's state IL"}));
}

TEST(Checks, FileSetReportsDamageThenRecordsAndTotalsCountEveryRecord) {
  filing::FileSet set = filing::FileSetOf("ACME", std::nullopt,
                                          {testing_support::SampleEmployee(), testing_support::SampleEmployee()},
                                          {testing_support::SampleContractor()});
  set.employees[1].Plan401k = Amount(-3);
  set.employees[1].SsnSerial.Assign("6790");
  filing::FileDamage missingEmployer;
  missingEmployer.fileName = "ACME.MPR";
  filing::FileDamage missingContractors;
  missingContractors.fileName = "ACME.CTR";
  set.damage = {missingEmployer, missingContractors};
  EXPECT_EQ(Texts(filing::CheckFileSet(set, Year2026(), filing::Profile{})),
            (std::vector<std::string>{"E ACME.MPR: error: no such file",
                                      "E ACME.MPE record 2 (DOE, JANE): error: box 12 D 401(k) deferrals -3.00 is negative "
                                      "(0.00 or more)"}));
  filing::FilingTotals totals = filing::TotalsOf(set);
  EXPECT_EQ(totals.w3.forms, 2);
  EXPECT_EQ(totals.w3.box1, 100000'00);
  EXPECT_EQ(totals.w3.box12D, -3'00);
  EXPECT_EQ(totals.nec.forms, 1);
  EXPECT_EQ(totals.nec.box1, 5000'00);
  EXPECT_EQ(totals.misc.forms, 0);
}

// A number held by more than one record is said at each later record,
// naming the first; numbers of the wrong shape are left to their own rule.
TEST(Checks, RepeatedSsnsAndTinsNameTheFirstRecordThatHoldsThem) {
  auto employee = [](const char* serial, const char* first) {
    data::EmployeeRecord e = testing_support::SampleEmployee();
    e.SsnSerial.Assign(serial);
    e.FirstName.Assign(first);
    return e;
  };
  auto contractor = [](const char* tin, const char* name) {
    data::ContractorRecord c = testing_support::SampleContractor();
    c.ContractorId.Assign(tin);
    c.ContractorName.Assign(name);
    return c;
  };
  filing::FileSet set = filing::FileSetOf(
      "ACME", testing_support::SampleEmployer(),
      {employee("6789", "ANN"), employee("6790", "BEN"), employee("6789", "CAL"), employee("67", "DAN"),
       employee("67", "EVE"), employee("6789", "FAY")},
      {contractor("234-56-7890", "ANN LEE"), contractor("98-7654321", "ROSE PARTS LLC"),
       contractor("234567890", "ANN B LEE"), contractor("12-34", "X"), contractor("12-34", "Y")});
  std::vector<std::string> repeats;
  for (const std::string& text : Texts(filing::CheckFileSet(set, Year2026(), filing::Profile{}))) {
    if (text.find("is also record") != std::string::npos) repeats.push_back(text);
  }
  EXPECT_EQ(repeats,
            (std::vector<std::string>{
                "W ACME.MPE record 3 (DOE, CAL): warning: box a social security number 123-45-6789 is also record 1's "
                "(DOE, ANN)",
                "W ACME.MPE record 6 (DOE, FAY): warning: box a social security number 123-45-6789 is also record 1's "
                "(DOE, ANN)",
                "W ACME.CTR record 3 (ANN B LEE): warning: recipient's TIN \"234567890\" is also record 1's (ANN LEE)",
            }));
}

}  // namespace
