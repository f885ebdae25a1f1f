#include "verify/answer_join.h"

#include <algorithm>

#include "filing/record_text.h"
#include "filing/w2_boxes.h"
#include "verify/ssnvs_request.h"

namespace verify {

namespace {

// Sorts the lines by record; a record answered twice is a fault.
std::optional<AnswerFault> SortByRecord(std::vector<Answered>& lines) {
  std::stable_sort(lines.begin(), lines.end(), [](const Answered& a, const Answered& b) { return a.record < b.record; });
  for (std::size_t i = 1; i < lines.size(); ++i) {
    if (lines[i].record == lines[i - 1].record) {
      return AnswerFault{std::max(lines[i].line, lines[i - 1].line),
                         "record " + std::to_string(lines[i].record) + " is answered twice (lines " +
                             std::to_string(std::min(lines[i].line, lines[i - 1].line)) + " and " +
                             std::to_string(std::max(lines[i].line, lines[i - 1].line)) + ")"};
    }
  }
  return std::nullopt;
}

// Goes through the records once, handing each answered one with its line
// to `take`; lines past the last record are a fault.
template <typename Record, typename Take>
JoinedAnswer Join(Answer answer, filing::RecordStream<Record>& records, Take take) {
  JoinedAnswer joined;
  joined.fault = SortByRecord(answer.lines);
  if (joined.fault) return joined;
  std::size_t next = 0;
  while (const Record* record = records.Next()) {
    joined.records = records.Number();
    for (; next < answer.lines.size() && answer.lines[next].record == records.Number(); ++next) {
      Answered& line = answer.lines[next];
      joined.persons.push_back(take(line, *record));
      joined.kept.push_back({line.record, line.code, std::move(line.asked)});
    }
  }
  if (next < answer.lines.size()) {
    const Answered& line = answer.lines[next];
    joined.fault = AnswerFault{line.line, "names record " + std::to_string(line.record) + ", but " +
                                              records.FileName() + " holds " + std::to_string(joined.records) +
                                              (joined.records == 1 ? " record" : " records")};
    joined.kept.clear();
    joined.persons.clear();
  }
  return joined;
}

}  // namespace

JoinedAnswer JoinSsnvsAnswer(Answer answer, filing::RecordStream<data::EmployeeRecord>& employees) {
  return Join(std::move(answer), employees, [](Answered& line, const data::EmployeeRecord& employee) {
    if (line.maskedSsn) {
      std::string ssn = SsnvsAskedOf(employee).ssn;
      std::string shown = line.asked.substr(0, 4);
      bool same = ssn.size() == 9 && ssn.compare(5, 4, shown) == 0;
      line.asked.replace(0, 4, same ? ssn : std::string());
    }
    return filing::EmployeeDisplayName(employee);
  });
}

JoinedAnswer JoinTinMatchAnswer(Answer answer, filing::RecordStream<data::ContractorRecord>& contractors) {
  return Join(std::move(answer), contractors, [](Answered&, const data::ContractorRecord& contractor) {
    return filing::RecordText(contractor.ContractorName);
  });
}

}  // namespace verify
