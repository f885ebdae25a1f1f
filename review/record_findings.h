#pragma once
// The findings of `yearend check` for one record, worded as the check
// prints them, for the rows above the review screen's key line.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/program.h"
#include "review/record_list.h"

namespace review {

// The finding lines of record `index`; nothing when the checks cannot be
// run on this file set, so that the screen never claims a record is
// clean when it was not checked.
std::optional<std::vector<std::string>> FindingLines(const data::Program& program, const RecordList& list,
                                                     std::int64_t index);

}  // namespace review
