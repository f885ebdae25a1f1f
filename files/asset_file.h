#pragma once
// The program's own files (the menu file, the screen files, the template
// files) as the loaders open them: by the record files' rule (an existing
// file its owner may not write is refused), and only when it is a regular
// file no larger than any real one could be. A device, a named pipe or a
// runaway file is unusable: reading it could block or never end.

#include <cstdint>
#include <string>

namespace files {

// Larger than the largest menu, screen or template file by far.
inline constexpr std::int64_t kAssetByteLimit = 16 * 1024 * 1024;

// Opens `name` for reading and writing; returns the descriptor, or -1 and
// `reason`, naming the file: a missing file with the command that puts it
// there, a read-only one, the system's reason, or why a file that opens is
// unusable. Never blocks.
int OpenAsset(const std::string& name, std::string& reason);

}  // namespace files
