#pragma once
// The copies delivered electronically: one PDF a recipient in a folder,
// each encrypted under its recipient's password and written whole by
// rename, owner-only. The records are checked first (one pass, every
// finding said) and nothing is written while one has an error; the files
// are then written in a second pass, in file order.

#include <iosfwd>
#include <string>

#include "commands/copies_pass.h"

namespace commands {

// "W2-003-DOE-JANE.pdf", "1099-002-ROSE-PARTS-LLC.pdf": the kind, the
// record number in three digits at least, and the name with every run of
// characters other than ASCII letters and digits made one hyphen.
std::string CopyFileName(const char* kind, int record, const std::string& name);

// Writes the copies of `inputs` (its needsPassword set) into `folder`,
// made 0700 if missing. Findings go to `messages`, what was written to
// `out`. The exit code; a failure part-way ends the command (exit 2) with
// the files written before it named.
int WriteEachCopy(const CopiesPassInputs& inputs, const std::string& folder, std::ostream& out,
                  std::ostream& messages);

}  // namespace commands
