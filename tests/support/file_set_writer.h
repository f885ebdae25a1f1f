#pragma once
// Records and file sets for tests: a valid employer, employee and
// contractor to change one field of, and the writing of NAME.MPR, .MPE and
// .CTR from records (each record's byte image, one after another).

#include <string>
#include <vector>

#include "data/records.h"

namespace testing_support {

// ACME TOOLS INC, 100 MAIN ST, SPRINGFIELD IL 62701, EIN 12-3456789, state id IL-998877.
data::EmployerRecord SampleEmployer();
// JANE DOE, SSN 123-45-6789, wages 50000.00 with taxes matching the rates.
data::EmployeeRecord SampleEmployee();
// JOHN SMITH, SSN 234-56-7890, nonemployee compensation 5000.00.
data::ContractorRecord SampleContractor();

data::Real6 Amount(double value);

// Writes the three files of the set in the current folder (an empty list
// gives an empty file).
void WriteFileSet(const std::string& name, const data::EmployerRecord& employer,
                  const std::vector<data::EmployeeRecord>& employees,
                  const std::vector<data::ContractorRecord>& contractors);

// The byte image of records, one after another.
std::string RecordBytes(const std::vector<data::EmployeeRecord>& records);
std::string RecordBytes(const std::vector<data::ContractorRecord>& records);
std::string RecordBytes(const std::vector<data::EmployerRecord>& records);
std::string RecordBytes(const data::EmployerRecord& record);

}  // namespace testing_support
