#pragma once
// An answer paired with the records its lines name, in one pass over the
// record file: what is kept of it, and who each line is about.

#include <optional>
#include <string>
#include <vector>

#include "data/records.h"
#include "filing/record_stream.h"
#include "verify/answer.h"
#include "verify/kept_results.h"

namespace verify {

struct JoinedAnswer {
  std::vector<KeptResult> kept;      // by record
  std::vector<std::string> persons;  // the person of each kept result, as the record names it now
  int records = 0;                   // whole records in the file
  // A line that names no record of the file, or a record twice.
  std::optional<AnswerFault> fault;
};

// The SSNVS answer's lines with the employee records. Where the SSA
// masked the SSN, the SSN kept is the record's when it ends in the four
// digits shown, and none otherwise (the record changed since).
JoinedAnswer JoinSsnvsAnswer(Answer answer, filing::RecordStream<data::EmployeeRecord>& employees);

// The TIN Matching results with the contractor records.
JoinedAnswer JoinTinMatchAnswer(Answer answer, filing::RecordStream<data::ContractorRecord>& contractors);

}  // namespace verify
