#include "verify/result_findings.h"

#include "filing/record_text.h"
#include "filing/w2_boxes.h"
#include "verify/ssnvs_request.h"
#include "verify/tin_match_request.h"

namespace verify {

namespace {

// The findings of one kept result for a record now asking `askedNow`.
void AddFindings(filing::RecordFindings& findings, Service service, const KeptResults::Entry& entry,
                 const std::string& askedNow, const std::string& fileSetName) {
  const ResultCode* code = FindResultCode(service, entry.code);
  std::string answer = std::string(ServiceName(service)) + " answer";
  if (KeptResults::Digest(askedNow) != entry.askedDigest) {
    std::string what = service == Service::kSsnvs ? "SSN or name" : "TIN or name";
    std::string command = service == Service::kSsnvs ? "yearend ssnvs " : "yearend tin-match ";
    findings.Warning(std::string(code->box), what + " verified before the change: the " + answer + " (" +
                                                 CodeText(service, entry.code) + ") was for them as they were",
                     "ask again: " + command + fileSetName);
    return;
  }
  std::string problem = answer + " " + CodeText(service, entry.code);
  if (code->outcome == Outcome::kError) findings.Error(std::string(code->box), problem, std::string(code->remedy));
  if (code->outcome == Outcome::kWarning) findings.Warning(std::string(code->box), problem);
}

}  // namespace

KeptAnswers ReadKeptAnswers(const std::string& fileSetName) {
  return {fileSetName, ReadKeptResults(fileSetName, Service::kSsnvs), ReadKeptResults(fileSetName, Service::kTinMatch)};
}

std::string CodeText(Service service, char code) {
  const ResultCode* entry = FindResultCode(service, code);
  std::string meaning = entry == nullptr ? "unknown" : std::string(entry->meaning);
  return code == ' ' ? meaning : "code " + std::string(1, code) + ": " + meaning;
}

std::vector<filing::Finding> SsnvsFindings(const data::EmployeeRecord& employee, int record,
                                           const std::string& fileName, const KeptAnswers& kept) {
  std::vector<filing::Finding> out;
  const KeptResults::Entry* entry = kept.ssnvs.Find(record);
  if (entry == nullptr) return out;
  filing::RecordFindings findings(out, fileName, record, filing::EmployeeDisplayName(employee));
  AddFindings(findings, Service::kSsnvs, *entry, SsnvsAskedText(SsnvsAskedOf(employee)), kept.fileSetName);
  return out;
}

std::vector<filing::Finding> TinMatchFindings(const data::ContractorRecord& contractor, int record,
                                              const std::string& fileName, const KeptAnswers& kept) {
  std::vector<filing::Finding> out;
  const KeptResults::Entry* entry = kept.tinMatch.Find(record);
  if (entry == nullptr) return out;
  filing::RecordFindings findings(out, fileName, record, filing::RecordText(contractor.ContractorName));
  AddFindings(findings, Service::kTinMatch, *entry, TinMatchAskedText(TinMatchAskedOf(contractor)),
              kept.fileSetName);
  return out;
}

void KeptAnswerRules::Employee(const data::EmployeeRecord& employee, int record, const std::string& fileName,
                               std::vector<filing::Finding>& out) const {
  for (filing::Finding& finding : SsnvsFindings(employee, record, fileName, kept_)) out.push_back(std::move(finding));
}

void KeptAnswerRules::Contractor(const data::ContractorRecord& contractor, int record, const std::string& fileName,
                                 std::vector<filing::Finding>& out) const {
  for (filing::Finding& finding : TinMatchFindings(contractor, record, fileName, kept_)) {
    out.push_back(std::move(finding));
  }
}

}  // namespace verify
