#include <algorithm>

#include "filing/address_rules.h"
#include "filing/checks.h"
#include "filing/record_text.h"
#include "filing/w2_boxes.h"

namespace filing {

std::optional<Finding> DamageFinding(const FileDamage& damage, bool recordsOptional) {
  if (damage.kind == FileDamage::Kind::Missing && recordsOptional) return std::nullopt;
  Finding finding;
  finding.fileName = damage.fileName;
  switch (damage.kind) {
    case FileDamage::Kind::Missing:
      finding.problem = "no such file";
      break;
    case FileDamage::Kind::Unreadable:
      finding.problem = "cannot be read: " + damage.reason;
      break;
    case FileDamage::Kind::NoRecord:
      finding.problem = "no employer record in the file";
      break;
    case FileDamage::Kind::PartialRecord:
      finding.record = static_cast<int>(damage.wholeRecords + 1);
      finding.problem = "a partial record at the end of the file (" + std::to_string(damage.bytes) + " of " +
                        std::to_string(damage.recordSize) + " bytes), not read";
      break;
  }
  return finding;
}

namespace {

template <typename Found>
void Append(std::vector<Finding>& out, Found&& found) {
  for (Finding& finding : found) out.push_back(std::move(finding));
}

// The employer's state number goes to the IRIS files only with a
// contractor's state tax: then its characters must be ones IRIS takes.
void CheckPayerStateNumber(std::vector<Finding>& out, const FileSet& set) {
  bool filed = std::any_of(set.contractors.begin(), set.contractors.end(),
                           [](const data::ContractorRecord& c) { return ToCents(c.StateIncomeTaxWithheld) != 0; });
  if (!filed) return;
  RecordFindings findings(out, set.employerFileName, 1, RecordText(set.employer->EmployerName));
  CheckPlainLetters(findings, "", "state number", RecordText(set.employer->EmployerStateId), "IRIS");
}

}  // namespace

std::vector<Finding> CheckFileSet(const FileSet& set, const TaxYear& taxYear, const Profile& profile,
                                  const RecordRules* moreRules) {
  (void)profile;  // no rule depends on it yet
  std::vector<Finding> out;
  for (const FileDamage& damage : set.damage) {
    if (auto finding = DamageFinding(damage, damage.fileName != set.employerFileName)) out.push_back(*finding);
  }
  if (set.employer) {
    Append(out, CheckEmployer(*set.employer, set.employerFileName));
    CheckPayerStateNumber(out, set);
  }
  int record = 0;
  for (const data::EmployeeRecord& employee : set.employees) {
    Append(out, CheckEmployee(employee, ++record, set.employeeFileName, taxYear));
    if (set.employer) {
      RecordFindings findings(out, set.employeeFileName, record, EmployeeDisplayName(employee));
      W2Boxes state;  // box 15 alone
      state.box15State = RecordText(employee.StateName);
      CheckEmployeeState(findings, state, *set.employer);
    }
    if (moreRules) moreRules->Employee(employee, record, set.employeeFileName, out);
  }
  record = 0;
  for (const data::ContractorRecord& contractor : set.contractors) {
    Append(out, CheckContractor(contractor, ++record, set.contractorFileName, taxYear));
    if (moreRules) moreRules->Contractor(contractor, record, set.contractorFileName, out);
  }
  return out;
}

}  // namespace filing
