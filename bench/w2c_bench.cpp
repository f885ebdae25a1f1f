// A W-2c run over 100,000 filed employees of whom 1,000 changed: the entry
// and the records read, what the SSA holds rebuilt from the entry's copies,
// every employee paired and compared, and the EFW2C file written through a
// synced temporary file; against the baseline of reading the same two
// employee files and writing the same bytes.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "bench/bench_records.h"
#include "filed/correction_files.h"
#include "filed/entry_folder.h"
#include "filed/held_w2s.h"
#include "files/file_replace.h"

namespace {

constexpr int kEmployees = 100'000;
constexpr int kChanges = 1'000;

const char kProfile[] =
    "tax_year = 2026\n[submitter]\nbso_user_id = \"ABCD1234\"\ncontact_name = \"JANE DOE\"\nphone = \"2175550100\"\n"
    "email = \"payroll@example.com\"\npreparer_code = \"L\"\n[employer]\nkind = \"N\"\nemployment_code = \"R\"\n"
    "phone = \"2175550100\"\nemail = \"payroll@example.com\"\n";

data::EmployeeRecord Employee(int i) {
  data::EmployeeRecord e = bench::JaneDoe(i);
  // Valid SSNs, each once: serials 0001 to 9999 under areas from 100.
  e.SsnArea.Assign(std::to_string(100 + i / 9'999));
  std::string serial = std::to_string(1 + i % 9'999);
  e.SsnSerial.Assign(std::string(4 - serial.size(), '0') + serial);
  e.City.Assign("SPRINGFIELD");
  e.State.Assign("IL");
  e.Zip.Assign("62704");
  bench::PayWages(e, 20000 + i % 50000);
  return e;
}

void WriteEmployees(const std::string& path, bool changed) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  for (int i = 0; i < kEmployees; ++i) {
    data::EmployeeRecord e = Employee(i);
    if (changed && i % (kEmployees / kChanges) == 0) e.FederalIncomeTaxWithheld = bench::Amount(1234.56);
    bench::AppendRecord(out, e);
  }
}

// The folder: the set now, and its entry 001-efw2 with the records filed.
// With `new_state_number` the employer's state number changed since, so
// that every employee must be compared field by field.
std::string BenchSet(const char* folder_name, bool new_state_number) {
  std::filesystem::path folder = std::filesystem::temp_directory_path() / folder_name;
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder / "BENCH.filed" / "001-efw2");
  for (const std::filesystem::path& base : {folder / "BENCH", folder / "BENCH.filed" / "001-efw2" / "BENCH"}) {
    std::ofstream employer(base.string() + ".MPR", std::ios::binary);
    data::EmployerRecord acme = bench::AcmeEmployer();
    if (new_state_number && base == folder / "BENCH") acme.EmployerStateId.Assign("IL-998878");
    bench::AppendRecord(employer, acme);
    std::ofstream(base.string() + ".CTR", std::ios::binary) << "";
    std::ofstream(base.string() + ".toml") << kProfile;
  }
  WriteEmployees((folder / "BENCH.filed" / "001-efw2" / "BENCH.MPE").string(), false);
  WriteEmployees((folder / "BENCH.MPE").string(), true);
  filed::EntryNote note{filed::EntryKind::kEfw2, 2026, "2027-01-15T10:30:00-06:00", "", {}};
  std::ofstream(folder / "BENCH.filed" / "001-efw2" / "note.toml") << filed::NoteText(note);
  return (folder / "BENCH").string();
}

const std::string& SetName() {
  static const std::string name = BenchSet("yearend-w2c-bench", false);
  return name;
}

void W2cRun(benchmark::State& state, const std::string& name) {
  files::FileSteps steps;
  for (auto _ : state) {
    std::vector<filed::Entry> entries = filed::ListEntries(name);
    filed::HeldW2s held = filed::HeldFromEntries(name, entries);
    filing::FileSet set = filing::ReadFileSet(name);
    filing::Profile profile = filing::ReadProfile(name + ".toml", filing::kEfw2ProfileKeys);
    filed::W2cFile file = filed::WriteW2cFile(held, set, profile);
    if (file.summary.rcw_count != kChanges) state.SkipWithError("not 1,000 W-2c");
    files::ReplaceFile(name + ".efw2c", {reinterpret_cast<const std::uint8_t*>(file.bytes.data()), file.bytes.size()},
                       steps);
  }
}

void BM_W2c100kFiled1kChanged(benchmark::State& state) { W2cRun(state, SetName()); }
BENCHMARK(BM_W2c100kFiled1kChanged)->Unit(benchmark::kMillisecond);

// The employer's state number changed: no record is the same as filed
// under the same rules, so each pair is compared as its EFW2 states it.
void BM_W2c100kFiledEachCompared(benchmark::State& state) {
  static const std::string name = BenchSet("yearend-w2c-bench-compared", true);
  W2cRun(state, name);
}
BENCHMARK(BM_W2c100kFiledEachCompared)->Unit(benchmark::kMillisecond);

std::size_t ReadWhole(const std::string& path) {
  int fd = ::open(path.c_str(), O_RDONLY);
  static std::vector<char> block(1 << 20);
  std::size_t total = 0;
  for (ssize_t count; (count = ::read(fd, block.data(), block.size())) > 0;) total += static_cast<std::size_t>(count);
  ::close(fd);
  return total;
}

// Both employee files read in 1 MiB blocks, the same EFW2C bytes written
// and synced.
void BM_BaselineReadBothFilesWriteTheBytes(benchmark::State& state) {
  const std::string& name = SetName();
  std::string bytes(static_cast<std::size_t>(kChanges + 4) * 1026, 'R');
  for (auto _ : state) {
    benchmark::DoNotOptimize(ReadWhole(name + ".filed/001-efw2/BENCH.MPE") + ReadWhole(name + ".MPE"));
    int fd = ::open((name + ".baseline").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (::write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size())) state.SkipWithError("write");
    ::fsync(fd);
    ::close(fd);
  }
}
BENCHMARK(BM_BaselineReadBothFilesWriteTheBytes)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
