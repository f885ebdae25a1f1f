#include "commands/command_list.h"

#include <CLI/CLI.hpp>

namespace commands {

void AddCommands(CLI::App& app, CommandAction& action) {
  AddInitCommand(app, action);
  AddProfileCommand(app, action);
  AddCheckCommand(app, action);
  AddReviewCommand(app, action);
  AddExportCommand(app, action);
  AddImportCommand(app, action);
  AddEfw2Command(app, action);
  AddIrisCommand(app, action);
  AddPdfCommand(app, action);
  AddSsnvsCommand(app, action);
  AddTinMatchCommand(app, action);
  AddRolloverCommand(app, action);
  AddFiledCommand(app, action);
  AddW2cCommand(app, action);
  AddCorrectionsCommand(app, action);
}

}  // namespace commands
