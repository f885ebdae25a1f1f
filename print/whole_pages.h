#pragma once
// Writing composed pages so that a failure leaves no part of a page on a
// spool file: the continuous forms of the next run must start at the top
// of a form.

#include <cstddef>
#include <string_view>
#include <vector>

#include "platform/printer.h"

namespace print {

// Writes `text`, whose pages end at `pageEnds` (offsets into the text, in
// order, the last one its end), or ends the run with the write's failure.
// On a spool file, the failure first cuts the spool back to the end of
// the last page written whole. A device or a pipe keeps what it took.
void WriteWholePages(platform::Printer& printer, std::string_view text, const std::vector<std::size_t>& pageEnds);

}  // namespace print
