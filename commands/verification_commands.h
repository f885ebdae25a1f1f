#pragma once
// What `yearend ssnvs` and `yearend tin-match` share: writing the
// service's request after checking what it needs, and reading its answer
// into the kept results.

#include <string>

#include "commands/command_line.h"
#include "verify/result_codes.h"

namespace commands {

// Adds the service's subcommand: NAME, -o FILE, --results FILE.
void AddVerificationCommand(CLI::App& app, CommandAction& action, verify::Service service);

// Writes the request (default NAME.ssnvs.txt, NAME.tinmatch.txt); exit 1,
// nothing written, when a record cannot be asked about.
int WriteVerificationRequest(verify::Service service, const std::string& fileSetName, const std::string& output);

// Reads the answer file and keeps it; exit 1, nothing kept, for a
// malformed line or one that names no record.
int KeepVerificationAnswer(verify::Service service, const std::string& fileSetName, const std::string& answerFile);

}  // namespace commands
