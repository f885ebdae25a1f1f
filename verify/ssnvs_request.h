#pragma once
// The SSA's SSNVS bulk request, one line an employee: the SSN, the name in
// the letters-only form SSNVS takes (cut to its fields, with a warning),
// the record number as the user control data the answer echoes.

#include <string>
#include <vector>

#include "data/records.h"
#include "filing/finding.h"

namespace verify {

// What a request asks about an employee; what `check` compares with the
// record as it is now to tell whether it changed since.
struct SsnvsAsked {
  std::string ssn;                  // the SSN's three parts as stored, run together
  std::string last, first, middle;  // letters only, cut to their fields
};

SsnvsAsked SsnvsAskedOf(const data::EmployeeRecord& employee);

// "123456789;DOE;JANE;Q": the asked values as a kept result holds them.
std::string SsnvsAskedText(const SsnvsAsked& asked);

struct RequestLine {
  std::string line;  // the record and its line end; empty when it cannot be asked about
  // Errors: why the record cannot be asked about; warnings: texts cut.
  std::vector<filing::Finding> findings;
};

// The line of employee record `record` (from 1) of `fileName`. An SSN that
// is not nine digits, or a first or last name without a letter, cannot be
// asked about.
RequestLine SsnvsRequestLine(const data::EmployeeRecord& employee, int record, const std::string& fileName);

}  // namespace verify
