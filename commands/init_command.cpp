// yearend init [FOLDER]: puts the menu, screen and template files that
// come with the program into FOLDER (the current folder by default), so
// the interactive program can be started there.

#include <CLI/CLI.hpp>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>

#include "commands/command_list.h"
#include "shell/init_folder.h"
#include "shell/program_files.h"

namespace commands {

namespace {

namespace fs = std::filesystem;

struct InitOptions {
  std::string folder = ".";
  bool force = false;
};

fs::path ProgramFilesOrFail() {
  fs::path executableFolder = shell::RunningExecutableFolder();
  if (std::optional<fs::path> found = shell::FindProgramFiles(executableFolder)) return *found;
  std::string looked;
  for (const fs::path& folder : shell::ProgramFileFolders(executableFolder)) looked += " " + folder.string();
  throw CommandFailure("the menu, screen and template files that come with the program are missing (looked in" +
                       looked + "); install the program again");
}

std::string OutcomeText(const shell::FileCopy& file) {
  switch (file.outcome) {
    case shell::CopyOutcome::Copied:
      return "copied";
    case shell::CopyOutcome::AlreadyTheSame:
      return "already there and the same, left alone";
    case shell::CopyOutcome::Replaced:
      return "replaced; the old copy is kept as " + file.name + ".bak";
    case shell::CopyOutcome::Refused:
      return "differs from the copy that comes with the program";
  }
  return {};
}

// `text` as one word of a shell command: quoted when it holds anything
// but letters, digits and / . _ - + , : @ =.
std::string ShellWord(const std::string& text) {
  bool plain = !text.empty() && text.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ"
                                                       "0123456789/._-+,:@=") == std::string::npos;
  if (plain) return text;
  std::string quoted = "'";
  for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

// The command that replaces the differing files of the folder as it was
// given, so that it works as typed.
std::string ForceCommand(const std::string& folderOption) {
  std::string command = "yearend init --force";
  if (folderOption != ".") command += " " + ShellWord(folderOption);
  return command;
}

int ReportRefusal(const shell::InitReport& report, const fs::path& folder, const std::string& folderOption) {
  for (const shell::FileCopy& file : report.files) {
    if (file.outcome == shell::CopyOutcome::Refused) {
      std::cerr << "yearend: " << (folder / file.name).string() << ": " << OutcomeText(file) << '\n';
    }
  }
  std::cerr << "yearend: nothing was written; `" << ForceCommand(folderOption)
            << "` replaces the differing files and keeps each old one as NAME.bak\n";
  return kExitUsage;
}

int RunInit(const InitOptions& options) {
  fs::path folder = fs::absolute(options.folder).lexically_normal();
  shell::InitReport report;
  try {
    report = shell::InitFolder(ProgramFilesOrFail(), folder, options.force);
  } catch (const shell::InitFailure& failure) {
    throw CommandFailure(failure.what());
  }
  if (!report.written) return ReportRefusal(report, folder, options.folder);
  std::cout << "Menu, screen and template files in " << folder.string() << ":\n";
  for (const shell::FileCopy& file : report.files) std::cout << "  " << file.name << ": " << OutcomeText(file) << '\n';
  std::cout << "Start the program there: cd " << ShellWord(folder.string()) << " && yearend\n";
  return kExitDone;
}

}  // namespace

void AddInitCommand(CLI::App& app, CommandAction& action) {
  auto options = std::make_shared<InitOptions>();
  CLI::App* init = app.add_subcommand("init", "Put the menu, screen and template files into FOLDER");
  init->add_option("FOLDER", options->folder, "The working folder (made if missing; default: the current folder)");
  init->add_flag("--force", options->force, "Replace copies that differ, keeping each old one as NAME.bak");
  init->callback([options, &action] { action = [options] { return RunInit(*options); }; });
}

}  // namespace commands
