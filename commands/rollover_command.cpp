// yearend rollover NAME NEWNAME [--year YYYY] [--drop-zero]: next year's
// file set from this year's people, every amount zero.

#include <CLI/CLI.hpp>
#include <iostream>

#include "commands/command_list.h"
#include "rollover/rollover.h"

namespace commands {

namespace {

int RunRollover(const rollover::RolloverRequest& request) {
  files::FileSteps steps;
  rollover::RolloverOutcome outcome = rollover::RollOver(request, steps);
  for (const std::string& message : outcome.messages) std::cerr << "yearend: " << message << '\n';
  std::cout << outcome.report;
  return outcome.exitCode;
}

}  // namespace

void AddRolloverCommand(CLI::App& app, CommandAction& action) {
  auto* command = app.add_subcommand("rollover", "Make next year's file set NEWNAME from this year's people");
  auto request = std::make_shared<rollover::RolloverRequest>();
  command->add_option("NAME", request->name, "This year's file set")->required();
  command->add_option("NEWNAME", request->newName, "The new file set (it must not exist)")->required();
  command->add_option("--year", request->year, "The new tax year (default: NAME.toml's plus one)");
  command->add_flag("--drop-zero", request->dropZero, "Leave out the people whose amounts were all zero");
  command->callback([&action, request] { action = [request] { return RunRollover(*request); }; });
}

}  // namespace commands
