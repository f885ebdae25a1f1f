#pragma once
// The review screen: the list of the employees or the contractors of the
// bound file set, a bar on one record, and the keys that correct, delete
// and print the record on the bar. The check's findings for that record
// stand above the key line.

#include "data/program.h"
#include "review/record_findings.h"

namespace review {

inline constexpr int kTitleRow = 1;
inline constexpr int kHeadingRow = 2;
inline constexpr int kFirstListRow = 3;
inline constexpr int kListRows = 17;
inline constexpr int kNoticeRow = 20;
inline constexpr int kFirstFindingRow = 21;
inline constexpr int kFindingRows = 4;
inline constexpr int kKeyRow = 25;

inline constexpr std::uint8_t kBarAttribute = 0x70;
inline constexpr std::uint8_t kTitleAttribute = 0x1F;

// Runs the screen until Esc or Q. The data files must be bound, the
// employer's name looked up, and the file set's lock held.
void RunReviewScreen(data::Program& program, const ReviewChecks& checks);

}  // namespace review
