#include "forms/number_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

namespace forms {

namespace {

// Exponents are only followed this far; beyond, the value is far outside
// what a Real6 holds either way.
constexpr long long kExponentCeiling = 100000;

// Decimal magnitudes outside these bounds need no exact conversion: from
// 10^39 up a value exceeds 2^127, below 10^-45 it is under 2^-128.
constexpr long long kHighestDecimalMagnitude = 38;
constexpr long long kLowestDecimalMagnitude = -45;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The smallest magnitude that no longer rounds to a value below 2^127 in
// the 40 significant bits of a Real6.
double Real6Ceiling() { return std::ldexp(1.0 - std::ldexp(1.0, -41), 127); }

struct Scanner {
  std::string_view text;
  std::size_t at = 0;

  bool Done() const { return at >= text.size(); }
  bool Take(char c) {
    if (Done() || text[at] != c) return false;
    ++at;
    return true;
  }
  std::string Digits() {
    std::size_t from = at;
    while (!Done() && IsDigit(text[at])) ++at;
    return std::string(text.substr(from, at - from));
  }
};

// An optional sign and at least one digit; saturated at the ceiling.
std::optional<long long> ScanExponent(Scanner& scan) {
  bool negative = scan.Take('-');
  if (!negative) scan.Take('+');
  std::string digits = scan.Digits();
  if (digits.empty()) return std::nullopt;
  long long value = 0;
  for (char d : digits) value = std::min(value * 10 + (d - '0'), kExponentCeiling);
  return negative ? -value : value;
}

}  // namespace

std::optional<data::Real6> ParseNumber(std::string_view text) {
  Scanner scan{text};
  while (scan.Take(' ')) {
  }
  if (scan.Done()) return std::nullopt;
  bool negative = scan.Take('-');
  if (!negative) scan.Take('+');
  std::string whole = scan.Digits();
  bool point = scan.Take('.');
  std::string fraction = point ? scan.Digits() : std::string();
  if (whole.empty() && fraction.empty() && !point) return std::nullopt;
  long long exponent = 0;
  if (scan.Take('E') || scan.Take('e')) {
    auto scanned = ScanExponent(scan);
    if (!scanned) return std::nullopt;
    exponent = *scanned;
  }
  if (!scan.Done()) return std::nullopt;

  std::string digits = whole + fraction;
  exponent -= static_cast<long long>(fraction.size());
  std::size_t firstNonZero = digits.find_first_not_of('0');
  if (firstNonZero == std::string::npos) return data::Real6();
  digits.erase(0, firstNonZero);

  long long magnitude = static_cast<long long>(digits.size()) - 1 + exponent;
  if (magnitude > kHighestDecimalMagnitude) return std::nullopt;
  if (magnitude < kLowestDecimalMagnitude) return data::Real6();

  std::string scientific = digits + "e" + std::to_string(exponent);
  double value = 0;
  std::from_chars(scientific.data(), scientific.data() + scientific.size(), value);
  if (value >= Real6Ceiling()) return std::nullopt;
  return data::Real6::FromDouble(negative ? -value : value);
}

}  // namespace forms
