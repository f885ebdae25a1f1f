#include "verify/tin_match_request.h"

#include "filing/record_text.h"
#include "filing/tin.h"
#include "verify/service_names.h"
#include "verify/uncertain_values.h"

namespace verify {

namespace {

char TypeOf(filing::TinKind kind) {
  switch (kind) {
    case filing::TinKind::Ein:
      return '1';
    case filing::TinKind::Ssn:
      return '2';
    default:
      return '3';
  }
}

}  // namespace

TinMatchAsked TinMatchAskedOf(const data::ContractorRecord& contractor) {
  std::string id = filing::RecordText(contractor.ContractorId);
  std::string name = TinMatchName(filing::RecordText(contractor.ContractorName));
  return {TypeOf(filing::ClassifyContractorId(id)), filing::TinDigits(id), name.substr(0, kTinMatchNameLength)};
}

std::string TinMatchAskedText(const TinMatchAsked& asked) {
  return std::string(1, asked.type) + ";" + asked.tin + ";" + asked.name;
}

RequestLine TinMatchRequestLine(const data::ContractorRecord& contractor, int record, const std::string& fileName) {
  RequestLine request;
  std::string id = filing::RecordText(contractor.ContractorId);
  std::string stored = filing::RecordText(contractor.ContractorName);
  filing::RecordFindings findings(request.findings, fileName, record, stored);
  std::string name = TinMatchName(stored);
  bool askable = true;
  if (filing::ClassifyContractorId(id) == filing::TinKind::Invalid) {
    findings.Error("", "recipient's TIN \"" + id + "\" is not nine digits: TIN Matching cannot be asked about it",
                   "NNN-NN-NNNN or NN-NNNNNNN");
    askable = false;
  }
  if (name.empty()) {
    findings.Error("", "recipient's name has no letter or digit that TIN Matching takes");
    askable = false;
  } else if (name.size() > kTinMatchNameLength) {
    // Only letters written plain as two (AE, ss) make a 30-character name longer.
    findings.Warning("", "recipient's name \"" + name + "\" is cut to its " + std::to_string(kTinMatchNameLength) +
                             " characters for TIN Matching",
                     name.substr(0, kTinMatchNameLength));
  }
  if (!askable) return request;
  TinMatchAsked asked = TinMatchAskedOf(contractor);
  request.line = TinMatchAskedText(asked) + ";" + std::to_string(record) + std::string(kUncertainValues.requestLineEnd);
  return request;
}

}  // namespace verify
