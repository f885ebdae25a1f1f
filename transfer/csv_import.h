#pragma once
// Records from the CSV form: columns matched by header name, in any order
// and any case; a column the header lacks is empty in every row. Each
// value is held to what the entry screen accepts in its field; every
// refusal names the line, the column and the value.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "transfer/record_columns.h"

namespace transfer {

struct ImportedRecords {
  // The byte images of the records, one after another, in row order;
  // empty when there are errors.
  std::vector<std::uint8_t> bytes;
  std::size_t count = 0;
  // One message a line, each starting with `sourceName`.
  std::vector<std::string> errors;
};

// The records of the CSV `text`; rows whose fields are all empty are left
// out. Texts not longer than their field are stored with zeros after them.
ImportedRecords ImportRecords(const RecordLayout& layout, std::string_view text, const std::string& sourceName);

}  // namespace transfer
