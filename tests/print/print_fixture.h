#pragma once
// A run of the program in a temporary folder with LPT1 open there and the
// file set ACME bound, plus typical records and writers of data files.

#include <string>
#include <vector>

#include "data/records.h"
#include "tests/print/expected_layout.h"
#include "tests/support/file_set_writer.h"
#include "tests/support/program_fixture.h"

namespace print_testing {

using testing_support::Amount;
using testing_support::RecordBytes;

inline data::EmployerRecord TypicalEmployer() {
  data::EmployerRecord r{};
  r.EmployerName.Assign("ACME TOOL AND DIE");
  r.EmployerAddress1.Assign("1200 INDUSTRIAL PKWY");
  r.EmployerAddress2.Assign("SUITE 4");
  r.EmployerCity.Assign("DAYTON");
  r.EmployerState.Assign("OH");
  r.EmployerZip.Assign("45402");
  r.EmployerZipExt.Assign("1234");
  r.EmployerFederalId.Assign("31-1234567");
  r.EmployerStateId.Assign("OH-998877");
  return r;
}

// An employee with a pension plan and deferred compensation, a 401(k)
// amount and no group-term life insurance.
inline data::EmployeeRecord TypicalEmployee() {
  data::EmployeeRecord e{};
  e.SsnArea.Assign("123");
  e.SsnGroup.Assign("45");
  e.SsnSerial.Assign("6789");
  e.FirstName.Assign("JOHN");
  e.MiddleInitial.Assign("Q");
  e.LastName.Assign("PUBLIC");
  e.Street.Assign("55 ELM ST");
  e.City.Assign("KETTERING");
  e.State.Assign("OH");
  e.Zip.Assign("45429");
  e.ZipExt.Assign("0001");
  e.StateIncomeTax = Amount(812.40);
  e.StateWages = Amount(41250.00);
  e.StateName.Assign("OH");
  e.LocalIncomeTax = Amount(412.50);
  e.LocalWages = Amount(41250.00);
  e.LocalityName.Assign("DAYTON");
  e.PensionPlan.Assign("X");
  e.DeferredCompensation.Assign("X");
  e.FederalIncomeTaxWithheld = Amount(5210.00);
  e.Wages = Amount(41250.00);
  e.SocialSecurityTaxWithheld = Amount(2557.50);
  e.SocialSecurityWages = Amount(41250.00);
  e.MedicareWages = Amount(41250.00);
  e.MedicareTaxWithheld = Amount(598.13);
  e.Plan401k = Amount(1500.00);
  return e;
}

// A contractor with a taxpayer number, direct sales and three amounts.
inline data::ContractorRecord TypicalContractor() {
  data::ContractorRecord c{};
  c.ContractorId.Assign("987-65-4321");
  c.ContractorName.Assign("JANE DOE CONSULTING");
  c.ContractorStreet.Assign("9 RIVER RD");
  c.ContractorCity.Assign("XENIA");
  c.ContractorState.Assign("OH");
  c.ContractorZip.Assign("45385");
  c.DirectSales.Assign("X");
  c.Rents = Amount(1200.00);
  c.NonemployeeCompensation = Amount(18500.00);
  c.StateIncomeTaxWithheld = Amount(92.50);
  return c;
}

class PrintFixture : public testing_support::ProgramFixture {
 protected:
  PrintFixture() {
    OpenPrinter();
    program.BindFileSet("ACME");
  }

  void WriteEmployerFile(const std::vector<data::EmployerRecord>& records) {
    dir.WriteFile("ACME.MPR", RecordBytes(records));
  }
  void WriteEmployeeFile(const std::vector<data::EmployeeRecord>& records) {
    dir.WriteFile("ACME.MPE", RecordBytes(records));
  }
  void WriteContractorFile(const std::vector<data::ContractorRecord>& records) {
    dir.WriteFile("ACME.CTR", RecordBytes(records));
  }

  std::vector<std::string> PrintedLines() const { return print_testing::PrintedLines(Printed()); }
};

}  // namespace print_testing
