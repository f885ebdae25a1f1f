#pragma once
// The services' answer files read line by line: each line's record (the
// user control data or account number the request wrote), its code and
// what it echoes of the request. A line that is not an answer line of
// the service is a fault naming the line, and reading stops there.

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace verify {

struct Answered {
  int line = 0;    // in the answer file, from 1
  int record = 0;  // the record the line names, from 1
  char code = ' ';
  // The echo of the request as a kept result holds it (SsnvsAskedText,
  // TinMatchAskedText). An SSN the SSA masked stands as its last four
  // digits, `maskedSsn` set.
  std::string asked;
  bool maskedSsn = false;
};

struct AnswerFault {
  int line = 0;
  std::string problem;
};

struct Answer {
  std::vector<Answered> lines;
  std::optional<AnswerFault> fault;
};

// The SSA's SSNVS answer (120 characters a record; records one a line, or
// run together without line ends).
Answer ReadSsnvsAnswer(std::istream& in);

// The IRS's bulk TIN Matching results (the request's fields and the result).
Answer ReadTinMatchAnswer(std::istream& in);

}  // namespace verify
