#pragma once
// A field of a fixed-width line, positions counted from 1 as the services'
// layouts count them, and the placing and reading of its text.

#include <cstddef>
#include <string>
#include <string_view>

namespace verify {

struct FixedField {
  std::string_view name;
  std::size_t start;   // from 1
  std::size_t length;
};

// Writes `text`, left-justified and blank-filled, into `line` at `field`;
// a longer text is cut to the field (the caller warns).
void PlaceText(std::string& line, const FixedField& field, std::string_view text);

// The positions of `field` in `line`.
std::string_view FieldText(std::string_view line, const FixedField& field);

// The same without the blanks after it.
std::string_view TrimmedField(std::string_view line, const FixedField& field);

}  // namespace verify
