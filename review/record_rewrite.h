#pragma once
// Changing one stored record: the data file is rewritten whole through
// ReplaceFile (a temporary file beside it, synced, renamed over it, the
// folder synced), so a crash leaves the old file or the new one.
//
// Before anything is written the file is read again and must still hold,
// at the record's place, the record the operator was shown, and only
// whole records: otherwise nothing is written.

#include <cstdint>
#include <span>
#include <vector>

#include "files/file_replace.h"
#include "files/record_file.h"

namespace review {

enum class RewriteResult { Done, FileChanged };

// Puts `replacement` in the place of record `index` (from 0).
RewriteResult RewriteRecord(files::RecordFile& file, std::int64_t index, std::span<const std::uint8_t> expected,
                            std::span<const std::uint8_t> replacement, files::FileSteps& steps);

// Removes record `index`; the records after it move up by one.
RewriteResult DeleteRecord(files::RecordFile& file, std::int64_t index, std::span<const std::uint8_t> expected,
                           files::FileSteps& steps);

// Every byte of the file (it must exist); a failure ends the run.
std::vector<std::uint8_t> ReadAllBytes(files::RecordFile& file);

}  // namespace review
