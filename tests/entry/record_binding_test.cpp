// Every entry field of the W-2 and 1099 forms lands in its own record
// field, although the order of storage differs from the order of entry.

#include <gtest/gtest.h>

#include "entry/entry_screens.h"
#include "tests/entry/entry_fixture.h"

namespace {

using entry_test::Cents;

class RecordBindingTest : public entry_test::EntryTest {};

TEST_F(RecordBindingTest, EachW2FieldIsStoredInItsRecordField) {
  Keys("123" "45" "6789");                                   // 1-3, each typed full
  Keys("JANE{Enter}" "q" "DOE{Enter}");                      // 4-6
  Keys("12 MAIN ST{Enter}" "SPRINGFIELD{Enter}" "il" "62701" "1234");  // 7-11
  Keys("x" "{Enter}" "x" "{Enter}" "{Enter}" "x");           // 12-17, the marks
  for (int field = 18; field <= 33; ++field) Keys(std::to_string(field) + "." + std::to_string(field));
  Keys("il" "35.35" "36.36" "SPRINGFLD{Enter}");             // 34-37
  Keys("y{Esc}");
  ASSERT_EQ(RunScreen(entry::EnterEmployees).exitCode, 0);

  auto employees = Employees();
  ASSERT_EQ(employees.size(), 1u);
  const data::EmployeeRecord& r = employees[0];
  EXPECT_EQ(r.SsnArea.Str(), "123");
  EXPECT_EQ(r.SsnGroup.Str(), "45");
  EXPECT_EQ(r.SsnSerial.Str(), "6789");
  EXPECT_EQ(r.FirstName.Str(), "JANE");
  EXPECT_EQ(r.MiddleInitial.Str(), "Q");
  EXPECT_EQ(r.LastName.Str(), "DOE");
  EXPECT_EQ(r.Street.Str(), "12 MAIN ST");
  EXPECT_EQ(r.City.Str(), "SPRINGFIELD");
  EXPECT_EQ(r.State.Str(), "IL");
  EXPECT_EQ(r.Zip.Str(), "62701");
  EXPECT_EQ(r.ZipExt.Str(), "1234");
  EXPECT_EQ(r.StatutoryEmployee.Str(), "X");
  EXPECT_EQ(r.Deceased.Str(), "");
  EXPECT_EQ(r.PensionPlan.Str(), "X");
  EXPECT_EQ(r.LegalRep.Str(), "");
  EXPECT_EQ(r.Emp942.Str(), "");
  EXPECT_EQ(r.DeferredCompensation.Str(), "X");
  EXPECT_EQ(Cents(r.AllocatedTips), "18.18");
  EXPECT_EQ(Cents(r.AdvanceEicPayment), "19.19");
  EXPECT_EQ(Cents(r.FederalIncomeTaxWithheld), "20.20");
  EXPECT_EQ(Cents(r.Wages), "21.21");
  EXPECT_EQ(Cents(r.SocialSecurityTaxWithheld), "22.22");
  EXPECT_EQ(Cents(r.SocialSecurityWages), "23.23");
  EXPECT_EQ(Cents(r.SocialSecurityTips), "24.24");
  EXPECT_EQ(Cents(r.MedicareWages), "25.25");
  EXPECT_EQ(Cents(r.MedicareTaxWithheld), "26.26");
  EXPECT_EQ(Cents(r.NonqualifiedPlans), "27.27");
  EXPECT_EQ(Cents(r.Plan401k), "28.28");
  EXPECT_EQ(Cents(r.GroupTermLife), "29.29");
  EXPECT_EQ(Cents(r.DependentCareBenefits), "30.30");
  EXPECT_EQ(Cents(r.BenefitsIncludedInWages), "31.31");
  EXPECT_EQ(Cents(r.StateIncomeTax), "32.32");
  EXPECT_EQ(Cents(r.StateWages), "33.33");
  EXPECT_EQ(r.StateName.Str(), "IL");
  EXPECT_EQ(Cents(r.LocalIncomeTax), "35.35");
  EXPECT_EQ(Cents(r.LocalWages), "36.36");
  EXPECT_EQ(r.LocalityName.Str(), "SPRINGFLD");
}

TEST_F(RecordBindingTest, Each1099FieldIsStoredInItsRecordField) {
  Keys("12-3456789{Enter}" "JOHN SMITH{Enter}" "9 ELM ST{Enter}" "PEORIA{Enter}" "il" "61602");  // 1-6
  for (int field = 7; field <= 14; ++field) Keys(std::to_string(field) + ".0" + std::to_string(field % 10));
  Keys("x");                                                  // 15, the direct sales mark
  Keys("16.16" "17.17");
  Keys("y{Esc}");
  ASSERT_EQ(RunScreen(entry::EnterContractors).exitCode, 0);

  auto contractors = Contractors();
  ASSERT_EQ(contractors.size(), 1u);
  const data::ContractorRecord& r = contractors[0];
  EXPECT_EQ(r.ContractorId.Str(), "12-3456789");
  EXPECT_EQ(r.ContractorName.Str(), "JOHN SMITH");
  EXPECT_EQ(r.ContractorStreet.Str(), "9 ELM ST");
  EXPECT_EQ(r.ContractorCity.Str(), "PEORIA");
  EXPECT_EQ(r.ContractorState.Str(), "IL");
  EXPECT_EQ(r.ContractorZip.Str(), "61602");
  EXPECT_EQ(Cents(r.Rents), "7.07");
  EXPECT_EQ(Cents(r.Royalties), "8.08");
  EXPECT_EQ(Cents(r.PrizesAwards), "9.09");
  EXPECT_EQ(Cents(r.FederalIncomeTaxWithheld), "10.00");
  EXPECT_EQ(Cents(r.FishingBoatProceeds), "11.01");
  EXPECT_EQ(Cents(r.MedicalHealthPayments), "12.02");
  EXPECT_EQ(Cents(r.NonemployeeCompensation), "13.03");
  EXPECT_EQ(Cents(r.SubstitutePayments), "14.04");
  EXPECT_EQ(r.DirectSales.Str(), "X");
  EXPECT_EQ(Cents(r.CropInsuranceProceeds), "16.16");
  EXPECT_EQ(Cents(r.StateIncomeTaxWithheld), "17.17");
}

// The largest amounts an operator can type fill their 10 cells, the point
// put in by the editor, and are stored unchanged.
TEST_F(RecordBindingTest, TheLargestAmountsFitTheirFields) {
  Keys("123" + std::string(16, '\r') + "999999999" "-99999999");  // 1-17 passed, then 18 and 19
  Keys(std::string(18, '\r') + "y{Esc}");
  ASSERT_EQ(RunScreen(entry::EnterEmployees).exitCode, 0);
  auto employees = Employees();
  ASSERT_EQ(employees.size(), 1u);
  EXPECT_EQ(Cents(employees[0].AllocatedTips), "9999999.99");
  EXPECT_EQ(Cents(employees[0].AdvanceEicPayment), "-999999.99");
}

}  // namespace
