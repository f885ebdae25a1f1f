#pragma once
// Writing composed pages so that a failure leaves no part of a page on a
// spool file: the continuous forms of the next run must start at the top
// of a form.

#include <span>

#include "platform/printer.h"
#include "print/page_text.h"

namespace print {

// Writes the texts of `parts` in turn, together in as few writes as the
// printer takes them, or ends the run with the first write that fails;
// the writes after it are not made. On a spool file, the failure first cuts
// the spool back to the end of the last page written whole. A device or a
// pipe keeps what it took. The last page end of each part is its end.
void WriteWholePages(platform::Printer& printer, std::span<const PageText> parts);

}  // namespace print
