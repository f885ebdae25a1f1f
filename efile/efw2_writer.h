#pragma once
// The whole EFW2 file of a file set: bytes, what it holds, and the texts
// cut to their fields. Pure: the caller checks the file set first and
// writes the bytes.

#include <string>
#include <vector>

#include "efile/efw2_file.h"
#include "filing/file_set.h"
#include "filing/profile.h"

namespace efile {

struct Efw2Output {
  std::string bytes;  // empty when there are errors
  Efw2Summary summary;
  // "NAME.MPE record 3 (DOE, JANE): ..." one a line.
  std::vector<std::string> warnings;  // texts cut to their fields
  std::vector<std::string> errors;    // values the file cannot hold
};

// The file of `set` (which must hold an employer record) for the
// profile's tax year.
Efw2Output WriteEfw2(const filing::FileSet& set, const filing::Profile& profile);

}  // namespace efile
