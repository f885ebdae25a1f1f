#include "verify/answer.h"

#include <algorithm>
#include <istream>

#include "verify/result_codes.h"
#include "verify/ssnvs_layout.h"
#include "verify/uncertain_values.h"

namespace verify {

namespace {

bool AllDigits(std::string_view text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Record numbers past this are no record of any file set.
constexpr std::size_t kRecordDigits = 9;

// The record number a request wrote, or 0.
int RecordNumber(std::string_view text) {
  if (!AllDigits(text) || text.size() > kRecordDigits) return 0;
  return std::stoi(std::string(text));
}

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

// Reads the lines of `in`, each without its line end, and gives each
// non-empty one to `take` with its number until `take` says stop.
template <typename Take>
void ForEachLine(std::istream& in, Take take) {
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty()) continue;
    if (!take(number, line)) return;
  }
}

// One SSNVS answer record of 120 characters (or cut after its last
// echoed field, when an editor dropped the blanks at its end).
std::optional<std::string> ReadSsnvsLine(std::string_view record, Answered& answered) {
  using namespace ssnvs;
  std::string_view ssn = FieldText(record, kAnswerSsn);
  std::string_view shown = ssn;
  if (std::all_of(ssn.begin(), ssn.begin() + 5, [](char c) { return c == 'X' || c == 'x'; })) {
    shown = ssn.substr(5);
    answered.maskedSsn = true;
  }
  if (!AllDigits(shown)) {
    return "positions 1-9 " + Quoted(ssn) + " are neither an SSN nor XXXXX and its last four digits";
  }
  std::string_view processing = FieldText(record, kAnswerProcessingCode);
  if (processing != kProcessingCodeValue) {
    return "positions 99-101 " + Quoted(processing) + " are not the processing code 214 of an SSNVS answer";
  }
  answered.code = FieldText(record, kAnswerCode)[0];
  if (FindResultCode(Service::kSsnvs, answered.code) == nullptr) {
    return "position 98 " + Quoted(std::string(1, answered.code)) + " is no SSNVS verification code (blank, 1, 3, 5, 6)";
  }
  std::string_view control = TrimmedField(record, kAnswerUserControlData);
  answered.record = RecordNumber(control);
  if (answered.record == 0) {
    return "user control data (positions 84-97) " + Quoted(control) +
           " is no record number: the answer is not to a request this program wrote";
  }
  answered.asked = std::string(shown) + ";" + std::string(TrimmedField(record, kAnswerLastName)) + ";" +
                   std::string(TrimmedField(record, kAnswerFirstName)) + ";" +
                   std::string(TrimmedField(record, kAnswerMiddleName));
  return std::nullopt;
}

// Takes one SSNVS record; false (with the fault noted) stops the reading.
bool TakeSsnvsRecord(Answer& answer, int number, std::string record) {
  using namespace ssnvs;
  std::size_t end = record.find_last_not_of(' ');
  std::size_t length = end == std::string::npos ? 0 : end + 1;
  if (length > kAnswerLength || length < kAnswerShortestLine) {
    answer.fault = AnswerFault{number, std::to_string(record.size()) + " characters, not the " +
                                           std::to_string(kAnswerLength) + " of an SSNVS answer record"};
    return false;
  }
  record.resize(kAnswerLength, ' ');
  Answered answered;
  answered.line = number;
  if (std::optional<std::string> problem = ReadSsnvsLine(record, answered)) {
    answer.fault = AnswerFault{number, *problem};
    return false;
  }
  answer.lines.push_back(std::move(answered));
  return true;
}

std::string_view WithoutBlanksAround(std::string_view text) {
  std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The `;`-separated fields of a line, each without blanks around it.
std::vector<std::string_view> Fields(std::string_view line) {
  std::vector<std::string_view> fields;
  std::size_t start = 0;
  while (true) {
    std::size_t end = line.find(';', start);
    fields.push_back(WithoutBlanksAround(
        line.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start)));
    if (end == std::string_view::npos) return fields;
    start = end + 1;
  }
}

std::optional<std::string> ReadTinMatchLine(std::string_view line, Answered& answered) {
  const UncertainValues& values = kUncertainValues;
  std::vector<std::string_view> fields = Fields(line);
  if (fields.size() != static_cast<std::size_t>(values.tinMatchResultFields)) {
    return std::to_string(fields.size()) + " fields, not the " + std::to_string(values.tinMatchResultFields) +
           " of a TIN Matching result (TIN type;TIN;name;account number;result)";
  }
  std::string_view result = fields[static_cast<std::size_t>(values.tinMatchResultField - 1)];
  if (result.size() != 1 || FindResultCode(Service::kTinMatch, result[0]) == nullptr) {
    return "result " + Quoted(result) + " is no TIN Matching result code (0 to 8)";
  }
  answered.code = result[0];
  if (fields[0] != "1" && fields[0] != "2" && fields[0] != "3") {
    return "TIN type " + Quoted(fields[0]) + " is not 1, 2 or 3";
  }
  answered.record = RecordNumber(fields[3]);
  if (answered.record == 0) {
    return "account number " + Quoted(fields[3]) + " is no record number: the results are not of a request this "
           "program wrote";
  }
  answered.asked = std::string(fields[0]) + ";" + std::string(fields[1]) + ";" + std::string(fields[2]);
  return std::nullopt;
}

}  // namespace

Answer ReadSsnvsAnswer(std::istream& in) {
  Answer answer;
  ForEachLine(in, [&](int number, const std::string& line) {
    // Records run together without line ends: each 120 characters a record.
    if (line.size() > ssnvs::kAnswerLength && line.size() % ssnvs::kAnswerLength == 0) {
      for (std::size_t at = 0; at < line.size(); at += ssnvs::kAnswerLength) {
        int record = static_cast<int>(at / ssnvs::kAnswerLength) + number;
        if (!TakeSsnvsRecord(answer, record, line.substr(at, ssnvs::kAnswerLength))) return false;
      }
      return true;
    }
    return TakeSsnvsRecord(answer, number, line);
  });
  return answer;
}

Answer ReadTinMatchAnswer(std::istream& in) {
  Answer answer;
  ForEachLine(in, [&](int number, const std::string& line) {
    Answered answered;
    answered.line = number;
    if (std::optional<std::string> problem = ReadTinMatchLine(line, answered)) {
      answer.fault = AnswerFault{number, *problem};
      return false;
    }
    answer.lines.push_back(std::move(answered));
    return true;
  });
  return answer;
}

}  // namespace verify
