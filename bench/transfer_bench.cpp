// Export and import of 1,000, 100,000 and 1,000,000 employees as the
// commands run them (the data file read in blocks, the CSV written
// through the output file's temporary, synced and renamed; the CSV read
// in blocks, the data file written the same way), each against its I/O
// limit measured the same way: the same bytes read in the same blocks
// and the same bytes written through the same output file, with nothing
// computed between. Each run's peak resident memory is reported
// (peak_RSS_MB, the process's high-water mark reset before the run): the
// goal is the same peak at 100,000 and 1,000,000 records.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "bench/bench_records.h"
#include "files/byte_sink.h"
#include "files/output_file.h"
#include "transfer/csv_export.h"
#include "transfer/data_file_export.h"
#include "transfer/data_file_import.h"

namespace {

namespace fs = std::filesystem;

// Blocks as the commands read them.
constexpr std::size_t kDataBlock = 4096 * data::kEmployeeRecordSize;
constexpr std::size_t kCsvBlock = 1 << 16;
constexpr std::size_t kWriteSlice = 1 << 20;

data::EmployeeRecord Employee(int i) {
  data::EmployeeRecord e = bench::JaneDoe(i);
  e.City.Assign("SPRINGFIELD");
  e.State.Assign("IL");
  e.Zip.Assign(std::to_string(62701 + i % 50));
  e.StateName.Assign("IL");
  bench::PayWages(e, 20000 + i % 50000 + (i % 100) / 100.0);
  e.StateWages = e.Wages;
  e.StateIncomeTax = bench::Amount((20000 + i % 50000) * 0.0495);
  if (i % 4 == 0) e.Plan401k = bench::Amount(1200);
  if (i % 10 == 0) e.AllocatedTips = bench::Amount(300);
  if (i % 3 == 0) e.PensionPlan.Assign("X");
  return e;
}

// The folder of `count` records: BENCH.MPE and its export BENCH.csv,
// made once.
fs::path Folder(int count) {
  fs::path folder = fs::temp_directory_path() / ("yearend-transfer-bench-" + std::to_string(count));
  if (fs::exists(folder / "BENCH.csv")) return folder;
  fs::create_directories(folder);
  {
    std::ofstream out(folder / "BENCH.MPE", std::ios::binary);
    for (int i = 0; i < count; ++i) bench::AppendRecord(out, Employee(i));
  }
  files::FileSteps steps;
  files::OutputFile csv((folder / "BENCH.csv").string(), steps);
  transfer::ExportDataFile(transfer::EmployeeLayout(), (folder / "BENCH.MPE").string(), csv, [](const std::string&) {});
  csv.Commit();
  return folder;
}

std::string Slurp(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The peak resident memory from here on: the high-water mark is reset.
void ResetPeak() { std::ofstream("/proc/self/clear_refs") << "5"; }

double PeakMegabytes() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmHWM:", 0) == 0) return std::atof(line.c_str() + 6) / 1024;
  }
  return -1;
}

// Reads `path` to its end in blocks of `block`, as a command does.
void ReadInBlocks(const fs::path& path, std::size_t block) {
  std::vector<char> buffer(block);
  int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  while (read(fd, buffer.data(), buffer.size()) > 0) {
  }
  close(fd);
}

// Writes `bytes` whole as `path` through the output file, in the slices
// its buffer writes.
void WriteThroughOutputFile(const fs::path& path, const std::string& bytes) {
  files::FileSteps steps;
  files::OutputFile out(path.string(), steps);
  for (std::size_t at = 0; at < bytes.size(); at += kWriteSlice) {
    out.Put(std::string_view(bytes).substr(at, kWriteSlice));
  }
  out.Commit();
}

void Finish(benchmark::State& state, double peak, std::uint64_t bytes) {
  state.counters["peak_RSS_MB"] = peak;
  state.SetBytesProcessed(static_cast<std::int64_t>(bytes) * state.iterations());
}

void BM_Export(benchmark::State& state) {
  fs::path folder = Folder(static_cast<int>(state.range(0)));
  double peak = 0;
  for (auto _ : state) {
    ResetPeak();
    files::FileSteps steps;
    files::OutputFile out((folder / "out.csv").string(), steps);
    transfer::ExportDataFile(transfer::EmployeeLayout(), (folder / "BENCH.MPE").string(), out, [](const std::string&) {});
    out.Commit();
    peak = std::max(peak, PeakMegabytes());
  }
  Finish(state, peak, fs::file_size(folder / "out.csv"));
}

void BM_ExportIoLimit(benchmark::State& state) {
  fs::path folder = Folder(static_cast<int>(state.range(0)));
  std::string csv = Slurp(folder / "BENCH.csv");
  for (auto _ : state) {
    ReadInBlocks(folder / "BENCH.MPE", kDataBlock);
    WriteThroughOutputFile(folder / "baseline.csv", csv);
  }
  Finish(state, 0, csv.size());
}

void ImportOnce(const fs::path& folder, const std::string& dataFile) {
  int fd = open((folder / "BENCH.csv").c_str(), O_RDONLY | O_CLOEXEC);
  files::FileSteps steps;
  transfer::ImportRequest request{transfer::EmployeeLayout(), (folder / dataFile).string(), "BENCH.csv"};
  transfer::ImportOutcome outcome = transfer::ImportIntoDataFile(request, fd, [](const std::string&) {}, steps);
  close(fd);
  if (outcome.result != transfer::ImportOutcome::Result::Written) std::abort();
}

// Into a data file that is not there yet, as a first import.
void BM_Import(benchmark::State& state) {
  fs::path folder = Folder(static_cast<int>(state.range(0)));
  double peak = 0;
  for (auto _ : state) {
    state.PauseTiming();
    fs::remove(folder / "IMPORTED.MPE");
    state.ResumeTiming();
    ResetPeak();
    ImportOnce(folder, "IMPORTED.MPE");
    peak = std::max(peak, PeakMegabytes());
  }
  Finish(state, peak, fs::file_size(folder / "BENCH.csv"));
}

void BM_ImportIoLimit(benchmark::State& state) {
  fs::path folder = Folder(static_cast<int>(state.range(0)));
  std::string records = Slurp(folder / "BENCH.MPE");
  for (auto _ : state) {
    state.PauseTiming();
    fs::remove(folder / "baseline.MPE");
    state.ResumeTiming();
    ReadInBlocks(folder / "BENCH.csv", kCsvBlock);
    WriteThroughOutputFile(folder / "baseline.MPE", records);
  }
  Finish(state, 0, fs::file_size(folder / "BENCH.csv"));
}

// Appending to a file that holds as many other records: the stored ones
// copied and looked up for repeats, the old file kept as the backup.
// Its peak says what the repeat check costs (8 bytes a stored record).
void BM_ImportAppendingToStored(benchmark::State& state) {
  int count = static_cast<int>(state.range(0));
  fs::path folder = Folder(count);
  fs::path stored = folder / "STORED.MPE";
  if (!fs::exists(stored)) {
    std::ofstream out(stored, std::ios::binary);
    for (int i = 0; i < count; ++i) {
      data::EmployeeRecord e = Employee(i);
      e.Wages = bench::Amount(1);  // like the rows, but none the same
      bench::AppendRecord(out, e);
    }
  }
  double peak = 0;
  for (auto _ : state) {
    state.PauseTiming();
    fs::copy_file(stored, folder / "APPENDED.MPE", fs::copy_options::overwrite_existing);
    state.ResumeTiming();
    ResetPeak();
    ImportOnce(folder, "APPENDED.MPE");
    peak = std::max(peak, PeakMegabytes());
  }
  Finish(state, peak, fs::file_size(folder / "BENCH.csv"));
}

#define COUNTS ->Arg(1000)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond)->UseRealTime()
BENCHMARK(BM_Export) COUNTS;
BENCHMARK(BM_ExportIoLimit) COUNTS;
BENCHMARK(BM_Import) COUNTS;
BENCHMARK(BM_ImportIoLimit) COUNTS;
BENCHMARK(BM_ImportAppendingToStored) COUNTS;

}  // namespace

BENCHMARK_MAIN();
