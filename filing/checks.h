#pragma once
// The rules a filing must meet, as pure functions over decoded records and
// the tax year: errors (the filing would be rejected or wrong) and warnings
// (the bookkeeper should look; the filing can go on). Each returns the
// findings of one record, in the order of the record's boxes.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/records.h"
#include "filing/file_set.h"
#include "filing/finding.h"
#include "filing/forms_1099.h"
#include "filing/profile.h"
#include "filing/tax_year.h"
#include "filing/w2_boxes.h"

namespace filing {

// Amounts of 1,000,000,000.00 or more do not fit EFW2's eleven digits.
inline constexpr Cents kLargestAmount = 999'999'999'99;

// The employer record (record 1 of `fileName`).
std::vector<Finding> CheckEmployer(const data::EmployerRecord& employer, const std::string& fileName);

// Employee record `record` (from 1) of `fileName`.
std::vector<Finding> CheckEmployee(const data::EmployeeRecord& employee, int record, const std::string& fileName,
                                   const TaxYear& taxYear);

// A warning when the employee's state (box 15 of `w2`) is not the
// employer's.
void CheckEmployeeState(RecordFindings& findings, const W2Boxes& w2, const data::EmployerRecord& employer);

// Contractor record `record` (from 1) of `fileName`.
std::vector<Finding> CheckContractor(const data::ContractorRecord& contractor, int record,
                                     const std::string& fileName, const TaxYear& taxYear);

// The same rules for a record already read as its forms (`forms` from
// MapContractor with any employer record; of `w2` only the amounts and
// marks, from MapEmployeeAmounts, as the texts are read in the record),
// into `findings`: for a pass that maps each record once for its check,
// its totals and its filing.
void CheckEmployeeBoxes(RecordFindings& findings, const data::EmployeeRecord& employee, const W2Boxes& w2,
                        const TaxYear& taxYear);
void CheckContractorForms(RecordFindings& findings, const data::ContractorRecord& contractor,
                          const Contractor1099s& forms, const TaxYear& taxYear);

// The error of a damaged data file; none for a missing file whose records
// are optional (the employees', the contractors').
std::optional<Finding> DamageFinding(const FileDamage& damage, bool recordsOptional);

// Rules of the layers above that every record is held to as well (the
// verification services' kept answers, a state's own rules, what a
// delivered copy needs): their findings of a record follow the record's
// own. A layer gives the rules it has; the others find nothing.
class RecordRules {
 public:
  virtual ~RecordRules() = default;
  // The employer record (record 1 of `fileName`).
  virtual void Employer(const data::EmployerRecord& employer, const std::string& fileName,
                        std::vector<Finding>& out) const;
  virtual void Employee(const data::EmployeeRecord& employee, int record, const std::string& fileName,
                        std::vector<Finding>& out) const;
  virtual void Contractor(const data::ContractorRecord& contractor, int record, const std::string& fileName,
                          std::vector<Finding>& out) const;
};

// The records a run files, for one that leaves some out (a state's file
// the employees of other states, the paper copies a contractor who gets
// no 1099): a record left out is not checked, not added up and not
// looked at for repeated numbers. Every record by default.
class RecordChoice {
 public:
  virtual ~RecordChoice() = default;
  virtual bool Employee(const data::EmployeeRecord& employee) const;
  virtual bool Contractor(const data::ContractorRecord& contractor) const;
};

// What a check of a whole file set goes through: the employer file, and
// the employees, the contractors or both (the employer's state number is
// held to IRIS's characters only with the contractors, as it goes to the
// IRIS files). For paper copies the warnings of how an electronic filing
// writes a text (Finding::eFileOnly) are left out.
struct FileSetScope {
  bool employees = true;
  bool contractors = true;
  bool paper = false;
};

// The damage of the file set first (each an error, but a missing employee
// or contractor file, which holds no records), then the employer, every
// employee and every contractor in file order, then the repeated SSNs and
// TINs; of the files `scope` names.
std::vector<Finding> CheckFileSet(const FileSet& fileSet, const TaxYear& taxYear, const Profile& profile,
                                  const RecordRules* moreRules = nullptr, FileSetScope scope = {});

// Adds an error for a negative amount and one for an amount too large.
void CheckAmountRange(RecordFindings& findings, std::string_view box, std::string_view what, Cents amount);

}  // namespace filing
