// yearend ssnvs NAME [-o FILE]: the SSA's SSNVS bulk request of the
// employees; yearend ssnvs NAME --results FILE reads the SSA's answer and
// keeps it for the check.

#include "commands/command_list.h"
#include "commands/verification_commands.h"

namespace commands {

void AddSsnvsCommand(CLI::App& app, CommandAction& action) {
  AddVerificationCommand(app, action, verify::Service::kSsnvs);
}

}  // namespace commands
