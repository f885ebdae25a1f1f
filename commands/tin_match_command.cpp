// yearend tin-match NAME [-o FILE]: the IRS's bulk TIN Matching request of
// the contractors; yearend tin-match NAME --results FILE reads the IRS's
// answer and keeps it for the check.

#include <CLI/CLI.hpp>

#include "commands/command_list.h"
#include "commands/verification_commands.h"

namespace commands {

void AddTinMatchCommand(CLI::App& app, CommandAction& action) {
  auto* command =
      app.add_subcommand("tin-match", "Write the IRS's bulk TIN Matching request of the contractors, or read its answer");
  auto name = std::make_shared<std::string>();
  auto output = std::make_shared<std::string>();
  auto results = std::make_shared<std::string>();
  command->add_option("NAME", *name, "The file set name")->required();
  auto* out = command->add_option("-o,--output", *output, "The request file to write (default NAME.tinmatch.txt)");
  command->add_option("--results", *results, "Read the IRS's results file and keep it as NAME.tinmatch.results")
      ->excludes(out);
  command->callback([&action, name, output, results] {
    action = [name, output, results] {
      if (!results->empty()) return KeepVerificationAnswer(verify::Service::kTinMatch, *name, *results);
      return WriteVerificationRequest(verify::Service::kTinMatch, *name, *output);
    };
  });
}

}  // namespace commands
