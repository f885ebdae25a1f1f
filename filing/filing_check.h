#pragma once
// The check of a file set in one pass: a step for each record in file
// order and an end step, each giving its findings to a sink as it makes
// them. The totals are running sums; the memory is that of one record,
// and four bytes an employee and a contractor to find the SSNs and TINs
// that more than one record holds.

#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

#include "data/records.h"
#include "filing/file_set.h"
#include "filing/checks.h"
#include "filing/finding.h"
#include "filing/forms_1099.h"
#include "filing/profile.h"
#include "filing/repeated_numbers.h"
#include "filing/tax_year.h"
#include "filing/totals.h"
#include "filing/w2_boxes.h"

namespace filing {

// Where the check puts each finding, in the order it makes them.
class FindingSink {
 public:
  virtual ~FindingSink() = default;
  virtual void Take(Finding finding) = 0;
};

// The records of the file set once more, from the first, for the end
// step; only asked for when some number repeats.
class SecondLook {
 public:
  virtual ~SecondLook() = default;
  virtual void Employees(const std::function<void(const data::EmployeeRecord&, int)>& each) = 0;
  virtual void Contractors(const std::function<void(const data::ContractorRecord&, int)>& each) = 0;
};

class FilingCheck {
 public:
  // `moreRules` (the kept verification answers), when given, hold every
  // record too, their findings after the record's own.
  FilingCheck(FileSetNames names, const TaxYear& taxYear, const Profile& profile, FindingSink& sink,
              const RecordRules* moreRules = nullptr);

  // From now on the warnings of how an electronic filing writes a text
  // (Finding::eFileOnly) are neither given nor counted: for paper copies,
  // which show the text as it is.
  void LeaveOutEFileOnly() { eFileOnlyLeftOut_ = true; }

  // Findings made elsewhere (the profile's), given to the sink and
  // counted as the check's own.
  void Include(std::vector<Finding> findings);
  // A damaged file: an error, but for a missing employee or contractor
  // file (a file set may have no employees or no contractors).
  void Damage(const FileDamage& damage);
  // The employer record, before any employee or contractor, and the more
  // rules' of it. Given
  // `anyContractorStateTax` (a run that files or checks the 1099s), its
  // state number too: it goes to the IRIS files when a contractor had
  // state tax withheld, and must then be in characters IRIS takes. The
  // contractors are looked at for it only when the number has others.
  void Employer(const data::EmployerRecord& employer, const std::function<bool()>& anyContractorStateTax = {});
  // The same without its rules, for a check of the contractors beside one
  // of the employer and the employees, which says them.
  void UseEmployer(const data::EmployerRecord& employer);
  // Room for the numbers of that many records, known from the files'
  // sizes, so that nothing is copied as they come.
  void Expect(std::size_t employees, std::size_t contractors);

  // For a check of one part of the files beside the checks of the other
  // parts: the SSNs and TINs go to `whole`'s places (made for every
  // record by its Expect), so that its end step sees all of them. The
  // places of each part are its own: the parts may run at once.
  void NumbersTo(FilingCheck& whole);
  // Adds the totals of `part`, a check of another part of the same files.
  void AddTotalsOf(const FilingCheck& part);
  // Adds the errors and warnings of `part` to the counts.
  void AddCountsOf(const FilingCheck& part);
  // Places for the SSNs (TINs) of at least `employees` records, made before
  // parts fill places past those Expect made.
  void MakeRoomForEmployees(std::size_t employees) { ssns_->MakeRoom(employees); }
  void MakeRoomForContractors(std::size_t contractors) { tins_->MakeRoom(contractors); }

  // Employee record `record` (from 1): its rules, and its W-2 added to
  // the totals. The record must stay in place until the next step.
  void Employee(const data::EmployeeRecord& employee, int record);
  // The boxes of the employee of the last step, mapped with the employer
  // record (its texts made only when asked for); valid until the next step.
  const W2Boxes& EmployeeBoxes();
  // Contractor record `record` (from 1), the same for its 1099s.
  const Contractor1099s& Contractor(const data::ContractorRecord& contractor, int record);

  // The end: a warning for each record whose SSN or TIN an earlier record
  // of its file holds, naming both (read again through `again`).
  void Finish(SecondLook& again);

  // Errors and warnings of the last step.
  int StepErrors() const { return stepErrors_; }
  int Errors() const { return errors_; }
  int Warnings() const { return warnings_; }
  const FilingTotals& Totals() const { return totals_; }

 private:
  void Pass(std::vector<Finding>& findings);
  void CheckStateOfEmployee(RecordFindings& findings, const data::EmployeeRecord& employee);
  void WarnRepeatedSsns(SecondLook& again);
  void WarnRepeatedTins(SecondLook& again);

  FileSetNames names_;
  const TaxYear& taxYear_;
  FindingSink& sink_;
  const RecordRules* moreRules_;
  std::string employerState_;  // upper case, for the employee's box 15
  std::optional<data::EmployerRecord> employer_;
  data::EmployerRecord noEmployer_{};
  std::vector<Finding> findings_;
  W2Boxes w2_;
  const data::EmployeeRecord* employee_ = nullptr;
  bool w2Texts_ = false;
  Contractor1099s forms_;
  RepeatedNumbers ssnsHere_, tinsHere_;
  RepeatedNumbers* ssns_ = &ssnsHere_;
  RepeatedNumbers* tins_ = &tinsHere_;
  FilingTotals totals_;
  int stepErrors_ = 0, errors_ = 0, warnings_ = 0;
  bool eFileOnlyLeftOut_ = false;
};

}  // namespace filing
