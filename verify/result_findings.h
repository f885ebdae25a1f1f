#pragma once
// What `check` says of a record's kept answer: an error for an SSN or TIN
// not issued or a name that does not match it, a warning for the other
// unverified codes, and a warning ("verified before the change") when the
// SSN, TIN or name the request asked about is no longer the record's.
// Nothing for a verified record, or one without a kept answer.

#include <string>
#include <vector>

#include "data/records.h"
#include "filing/checks.h"
#include "filing/finding.h"
#include "verify/kept_results.h"

namespace verify {

// The two services' kept answers of a file set, loaded once: 16 bytes a
// kept result.
struct KeptAnswers {
  std::string fileSetName;
  KeptResults ssnvs, tinMatch;
};

// Throws KeptResultsError for a kept file that cannot be read.
KeptAnswers ReadKeptAnswers(const std::string& fileSetName);

// Employee record `record` (from 1) of `fileName`.
std::vector<filing::Finding> SsnvsFindings(const data::EmployeeRecord& employee, int record,
                                           const std::string& fileName, const KeptAnswers& kept);

// Contractor record `record` (from 1) of `fileName`.
std::vector<filing::Finding> TinMatchFindings(const data::ContractorRecord& contractor, int record,
                                              const std::string& fileName, const KeptAnswers& kept);

// The two functions as rules of the check, for filing::CheckFileSet.
class KeptAnswerRules : public filing::RecordRules {
 public:
  explicit KeptAnswerRules(const KeptAnswers& kept) : kept_(kept) {}
  void Employee(const data::EmployeeRecord& employee, int record, const std::string& fileName,
                std::vector<filing::Finding>& out) const override;
  void Contractor(const data::ContractorRecord& contractor, int record, const std::string& fileName,
                  std::vector<filing::Finding>& out) const override;

 private:
  const KeptAnswers& kept_;
};

// "code 5: name does not match; date of birth not checked".
std::string CodeText(Service service, char code);

}  // namespace verify
