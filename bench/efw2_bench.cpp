// yearend efw2 on file sets of 1,000, 100,000 and 1,000,000 employees,
// against reading the same files in the same blocks and writing as many
// bytes through a temporary file in 1 MiB writes, synced and renamed, and
// as many to standard error and output.

#include "bench/bench_file_set.h"
#include "bench/command_runs.h"

namespace {

bench::IoPlan Efw2Plan(const std::string& folder) {
  bench::IoPlan plan;
  plan.reads = {"BENCH.toml", "BENCH.MPR", "BENCH.MPE"};
  plan.whole_files.push_back({"LIMIT.efw2", bench::FileBytes(folder + "/BENCH.efw2")});
  return plan;
}

void BM_Efw2(benchmark::State& state) {
  std::string folder = bench::BenchFolder("commands-" + std::to_string(state.range(0)));
  bench::WriteBenchFileSet(folder, "BENCH", static_cast<int>(state.range(0)));
  bench::CommandAgainstLimit(state, folder, {YEAREND_EXECUTABLE, "efw2", "BENCH"}, &Efw2Plan);
}
const int kRegistered = bench::RegisterSizes("BM_Efw2", &BM_Efw2);

}  // namespace

BENCHMARK_MAIN();
