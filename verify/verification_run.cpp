#include "verify/verification_run.h"

#include <ostream>

#include "data/program.h"
#include "filing/record_stream.h"
#include "verify/kept_results.h"
#include "verify/result_findings.h"
#include "verify/ssnvs_request.h"
#include "verify/tin_match_request.h"

namespace verify {

namespace {

template <typename Record, typename LineOf>
RequestSummary WriteLines(const std::string& fileName, LineOf lineOf, files::ByteSink& sink, std::ostream& messages) {
  RequestSummary summary;
  filing::RecordStream<Record> records(fileName);
  while (const Record* record = records.Next()) {
    RequestLine request = lineOf(*record, records.Number(), fileName);
    for (const filing::Finding& finding : request.findings) messages << filing::FindingText(finding) << '\n';
    if (request.line.empty()) {
      summary.refusedRecords.push_back(records.Number());
      continue;
    }
    sink.Put(request.line);
    ++summary.lines;
  }
  summary.damage = records.Damage();
  return summary;
}

std::string Count(int count, const char* one, const char* many) {
  return std::to_string(count) + " " + (count == 1 ? one : many);
}

}  // namespace

std::string RecordFileName(const std::string& fileSetName, Service service) {
  return fileSetName + (service == Service::kSsnvs ? data::kEmployeeFileSuffix : data::kContractorFileSuffix);
}

RequestSummary WriteRequest(Service service, const std::string& fileSetName, files::ByteSink& sink,
                            std::ostream& messages) {
  std::string fileName = RecordFileName(fileSetName, service);
  if (service == Service::kSsnvs) return WriteLines<data::EmployeeRecord>(fileName, SsnvsRequestLine, sink, messages);
  return WriteLines<data::ContractorRecord>(fileName, TinMatchRequestLine, sink, messages);
}

ReadAnswer ReadAnswerFile(Service service, const std::string& fileSetName, std::istream& answer) {
  ReadAnswer read;
  std::string fileName = RecordFileName(fileSetName, service);
  if (service == Service::kSsnvs) {
    Answer lines = ReadSsnvsAnswer(answer);
    filing::RecordStream<data::EmployeeRecord> records(fileName);
    read.joined = lines.fault ? JoinedAnswer{{}, {}, 0, lines.fault} : JoinSsnvsAnswer(std::move(lines), records);
    read.damage = records.Damage();
  } else {
    Answer lines = ReadTinMatchAnswer(answer);
    filing::RecordStream<data::ContractorRecord> records(fileName);
    read.joined = lines.fault ? JoinedAnswer{{}, {}, 0, lines.fault} : JoinTinMatchAnswer(std::move(lines), records);
    read.damage = records.Damage();
  }
  return read;
}

std::string AnswerListing(Service service, const std::string& fileSetName, const std::string& answerName,
                          const JoinedAnswer& joined) {
  std::string fileName = RecordFileName(fileSetName, service);
  std::string text;
  int verified = 0;
  for (std::size_t i = 0; i < joined.kept.size(); ++i) {
    const KeptResult& result = joined.kept[i];
    if (FindResultCode(service, result.code)->outcome == Outcome::kVerified) {
      ++verified;
      continue;
    }
    text += fileName + " record " + std::to_string(result.record);
    if (!joined.persons[i].empty()) text += " (" + joined.persons[i] + ")";
    text += ": " + CodeText(service, result.code) + "\n";
  }
  int answered = static_cast<int>(joined.kept.size());
  text += std::string(ServiceName(service)) + " answer " + answerName + ": " + Count(answered, "record", "records") +
          " of " + fileName + ", " + std::to_string(verified) + " verified, " + std::to_string(answered - verified) +
          " not verified";
  if (joined.records > answered) text += "; " + Count(joined.records - answered, "record", "records") + " not in it";
  return text + "; kept as " + KeptResultsFileName(fileSetName, service) + "\n";
}

}  // namespace verify
