// Checking a file set of 100,000 employees and 100,000 contractors, against
// the baseline of only reading the same files.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "bench/bench_records.h"
#include "data/records.h"
#include "filing/checks.h"
#include "filing/file_set.h"
#include "filing/totals.h"

namespace {

constexpr int kRecords = 100'000;

// Writes BENCH.MPR/.MPE/.CTR once, in a folder of its own, and returns the set's name.
std::string BenchFileSet() {
  static const std::string name = [] {
    std::filesystem::path folder = std::filesystem::temp_directory_path() / "yearend-check-bench";
    std::filesystem::create_directories(folder);
    std::string base = (folder / "BENCH").string();
    std::ofstream employer(base + ".MPR", std::ios::binary);
    bench::AppendRecord(employer, bench::AcmeEmployer());
    std::ofstream employees(base + ".MPE", std::ios::binary);
    std::ofstream contractors(base + ".CTR", std::ios::binary);
    for (int i = 0; i < kRecords; ++i) {
      data::EmployeeRecord e = bench::JaneDoe(i);
      double wages = 20000 + i % 50000;
      bench::PayWages(e, wages);
      if (i % 100 == 0) e.SocialSecurityTaxWithheld = bench::Amount(wages * 0.062 + 5);
      bench::AppendRecord(employees, e);
      data::ContractorRecord c{};
      c.ContractorId.Assign(i % 50 == 0 ? "234567890" : "234-56-7890");
      c.ContractorName.Assign("JOHN SMITH");
      c.NonemployeeCompensation = bench::Amount(1000 + i % 9000);
      c.Rents = bench::Amount(i % 3 == 0 ? 700 : 0);
      bench::AppendRecord(contractors, c);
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
