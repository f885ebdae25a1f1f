// yearend ssnvs NAME [-o FILE]: the SSA's SSNVS bulk request of the
// employees; yearend ssnvs NAME --results FILE reads the SSA's answer and
// keeps it for the check.

#include <CLI/CLI.hpp>

#include "commands/command_list.h"
#include "commands/verification_commands.h"

namespace commands {

void AddSsnvsCommand(CLI::App& app, CommandAction& action) {
  auto* command = app.add_subcommand("ssnvs", "Write the SSA's SSNVS request of the employees, or read its answer");
  auto name = std::make_shared<std::string>();
  auto output = std::make_shared<std::string>();
  auto results = std::make_shared<std::string>();
  command->add_option("NAME", *name, "The file set name")->required();
  auto* out = command->add_option("-o,--output", *output, "The request file to write (default NAME.ssnvs.txt)");
  command->add_option("--results", *results, "Read the SSA's answer file and keep it as NAME.ssnvs.results")
      ->excludes(out);
  command->callback([&action, name, output, results] {
    action = [name, output, results] {
      if (!results->empty()) return KeepVerificationAnswer(verify::Service::kSsnvs, *name, *results);
      return WriteVerificationRequest(verify::Service::kSsnvs, *name, *output);
    };
  });
}

}  // namespace commands
