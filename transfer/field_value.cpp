#include "transfer/field_value.h"

#include <algorithm>
#include <cstring>

#include "data/real6.h"
#include "transfer/csv_amount.h"
#include "transfer/screen_text.h"

namespace transfer {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view Trimmed(std::string_view value) {
  std::size_t first = 0, end = value.size();
  while (first < end && value[first] == ' ') ++first;
  while (end > first && value[end - 1] == ' ') --end;
  return value.substr(first, end - first);
}

std::optional<std::string> CharactersRefused(ColumnKind kind, std::string_view bytes) {
  if (kind == ColumnKind::Digits && !std::all_of(bytes.begin(), bytes.end(), IsDigit)) {
    return "may hold digits only";
  }
  if (kind == ColumnKind::SignedDigits &&
      !std::all_of(bytes.begin(), bytes.end(), [](char c) { return IsDigit(c) || c == '-'; })) {
    return "may hold digits and minus signs only";
  }
  return std::nullopt;
}

// Printable ASCII is stored as it is: the screen's characters and UTF-8
// agree there.
bool PlainAscii(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return c >= 0x20 && c < 0x7F; });
}

std::optional<std::string> StoreText(const Column& column, std::string_view value, std::uint8_t* record) {
  std::string converted;
  std::string_view bytes = value;
  if (!PlainAscii(value)) {
    ConvertedText text = Utf8ToStored(value);
    if (!text.bytes) return text.refusal;
    converted = std::move(*text.bytes);
    bytes = converted;
  }
  if (bytes.size() > column.capacity) return "is longer than " + std::to_string(column.capacity) + " characters";
  if (std::optional<std::string> refused = CharactersRefused(column.kind, bytes)) return refused;
  std::uint8_t* field = record + column.offset;
  std::memset(field, 0, column.capacity + 1);
  field[0] = static_cast<std::uint8_t>(bytes.size());
  std::memcpy(field + 1, bytes.data(), bytes.size());
  if (column.kind == ColumnKind::UpperText) {
    for (std::size_t i = 1; i <= bytes.size(); ++i) {
      if (field[i] >= 'a' && field[i] <= 'z') field[i] = static_cast<std::uint8_t>(field[i] - 'a' + 'A');
    }
  }
  return std::nullopt;
}

std::optional<std::string> StoreMark(const Column& column, std::string_view value, std::uint8_t* record) {
  std::string_view mark = Trimmed(value);
  if (!mark.empty() && mark != "X" && mark != "x") return "is not a mark (X or empty)";
  std::uint8_t* field = record + column.offset;
  field[0] = mark.empty() ? 0 : 1;
  field[1] = mark.empty() ? 0 : 'X';
  return std::nullopt;
}

// The texts the amount keys of a field of ten cells with two decimals
// produce: an optional minus sign, at most seven positions before the
// point (the sign included), at most two decimals; blanks around them.
// Read in one pass into whole cents. The amount stored is the value the
// entry screen's parse gives, the nearest double to the decimal text,
// which is the cents divided by 100 (both exact, so the quotient is the
// nearest).
std::optional<std::string> StoreAmount(const Column& column, std::string_view value, std::uint8_t* record) {
  if (ReadCsvAmount(value, record + column.offset)) return std::nullopt;  // the form export writes
  std::size_t at = 0, end = value.size();
  while (at < end && value[at] == ' ') ++at;
  while (end > at && value[end - 1] == ' ') --end;
  data::Real6 amount;
  if (at < end) {
    bool negative = value[at] == '-';
    if (negative) ++at;
    std::int64_t cents = 0;
    std::size_t wholeDigits = 0;
    int decimals = -1;  // none: no point
    for (; at < end; ++at) {
      char c = value[at];
      if (c == '.' && decimals < 0) {
        decimals = 0;
      } else if (!IsDigit(c) || decimals == static_cast<int>(kAmountDecimals)) {
        return "is not an amount (digits with a point and at most two decimals)";
      } else {
        if (decimals >= 0) {
          ++decimals;
        } else {
          ++wholeDigits;
        }
        // Past the field's positions the amount is refused below: no need
        // to carry on counting (nor to overflow).
        if (wholeDigits <= kAmountWholePositions) cents = cents * 10 + (c - '0');
      }
    }
    if (wholeDigits == 0 && decimals <= 0) return "is not an amount (digits with a point and at most two decimals)";
    if (wholeDigits + (negative ? 1 : 0) > kAmountWholePositions) return "does not fit the field (at most 9999999.99)";
    for (int d = std::max(decimals, 0); d < static_cast<int>(kAmountDecimals); ++d) cents *= 10;
    if (cents != 0) {
      double magnitude = static_cast<double>(cents) / 100.0;
      amount = data::Real6::FromDouble(negative ? -magnitude : magnitude);
    }
  }
  std::memcpy(record + column.offset, amount.Bytes().data(), amount.Bytes().size());
  return std::nullopt;
}

}  // namespace

std::optional<std::string> StoreValue(const Column& column, std::string_view value, std::uint8_t* record) {
  switch (column.kind) {
    case ColumnKind::Amount:
      return StoreAmount(column, value, record);
    case ColumnKind::Mark:
      return StoreMark(column, value, record);
    default:
      return StoreText(column, value, record);
  }
}

}  // namespace transfer
