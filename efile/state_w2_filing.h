#pragma once
// What a state's W-2 file asks of the records beyond the federal filing:
// the employees it holds (those whose StateName is the state's; the
// others are left out) and the state's rules on top of the W-2's, as the
// check's choice and rules, so that the state's file is checked in the
// one pass every writing command runs.

#include <string>
#include <vector>

#include "data/records.h"
#include "efile/state_w2.h"
#include "filing/checks.h"
#include "filing/finding.h"

namespace efile {

// The state's rules on top of the W-2's: the employer's account number
// (EmployerStateId) present and in the state's form; an employee's state
// tax only with state wages.
void CheckStateEmployer(filing::RecordFindings& findings, const StateW2& state, const data::EmployerRecord& employer);
void CheckStateEmployee(filing::RecordFindings& findings, const data::EmployeeRecord& employee);

// True when the employee's StateName is the state's (case and blanks
// aside).
bool OfState(const data::EmployeeRecord& employee, const StateW2& state);

// The two rules, after the record's own.
class StateW2Rules : public filing::RecordRules {
 public:
  explicit StateW2Rules(const StateW2& state) : state_(state) {}
  void Employer(const data::EmployerRecord& employer, const std::string& fileName,
                std::vector<filing::Finding>& out) const override;
  void Employee(const data::EmployeeRecord& employee, int record, const std::string& fileName,
                std::vector<filing::Finding>& out) const override;

 private:
  const StateW2& state_;
};

// The employees of the state.
class StateW2Employees : public filing::RecordChoice {
 public:
  explicit StateW2Employees(const StateW2& state) : state_(state) {}
  bool Employee(const data::EmployeeRecord& employee) const override { return OfState(employee, state_); }

 private:
  const StateW2& state_;
};

}  // namespace efile
