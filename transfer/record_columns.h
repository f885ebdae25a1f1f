#pragma once
// The columns of the CSV form of each record type: one per record field,
// named as in the record layouts and listed in storage order, with what
// the entry screen accepts in that field.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace transfer {

enum class ColumnKind {
  Text,          // any character the screen can show
  UpperText,     // the same, letters a to z stored as A to Z
  SignedDigits,  // digits and minus signs, in any order
  Digits,        // digits only
  Mark,          // a box mark: X or empty
  Amount,        // an amount with at most two decimals
};

struct Column {
  const char* name;
  std::size_t offset;    // of the field in the record's byte image
  ColumnKind kind;
  std::size_t capacity;  // characters of a text; 0 for an amount
  bool required;         // must appear in an imported header
};

// Amounts are entered in fields of ten cells with two decimals: the sign
// and the whole part take at most seven of them.
inline constexpr std::size_t kAmountDecimals = 2;
inline constexpr std::size_t kAmountWholePositions = 7;

struct RecordLayout {
  const char* what;       // "employees", "contractors", "employer"
  std::size_t recordSize;
  std::span<const Column> columns;
};

const RecordLayout& EmployerLayout();
const RecordLayout& EmployeeLayout();
const RecordLayout& ContractorLayout();

// The text of a text or mark field in a record's byte image, as stored
// bytes (at most its capacity).
std::string FieldText(const Column& column, const std::uint8_t* record);

}  // namespace transfer
