#pragma once
// The names of the temporary files a writer makes beside the file it
// replaces: TARGET.yearend-PID-RANDOM.tmp, unique to the run and telling
// anyone who lists the folder whose they are. A temporary is only ever
// removed by the run that made it, or, once that run is gone, as a
// leftover: its process is no longer alive and no process holds a lock on
// it (a writer locks its temporary for as long as it writes it).

#include <sys/types.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace files {

// A fresh temporary name for `target`, in the same folder, for this
// process.
std::string TemporaryNameFor(const std::string& target);

// The process id a temporary's name carries, when `fileName` (a name
// without its folder) is one of ours.
std::optional<pid_t> TemporaryOwner(std::string_view fileName);

// Our temporaries in the folder of `target` that belong to `target`.
std::vector<std::string> TemporariesOf(const std::string& target);

// Removes every leftover temporary in `folder`: ours by name, of a
// process that is gone, and locked by none. Returns how many it removed.
int RemoveLeftoverTemporaries(const std::string& folder);

}  // namespace files
