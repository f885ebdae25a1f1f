#pragma once
// A command benchmarked as a user runs it, against its I/O limit measured
// the same way in the same run: each iteration starts the yearend
// executable on a file set, then a process that only reads the same
// files in the same blocks and writes the same number of bytes the way
// the command writes them (through temporaries, synced and renamed), and
// times both from start to end with their peak resident memory.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

namespace bench {

struct ProcessRun {
  double seconds = 0;
  long peak_kib = 0;
  int exit_code = -1;
};

// Runs `argv` in `folder`, its standard output and error to `out` and
// `err` there.
ProcessRun RunProcess(const std::vector<std::string>& argv, const std::string& folder, const std::string& out,
                      const std::string& err);

// The I/O of one run of a command.
struct IoPlan {
  struct Output {
    std::string path;
    std::uintmax_t bytes;
  };
  std::vector<std::string> reads;       // each read whole in 256 KiB blocks
  std::vector<Output> whole_files;      // each through its temporary in 1 MiB writes, synced, renamed, folder synced
  std::vector<Output> set_files;        // each through its temporary, synced; then all renamed, the folder synced once
  std::uintmax_t out_bytes = 0;         // to standard output, in 4 KiB writes
  std::uintmax_t err_bytes = 0;         // to standard error, in 64 KiB writes
};

// The arguments of the limit process for `plan`.
std::vector<std::string> IoLimitArguments(const IoPlan& plan);

// One benchmark: the command `argv` (after a run whose outputs `plan`
// was made from by `make_plan`) against its limit, each iteration both;
// the counters give the medians and their ratio, and the peaks.
void CommandAgainstLimit(benchmark::State& state, const std::string& folder, const std::vector<std::string>& argv,
                         IoPlan (*make_plan)(const std::string& folder));

// Registers `body` as NAME/1000, NAME/100000 and NAME/1000000 (the
// number of employees and of contractors), with as many runs as each
// size allows.
int RegisterSizes(const char* name, void (*body)(benchmark::State&));

// The size of a file, 0 when there is none.
std::uintmax_t FileBytes(const std::string& path);

}  // namespace bench
