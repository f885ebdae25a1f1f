#pragma once
// A person's record for next year: every text as it is, every amount zero,
// the marks that today's W-2 has no box for cleared (deceased, legal
// representative, 942 employee, deferred compensation); the statutory
// employee, retirement plan and direct sales marks kept.

#include "data/records.h"

namespace rollover {

data::EmployeeRecord NextYearEmployee(data::EmployeeRecord employee);
data::ContractorRecord NextYearContractor(data::ContractorRecord contractor);

// True when every amount of the record is zero in cents.
bool EveryAmountZero(data::EmployeeRecord employee);
bool EveryAmountZero(data::ContractorRecord contractor);

}  // namespace rollover
