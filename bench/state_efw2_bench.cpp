// A state's W-2 file of 100,000 employees of that state, as efw2 --state
// makes it: the employer and employee files read a block at a time, every
// employee checked, its RW, RO and RS built and the totals added up, the
// file written as it is made to a temporary file that is synced and
// renamed over the old one; against the baseline
// of writing the same bytes in large chunks to a file in the same folder
// and syncing it.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "bench/bench_records.h"
#include "commands/efw2_state.h"
#include "files/byte_sink.h"
#include "files/file_replace.h"
#include "files/output_file.h"

namespace {

constexpr int kEmployees = 100'000;

// BENCH.MPR and BENCH.MPE in a folder of their own, which becomes the
// current folder: Illinois employees, each with an SSN of its own, every
// tenth with allocated tips, every fifth with local wages.
void WriteFileSet() {
  std::filesystem::path folder = std::filesystem::temp_directory_path() / "yearend-state-efw2-bench";
  std::filesystem::create_directories(folder);
  std::filesystem::current_path(folder);
  data::EmployerRecord employer = bench::AcmeEmployer();
  employer.EmployerStateId.Assign("IL-0012345");
  std::ofstream mpr("BENCH.MPR", std::ios::binary | std::ios::trunc);
  bench::AppendRecord(mpr, employer);
  std::ofstream mpe("BENCH.MPE", std::ios::binary | std::ios::trunc);
  for (int i = 0; i < kEmployees; ++i) {
    data::EmployeeRecord e = bench::JaneDoe(i);
    // Each its own SSN, as in a real file: 123-45-1000 on, then other groups.
    e.SsnGroup.Assign(std::to_string(10 + i / 9000));
    e.SsnSerial.Assign(std::to_string(1000 + i % 9000));
    e.City.Assign("SPRINGFIELD");
    e.State.Assign("IL");
    e.Zip.Assign("62704");
    double wages = 20000 + i % 50000;
    bench::PayWages(e, wages);
    e.StateName.Assign("IL");
    e.StateWages = bench::Amount(wages);
    e.StateIncomeTax = bench::Amount(wages * 0.0495);
    if (i % 10 == 0) e.AllocatedTips = bench::Amount(300);
    if (i % 5 == 0) {
      e.LocalWages = bench::Amount(wages);
      e.LocalIncomeTax = bench::Amount(wages * 0.01);
    }
    bench::AppendRecord(mpe, e);
  }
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

// The state file onto `sink`, its messages as the command writes them
// (to standard error, here thrown away); false when the file set has
// errors.
bool StateFile(const filing::Profile& profile, files::ByteSink& sink) {
  std::ostream messages(nullptr);
  return commands::FileStateW2(*efile::FindStateW2("IL"), "BENCH", *filing::FindTaxYear(2026), profile, sink,
                               messages)
      .written;
}

void BM_StateFile100kEmployees(benchmark::State& state) {
  WriteFileSet();
  filing::Profile profile = BenchProfile();
  files::FileSteps steps;
  for (auto _ : state) {
    files::OutputFile sink("BENCH-IL.efw2", steps);
    if (!StateFile(profile, sink)) state.SkipWithError("the file set has errors");
    sink.Commit();
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(std::filesystem::file_size("BENCH-IL.efw2")));
}
BENCHMARK(BM_StateFile100kEmployees)->Unit(benchmark::kMillisecond);

// The same bytes, already made, written in 1 MiB chunks and synced.
void BM_BaselineSameBytesInLargeChunks(benchmark::State& state) {
  WriteFileSet();
  std::string bytes;
  files::StringSink sink(bytes);
  StateFile(BenchProfile(), sink);
  constexpr std::size_t kChunk = 1 << 20;
  for (auto _ : state) {
    int fd = ::open("BASELINE.efw2", O_WRONLY | O_CREAT | O_TRUNC, 0600);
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
