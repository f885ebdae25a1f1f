#include "tests/support/run_yearend.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace testing_support {

namespace {

std::string Slurp(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace

CommandRun RunYearend(const std::string& executable, const std::string& arguments) {
  // The captured streams live outside the folder, so that they never show
  // among the files a command wrote.
  std::filesystem::path outPath = std::filesystem::temp_directory_path() / ("yearend-out-" + std::to_string(getpid()));
  std::filesystem::path errPath = std::filesystem::temp_directory_path() / ("yearend-err-" + std::to_string(getpid()));
  std::string line = "'" + executable + "' " + arguments + " >'" + outPath.string() + "' 2>'" + errPath.string() + "'";
  int status = std::system(line.c_str());
  CommandRun run;
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  run.out = Slurp(outPath);
  run.err = Slurp(errPath);
  std::filesystem::remove(outPath);
  std::filesystem::remove(errPath);
  return run;
}

}  // namespace testing_support
