// The 1099 form: 23 lines of 70 characters (or blank), each text at its
// position, amounts above zero in their 10-column boxes.

#include <gtest/gtest.h>

#include "print/form_texts.h"
#include "print/print_runs.h"
#include "tests/print/print_fixture.h"

namespace {

using print_testing::Amount;
using print_testing::BlankLines;
using print_testing::Line;
using print_testing::LineText;

constexpr std::size_t kWidth = 70;

class Form1099 : public print_testing::PrintFixture {
 protected:
  Form1099() {
    program.Employer = print_testing::TypicalEmployer();
    program.Contractor = print_testing::TypicalContractor();
  }
  // The four texts filled with blanks as the runs and the single-form
  // print do before each form.
  void PadForPrinting() {
    print::PadRight(program.Employer.EmployerName, 30);
    print::PadRight(program.Employer.EmployerAddress2, 30);
    print::PadRight(program.Contractor.ContractorName, 30);
    print::PadRight(program.Contractor.ContractorCity, 20);
  }
  // The printed lines of one form, numbered 1 to 23 (index 0 unused).
  std::vector<std::string> PrintOneForm() {
    dir.WriteFile("LPT1", "");
    print::Print1099Form(program);
    std::vector<std::string> lines = PrintedLines();
    EXPECT_EQ(lines.size(), 23u);
    lines.insert(lines.begin(), std::string());
    return lines;
  }
};

std::string TypicalForm() {
  return BlankLines(4) +
         Line(kWidth).At(6, "ACME TOOL AND DIE").At(40, "   1200.00") +
         Line(kWidth).At(6, "1200 INDUSTRIAL PKWY") +
         Line(kWidth).At(6, "SUITE 4") +
         Line(kWidth).At(6, "DAYTON") +
         Line(kWidth).At(6, "OH").At(9, "45402").At(15, "1234") +
         BlankLines(1) +
         Line(kWidth).At(6, "31-1234567").At(22, "987-65-4321") +
         BlankLines(1) +
         Line(kWidth).At(6, "JANE DOE CONSULTING").At(54, "  18500.00") +
         BlankLines(2) +
         Line(kWidth).At(6, "9 RIVER RD").At(63, "X") +
         BlankLines(1) +
         Line(kWidth).At(6, "XENIA").At(27, "OH").At(30, "45385").At(54, "     92.50") +
         BlankLines(1) +
         Line(kWidth).At(40, "OH-998877") +
         BlankLines(3);
}

TEST_F(Form1099, TypicalFormIsPrintedByteForByte) {
  print::Print1099Form(program);
  EXPECT_EQ(Printed(), TypicalForm());
}

TEST_F(Form1099, FieldsFilledWithBlanksPrintTheSameForm) {
  PadForPrinting();
  EXPECT_EQ(program.Contractor.ContractorName.Length(), 30u);
  EXPECT_EQ(program.Contractor.ContractorCity.Length(), 20u);
  print::Print1099Form(program);
  EXPECT_EQ(Printed(), TypicalForm());
}

TEST_F(Form1099, AnEmptyTaxpayerNumberIsMarkedOnLineTwenty) {
  program.Contractor.ContractorId.Clear();
  auto lines = PrintOneForm();
  EXPECT_EQ(lines[11], LineText(Line(kWidth).At(6, "31-1234567")));
  EXPECT_EQ(lines[20], LineText(Line(kWidth).At(34, "X").At(40, "OH-998877")));

  program.Contractor.ContractorId.Assign(" ");  // a blank is a number, however poor
  lines = PrintOneForm();
  EXPECT_EQ(lines[20], LineText(Line(kWidth).At(40, "OH-998877")));
}

TEST_F(Form1099, DirectSalesMarkIsSetByAnyCharacter) {
  program.Contractor.DirectSales.Assign(" ");
  EXPECT_EQ(PrintOneForm()[16], LineText(Line(kWidth).At(6, "9 RIVER RD").At(63, "X")));
  program.Contractor.DirectSales.Clear();
  EXPECT_EQ(PrintOneForm()[16], LineText(Line(kWidth).At(6, "9 RIVER RD")));
}

TEST_F(Form1099, EveryAmountGoesToItsBoxAndOnlyWhenAboveZero) {
  data::ContractorRecord& c = program.Contractor;
  c.Rents = Amount(1.0);
  c.Royalties = Amount(2.0);
  c.PrizesAwards = Amount(3.0);
  c.FederalIncomeTaxWithheld = Amount(4.0);
  c.FishingBoatProceeds = Amount(5.0);
  c.MedicalHealthPayments = Amount(6.0);
  c.NonemployeeCompensation = Amount(7.0);
  c.SubstitutePayments = Amount(8.0);
  c.CropInsuranceProceeds = Amount(9.0);
  c.StateIncomeTaxWithheld = Amount(10'000'000.0);
  auto lines = PrintOneForm();
  EXPECT_EQ(lines[5], LineText(Line(kWidth).At(6, "ACME TOOL AND DIE").At(40, "      1.00")));
  EXPECT_EQ(lines[7], LineText(Line(kWidth).At(6, "SUITE 4").At(40, "      2.00")));
  EXPECT_EQ(lines[9], LineText(Line(kWidth).At(6, "OH").At(9, "45402").At(15, "1234").At(40, "      3.00")));
  EXPECT_EQ(lines[11], LineText(Line(kWidth).At(6, "31-1234567").At(22, "987-65-4321").At(40, "      4.00")
                           .At(54, "      5.00")));
  EXPECT_EQ(lines[13], LineText(Line(kWidth).At(6, "JANE DOE CONSULTING").At(40, "      6.00").At(54, "      7.00")));
  EXPECT_EQ(lines[16], LineText(Line(kWidth).At(6, "9 RIVER RD").At(40, "      8.00").At(63, "X")));
  EXPECT_EQ(lines[18], LineText(Line(kWidth).At(6, "XENIA").At(27, "OH").At(30, "45385").At(40, "      9.00")
                           .At(54, "10000000.00")));

  for (data::Real6* amount : {&c.Rents, &c.Royalties, &c.PrizesAwards, &c.FederalIncomeTaxWithheld,
                              &c.FishingBoatProceeds, &c.MedicalHealthPayments, &c.NonemployeeCompensation,
                              &c.SubstitutePayments, &c.CropInsuranceProceeds, &c.StateIncomeTaxWithheld}) {
    *amount = Amount(amount == &c.Rents ? 0.0 : -1.0);
  }
  lines = PrintOneForm();
  EXPECT_EQ(lines[5], LineText(Line(kWidth).At(6, "ACME TOOL AND DIE")));
  EXPECT_EQ(lines[7], LineText(Line(kWidth).At(6, "SUITE 4")));
  EXPECT_EQ(lines[9], LineText(Line(kWidth).At(6, "OH").At(9, "45402").At(15, "1234")));
  EXPECT_EQ(lines[11], LineText(Line(kWidth).At(6, "31-1234567").At(22, "987-65-4321")));
  EXPECT_EQ(lines[13], LineText(Line(kWidth).At(6, "JANE DOE CONSULTING")));
  EXPECT_EQ(lines[16], LineText(Line(kWidth).At(6, "9 RIVER RD").At(63, "X")));
  EXPECT_EQ(lines[18], LineText(Line(kWidth).At(6, "XENIA").At(27, "OH").At(30, "45385")));
}

TEST_F(Form1099, FullCapacityTextsKeepEveryLaterTextInPlace) {
  data::EmployerRecord& r = program.Employer;
  r.EmployerName.Assign("ABCDEFGHIJKLMNOPQRSTUVWXYZ1234");
  r.EmployerFederalId.Assign("123456789012");
  r.EmployerStateId.Assign("ABCDEFGHIJKL");
  data::ContractorRecord& c = program.Contractor;
  c.ContractorId.Assign("987654321098");
  c.ContractorName.Assign("A CONTRACTOR NAME OF THIRTY CH");
  c.ContractorStreet.Assign("123456 LONG STREET NAME AVENUE");
  c.ContractorCity.Assign("NORTH RIDGEVILLE OHI");
  c.FederalIncomeTaxWithheld = Amount(44.0);
  c.MedicalHealthPayments = Amount(66.0);
  c.SubstitutePayments = Amount(88.0);
  c.CropInsuranceProceeds = Amount(99.0);
  PadForPrinting();
  auto lines = PrintOneForm();
  EXPECT_EQ(lines[5], LineText(Line(kWidth).At(6, "ABCDEFGHIJKLMNOPQRSTUVWXYZ1234").At(40, "   1200.00")));
  EXPECT_EQ(lines[11], LineText(Line(kWidth).At(6, "123456789012").At(22, "987654321098").At(40, "     44.00")));
  EXPECT_EQ(lines[13], LineText(Line(kWidth).At(6, "A CONTRACTOR NAME OF THIRTY CH").At(40, "     66.00")
                           .At(54, "  18500.00")));
  EXPECT_EQ(lines[16], LineText(Line(kWidth).At(6, "123456 LONG STREET NAME AVENUE").At(40, "     88.00").At(63, "X")));
  EXPECT_EQ(lines[18], LineText(Line(kWidth).At(6, "NORTH RIDGEVILLE OHI").At(27, "OH").At(30, "45385")
                           .At(40, "     99.00").At(54, "     92.50")));
  EXPECT_EQ(lines[20], LineText(Line(kWidth).At(40, "ABCDEFGHIJKL")));
}

TEST_F(Form1099, ChangesNoRecordAndNoTotal) {
  auto employerBefore = data::Encode(program.Employer);
  auto contractorBefore = data::Encode(program.Contractor);
  print::Print1099Form(program);
  EXPECT_EQ(data::Encode(program.Employer), employerBefore);
  EXPECT_EQ(data::Encode(program.Contractor), contractorBefore);
  for (int slot = 1; slot <= 18; ++slot) EXPECT_TRUE(program.Totals[slot].IsZero()) << slot;
}

}  // namespace
