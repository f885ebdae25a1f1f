#include "shell/program_files.h"

#include <system_error>

#ifndef YEAREND_INSTALLED_ASSETS
#define YEAREND_INSTALLED_ASSETS "../share/yearend"
#endif

namespace shell {

namespace {

bool HoldsEveryFile(const std::filesystem::path& folder) {
  std::error_code error;
  for (const char* name : kProgramFileNames) {
    if (!std::filesystem::is_regular_file(folder / name, error)) return false;
  }
  return true;
}

}  // namespace

std::vector<std::filesystem::path> ProgramFileFolders(const std::filesystem::path& executableFolder) {
  return {(executableFolder / YEAREND_INSTALLED_ASSETS).lexically_normal(),
          (executableFolder / "assets").lexically_normal()};
}

std::optional<std::filesystem::path> FindProgramFiles(const std::filesystem::path& executableFolder) {
  for (const std::filesystem::path& folder : ProgramFileFolders(executableFolder)) {
    if (HoldsEveryFile(folder)) return folder;
  }
  return std::nullopt;
}

std::filesystem::path RunningExecutableFolder() {
  std::error_code error;
  std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return {};
  return executable.parent_path();
}

}  // namespace shell
