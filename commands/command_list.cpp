#include "commands/command_list.h"

#include <CLI/CLI.hpp>

namespace commands {

void AddCommands(CLI::App& app, CommandAction& action) {
  AddProfileCommand(app, action);
  AddCheckCommand(app, action);
  AddPdfCommand(app, action);
}

}  // namespace commands
