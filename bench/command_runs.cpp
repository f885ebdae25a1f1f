#include "bench/command_runs.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <stdexcept>

extern char** environ;

namespace bench {

namespace {

double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  std::size_t middle = values.size() / 2;
  return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

}  // namespace

std::uintmax_t FileBytes(const std::string& path) {
  std::error_code error;
  std::uintmax_t bytes = std::filesystem::file_size(path, error);
  return error ? 0 : bytes;
}

ProcessRun RunProcess(const std::vector<std::string>& argv, const std::string& folder, const std::string& out,
                      const std::string& err) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  std::string out_path = folder + "/" + out, err_path = folder + "/" + err;
  posix_spawn_file_actions_addopen(&actions, 1, out_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_addopen(&actions, 2, err_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
  std::vector<char*> args;
  for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
  args.push_back(nullptr);
  ProcessRun run;
  auto start = std::chrono::steady_clock::now();
  pid_t pid = 0;
  if (posix_spawn(&pid, args[0], &actions, nullptr, args.data(), environ) != 0) {
    posix_spawn_file_actions_destroy(&actions);
    throw std::runtime_error("cannot start " + argv[0]);
  }
  int status = 0;
  rusage usage{};
  wait4(pid, &status, 0, &usage);
  run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  posix_spawn_file_actions_destroy(&actions);
  run.peak_kib = usage.ru_maxrss;
  run.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

std::vector<std::string> IoLimitArguments(const IoPlan& plan) {
  std::vector<std::string> args{YEAREND_IO_LIMIT};
  for (const std::string& path : plan.reads) args.insert(args.end(), {"read", path});
  for (const IoPlan::Output& file : plan.whole_files) args.insert(args.end(), {"file", file.path, std::to_string(file.bytes)});
  for (const IoPlan::Output& file : plan.set_files) args.insert(args.end(), {"set-file", file.path, std::to_string(file.bytes)});
  if (!plan.set_files.empty()) args.push_back("commit-set");
  args.insert(args.end(), {"stdout", std::to_string(plan.out_bytes), "stderr", std::to_string(plan.err_bytes)});
  return args;
}

void CommandAgainstLimit(benchmark::State& state, const std::string& folder, const std::vector<std::string>& argv,
                         IoPlan (*make_plan)(const std::string& folder)) {
  ProcessRun first = RunProcess(argv, folder, "command.out", "command.err");
  if (first.exit_code != 0) {
    state.SkipWithError(("the command exited with " + std::to_string(first.exit_code)).c_str());
    return;
  }
  IoPlan plan = make_plan(folder);
  plan.out_bytes = FileBytes(folder + "/command.out");
  plan.err_bytes = FileBytes(folder + "/command.err");
  std::vector<std::string> limit = IoLimitArguments(plan);
  std::vector<double> commands, limits, ratios;
  long peak = 0, limit_peak = 0;
  for (auto _ : state) {
    ProcessRun command = RunProcess(argv, folder, "command.out", "command.err");
    ProcessRun io = RunProcess(limit, folder, "limit.out", "limit.err");
    if (command.exit_code != 0 || io.exit_code != 0) {
      state.SkipWithError("a run failed");
      break;
    }
    state.SetIterationTime(command.seconds);
    commands.push_back(command.seconds);
    limits.push_back(io.seconds);
    ratios.push_back(command.seconds / io.seconds);
    peak = std::max(peak, command.peak_kib);
    limit_peak = std::max(limit_peak, io.peak_kib);
  }
  state.counters["cmd_ms"] = Median(commands) * 1e3;
  state.counters["limit_ms"] = Median(limits) * 1e3;
  state.counters["x_limit"] = Median(ratios);
  state.counters["peak_MiB"] = static_cast<double>(peak) / 1024;
  state.counters["limit_peak_MiB"] = static_cast<double>(limit_peak) / 1024;
}

int RegisterSizes(const char* name, void (*body)(benchmark::State&)) {
  const struct {
    int records;
    int runs;
  } kSizes[] = {{1'000, 15}, {100'000, 7}, {1'000'000, 3}};
  for (const auto& size : kSizes) {
    benchmark::RegisterBenchmark(name, body)
        ->Arg(size.records)
        ->Iterations(size.runs)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
  }
  return 0;
}

}  // namespace bench
