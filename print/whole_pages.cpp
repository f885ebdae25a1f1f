#include "print/whole_pages.h"

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/run_end.h"

namespace print {

namespace {

// The bytes of the pages that the first `written` bytes hold whole.
std::int64_t WholePagesIn(std::int64_t written, const std::vector<std::size_t>& pageEnds) {
  auto past = std::upper_bound(pageEnds.begin(), pageEnds.end(), static_cast<std::size_t>(std::max<std::int64_t>(written, 0)));
  return past == pageEnds.begin() ? 0 : static_cast<std::int64_t>(*(past - 1));
}

// The same over parts written one after the other.
std::int64_t WholePagesIn(std::int64_t written, std::span<const PageText> parts) {
  std::int64_t partStart = 0;
  for (const PageText& part : parts) {
    auto partEnd = partStart + static_cast<std::int64_t>(part.text.size());
    if (written < partEnd) return partStart + WholePagesIn(written - partStart, part.pageEnds);
    partStart = partEnd;
  }
  return partStart;
}

}  // namespace

void WriteWholePages(platform::Printer& printer, std::span<const PageText> parts) {
  const std::int64_t lengthBefore = printer.SpoolLength();
  try {
    std::vector<std::string_view> texts;
    for (const PageText& part : parts) texts.push_back(part.text);
    printer.Write(texts);
  } catch (const platform::RunEnd&) {
    std::int64_t lengthAfter = printer.SpoolLength();
    if (lengthBefore >= 0 && lengthAfter > lengthBefore) {
      printer.CutSpoolTo(lengthBefore + WholePagesIn(lengthAfter - lengthBefore, parts));
    }
    throw;
  }
}

}  // namespace print
