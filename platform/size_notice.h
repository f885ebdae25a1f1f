#pragma once
// The notice shown instead of the screen while the terminal is smaller
// than 80 by 25: the size needed and the size now, what to change, and
// how to leave. The run goes on where it was once the terminal is large
// enough.

#include <string>
#include <vector>

namespace platform {

// The notice's lines for a terminal of `columns` by `rows`, words wrapped
// to fit `columns` (a word longer than that is cut by the terminal).
std::vector<std::string> SizeNoticeLines(int columns, int rows);

}  // namespace platform
