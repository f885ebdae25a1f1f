#pragma once
// What the SSA holds of each W-2 against the employees now, and the Forms
// W-2c that follow: each pair of employees (filed_pairing.h) sorted into
// no correction, an address alone, copies alone (boxes 14 to 20, which the
// SSA does not hold), an RCW, a W-2 filed in error (corrected to zero), or
// an employee never filed.

#include <memory>
#include <string>
#include <vector>

#include "data/records.h"
#include "efile/efw2c_writer.h"
#include "filing/profile.h"
#include "filing/w2_boxes.h"

namespace filed {

// The employer record and the profile that a set of employee records was
// filed (or is now corrected) with; `employee_file` names their file in
// messages.
struct FilingContext {
  data::EmployerRecord employer{};
  filing::Profile profile;
  std::string employee_file;
};

// One employee's W-2 as the SSA holds it: the record it was filed or last
// corrected from, with that filing's employer and profile.
struct HeldW2 {
  data::EmployeeRecord employee{};
  std::shared_ptr<const FilingContext> context;
  // Its number in the file it came from; 0 once corrected to zero.
  int record = 0;
};

enum class W2cKind { kAddressOnly, kCopiesOnly, kRcw, kFiledInError, kNeverFiled };

struct W2cItem {
  W2cKind kind = W2cKind::kRcw;
  int held = -1, current = -1;  // indices; -1 when that side has none
  bool ssn_corrected = false;
  // Both sides as the copies show them (the correct side of a W-2 filed
  // in error is its zero); not for kNeverFiled.
  filing::W2Boxes previous, correct;
  // kRcw and kFiledInError: both sides as EFW2 states them, and the pairs.
  efile::StatedW2 filed_statement, correct_statement;
  efile::W2cDifference difference;
};

struct W2cPlan {
  // Every employee that is not the same as filed, current ones in record
  // order, then those filed in error.
  std::vector<W2cItem> items;
  // One a line: "ACME.MPE record 3 (DOE, JANE): warning: ...".
  std::vector<std::string> warnings;
  // Values an EFW2 record cannot hold, as errors of that form.
  std::vector<std::string> errors;
  // Every held employee paired with a current one: {held, current}.
  std::vector<std::pair<int, int>> paired;
};

// Compares `held` with `current`, the employee records filed now with
// `now`.
W2cPlan PlanW2c(const std::vector<HeldW2>& held, const std::vector<data::EmployeeRecord>& current,
                const FilingContext& now);

// The record with its amounts zero and its box 13 and obsolete marks
// cleared: what a W-2 filed in error is corrected to.
data::EmployeeRecord ZeroedW2(const data::EmployeeRecord& employee);

// True when `employee` holds no amount and no mark.
bool IsZeroW2(const data::EmployeeRecord& employee);

// What the SSA holds once the W-2c file of `plan` was filed: every paired
// employee as it is now (numbered as now), a W-2 filed in error as its zero.
void ApplyW2c(std::vector<HeldW2>& held, const W2cPlan& plan, const std::vector<data::EmployeeRecord>& current,
              const std::shared_ptr<const FilingContext>& now);

// What the SSA holds once the EFW2 of the employees never filed was filed.
void AddNeverFiled(std::vector<HeldW2>& held, const W2cPlan& plan, const std::vector<data::EmployeeRecord>& current,
                   const std::shared_ptr<const FilingContext>& now);

}  // namespace filed
