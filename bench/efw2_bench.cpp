// Writing the EFW2 file of 100,000 employees (building every record, adding
// up the totals, replacing the file through a synced temporary file),
// against the baseline of writing the same bytes in large chunks to a file
// in the same folder and syncing it.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "bench/bench_records.h"
#include "efile/efw2_writer.h"
#include "files/file_replace.h"

namespace {

constexpr int kEmployees = 100'000;

filing::FileSet BenchFileSet() {
  std::vector<data::EmployeeRecord> employees;
  employees.reserve(kEmployees);
  for (int i = 0; i < kEmployees; ++i) {
    data::EmployeeRecord e = bench::JaneDoe(i);
    e.City.Assign("SPRINGFIELD");
    e.State.Assign("IL");
    e.Zip.Assign("62704");
    bench::PayWages(e, 20000 + i % 50000);
    if (i % 10 == 0) e.AllocatedTips = bench::Amount(300);
    if (i % 4 == 0) e.Plan401k = bench::Amount(1200);
    employees.push_back(e);
  }
  return filing::FileSetOf("BENCH", bench::AcmeEmployer(), std::move(employees), {});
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
