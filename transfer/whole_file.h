#pragma once
// Whole files read at once, and the data file an import writes.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "files/file_replace.h"

namespace transfer {

struct FileBytes {
  std::optional<std::vector<std::uint8_t>> bytes;  // nothing when the file cannot be read
  int errnoValue = 0;                              // why not (ENOENT for a missing file)
};

FileBytes ReadWholeFile(const std::string& name);

// "NAME: reason" for a file that cannot be read.
std::string ReadFailure(const std::string& name, int errnoValue);

// The copy of a data file as it stood before an import.
std::string BackupName(const std::string& dataFileName);

// Makes the data file hold `oldBytes` followed by `newRecords`, or only
// `newRecords` when `replace`. When the file existed (`hadFile`), its old
// bytes are first kept whole in BackupName. Both files are written through
// ReplaceFile, owner-only: a failure ends the run and leaves the data file
// as it was.
void StoreImported(const std::string& dataFileName, bool hadFile, std::span<const std::uint8_t> oldBytes,
                   std::span<const std::uint8_t> newRecords, bool replace, files::FileSteps& steps);

}  // namespace transfer
