// yearend iris on file sets of 1,000, 100,000 and 1,000,000 contractors,
// against reading the same files in the same blocks and writing as many
// files of the same sizes, each through a temporary synced and closed,
// then all renamed and the folder synced once, and as many bytes to
// standard error and output.

#include <filesystem>

#include "bench/bench_file_set.h"
#include "bench/command_runs.h"

namespace {

bench::IoPlan IrisPlan(const std::string& folder) {
  bench::IoPlan plan;
  plan.reads = {"BENCH.toml", "BENCH.MPR", "BENCH.CTR"};
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    std::string name = entry.path().filename().string();
    if (name.rfind("BENCH-", 0) != 0 || entry.path().extension() != ".csv") continue;
    plan.set_files.push_back({"LIMIT-" + name.substr(6), bench::FileBytes(entry.path().string())});
  }
  return plan;
}

void BM_Iris(benchmark::State& state) {
  std::string folder = bench::BenchFolder("commands-" + std::to_string(state.range(0)));
  bench::WriteBenchFileSet(folder, "BENCH", static_cast<int>(state.range(0)));
  bench::CommandAgainstLimit(state, folder, {YEAREND_EXECUTABLE, "iris", "BENCH"}, &IrisPlan);
}
const int kRegistered = bench::RegisterSizes("BM_Iris", &BM_Iris);

}  // namespace

BENCHMARK_MAIN();
