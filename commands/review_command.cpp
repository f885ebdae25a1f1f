// yearend review NAME

#include <CLI/CLI.hpp>

#include "commands/command_list.h"
#include "data/program.h"
#include "platform/real_terminal.h"
#include "review/review_run.h"

namespace commands {

void AddReviewCommand(CLI::App& app, CommandAction& action) {
  auto fileSetName = std::make_shared<std::string>();
  CLI::App* command =
      app.add_subcommand("review", "Full screen: look at, correct, delete and print any record of NAME");
  command->add_option("NAME", *fileSetName, "The file set name")->required();
  command->callback([fileSetName, &action] {
    action = [fileSetName] {
      return platform::RunOnRealTerminal([&](platform::Machine& machine) {
        data::Program program(machine);
        review::ReviewFileSet(program, *fileSetName);
      });
    };
  });
}

}  // namespace commands
