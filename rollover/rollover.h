#pragma once
// Next year's file set NEWNAME from this year's NAME, in one pass over each
// data file: the employer record as it is, each employee and contractor
// for next year (rollover/next_year_records.h), NEWNAME.toml copied from
// NAME.toml with the new tax year (rollover/profile_copy.h). Nothing is
// written while any NEWNAME file exists; every file is owner-only and
// written whole, and a failure part-way leaves none of them.

#include <string>
#include <vector>

#include "files/file_replace.h"

namespace rollover {

struct RolloverRequest {
  std::string name, newName;
  int year = 0;           // 0: the profile's tax year plus one
  bool dropZero = false;  // leave out the people whose amounts were all zero
};

struct RolloverOutcome {
  int exitCode = 0;  // 0 done; 1 NAME's data damaged; 2 usage, NEWNAME exists, or a file unreadable
  std::vector<std::string> messages;  // for standard error, one a line
  std::string report;                 // for standard output: what was written
  int year = 0;                       // NEWNAME's tax year
};

// The file set names the interactive program can open: 1 to 8 characters
// of printable ASCII, no slash, not "." or "..". Empty when `name` is one.
std::string FileSetNameProblem(const std::string& name);

// Makes the file set. A failure of the file layer ends the run (a
// platform::RunEnd) with nothing of NEWNAME left.
RolloverOutcome RollOver(const RolloverRequest& request, files::FileSteps& steps);

}  // namespace rollover
