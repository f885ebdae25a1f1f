#include "transfer/field_value.h"

#include <algorithm>
#include <cstring>

#include "data/real6.h"
#include "forms/number_text.h"
#include "transfer/screen_text.h"

namespace transfer {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::string Trimmed(const std::string& value) {
  std::size_t first = value.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return value.substr(first, value.find_last_not_of(' ') - first + 1);
}

std::optional<std::string> CharactersRefused(ColumnKind kind, const std::string& bytes) {
  if (kind == ColumnKind::Digits && !std::all_of(bytes.begin(), bytes.end(), IsDigit)) {
    return "may hold digits only";
  }
  if (kind == ColumnKind::SignedDigits &&
      !std::all_of(bytes.begin(), bytes.end(), [](char c) { return IsDigit(c) || c == '-'; })) {
    return "may hold digits and minus signs only";
  }
  return std::nullopt;
}

std::optional<std::string> StoreText(const Column& column, const std::string& value, std::uint8_t* record) {
  ConvertedText converted = Utf8ToStored(value);
  if (!converted.bytes) return converted.refusal;
  std::string bytes = *converted.bytes;
  if (bytes.size() > column.capacity) return "is longer than " + std::to_string(column.capacity) + " characters";
  if (std::optional<std::string> refused = CharactersRefused(column.kind, bytes)) return refused;
  if (column.kind == ColumnKind::UpperText) {
    for (char& c : bytes) {
      if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
  }
  std::uint8_t* field = record + column.offset;
  std::memset(field, 0, column.capacity + 1);
  field[0] = static_cast<std::uint8_t>(bytes.size());
  std::memcpy(field + 1, bytes.data(), bytes.size());
  return std::nullopt;
}

std::optional<std::string> StoreMark(const Column& column, const std::string& value, std::uint8_t* record) {
  std::string mark = Trimmed(value);
  if (!mark.empty() && mark != "X" && mark != "x") return "is not a mark (X or empty)";
  std::uint8_t* field = record + column.offset;
  field[0] = mark.empty() ? 0 : 1;
  field[1] = mark.empty() ? 0 : 'X';
  return std::nullopt;
}

// The texts the amount keys of a field of ten cells with two decimals
// produce: an optional minus sign, at most seven positions before the
// point (the sign included), at most two decimals.
std::optional<std::string> AmountRefused(const std::string& text) {
  const char* kNotAnAmount = "is not an amount (digits with a point and at most two decimals)";
  std::size_t point = text.find('.');
  std::string whole = text.substr(0, point);
  std::string decimals = point == std::string::npos ? std::string() : text.substr(point + 1);
  std::string digits = whole.starts_with('-') ? whole.substr(1) : whole;
  bool digitsOnly = std::all_of(digits.begin(), digits.end(), IsDigit) &&
                    std::all_of(decimals.begin(), decimals.end(), IsDigit);
  if (!digitsOnly || digits.size() + decimals.size() == 0 || decimals.size() > kAmountDecimals) {
    return kNotAnAmount;
  }
  if (whole.size() > kAmountWholePositions) return "does not fit the field (at most 9999999.99)";
  return std::nullopt;
}

std::optional<std::string> StoreAmount(const Column& column, const std::string& value, std::uint8_t* record) {
  std::string text = Trimmed(value);
  data::Real6 amount;
  if (!text.empty()) {
    if (std::optional<std::string> refused = AmountRefused(text)) return refused;
    std::optional<data::Real6> parsed = forms::ParseNumber(text);
    if (!parsed) return "is not an amount";
    amount = *parsed;
  }
  std::memcpy(record + column.offset, amount.Bytes().data(), amount.Bytes().size());
  return std::nullopt;
}

}  // namespace

std::optional<std::string> StoreValue(const Column& column, const std::string& value, std::uint8_t* record) {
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
