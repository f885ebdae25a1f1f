#include "bench/bench_file_set.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "bench/bench_records.h"
#include "data/records.h"

namespace bench {

namespace {

const char* const kFirstNames[] = {"JANE", "JOHN", "MARIA", "SAMUEL", "LI", "PRIYA", "ANNA", "OMAR"};
const char* const kLastNames[] = {"DOE", "SMITH", "LOPEZ", "PARK", "NGUYEN", "O'NEIL", "KOWALSKI", "BROWN"};

std::string Digits(long value, int width) {
  char text[16];
  std::snprintf(text, sizeof text, "%0*ld", width, value);
  return text;
}

data::EmployeeRecord Employee(int i) {
  data::EmployeeRecord e{};
  // Areas 100 to 599, every serial its own: no SSN repeats below 5,000,000.
  e.SsnArea.Assign(Digits(100 + i / 9999 % 500, 3));
  e.SsnGroup.Assign(Digits(10 + i / (9999 * 500) % 90, 2));
  e.SsnSerial.Assign(Digits(1 + i % 9999, 4));
  e.FirstName.Assign(kFirstNames[i % 8]);
  e.LastName.Assign(i % 100 == 7 ? "M\x9ALLER" : kLastNames[i / 8 % 8]);  // CP437 U-umlaut
  if (i % 5 == 0) e.MiddleInitial.Assign("Q");
  std::string street = std::to_string(10 + i % 900);
  street += " ELM ST";
  e.Street.Assign(i % 200 == 3 ? "4500 NORTH LAKE SHORE DRIVE" : street);
  e.City.Assign("SPRINGFIELD");
  e.State.Assign("IL");
  e.Zip.Assign("62704");
  if (i % 3 == 0) e.ZipExt.Assign("0042");
  double wages = 20000 + i * 37 % 150000 + i % 100 / 100.0;
  PayWages(e, wages);
  // The taxes to the cent, as a payroll computes them.
  e.FederalIncomeTaxWithheld = Amount(static_cast<long>(wages * 10 + 0.5) / 100.0);
  e.SocialSecurityTaxWithheld = Amount(static_cast<long>(wages * 6.2 + 0.5) / 100.0 + (i % 100 == 0 ? 5 : 0));
  e.MedicareTaxWithheld = Amount(static_cast<long>(wages * 1.45 + 0.5) / 100.0);
  if (i % 10 == 0) e.AllocatedTips = Amount(300 + i % 50);
  if (i % 4 == 0) e.Plan401k = Amount(1200);
  if (i % 9 == 0) e.GroupTermLife = Amount(123.45);
  if (i % 2 == 0) e.PensionPlan.Assign("X");
  e.StateName.Assign("IL");
  e.StateWages = Amount(wages);
  e.StateIncomeTax = Amount(static_cast<long>(wages * 4.95 + 0.5) / 100.0);
  return e;
}

data::ContractorRecord Contractor(int i) {
  data::ContractorRecord c{};
  // EINs 98-NNNNNNN, undetermined 6NNNNNNNN, SSNs 7NN-NN-NNNN: each its own.
  bool business = i % 3 == 0;
  if (business) {
    c.ContractorId.Assign("98-" + Digits(i % 10'000'000, 7));
    c.ContractorName.Assign("LEE, PARKS & CO.");
  } else if (i % 50 == 1) {
    c.ContractorId.Assign("6" + Digits(i % 100'000'000, 8));  // a warning
    c.ContractorName.Assign("ANN LEE");
  } else {
    c.ContractorId.Assign(Digits(700 + i / (9999 * 99) % 100, 3) + "-" + Digits(1 + i / 9999 % 99, 2) + "-" +
                          Digits(1 + i % 9999, 4));
    c.ContractorName.Assign(i % 100 == 17 ? "JOS\x90 GARC\xA1" "A" : "JOHN SMITH");  // CP437 E-acute, i-acute
  }
  c.ContractorStreet.Assign("5 OAK AVE");
  c.ContractorCity.Assign("DECATUR");
  c.ContractorState.Assign("IL");
  c.ContractorZip.Assign("62521");
  c.NonemployeeCompensation = Amount(i % 20 == 5 ? 1500 : 2500 + i % 9000);
  if (business) c.Rents = Amount(2400 + i % 1000);
  if (i % 20 == 0) c.StateIncomeTaxWithheld = Amount(12.5);
  if (i % 30 == 0) c.FederalIncomeTaxWithheld = Amount(100);
  return c;
}

constexpr const char* kProfile =
    "tax_year = 2026\n"
    "[submitter]\nbso_user_id = \"ABCD1234\"\ncontact_name = \"JANE DOE\"\nphone = \"2175550100\"\n"
    "email = \"payroll@example.com\"\npreparer_code = \"L\"\n"
    "[employer]\nkind = \"N\"\nemployment_code = \"R\"\nphone = \"2175550100\"\nemail = \"payroll@example.com\"\n";

bool HasSize(const std::filesystem::path& path, std::uintmax_t size) {
  std::error_code error;
  return std::filesystem::file_size(path, error) == size && !error;
}

}  // namespace

void WriteBenchFileSet(const std::string& folder, const std::string& name, int count) {
  std::filesystem::create_directories(folder);
  std::filesystem::path base = std::filesystem::path(folder) / name;
  std::string stem = base.string();
  auto records = static_cast<std::uintmax_t>(count);
  if (HasSize(stem + ".MPE", records * data::kEmployeeRecordSize) &&
      HasSize(stem + ".CTR", records * data::kContractorRecordSize) && HasSize(stem + ".toml", std::strlen(kProfile))) {
    return;
  }
  data::EmployerRecord employer = AcmeEmployer();
  employer.EmployerAddress2.Assign("SUITE 4");
  employer.EmployerZipExt.Assign("1234");
  employer.EmployerStateId.Assign("IL-998877");
  std::ofstream(stem + ".MPR", std::ios::binary | std::ios::trunc).write(
      reinterpret_cast<const char*>(data::Encode(employer).data()), data::kEmployerRecordSize);
  std::ofstream employees(stem + ".MPE", std::ios::binary | std::ios::trunc);
  std::ofstream contractors(stem + ".CTR", std::ios::binary | std::ios::trunc);
  for (int i = 0; i < count; ++i) {
    AppendRecord(employees, Employee(i));
    AppendRecord(contractors, Contractor(i));
  }
  std::ofstream(stem + ".toml", std::ios::trunc) << kProfile;
}

std::string BenchFolder(const std::string& leaf) {
  const char* chosen = std::getenv("YEAREND_BENCH_DIR");
  std::filesystem::path root = chosen != nullptr && *chosen != '\0' ? std::filesystem::path(chosen)
                                                                     : std::filesystem::temp_directory_path();
  return (root / ("yearend-" + leaf)).string();
}

}  // namespace bench
