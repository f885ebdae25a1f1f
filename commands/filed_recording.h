#pragma once
// What `yearend filed` does: recording that the file written was filed,
// and listing what has been.

#include <string>

#include "filed/entry_note.h"

namespace commands {

struct FiledOptions {
  std::string name, kind, id;
};

// Makes the file of `options.kind` again from the records, and keeps an
// entry of NAME.filed/ when it is byte for byte the file in the folder,
// recorded at `clock`'s now. The exit code; messages on stderr, what was
// kept on stdout.
int RecordFiling(const FiledOptions& options, const filed::Clock& clock);

// Lists the entries, oldest first.
int ListFilings(const std::string& name);

}  // namespace commands
