#include "print/whole_pages.h"

#include <algorithm>

#include "platform/run_end.h"

namespace print {

namespace {

// The bytes of the pages that the first `written` bytes hold whole.
std::int64_t WholePagesIn(std::int64_t written, const std::vector<std::size_t>& pageEnds) {
  auto past = std::upper_bound(pageEnds.begin(), pageEnds.end(), static_cast<std::size_t>(std::max<std::int64_t>(written, 0)));
  return past == pageEnds.begin() ? 0 : static_cast<std::int64_t>(*(past - 1));
}

}  // namespace

void WriteWholePages(platform::Printer& printer, std::string_view text, const std::vector<std::size_t>& pageEnds) {
  const std::int64_t lengthBefore = printer.SpoolLength();
  try {
    printer.Write(text);
  } catch (const platform::RunEnd&) {
    std::int64_t lengthAfter = printer.SpoolLength();
    if (lengthBefore >= 0 && lengthAfter > lengthBefore) {
      printer.CutSpoolTo(lengthBefore + WholePagesIn(lengthAfter - lengthBefore, pageEnds));
    }
    throw;
  }
}

}  // namespace print
