#pragma once
// A state's W-2 file made from a file set in one pass: the employer read
// and checked, then each employee read from NAME.MPE a record at a time;
// those of the state checked (the W-2 rules and the state's) and written
// onto the sink as they come, the others counted and left out. After the
// first error nothing more is written, but the check goes on to the end:
// the caller keeps the bytes only when there is no error.

#include <string>
#include <vector>

#include "efile/record_error.h"
#include "efile/state_w2.h"
#include "efile/state_w2_writer.h"
#include "efile/text_note.h"
#include "files/byte_sink.h"
#include "filing/finding.h"
#include "filing/profile.h"
#include "filing/tax_year.h"

namespace efile {

struct StateW2Filing {
  // What the check found in the employer file and in the state's
  // employees, in file order.
  std::vector<filing::Finding> findings;
  std::vector<TextNote> notes;      // texts written other than stored
  std::vector<RecordError> errors;  // values the file cannot hold
  StateW2Counts counts;
  int left_out = 0;  // employees of another state, or of none

  // True when the file was written whole: no error of any kind.
  bool Written() const;
};

// The file of `state` for file set `set_name` (NAME.MPR, NAME.MPE in the
// current folder) and the profile's tax year.
StateW2Filing FileStateW2(const StateW2& state, const std::string& set_name, const filing::TaxYear& tax_year,
                          const filing::Profile& profile, files::ByteSink& sink);

// The state's rules on top of the W-2's: the employer's account number
// (EmployerStateId) present and in the state's form; an employee's state
// tax only with state wages.
void CheckStateEmployer(filing::RecordFindings& findings, const StateW2& state, const data::EmployerRecord& employer);
void CheckStateEmployee(filing::RecordFindings& findings, const data::EmployeeRecord& employee);

// True when the employee's StateName is the state's (case and blanks
// aside).
bool OfState(const data::EmployeeRecord& employee, const StateW2& state);

}  // namespace efile
