#pragma once
// The copies of a file set as one PDF, made in the one pass over its
// records and written as they are drawn into the output's temporary file
// (files/output_file.h), which replaces the output only when every record
// was good.

#include <iosfwd>
#include <string>

#include "commands/copies_pass.h"
#include "files/file_replace.h"

namespace commands {

// Writes the copies of `inputs` as `output` (its file operations through
// `steps`): findings on `messages`, what
// was written on `out`. The exit code: 1 when a record has an error (the
// refusal line said, nothing written), 0 otherwise, a set without copies
// writing nothing.
int WriteOneDocument(const CopiesPassInputs& inputs, const std::string& output, files::FileSteps& steps,
                     std::ostream& out, std::ostream& messages);

}  // namespace commands
