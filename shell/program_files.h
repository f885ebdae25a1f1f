#pragma once
// The menu, screen and template files the interactive program reads from
// the folder it is started in, and where the copies that come with the
// program lie: installed beside the executable (../share/yearend from its
// folder), or in the build tree (the assets folder beside it).

#include <array>
#include <filesystem>
#include <optional>
#include <vector>

namespace shell {

inline constexpr std::array<const char*, 8> kProgramFileNames = {
    "Menu.Dta", "Form.001", "Form.002", "Form.003", "Form.004", "Employer.Tmp", "W2.Tmp", "1099.Tmp"};

// The folders that may hold the program's copies, in the order they are
// tried, for an executable in `executableFolder`.
std::vector<std::filesystem::path> ProgramFileFolders(const std::filesystem::path& executableFolder);

// The first of those folders that holds every one of the files, if any.
std::optional<std::filesystem::path> FindProgramFiles(const std::filesystem::path& executableFolder);

// The folder of the running executable, symbolic links resolved; empty
// when the system does not tell.
std::filesystem::path RunningExecutableFolder();

}  // namespace shell
