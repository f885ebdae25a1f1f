#pragma once
// One CSV value stored into its field of a record's byte image, held to
// what the entry screen accepts there.

#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "transfer/csv_amount.h"
#include "transfer/record_columns.h"

namespace transfer {

// Stores `value` into the field of `column`; nothing when it is accepted,
// otherwise why not ("is longer than 15 characters", ...).
std::optional<std::string> StoreValue(const Column& column, std::string_view value, std::uint8_t* record);

// The values export writes, stored at once: an amount with two decimals,
// a mark, a text of printable ASCII characters that fits its field and
// starts with no apostrophe (so with no formula guard to take off). Into
// a record whose field holds zeros, `value` is stored as StoreValue stores
// it; false for a value of any other form, leaving the field zeros, for
// StoreValue to judge. Inline: import stores every field through it.
[[gnu::always_inline]] inline bool StoreCommonValue(const Column& column, std::string_view value, std::uint8_t* record) {
  std::uint8_t* field = record + column.offset;
  auto copied = [&](auto takes) {
    for (std::size_t i = 0; i < value.size(); ++i) {
      auto c = static_cast<unsigned char>(value[i]);
      if (!takes(c)) {
        std::memset(field, 0, column.capacity + 1);
        return false;
      }
      field[1 + i] = c;
    }
    field[0] = static_cast<std::uint8_t>(value.size());
    return true;
  };
  auto digit = [](unsigned char c) { return c >= '0' && c <= '9'; };
  auto printable = [](unsigned char c) { return c >= 0x20 && c < 0x7F; };
  switch (column.kind) {
    case ColumnKind::Amount:
      // Zero, as most amounts are, is the field as it is.
      return (value.size() == 4 && std::memcmp(value.data(), "0.00", 4) == 0) || ReadCsvAmount(value, field);
    case ColumnKind::Mark:
      if (value != "X" && value != "x") return value.empty();
      field[0] = 1;
      field[1] = 'X';
      return true;
    default:
      break;
  }
  if (value.size() > column.capacity || (!value.empty() && value[0] == '\'')) return false;
  switch (column.kind) {
    case ColumnKind::Digits:
      return copied(digit);
    case ColumnKind::SignedDigits:
      return copied([&](unsigned char c) { return digit(c) || c == '-'; });
    case ColumnKind::UpperText:
      if (!copied(printable)) return false;
      for (std::size_t i = 1; i <= value.size(); ++i) {
        if (field[i] >= 'a' && field[i] <= 'z') field[i] = static_cast<std::uint8_t>(field[i] - 'a' + 'A');
      }
      return true;
    default:
      return copied(printable);
  }
}

}  // namespace transfer
