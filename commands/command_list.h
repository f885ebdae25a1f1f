#pragma once
// Every companion command. Each command's file defines its Add function;
// AddCommands adds them all, in the order `yearend --help` lists them.

#include "commands/command_line.h"

namespace commands {

void AddCommands(CLI::App& app, CommandAction& action);

void AddInitCommand(CLI::App& app, CommandAction& action);
void AddProfileCommand(CLI::App& app, CommandAction& action);
void AddCheckCommand(CLI::App& app, CommandAction& action);
void AddReviewCommand(CLI::App& app, CommandAction& action);
void AddExportCommand(CLI::App& app, CommandAction& action);
void AddImportCommand(CLI::App& app, CommandAction& action);
void AddEfw2Command(CLI::App& app, CommandAction& action);
void AddIrisCommand(CLI::App& app, CommandAction& action);
void AddPdfCommand(CLI::App& app, CommandAction& action);
void AddSsnvsCommand(CLI::App& app, CommandAction& action);
void AddTinMatchCommand(CLI::App& app, CommandAction& action);
void AddRolloverCommand(CLI::App& app, CommandAction& action);
void AddFiledCommand(CLI::App& app, CommandAction& action);
void AddW2cCommand(CLI::App& app, CommandAction& action);
void AddCorrectionsCommand(CLI::App& app, CommandAction& action);

}  // namespace commands
