// Writing the EFW2 file of 100,000 employees (building every record, adding
// up the totals, replacing the file through a synced temporary file),
// against the baseline of writing the same bytes in large chunks to a file
// in the same folder and syncing it.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "efile/efw2_writer.h"
#include "files/file_replace.h"

namespace {

constexpr int kEmployees = 100'000;

data::Real6 Amount(double value) { return data::Real6::FromDouble(value); }

filing::FileSet BenchFileSet() {
  data::EmployerRecord employer{};
  employer.EmployerName.Assign("ACME TOOLS INC");
  employer.EmployerAddress1.Assign("100 MAIN ST");
  employer.EmployerCity.Assign("SPRINGFIELD");
  employer.EmployerState.Assign("IL");
  employer.EmployerZip.Assign("62701");
  employer.EmployerFederalId.Assign("12-3456789");
  std::vector<data::EmployeeRecord> employees;
  employees.reserve(kEmployees);
  for (int i = 0; i < kEmployees; ++i) {
    data::EmployeeRecord e{};
    e.SsnArea.Assign("123");
    e.SsnGroup.Assign("45");
    e.SsnSerial.Assign(std::to_string(1000 + i % 9000));
    e.FirstName.Assign("JANE");
    e.LastName.Assign("DOE");
    e.Street.Assign("12 ELM ST");
    e.City.Assign("SPRINGFIELD");
    e.State.Assign("IL");
    e.Zip.Assign("62704");
    double wages = 20000 + i % 50000;
    e.Wages = e.SocialSecurityWages = e.MedicareWages = Amount(wages);
    e.FederalIncomeTaxWithheld = Amount(wages / 10);
    e.SocialSecurityTaxWithheld = Amount(wages * 0.062);
    e.MedicareTaxWithheld = Amount(wages * 0.0145);
    if (i % 10 == 0) e.AllocatedTips = Amount(300);
    if (i % 4 == 0) e.Plan401k = Amount(1200);
    employees.push_back(e);
  }
  return filing::FileSetOf("BENCH", employer, std::move(employees), {});
}

filing::Profile BenchProfile() {
  filing::Profile profile;
  profile.taxYear = 2026;
  profile.submitter = {"ABCD1234", "JANE DOE", "2175550100", "payroll@example.com", "L"};
  profile.employer.kind = "N";
  profile.employer.employmentCode = "R";
  profile.employer.contactName = "JANE DOE";
  profile.employer.phone = "2175550100";
  profile.employer.email = "payroll@example.com";
  return profile;
}

std::string BenchFolder() {
  std::filesystem::path folder = std::filesystem::temp_directory_path() / "yearend-efw2-bench";
  std::filesystem::create_directories(folder);
  return folder.string();
}

void BM_Efw2File100kEmployees(benchmark::State& state) {
  filing::FileSet set = BenchFileSet();
  filing::Profile profile = BenchProfile();
  std::string path = BenchFolder() + "/BENCH.efw2";
  files::FileSteps steps;
  for (auto _ : state) {
    efile::Efw2Output output = efile::WriteEfw2(set, profile);
    files::ReplaceFile(path, {reinterpret_cast<const std::uint8_t*>(output.bytes.data()),
                              output.bytes.size()},
                       steps);
    state.SetBytesProcessed(state.bytes_processed() + static_cast<std::int64_t>(output.bytes.size()));
  }
}
BENCHMARK(BM_Efw2File100kEmployees)->Unit(benchmark::kMillisecond);

// The same bytes, already made, written in 1 MiB chunks and synced.
void BM_BaselineSameBytesInLargeChunks(benchmark::State& state) {
  std::string bytes = efile::WriteEfw2(BenchFileSet(), BenchProfile()).bytes;
  std::string path = BenchFolder() + "/BASELINE.efw2";
  constexpr std::size_t kChunk = 1 << 20;
  for (auto _ : state) {
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    for (std::size_t at = 0; at < bytes.size(); at += kChunk) {
      std::size_t count = std::min(kChunk, bytes.size() - at);
      if (::write(fd, bytes.data() + at, count) != static_cast<ssize_t>(count)) state.SkipWithError("write");
    }
    ::fsync(fd);
    ::close(fd);
    state.SetBytesProcessed(state.bytes_processed() + static_cast<std::int64_t>(bytes.size()));
  }
}
BENCHMARK(BM_BaselineSameBytesInLargeChunks)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
