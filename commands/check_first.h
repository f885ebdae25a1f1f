#pragma once
// What the writing commands do before they write: read the profile and the
// file set, run the check, and print the findings of the employer file and
// of the records the command files.

#include <iosfwd>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "commands/refusal_line.h"
#include "efile/record_error.h"
#include "efile/text_note.h"
#include "filing/file_set.h"
#include "filing/finding.h"
#include "filing/profile.h"
#include "filing/tax_year.h"

namespace commands {

enum class FiledRecords { kEmployees, kContractors };

struct CheckedFileSet {
  filing::Profile profile;
  const filing::TaxYear* tax_year = nullptr;
  filing::FileSet set;
  // The findings of the employer file and of the filed records' file.
  std::vector<filing::Finding> findings;
  // Where each error of `findings` is.
  std::vector<ErrorPlace> errors;
};

// Reads NAME.toml (needing `keys`) and the file set, checks it and writes
// each finding that concerns the filing on `messages`, one a line. A
// profile that cannot be read or lacks a key ends the command (exit 2).
CheckedFileSet CheckFirst(const std::string& name, std::span<const std::string_view> keys,
                          FiledRecords filed, std::ostream& messages);

// True when the check said this already: a warning of the same record that
// quotes `full`.
bool CheckSaid(const std::vector<filing::Finding>& findings, const std::string& file_name,
               int record, const std::string& full);

// Writes each note on `messages` unless the check said it already.
void PrintUnsaidNotes(const CheckedFileSet& checked, const std::vector<efile::TextNote>& notes,
                      std::ostream& messages);

// Writes each error of a writer and the refusal line of `what` on
// `messages`; the command's exit code for data errors.
int RefuseForWriterErrors(const std::vector<efile::RecordError>& errors, std::string_view what,
                          std::ostream& messages);

// Writes `bytes` as the whole file `name`, owner-only, through a temporary
// file of the run and a rename; a link is written through, and what is not
// a regular file is refused. The rules that know the file set are
// command_output.h's WriteOutput.
void ReplaceWholeFile(const std::string& name, std::string_view bytes);

}  // namespace commands
