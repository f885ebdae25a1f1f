// Checking a file set of 100,000 employees and 100,000 contractors, against
// the baseline of only reading the same files.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "data/records.h"
#include "filing/checks.h"
#include "filing/file_set.h"
#include "filing/totals.h"

namespace {

constexpr int kRecords = 100'000;

data::Real6 Amount(double value) { return data::Real6::FromDouble(value); }

template <typename Record>
void Append(std::string& bytes, const Record& record) {
  auto image = data::Encode(record);
  bytes.append(image.begin(), image.end());
}

// Writes BENCH.MPR/.MPE/.CTR once, in a folder of its own, and returns the set's name.
std::string BenchFileSet() {
  static const std::string name = [] {
    std::filesystem::path folder = std::filesystem::temp_directory_path() / "yearend-check-bench";
    std::filesystem::create_directories(folder);
    std::string base = (folder / "BENCH").string();
    data::EmployerRecord employer{};
    employer.EmployerName.Assign("ACME TOOLS INC");
    employer.EmployerAddress1.Assign("100 MAIN ST");
    employer.EmployerCity.Assign("SPRINGFIELD");
    employer.EmployerState.Assign("IL");
    employer.EmployerZip.Assign("62701");
    employer.EmployerFederalId.Assign("12-3456789");
    std::string employees, contractors, employerBytes;
    Append(employerBytes, employer);
    for (int i = 0; i < kRecords; ++i) {
      data::EmployeeRecord e{};
      e.SsnArea.Assign("123");
      e.SsnGroup.Assign("45");
      e.SsnSerial.Assign(std::to_string(1000 + i % 9000));
      e.FirstName.Assign("JANE");
      e.LastName.Assign("DOE");
      e.Street.Assign("12 ELM ST");
      double wages = 20000 + i % 50000;
      e.Wages = e.SocialSecurityWages = e.MedicareWages = Amount(wages);
      e.FederalIncomeTaxWithheld = Amount(wages / 10);
      e.SocialSecurityTaxWithheld = Amount(wages * 0.062 + (i % 100 == 0 ? 5 : 0));
      e.MedicareTaxWithheld = Amount(wages * 0.0145);
      Append(employees, e);
      data::ContractorRecord c{};
      c.ContractorId.Assign(i % 50 == 0 ? "234567890" : "234-56-7890");
      c.ContractorName.Assign("JOHN SMITH");
      c.NonemployeeCompensation = Amount(1000 + i % 9000);
      c.Rents = Amount(i % 3 == 0 ? 700 : 0);
      Append(contractors, c);
    }
    for (auto [suffix, bytes] : {std::pair{".MPR", &employerBytes}, {".MPE", &employees}, {".CTR", &contractors}}) {
      std::ofstream(base + suffix, std::ios::binary).write(bytes->data(), static_cast<std::streamsize>(bytes->size()));
    }
    return base;
  }();
  return name;
}

// The baseline: reading and decoding the files, as the check must.
void BM_ReadFileSet(benchmark::State& state) {
  std::string name = BenchFileSet();
  for (auto _ : state) {
    filing::FileSet set = filing::ReadFileSet(name);
    benchmark::DoNotOptimize(set.employees.data());
  }
}
BENCHMARK(BM_ReadFileSet)->Unit(benchmark::kMillisecond);

// The whole check: reading, every rule and the totals.
void BM_CheckFileSet(benchmark::State& state) {
  std::string name = BenchFileSet();
  const filing::TaxYear& year = *filing::FindTaxYear(2026);
  for (auto _ : state) {
    filing::FileSet set = filing::ReadFileSet(name);
    std::vector<filing::Finding> findings = filing::CheckFileSet(set, year, filing::Profile{});
    filing::FilingTotals totals = filing::TotalsOf(set);
    benchmark::DoNotOptimize(findings.data());
    benchmark::DoNotOptimize(totals.w3.box1);
  }
}
BENCHMARK(BM_CheckFileSet)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
