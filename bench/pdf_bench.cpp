// The plain-paper copies of 10,000 employees as one PDF, from records in
// memory to the finished document's bytes; the peak memory of the process
// is reported beside the time.

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <string>
#include <vector>

#include "bench/bench_records.h"
#include "data/records.h"
#include "filing/file_set.h"
#include "pdf/recipient_copies.h"

namespace {

constexpr int kEmployees = 10'000;

filing::FileSet TenThousandEmployees() {
  data::EmployerRecord employer = bench::AcmeEmployer();
  employer.EmployerStateId.Assign("IL-998877");
  std::vector<data::EmployeeRecord> employees(kEmployees);
  for (int index = 0; index < kEmployees; ++index) {
    data::EmployeeRecord& e = employees[index];
    e = bench::JaneDoe(index);
    e.MiddleInitial.Assign("Q");
    e.City.Assign("SPRINGFIELD");
    e.State.Assign("IL");
    e.Zip.Assign("62704");
    e.Wages = e.SocialSecurityWages = e.MedicareWages = bench::Amount(40000 + index);
    e.FederalIncomeTaxWithheld = bench::Amount(4000);
    e.SocialSecurityTaxWithheld = bench::Amount(2480);
    e.MedicareTaxWithheld = bench::Amount(580);
    e.Plan401k = bench::Amount(1200);
    e.PensionPlan.Assign("X");
    e.StateName.Assign("IL");
    e.StateWages = bench::Amount(40000 + index);
    e.StateIncomeTax = bench::Amount(1980);
  }
  return filing::FileSetOf("BENCH", employer, std::move(employees), {});
}

void BM_TenThousandW2Pages(benchmark::State& state) {
  filing::FileSet set = TenThousandEmployees();
  std::size_t bytes = 0;
  for (auto _ : state) {
    pdf::CopiesPdf copies = pdf::RecipientCopies(set, {true, false}, {2026, false, ""});
    bytes = copies.bytes.size();
    benchmark::DoNotOptimize(copies.bytes.data());
  }
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  state.counters["pdf_MB"] = static_cast<double>(bytes) / 1e6;
  state.counters["peak_RSS_MB"] = static_cast<double>(usage.ru_maxrss) / 1024;
  state.counters["pages/s"] = benchmark::Counter(kEmployees, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_TenThousandW2Pages)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
