#pragma once
// What the readers of federal and state EFW2 files share: the records of
// a file split at their CR LF, a fault said for the record it is in, and
// the counts and totals of a total record checked against the records it
// adds up.

#include <cstddef>
#include <string_view>
#include <vector>

#include "efile/efw2_file.h"
#include "efile/efw2_layout.h"

namespace efile {

// Throws Efw2Damage: "record N: what", N counted from 1.
[[noreturn]] void Damaged(std::size_t index, std::string_view what);

// The `length` bytes of each record of `file`; throws Efw2Damage for an
// empty file and a record not `length` bytes and CR LF long.
std::vector<std::string_view> SplitFixedRecords(std::string_view file, std::size_t length);
// The same for the 512-byte records of an EFW2 file.
std::vector<std::string_view> SplitEfw2Records(std::string_view file);

// Record `index`, `bytes`, a record of `layout`, must count
// totals.Count() at `count_key` (when it has that field) and hold each of
// its totals.
void ExpectTotals(std::size_t index, const RecordLayout& layout, std::string_view bytes, const RecordTotals& totals,
                  std::string_view count_key);

}  // namespace efile
