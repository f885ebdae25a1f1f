#include "bench/bench_records.h"

#include <string>

namespace bench {

data::Real6 Amount(double value) { return data::Real6::FromDouble(value); }

data::EmployerRecord AcmeEmployer() {
  data::EmployerRecord employer{};
  employer.EmployerName.Assign("ACME TOOLS INC");
  employer.EmployerAddress1.Assign("100 MAIN ST");
  employer.EmployerCity.Assign("SPRINGFIELD");
  employer.EmployerState.Assign("IL");
  employer.EmployerZip.Assign("62701");
  employer.EmployerFederalId.Assign("12-3456789");
  return employer;
}

data::EmployeeRecord JaneDoe(int i) {
  data::EmployeeRecord e{};
  e.SsnArea.Assign("123");
  e.SsnGroup.Assign("45");
  e.SsnSerial.Assign(std::to_string(1000 + i % 9000));
  e.FirstName.Assign("JANE");
  e.LastName.Assign("DOE");
  e.Street.Assign("12 ELM ST");
  return e;
}

void PayWages(data::EmployeeRecord& employee, double wages) {
  employee.Wages = employee.SocialSecurityWages = employee.MedicareWages = Amount(wages);
  employee.FederalIncomeTaxWithheld = Amount(wages / 10);
  employee.SocialSecurityTaxWithheld = Amount(wages * 0.062);
  employee.MedicareTaxWithheld = Amount(wages * 0.0145);
}

}  // namespace bench
