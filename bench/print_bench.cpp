// The all-forms printing runs over generated file sets of 1,000, 100,000
// and 1,000,000 records, against the fastest way of putting the same bytes
// on the same file system: write(2) in 1 MiB chunks.
//
// Reported per run: wall time (the benchmark's own), the bytes printed,
// `x_write_1mib` (the best run time over the best time of writing the same
// bytes in 1 MiB chunks into a fresh file of the same folder; the two are
// timed in turn within each iteration, each from the open of its output to
// its close, the deletion of the previous output and the write-back of
// what the file system held outside the timing), and
// `peak_rss_kib`, the peak resident memory of a fresh process that makes
// the same run once (peak memory only grows within a process, so each size
// gets its own). Goals: at most 1.2 times the chunked write at 100,000
// records; the peak the same at 100,000 and 1,000,000 records: it is set
// by the batches in flight, not by the count (a run of 1,000 records
// stays below it, as its batches never reach the full size). The folder
// is TMPDIR's (or /tmp): set TMPDIR to measure another file system.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "bench/bench_records.h"
#include "data/program.h"
#include "data/records.h"
#include "platform/machine.h"
#include "platform/run_end.h"
#include "platform/scripted_terminal.h"
#include "print/print_runs.h"

namespace {

namespace fs = std::filesystem;

enum class Kind { W2, Form1099 };
const char* KindName(Kind kind) { return kind == Kind::W2 ? "w2" : "1099"; }

data::EmployerRecord BenchEmployer() {
  data::EmployerRecord r{};
  r.EmployerName.Assign("BENCHMARK MANUFACTURING CO");
  r.EmployerAddress1.Assign("4100 COMMERCE DRIVE");
  r.EmployerAddress2.Assign("BUILDING 7");
  r.EmployerCity.Assign("COLUMBUS");
  r.EmployerState.Assign("OH");
  r.EmployerZip.Assign("43215");
  r.EmployerZipExt.Assign("0420");
  r.EmployerFederalId.Assign("31-7654321");
  r.EmployerStateId.Assign("OH-1234567");
  return r;
}

// Every amount above zero, so that every box is formatted.
data::EmployeeRecord BenchEmployee(int i) {
  data::EmployeeRecord e{};
  char text[32];
  std::snprintf(text, sizeof text, "%03d", 100 + i % 900);
  e.SsnArea.Assign(text);
  std::snprintf(text, sizeof text, "%02d", i % 100);
  e.SsnGroup.Assign(text);
  std::snprintf(text, sizeof text, "%04d", i % 10000);
  e.SsnSerial.Assign(text);
  std::snprintf(text, sizeof text, "FIRST%06d", i);
  e.FirstName.Assign(text);
  e.MiddleInitial.Assign("M");
  std::snprintf(text, sizeof text, "LASTNAME%06d", i);
  e.LastName.Assign(text);
  e.Street.Assign("1234 MAPLE AVENUE APT 5");
  e.City.Assign("WESTERVILLE");
  e.State.Assign("OH");
  e.Zip.Assign("43081");
  e.ZipExt.Assign("1111");
  e.StateName.Assign("OH");
  e.LocalityName.Assign("COLUMBUS");
  e.PensionPlan.Assign("X");
  double wages = 20000.0 + (i % 5000) * 7.31;
  data::Real6* amounts[] = {&e.StateIncomeTax, &e.StateWages, &e.LocalIncomeTax, &e.LocalWages, &e.AllocatedTips,
                            &e.AdvanceEicPayment, &e.FederalIncomeTaxWithheld, &e.Wages,
                            &e.SocialSecurityTaxWithheld, &e.SocialSecurityWages, &e.SocialSecurityTips,
                            &e.MedicareWages, &e.MedicareTaxWithheld, &e.NonqualifiedPlans, &e.Plan401k,
                            &e.GroupTermLife, &e.DependentCareBenefits, &e.BenefitsIncludedInWages};
  int n = 1;
  for (data::Real6* amount : amounts) *amount = bench::Amount(wages / n++ + 0.01 * (i % 100));
  return e;
}

data::ContractorRecord BenchContractor(int i) {
  data::ContractorRecord c{};
  char text[40];
  std::snprintf(text, sizeof text, "%03d-%02d-%04d", 100 + i % 900, i % 100, i % 10000);
  c.ContractorId.Assign(text);
  std::snprintf(text, sizeof text, "CONTRACTOR NUMBER %06d", i);
  c.ContractorName.Assign(text);
  c.ContractorStreet.Assign("88 INDUSTRIAL PARKWAY");
  c.ContractorCity.Assign("DUBLIN");
  c.ContractorState.Assign("OH");
  c.ContractorZip.Assign("43017");
  if (i % 3 == 0) c.DirectSales.Assign("X");
  double base = 1000.0 + (i % 7000) * 3.17;
  data::Real6* amounts[] = {&c.Rents, &c.Royalties, &c.PrizesAwards, &c.FederalIncomeTaxWithheld,
                            &c.FishingBoatProceeds, &c.MedicalHealthPayments, &c.NonemployeeCompensation,
                            &c.SubstitutePayments, &c.CropInsuranceProceeds, &c.StateIncomeTaxWithheld};
  int n = 1;
  for (data::Real6* amount : amounts) *amount = bench::Amount(base / n++);
  return c;
}

// A folder holding the file set BENCH with `count` employees and as many
// contractors, made once per size.
fs::path FileSetFolder(int count) {
  static std::map<int, fs::path> folders;
  auto found = folders.find(count);
  if (found != folders.end()) return found->second;
  fs::path folder = fs::temp_directory_path() / ("yearend-print-bench-" + std::to_string(getpid())) /
                    std::to_string(count);
  fs::create_directories(folder);
  std::ofstream employer(folder / "BENCH.MPR", std::ios::binary);
  bench::AppendRecord(employer, BenchEmployer());
  std::ofstream employees(folder / "BENCH.MPE", std::ios::binary);
  std::ofstream contractors(folder / "BENCH.CTR", std::ios::binary);
  for (int i = 0; i < count; ++i) {
    bench::AppendRecord(employees, BenchEmployee(i));
    bench::AppendRecord(contractors, BenchContractor(i));
  }
  return folders[count] = folder;
}

// One run in the current folder onto LPT1, which the caller has removed;
// the bytes printed.
std::uintmax_t PrintOnce(Kind kind) {
  platform::ScriptedTerminal terminal;
  platform::FakeClock clock;
  platform::Machine machine(terminal, clock);
  data::Program program(machine);
  program.BindFileSet("BENCH");
  if (!machine.printer.Open("LPT1")) std::abort();
  try {
    if (kind == Kind::W2) {
      print::PrintAllW2Forms(program);
    } else {
      print::PrintAll1099Forms(program);
    }
  } catch (const platform::RunEnd& end) {
    std::fprintf(stderr, "run ended: %s %s\n", end.Text().c_str(), end.Reason().c_str());
    std::abort();
  }
  machine.printer.Close();
  return fs::file_size("LPT1");
}

// The peak resident memory (VmHWM) of the calling process, in KiB.
long PeakKibOfThisProcess() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmHWM:", 0) == 0) return std::atol(line.c_str() + 6);
  }
  return -1;
}

// The peak resident memory of a fresh process making one run: it reports
// its own, since what a child inherits from this process would count too.
long PeakKibInFreshProcess(Kind kind, int count) {
  std::string command = fs::read_symlink("/proc/self/exe").string() + " --one-run " + KindName(kind) + " " +
                        FileSetFolder(count).string();
  std::FILE* child = popen(command.c_str(), "r");
  long kib = -1;
  if (child == nullptr || std::fscanf(child, "%ld", &kib) != 1 || pclose(child) != 0) std::abort();
  return kib;
}

double Seconds(std::chrono::steady_clock::duration d) { return std::chrono::duration<double>(d).count(); }

// Writes `text` into a fresh file `name` in chunks of 1 MiB, as fast as
// the file system takes bytes.
void WriteInChunks(const std::string& text, const char* name) {
  constexpr std::size_t kChunk = 1 << 20;
  int fd = open(name, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) std::abort();
  for (std::size_t from = 0; from < text.size();) {
    ssize_t n = write(fd, text.data() + from, std::min(kChunk, text.size() - from));
    if (n <= 0) std::abort();
    from += static_cast<std::size_t>(n);
  }
  if (close(fd) != 0) std::abort();
}

std::string ReadWhole(const char* name) {
  std::ifstream in(name, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), {});
}

template <typename Step>
double TimedSeconds(Step step) {
  auto start = std::chrono::steady_clock::now();
  step();
  return Seconds(std::chrono::steady_clock::now() - start);
}

// Writes what the file systems hold back to their disks, outside the
// timing, so that neither side is slowed by the write-back of the bytes
// the other one left (from about 1 GB on, the system holds up a writer
// until earlier bytes are on the disk).
void SettleWriteBack() { sync(); }

// Each iteration times one run and one chunked write of the bytes of the
// first run, so that both sides see the same load of the machine.
void BM_AllFormsRun(benchmark::State& state, Kind kind) {
  int count = static_cast<int>(state.range(0));
  fs::path previous = fs::current_path();
  fs::current_path(FileSetFolder(count));
  fs::remove("LPT1");
  std::uintmax_t bytes = PrintOnce(kind);
  const std::string text = ReadWhole("LPT1");
  // Each side deletes a file of its own before it is timed, from the first
  // iteration on: the memory the system then takes for the new file's
  // cache is the old one's, not memory it must first take from other
  // files' cache (a 1 GB write took up to 3 s then, against 0.3 s).
  WriteInChunks(text, "CHUNKED");
  double bestRun = 1e9;
  double bestWrite = 1e9;
  for (auto _ : state) {
    fs::remove("LPT1");
    SettleWriteBack();
    bestRun = std::min(bestRun, TimedSeconds([&] { bytes = PrintOnce(kind); }));
    fs::remove("CHUNKED");
    SettleWriteBack();
    bestWrite = std::min(bestWrite, TimedSeconds([&] { WriteInChunks(text, "CHUNKED"); }));
  }
  if (bytes != text.size()) std::abort();
  state.counters["bytes"] = static_cast<double>(bytes);
  state.counters["write_1mib_ms"] = bestWrite * 1000.0;
  state.counters["run_ms"] = bestRun * 1000.0;
  state.counters["x_write_1mib"] = bestRun / bestWrite;
  state.counters["peak_rss_kib"] = static_cast<double>(PeakKibInFreshProcess(kind, count));
  fs::remove("LPT1");
  fs::remove("CHUNKED");
  fs::current_path(previous);
}

BENCHMARK_CAPTURE(BM_AllFormsRun, w2, Kind::W2)
    ->Arg(1000)
    ->Arg(100000)
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_AllFormsRun, form1099, Kind::Form1099)
    ->Arg(1000)
    ->Arg(100000)
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  // The child of PeakKibInFreshProcess: one run in the given folder.
  if (argc == 4 && std::string(argv[1]) == "--one-run") {
    fs::current_path(argv[3]);
    fs::remove("LPT1");
    PrintOnce(std::string(argv[2]) == "w2" ? Kind::W2 : Kind::Form1099);
    fs::remove("LPT1");
    std::printf("%ld\n", PeakKibOfThisProcess());
    return 0;
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::error_code ignored;
  fs::remove_all(fs::temp_directory_path() / ("yearend-print-bench-" + std::to_string(getpid())), ignored);
  return 0;
}
