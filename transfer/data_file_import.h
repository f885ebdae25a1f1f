#pragma once
// An import into a data file, in one pass over the CSV: each row is
// checked as it is read and its record goes straight into the new data
// file's temporary (after the stored records, when appending), which
// replaces the data file only when every row was good. The memory does
// not grow with the rows; an append that looks for repeats keeps 8 bytes
// a stored record (repeat_index.h).
//
// The data file as it was is kept as NAME.MPE.bak (or .CTR.bak), but only
// by an import that changes the file: one that fails, adds nothing or
// gives the file its very bytes again leaves the backup alone. The backup
// is in place before the data file is replaced, so at every moment the
// file as it was before the import is the data file or its backup.
//
// The caller holds the file set's lock.

#include <cstddef>
#include <string>

#include "files/file_replace.h"
#include "transfer/csv_import.h"
#include "transfer/record_columns.h"

namespace transfer {

struct ImportRequest {
  const RecordLayout& layout;
  std::string dataFile;    // NAME.MPE or NAME.CTR
  std::string sourceName;  // the CSV, as messages name it
  bool replace = false;    // the rows become the whole file
  bool allowRepeats = false;
};

struct ImportOutcome {
  enum class Result {
    Written,    // the data file holds the rows
    Unchanged,  // nothing to change: no row, or the very same file
    Refused,    // errors or repeats, each said; nothing written
  };
  Result result = Result::Refused;
  std::size_t rows = 0;      // good rows read
  std::size_t errors = 0;    // errors said
  std::size_t repeats = 0;   // rows equal to a stored record
  bool backedUp = false;     // the file as it was is now the backup
};

// Reads the CSV from `inputFd` to its end. A data file that cannot be
// read, or a partial record at its end when appending, is said and
// refused; a failure to read the input or to write ends the run (the
// file layer's RunEnd), leaving the data file and its backup as they were.
ImportOutcome ImportIntoDataFile(const ImportRequest& request, int inputFd, const MessageHandler& say,
                                 files::FileSteps& steps);

// The copy of a data file as it stood before an import.
std::string BackupName(const std::string& dataFileName);

}  // namespace transfer
