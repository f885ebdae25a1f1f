#pragma once
// The records the filing benches generate their large file sets from.

#include <ostream>

#include "data/records.h"

namespace bench {

data::Real6 Amount(double value);

// ACME TOOLS INC, 100 MAIN ST, SPRINGFIELD IL 62701, EIN 12-3456789.
data::EmployerRecord AcmeEmployer();

// JANE DOE of 12 ELM ST, SSN 123-45-(1000 + i % 9000); no amounts.
data::EmployeeRecord JaneDoe(int i);

// `wages` in the wage boxes, with 10% federal income tax, 6.2% social
// security tax and 1.45% Medicare tax withheld.
void PayWages(data::EmployeeRecord& employee, double wages);

// Appends the stored image of `record` to a record file being written.
template <typename Record>
void AppendRecord(std::ostream& out, const Record& record) {
  auto bytes = data::Encode(record);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace bench
