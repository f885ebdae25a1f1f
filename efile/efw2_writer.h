#pragma once
// The whole EFW2 file of a file set: bytes, what it holds, and the texts
// written plain or cut to their fields. Pure: the caller checks the file
// set first and writes the bytes.

#include <string>
#include <vector>

#include "efile/efw2_file.h"
#include "efile/record_error.h"
#include "efile/text_note.h"
#include "filing/file_set.h"
#include "filing/profile.h"
#include "filing/totals.h"

namespace efile {

struct Efw2Output {
  std::string bytes;  // empty when there are errors
  Efw2Summary summary;
  std::vector<TextNote> notes;  // texts folded or cut
  // Values the file cannot hold.
  std::vector<RecordError> errors;
};

// The file of `set` (which must hold an employer record) for the
// profile's tax year.
Efw2Output WriteEfw2(const filing::FileSet& set, const filing::Profile& profile);

// The totals of RT as a W-3 carries them: box 11 is both nonqualified plan
// fields.
filing::W3Totals W3TotalsOf(const Efw2Summary& summary);

}  // namespace efile
