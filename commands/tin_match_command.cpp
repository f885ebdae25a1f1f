// yearend tin-match NAME [-o FILE]: the IRS's bulk TIN Matching request of
// the contractors; yearend tin-match NAME --results FILE reads the IRS's
// answer and keeps it for the check.

#include "commands/command_list.h"
#include "commands/verification_commands.h"

namespace commands {

void AddTinMatchCommand(CLI::App& app, CommandAction& action) {
  AddVerificationCommand(app, action, verify::Service::kTinMatch);
}

}  // namespace commands
