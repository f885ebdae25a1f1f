#pragma once
// A small file set for the EFW2 tests: an employer with a suite, three
// employees (the sample; one with allocated tips, 401(k), group-term life
// and a street too long for its field; a statutory employee in a
// retirement plan with a middle initial and a ZIP extension), and a
// complete profile.

#include <vector>

#include "filing/file_set.h"
#include "filing/profile.h"
#include "tests/support/file_set_writer.h"

namespace efile_testing {

inline data::EmployerRecord Employer() {
  data::EmployerRecord employer = testing_support::SampleEmployer();
  employer.EmployerAddress2.Assign("Suite 4");
  employer.EmployerZipExt.Assign("1234");
  return employer;
}

inline std::vector<data::EmployeeRecord> Employees() {
  using testing_support::Amount;
  data::EmployeeRecord jane = testing_support::SampleEmployee();
  data::EmployeeRecord tipped = testing_support::SampleEmployee();
  tipped.SsnArea.Assign("234");
  tipped.FirstName.Assign("maria");
  tipped.LastName.Assign("Lopez");
  tipped.Street.Assign("4500 NORTH LAKE SHORE DRIVE");
  tipped.Wages = Amount(30000.10);
  tipped.SocialSecurityWages = Amount(28000.00);
  tipped.SocialSecurityTips = Amount(2000.10);
  tipped.SocialSecurityTaxWithheld = Amount(1860.01);
  tipped.MedicareWages = Amount(30000.10);
  tipped.MedicareTaxWithheld = Amount(435.00);
  tipped.AllocatedTips = Amount(812.34);
  tipped.Plan401k = Amount(1500.00);
  tipped.GroupTermLife = Amount(123.45);
  tipped.NonqualifiedPlans = Amount(250.00);
  data::EmployeeRecord statutory = testing_support::SampleEmployee();
  statutory.SsnArea.Assign("345");
  statutory.FirstName.Assign("SAM");
  statutory.MiddleInitial.Assign("Q");
  statutory.LastName.Assign("PARK");
  statutory.ZipExt.Assign("0042");
  statutory.StatutoryEmployee.Assign("X");
  statutory.PensionPlan.Assign("X");
  statutory.DependentCareBenefits = Amount(700.00);
  return {jane, tipped, statutory};
}

inline filing::FileSet FileSet() { return filing::FileSetOf("ACME", Employer(), Employees(), {}); }

inline filing::Profile Profile(int tax_year) {
  filing::Profile profile;
  profile.taxYear = tax_year;
  profile.submitter = {"ABCD1234", "JANE DOE", "2175550100", "Payroll@Example.com", "L"};
  profile.employer.kind = "N";
  profile.employer.employmentCode = "R";
  profile.employer.contactName = "Pat Roe";
  profile.employer.phone = "2175550199";
  profile.employer.email = "pat@example.com";
  profile.employer.signaturePin = tax_year == 2026 ? "S-123456-7" : "";
  return profile;
}

}  // namespace efile_testing
