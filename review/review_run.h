#pragma once
// `yearend review NAME` on a machine: the file set bound and locked for
// the whole run, the printer opened, the employer's name looked up, then
// the review screen.

#include <string>

#include "data/program.h"

namespace review {

inline constexpr int kExitFileSetInUse = 2;
inline constexpr int kLockNoticeMilliseconds = 3000;

// Reviews file set `fileSetName`. When another process holds the file
// set's lock, a notice says so for three seconds and the run ends with
// exit code 2 and the notice as its text.
void ReviewFileSet(data::Program& program, const std::string& fileSetName);

}  // namespace review
