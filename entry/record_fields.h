#pragma once
// The entry fields of each screen bound to the fields of its record, in
// the order of entry: element i is entry field i + 1. The order of entry
// follows the paper forms and differs from the order of storage.

#include <array>

#include "data/records.h"
#include "entry/field_binding.h"

namespace entry {

inline constexpr std::size_t kEmployerFieldCount = 9;
inline constexpr std::size_t kEmployeeFieldCount = 37;
inline constexpr std::size_t kContractorFieldCount = 17;

std::array<FieldBinding, kEmployerFieldCount> EmployerFields(data::EmployerRecord& record);
std::array<FieldBinding, kEmployeeFieldCount> EmployeeFields(data::EmployeeRecord& record);
std::array<FieldBinding, kContractorFieldCount> ContractorFields(data::ContractorRecord& record);

}  // namespace entry
