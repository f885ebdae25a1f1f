#pragma once
// Reading a state's EFW2 file back: the state named by its RS records, and
// each record, the order and the totals checked against that state's
// table (efile/state_w2.h).

#include <string_view>
#include <vector>

#include "efile/efw2_reader.h"

namespace efile {

// True when some record of the file is an RS.
bool HoldsStateRecords(const std::vector<std::string_view>& records);

// The contents of a state's file split into its records; throws
// Efw2Damage naming the record and the fault.
Efw2Contents ReadStateEfw2(const std::vector<std::string_view>& records);

}  // namespace efile
