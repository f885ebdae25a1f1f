#include "pdf/copy_values.h"

#include <gtest/gtest.h>

#include <map>

#include "filing/forms_1099.h"
#include "filing/w2_boxes.h"
#include "tests/support/file_set_writer.h"

namespace {

using testing_support::Amount;
using Shown = std::map<std::string, std::string>;

Shown AsMap(const pdf::FormValues& values) {
  Shown shown;
  for (const pdf::BoxValue& value : values) {
    EXPECT_TRUE(shown.emplace(std::string(value.id), value.text).second) << "two values for " << value.id;
  }
  return shown;
}

Shown W2Shown(const data::EmployeeRecord& employee, int year, bool fullTin = false) {
  data::EmployerRecord employer = testing_support::SampleEmployer();
  return AsMap(pdf::W2Values(filing::MapEmployee(employee, employer), employer, {year, fullTin, ""}));
}

TEST(CopyValues, W2BoxesOfAnEmployee) {
  data::EmployeeRecord employee = testing_support::SampleEmployee();
  employee.MiddleInitial.Assign("Q");
  employee.ZipExt.Assign("1234");
  employee.Plan401k = Amount(1200);
  employee.GroupTermLife = Amount(88.5);
  employee.PensionPlan.Assign("X");
  employee.BenefitsIncludedInWages = Amount(300);
  employee.LocalWages = Amount(0.004);  // rounds to zero cents: the box stays empty
  Shown expected{
      {"a", "XXX-XX-6789"},
      {"b", "12-3456789"},
      {"c", "ACME TOOLS INC\n100 MAIN ST\nSPRINGFIELD, IL 62701"},
      {"e.first", "JANE Q"},
      {"e.last", "DOE"},
      {"f", "12 ELM ST\nSPRINGFIELD, IL 62704-1234"},
      {"1", "50000.00"},
      {"2", "5000.00"},
      {"3", "50000.00"},
      {"4", "3100.00"},
      {"5", "50000.00"},
      {"6", "725.00"},
      // Box 12 in the order of the codes: C before D.
      {"12a.code", "C"},
      {"12a", "88.50"},
      {"12b.code", "D"},
      {"12b", "1200.00"},
      {"13.retirement", "X"},
      {"14a.label", "BENEFITS"},
      {"14a", "300.00"},
      {"15.state", "IL"},
      {"15.id", "IL-998877"},
      {"16", "50000.00"},
      {"17", "2475.00"},
  };
  EXPECT_EQ(W2Shown(employee, 2026), expected);
  // Up to 2025 box 14 is one box; --full-tin shows the whole SSN.
  Shown shown2025 = W2Shown(employee, 2025, true);
  EXPECT_EQ(shown2025.count("14a"), 0U);
  EXPECT_EQ(shown2025["14"], "300.00");
  EXPECT_EQ(shown2025["14.label"], "BENEFITS");
  EXPECT_EQ(shown2025["a"], "123-45-6789");
}

TEST(CopyValues, W2WithoutStateLeavesTheEmployersStateNumberOut) {
  data::EmployeeRecord employee = testing_support::SampleEmployee();
  employee.StateName.Assign("");
  employee.StateWages = employee.StateIncomeTax = Amount(0);
  employee.Plan401k = Amount(10);
  Shown shown = W2Shown(employee, 2026);
  EXPECT_EQ(shown.count("15.id"), 0U);
  EXPECT_EQ(shown.count("15.state"), 0U);
  EXPECT_EQ(shown["12a.code"], "D");  // the only entry takes 12a
  EXPECT_EQ(shown.count("12b"), 0U);
}

TEST(CopyValues, NecAndMiscOfAContractor) {
  data::EmployerRecord employer = testing_support::SampleEmployer();
  data::ContractorRecord contractor = testing_support::SampleContractor();
  contractor.ContractorId.Assign("98-7654321");
  contractor.ContractorName.Assign("ROSE PARTS LLC");
  contractor.Rents = Amount(2400);
  contractor.DirectSales.Assign("X");
  contractor.StateIncomeTaxWithheld = Amount(40);
  filing::Contractor1099s forms = filing::MapContractor(contractor, employer);
  pdf::CopyOptions options{2026, false, "217-555-0100"};
  Shown left{
      {"payer", "ACME TOOLS INC\n100 MAIN ST\nSPRINGFIELD, IL 62701\n217-555-0100"},
      {"payer_tin", "12-3456789"},
      {"recipient_tin", "XX-XXX4321"},
      {"recipient_name", "ROSE PARTS LLC"},
      {"recipient_street", "5 OAK AVE"},
      {"recipient_city", "DECATUR, IL 62521"},
  };
  Shown nec = left;
  nec.insert({{"1", "5000.00"}, {"2", "X"}, {"5", "40.00"}, {"6", "IL IL-998877"}});
  Shown misc = left;
  misc.insert({"1", "2400.00"});
  EXPECT_EQ(AsMap(pdf::NecValues(forms, employer, options)), nec);
  EXPECT_EQ(AsMap(pdf::MiscValues(forms, employer, options)), misc);
  options.full_tin = true;
  EXPECT_EQ(AsMap(pdf::MiscValues(forms, employer, options))["recipient_tin"], "98-7654321");
}

}  // namespace
