#pragma once
// Several new files that must appear together, such as the data files of a
// new file set: each written in one pass as an OutputFile, then put in
// place one after another. When one cannot be, those already in place are
// removed again, so that none of the names is left.

#include <span>

#include "files/file_replace.h"
#include "files/output_file.h"

namespace files {

// Puts each file in place (finishing it first) and syncs their folders.
// For names that did not exist: a failure removes the files already put
// in place and ends the run as that failure does.
void PutNewFilesInPlace(std::span<OutputFile* const> files, FileSteps& steps);

}  // namespace files
