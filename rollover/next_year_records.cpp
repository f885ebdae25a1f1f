#include "rollover/next_year_records.h"

#include <algorithm>

#include "filing/money.h"

namespace rollover {

namespace {

template <typename Record>
bool AmountsZero(Record& record) {
  auto amounts = data::AmountFields(record);
  return std::all_of(amounts.begin(), amounts.end(), [](const data::Real6* amount) { return filing::ToCents(*amount) == 0; });
}

template <typename Record>
void ZeroAmounts(Record& record) {
  for (data::Real6* amount : data::AmountFields(record)) *amount = data::Real6();
}

}  // namespace

data::EmployeeRecord NextYearEmployee(data::EmployeeRecord employee) {
  ZeroAmounts(employee);
  for (data::BoxMark* mark : {&employee.Deceased, &employee.LegalRep, &employee.Emp942, &employee.DeferredCompensation}) {
    mark->Clear();
  }
  return employee;
}

data::ContractorRecord NextYearContractor(data::ContractorRecord contractor) {
  ZeroAmounts(contractor);
  return contractor;
}

bool EveryAmountZero(data::EmployeeRecord employee) { return AmountsZero(employee); }
bool EveryAmountZero(data::ContractorRecord contractor) { return AmountsZero(contractor); }

}  // namespace rollover
