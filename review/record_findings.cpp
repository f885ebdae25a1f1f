#include "review/record_findings.h"

namespace review {

std::optional<std::vector<std::string>> FindingLines(const data::Program&, const RecordList&, std::int64_t) {
  // The checks of the filing rules are not part of the program yet.
  return std::nullopt;
}

}  // namespace review
