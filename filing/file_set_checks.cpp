#include <algorithm>

#include "filing/checks.h"
#include "filing/filing_check.h"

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

void RecordRules::Employer(const data::EmployerRecord&, const std::string&, std::vector<Finding>&) const {}
void RecordRules::Employee(const data::EmployeeRecord&, int, const std::string&, std::vector<Finding>&) const {}
void RecordRules::Contractor(const data::ContractorRecord&, int, const std::string&, std::vector<Finding>&) const {}

bool RecordChoice::Employee(const data::EmployeeRecord&) const { return true; }
bool RecordChoice::Contractor(const data::ContractorRecord&) const { return true; }

namespace {

class KeptFindings : public FindingSink {
 public:
  explicit KeptFindings(std::vector<Finding>& out) : out_(out) {}
  void Take(Finding finding) override { out_.push_back(std::move(finding)); }

 private:
  std::vector<Finding>& out_;
};

class RecordsAgain : public SecondLook {
 public:
  explicit RecordsAgain(const FileSet& set) : set_(set) {}
  void Employees(const std::function<void(const data::EmployeeRecord&, int)>& each) override {
    int record = 0;
    for (const data::EmployeeRecord& employee : set_.employees) each(employee, ++record);
  }
  void Contractors(const std::function<void(const data::ContractorRecord&, int)>& each) override {
    int record = 0;
    for (const data::ContractorRecord& contractor : set_.contractors) each(contractor, ++record);
  }

 private:
  const FileSet& set_;
};

}  // namespace

std::vector<Finding> CheckFileSet(const FileSet& set, const TaxYear& taxYear, const Profile& profile,
                                  const RecordRules* moreRules, FileSetScope scope) {
  std::vector<Finding> out;
  KeptFindings kept(out);
  FilingCheck check(set.Names(), taxYear, profile, kept, moreRules);
  if (scope.paper) check.LeaveOutEFileOnly();
  for (const FileDamage& damage : set.damage) {
    bool concerned = damage.fileName == set.employerFileName ||
                     (damage.fileName == set.employeeFileName && scope.employees) ||
                     (damage.fileName == set.contractorFileName && scope.contractors);
    if (concerned) check.Damage(damage);
  }
  if (set.employer) {
    std::function<bool()> anyContractorStateTax;
    if (scope.contractors) {
      anyContractorStateTax = [&set] {
        return std::any_of(set.contractors.begin(), set.contractors.end(),
                           [](const data::ContractorRecord& c) { return ToCents(c.StateIncomeTaxWithheld) != 0; });
      };
    }
    check.Employer(*set.employer, anyContractorStateTax);
  }
  check.Expect(scope.employees ? set.employees.size() : 0, scope.contractors ? set.contractors.size() : 0);
  int record = 0;
  if (scope.employees) {
    for (const data::EmployeeRecord& employee : set.employees) check.Employee(employee, ++record);
  }
  record = 0;
  if (scope.contractors) {
    for (const data::ContractorRecord& contractor : set.contractors) check.Contractor(contractor, ++record);
  }
  RecordsAgain again(set);
  check.Finish(again);
  return out;
}

}  // namespace filing
