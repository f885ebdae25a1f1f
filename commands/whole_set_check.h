#pragma once
// The check the commands on what has been filed run first. They compare
// every record with what was filed, so they hold the file set's records in
// memory anyway: the check goes over that set whole, before anything is
// written, and says each finding of the employer file and the file the
// command concerns.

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

enum class CheckedRecords { kEmployees, kContractors };

// What the checked records become: a filing, or paper copies (which leave
// out the warnings of how an electronic filing writes a text).
enum class CheckedFor { kFiling, kPaperCopies };

struct CheckedSet {
  filing::Profile profile;
  const filing::TaxYear* tax_year = nullptr;
  filing::FileSet set;
  std::vector<filing::Finding> findings;  // those said
  std::vector<ErrorPlace> errors;         // where each error said is
};

// Reads NAME.toml (needing `keys`) and the file set and checks the
// employer and `records` with the rules and in the order of the one pass
// of the other writing commands (check_first.h), each finding on
// `messages`. No file set, a file that cannot be read, a profile that
// cannot be read or a key it lacks ends the command (exit 2).
CheckedSet CheckWholeSet(const std::string& name, std::span<const std::string_view> keys, CheckedRecords records,
                         std::ostream& messages, CheckedFor checked_for = CheckedFor::kFiling);

// Says each note of a writer that the check did not say already.
void SayUnsaidNotes(const CheckedSet& checked, const std::vector<efile::TextNote>& notes, std::ostream& messages);

// Says each error of a writer and the refusal line of `what`; the exit
// code for data errors.
int RefuseWriterErrors(const std::vector<efile::RecordError>& errors, std::string_view what, std::ostream& messages);

}  // namespace commands
