// The plain-paper copies of 10,000 employees as one PDF, from records in
// memory to the finished document's bytes; the peak memory of the process
// is reported beside the time.

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <string>
#include <vector>

#include "data/records.h"
#include "filing/file_set.h"
#include "pdf/recipient_copies.h"

namespace {

constexpr int kEmployees = 10'000;

data::Real6 Amount(double value) { return data::Real6::FromDouble(value); }

filing::FileSet TenThousandEmployees() {
  data::EmployerRecord employer{};
  employer.EmployerName.Assign("ACME TOOLS INC");
  employer.EmployerAddress1.Assign("100 MAIN ST");
  employer.EmployerCity.Assign("SPRINGFIELD");
  employer.EmployerState.Assign("IL");
  employer.EmployerZip.Assign("62701");
  employer.EmployerFederalId.Assign("12-3456789");
  employer.EmployerStateId.Assign("IL-998877");
  std::vector<data::EmployeeRecord> employees(kEmployees);
  for (int index = 0; index < kEmployees; ++index) {
    data::EmployeeRecord& e = employees[index];
    std::string serial = std::to_string(1000 + index % 9000);
    e.SsnArea.Assign("123");
    e.SsnGroup.Assign("45");
    e.SsnSerial.Assign(serial.c_str());
    e.FirstName.Assign("JANE");
    e.MiddleInitial.Assign("Q");
    e.LastName.Assign("DOE");
    e.Street.Assign("12 ELM ST");
    e.City.Assign("SPRINGFIELD");
    e.State.Assign("IL");
    e.Zip.Assign("62704");
    e.Wages = e.SocialSecurityWages = e.MedicareWages = Amount(40000 + index);
    e.FederalIncomeTaxWithheld = Amount(4000);
    e.SocialSecurityTaxWithheld = Amount(2480);
    e.MedicareTaxWithheld = Amount(580);
    e.Plan401k = Amount(1200);
    e.PensionPlan.Assign("X");
    e.StateName.Assign("IL");
    e.StateWages = Amount(40000 + index);
    e.StateIncomeTax = Amount(1980);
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
