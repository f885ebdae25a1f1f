#include "tests/support/file_set_writer.h"

#include <fstream>
#include <stdexcept>

namespace testing_support {

namespace {

template <typename Record>
std::string ImageOf(const Record& record) {
  auto bytes = data::Encode(record);
  return std::string(bytes.begin(), bytes.end());
}

template <typename Record>
std::string ImagesOf(const std::vector<Record>& records) {
  std::string bytes;
  for (const Record& record : records) bytes += ImageOf(record);
  return bytes;
}

void WriteBytes(const std::string& fileName, const std::string& bytes) {
  std::ofstream out(fileName, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out) throw std::runtime_error("cannot write " + fileName);
}

}  // namespace

data::Real6 Amount(double value) { return data::Real6::FromDouble(value); }

data::EmployerRecord SampleEmployer() {
  data::EmployerRecord r{};
  r.EmployerName.Assign("ACME TOOLS INC");
  r.EmployerAddress1.Assign("100 MAIN ST");
  r.EmployerCity.Assign("SPRINGFIELD");
  r.EmployerState.Assign("IL");
  r.EmployerZip.Assign("62701");
  r.EmployerFederalId.Assign("12-3456789");
  r.EmployerStateId.Assign("IL-998877");
  return r;
}

data::EmployeeRecord SampleEmployee() {
  data::EmployeeRecord r{};
  r.SsnArea.Assign("123");
  r.SsnGroup.Assign("45");
  r.SsnSerial.Assign("6789");
  r.FirstName.Assign("JANE");
  r.LastName.Assign("DOE");
  r.Street.Assign("12 ELM ST");
  r.City.Assign("SPRINGFIELD");
  r.State.Assign("IL");
  r.Zip.Assign("62704");
  r.Wages = Amount(50000.00);
  r.FederalIncomeTaxWithheld = Amount(5000.00);
  r.SocialSecurityWages = Amount(50000.00);
  r.SocialSecurityTaxWithheld = Amount(3100.00);
  r.MedicareWages = Amount(50000.00);
  r.MedicareTaxWithheld = Amount(725.00);
  r.StateName.Assign("IL");
  r.StateWages = Amount(50000.00);
  r.StateIncomeTax = Amount(2475.00);
  return r;
}

data::ContractorRecord SampleContractor() {
  data::ContractorRecord r{};
  r.ContractorId.Assign("234-56-7890");
  r.ContractorName.Assign("JOHN SMITH");
  r.ContractorStreet.Assign("5 OAK AVE");
  r.ContractorCity.Assign("DECATUR");
  r.ContractorState.Assign("IL");
  r.ContractorZip.Assign("62521");
  r.NonemployeeCompensation = Amount(5000.00);
  return r;
}

std::string RecordBytes(const std::vector<data::EmployeeRecord>& records) { return ImagesOf(records); }
std::string RecordBytes(const std::vector<data::ContractorRecord>& records) { return ImagesOf(records); }
std::string RecordBytes(const std::vector<data::EmployerRecord>& records) { return ImagesOf(records); }
std::string RecordBytes(const data::EmployerRecord& record) { return ImageOf(record); }

void WriteFileSet(const std::string& name, const data::EmployerRecord& employer,
                  const std::vector<data::EmployeeRecord>& employees,
                  const std::vector<data::ContractorRecord>& contractors) {
  WriteBytes(name + ".MPR", ImageOf(employer));
  WriteBytes(name + ".MPE", ImagesOf(employees));
  WriteBytes(name + ".CTR", ImagesOf(contractors));
}

}  // namespace testing_support
