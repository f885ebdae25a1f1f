#include "commands/command_list.h"

#include <CLI/CLI.hpp>

namespace commands {

void AddCommands(CLI::App& app, CommandAction& action) {
  AddInitCommand(app, action);
}

}  // namespace commands
