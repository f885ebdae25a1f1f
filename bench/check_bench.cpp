// yearend check on file sets of 1,000, 100,000 and 1,000,000 employees and
// as many contractors, against reading the same files in the same blocks
// and writing as many bytes to standard error and output.

#include "bench/bench_file_set.h"
#include "bench/command_runs.h"

namespace {

bench::IoPlan CheckPlan(const std::string&) {
  bench::IoPlan plan;
  plan.reads = {"BENCH.toml", "BENCH.MPR", "BENCH.MPE", "BENCH.CTR"};
  return plan;
}

void BM_Check(benchmark::State& state) {
  std::string folder = bench::BenchFolder("commands-" + std::to_string(state.range(0)));
  bench::WriteBenchFileSet(folder, "BENCH", static_cast<int>(state.range(0)));
  bench::CommandAgainstLimit(state, folder, {YEAREND_EXECUTABLE, "check", "BENCH"}, &CheckPlan);
}
const int kRegistered = bench::RegisterSizes("BM_Check", &BM_Check);

}  // namespace

BENCHMARK_MAIN();
