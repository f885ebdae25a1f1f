#include "verify/fixed_fields.h"

#include <algorithm>

namespace verify {

void PlaceText(std::string& line, const FixedField& field, std::string_view text) {
  std::size_t length = std::min(text.size(), field.length);
  line.replace(field.start - 1, length, text.substr(0, length));
}

std::string_view FieldText(std::string_view line, const FixedField& field) {
  return line.substr(field.start - 1, field.length);
}

std::string_view TrimmedField(std::string_view line, const FixedField& field) {
  std::string_view text = FieldText(line, field);
  std::size_t end = text.find_last_not_of(' ');
  return end == std::string_view::npos ? std::string_view() : text.substr(0, end + 1);
}

}  // namespace verify
