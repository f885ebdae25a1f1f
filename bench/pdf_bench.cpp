// `yearend pdf` over generated file sets of 1,000, 100,000 and 1,000,000
// records (half employees, half contractors with a 1099-NEC and a
// 1099-MISC each: 1.5 pages a record), from the record files to the
// renamed PDF, against its I/O limit: the same bytes written the way the
// command writes them (1 MiB writes into a temporary file beside the
// output, synced and renamed over it).
//
// Reported per size: `us_per_page` (the best run over the pages drawn),
// `x_io` (the best run over the best write of the same bytes; the two are
// timed in turn within each iteration), the PDF's bytes and
// `peak_rss_kib`, the peak resident memory of a fresh process making the
// same run once. The memory goal: the same peak at 100,000 and 1,000,000
// records but for the check's 4 bytes a record to find the repeated SSNs
// and TINs (about 3.6 MB more at a million). Every SSN and TIN is its own,
// so that the check says nothing. The folder is TMPDIR's (or /tmp): set
// TMPDIR to measure another file system.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>

#include "bench/bench_records.h"
#include "commands/copies_document.h"
#include "files/file_replace.h"
#include "filing/tax_year.h"

namespace {

namespace fs = std::filesystem;

// The SSN or TIN of record i + 1: each its own, AAA-GG-SSSS.
std::string Number(int i) {
  char text[16];
  std::snprintf(text, sizeof text, "%03d-%02d-%04d", 100 + i / 810'000, 10 + i / 9000 % 90, 1000 + i % 9000);
  return text;
}

data::EmployeeRecord Employee(int i) {
  data::EmployeeRecord e = bench::JaneDoe(i);
  std::string ssn = Number(i);
  e.SsnArea.Assign(ssn.substr(0, 3));
  e.SsnGroup.Assign(ssn.substr(4, 2));
  e.SsnSerial.Assign(ssn.substr(7, 4));
  char text[32];
  std::snprintf(text, sizeof text, "LASTNAME%06d", i);
  e.LastName.Assign(text);
  e.MiddleInitial.Assign("Q");
  e.City.Assign("SPRINGFIELD");
  e.State.Assign("IL");
  e.Zip.Assign("62704");
  bench::PayWages(e, 20000 + i % 50000);
  e.Plan401k = bench::Amount(1200);
  e.PensionPlan.Assign("X");
  e.StateName.Assign("IL");
  e.StateWages = e.Wages;
  e.StateIncomeTax = bench::Amount(990 + i % 1000);
  return e;
}

data::ContractorRecord Contractor(int i) {
  data::ContractorRecord c{};
  char text[40];
  c.ContractorId.Assign(Number(i));
  std::snprintf(text, sizeof text, "CONTRACTOR NUMBER %06d", i);
  c.ContractorName.Assign(text);
  c.ContractorStreet.Assign("88 INDUSTRIAL PARKWAY");
  c.ContractorCity.Assign("DECATUR");
  c.ContractorState.Assign("IL");
  c.ContractorZip.Assign("62521");
  c.NonemployeeCompensation = bench::Amount(5000 + i % 7000);
  c.Rents = bench::Amount(2400 + i % 100);
  c.FederalIncomeTaxWithheld = bench::Amount(500);
  return c;
}

// A folder holding the file set BENCH of `records` records, made once per size.
fs::path FileSetFolder(int records) {
  static std::map<int, fs::path> folders;
  auto found = folders.find(records);
  if (found != folders.end()) return found->second;
  fs::path folder = fs::temp_directory_path() / ("yearend-pdf-bench-" + std::to_string(getpid())) /
                    std::to_string(records);
  fs::create_directories(folder);
  data::EmployerRecord employer = bench::AcmeEmployer();
  employer.EmployerStateId.Assign("IL-998877");
  std::ofstream employers(folder / "BENCH.MPR", std::ios::binary);
  bench::AppendRecord(employers, employer);
  std::ofstream employees(folder / "BENCH.MPE", std::ios::binary);
  std::ofstream contractors(folder / "BENCH.CTR", std::ios::binary);
  for (int i = 0; i < records / 2; ++i) {
    bench::AppendRecord(employees, Employee(i));
    bench::AppendRecord(contractors, Contractor(i));
  }
  return folders[records] = folder;
}

// One run of the command's work in the current folder; the pages drawn.
int PdfOnce() {
  commands::CopiesPassInputs inputs;
  inputs.fileSetName = "BENCH";
  inputs.taxYear = filing::FindTaxYear(2026);
  inputs.options = {2026, false, ""};
  inputs.payerPhone = [] { return std::string("(217) 555-0100"); };
  files::FileSteps steps;
  std::ostringstream out, messages;
  if (commands::WriteOneDocument(inputs, "BENCH.pdf", steps, out, messages) != 0 || !messages.str().empty()) {
    std::cerr << messages.str();
    std::abort();
  }
  int pages = 0;
  std::sscanf(out.str().c_str(), "wrote BENCH.pdf: %d", &pages);
  return pages;
}

long PeakKibOfThisProcess() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmHWM:", 0) == 0) return std::atol(line.c_str() + 6);
  }
  return -1;
}

// The peak of a fresh process making one run: it reports its own, since
// what a child inherits from this process would count too.
long PeakKibInFreshProcess(int records) {
  std::string command = fs::read_symlink("/proc/self/exe").string() + " --one-run " +
                        FileSetFolder(records).string();
  std::FILE* child = popen(command.c_str(), "r");
  long kib = -1;
  if (child == nullptr || std::fscanf(child, "%ld", &kib) != 1 || pclose(child) != 0) std::abort();
  return kib;
}

// The I/O limit: `bytes` written as the command writes them.
void WriteAsTheCommandDoes(const std::string& bytes) {
  constexpr std::size_t kChunk = 1 << 20;
  int fd = open("BASELINE.pdf.tmp", O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) std::abort();
  for (std::size_t from = 0; from < bytes.size();) {
    ssize_t n = write(fd, bytes.data() + from, std::min(kChunk, bytes.size() - from));
    if (n <= 0) std::abort();
    from += static_cast<std::size_t>(n);
  }
  if (fsync(fd) != 0 || close(fd) != 0 || std::rename("BASELINE.pdf.tmp", "BASELINE.pdf") != 0) std::abort();
  int folder = open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  fsync(folder);
  close(folder);
}

template <typename Step>
double TimedSeconds(Step step) {
  auto start = std::chrono::steady_clock::now();
  step();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_PdfCopies(benchmark::State& state) {
  int records = static_cast<int>(state.range(0));
  fs::path previous = fs::current_path();
  fs::current_path(FileSetFolder(records));
  int pages = PdfOnce();
  std::string bytes;
  {
    std::ifstream in("BENCH.pdf", std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), {});
  }
  double bestRun = 1e9;
  double bestWrite = 1e9;
  for (auto _ : state) {
    fs::remove("BENCH.pdf");
    sync();
    bestRun = std::min(bestRun, TimedSeconds([&] { PdfOnce(); }));
    fs::remove("BASELINE.pdf");
    sync();
    bestWrite = std::min(bestWrite, TimedSeconds([&] { WriteAsTheCommandDoes(bytes); }));
  }
  state.counters["pages"] = pages;
  state.counters["pdf_MB"] = static_cast<double>(bytes.size()) / 1e6;
  state.counters["us_per_page"] = bestRun * 1e6 / pages;
  state.counters["io_ms"] = bestWrite * 1000;
  state.counters["x_io"] = bestRun / bestWrite;
  state.counters["peak_rss_kib"] = static_cast<double>(PeakKibInFreshProcess(records));
  fs::remove("BENCH.pdf");
  fs::remove("BASELINE.pdf");
  fs::current_path(previous);
}
BENCHMARK(BM_PdfCopies)->Arg(1000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
  // The child of PeakKibInFreshProcess: one run in the given folder.
  if (argc == 3 && std::string(argv[1]) == "--one-run") {
    fs::current_path(argv[2]);
    PdfOnce();
    fs::remove("BENCH.pdf");
    std::printf("%ld\n", PeakKibOfThisProcess());
    return 0;
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::error_code ignored;
  fs::remove_all(fs::temp_directory_path() / ("yearend-pdf-bench-" + std::to_string(getpid())), ignored);
  return 0;
}
