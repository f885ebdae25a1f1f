// yearend profile NAME [--year YYYY]: writes NAME.toml, the commented
// filing profile to fill in, owner-only; an existing profile is never
// replaced.

#include <CLI/CLI.hpp>
#include <filesystem>
#include <iostream>

#include "commands/command_inputs.h"
#include "commands/command_list.h"
#include "commands/check_first.h"
#include "filing/profile.h"
#include "filing/tax_year.h"

namespace commands {

namespace {

int WriteProfile(const std::string& fileSetName, int taxYear) {
  if (filing::FindTaxYear(taxYear) == nullptr) throw CommandFailure(UnsupportedTaxYearText(taxYear));
  std::string fileName = filing::ProfileFileName(fileSetName);
  std::error_code ignored;
  if (std::filesystem::exists(std::filesystem::symlink_status(fileName, ignored))) throw CommandFailure(fileName + ": exists already, not replaced");
  std::string text = filing::ProfileTemplate(fileSetName, taxYear);
  ReplaceWholeFile(fileName, text);
  std::cout << "wrote " << fileName << '\n';
  // A profile may come before the records; a mistyped name is said.
  if (!FileSetHere(fileSetName)) {
    std::cerr << "yearend: note: no file set " << fileSetName << " is here yet (none of " << fileSetName << ".MPR, "
              << fileSetName << ".MPE, " << fileSetName << ".CTR): is the name right?\n";
  }
  return kExitDone;
}

}  // namespace

void AddProfileCommand(CLI::App& app, CommandAction& action) {
  auto* command = app.add_subcommand("profile", "Write NAME.toml, a commented filing profile to fill in");
  auto fileSetName = std::make_shared<std::string>();
  auto taxYear = std::make_shared<int>(2026);
  command->add_option("NAME", *fileSetName, "The file set name")->required();
  command->add_option("--year", *taxYear, "The tax year to write into the profile (default 2026)");
  command->callback([&action, fileSetName, taxYear] {
    action = [fileSetName, taxYear] { return WriteProfile(*fileSetName, *taxYear); };
  });
}

}  // namespace commands
