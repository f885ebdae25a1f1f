#pragma once
// yearend efw2 NAME --state XX: the state's W-2 file of the employees of
// that state, checked and written in one pass.

#include <iosfwd>
#include <string>

#include "efile/state_w2.h"
#include "efile/state_w2_writer.h"
#include "files/byte_sink.h"
#include "filing/profile.h"
#include "filing/tax_year.h"

namespace commands {

// What a state file's run made.
struct StateFileRun {
  bool written = false;  // no error of the check, the writer or the run
  efile::StateW2Counts counts;
  int left_out = 0;  // employees of another state, or of none
};

// The file of `state` for file set `name` (in the current folder) onto
// `sink`, made as the employees of the state are checked, the others
// counted and left out: each finding, note and error on `messages` as it
// comes, and the refusal line after an error (the bytes are then not to
// be kept). A file it cannot read ends the command (exit 2).
StateFileRun FileStateW2(const efile::StateW2& state, const std::string& name, const filing::TaxYear& tax_year,
                         const filing::Profile& profile, files::ByteSink& sink, std::ostream& messages);

// Writes OUTPUT (default NAME-XX.efw2) and prints what it holds and the
// state's filing rule; the command's exit code. A state the table does
// not hold ends the command (exit 2) with the list of those it holds.
int WriteStateEfw2File(const std::string& name, const std::string& state, const std::string& output);

// The state file's default name, NAME-XX.efw2.
std::string StateEfw2FileName(const std::string& name, const std::string& state);

}  // namespace commands
