#include "data/amount_text.h"

#include <algorithm>
#include <cmath>

#include "data/significant_digits.h"

namespace data {

namespace {

constexpr int kKeptDigitsLimit = 11;

// Keeps the digits down to 10^-decimals (at most 11 of them) and rounds on
// the first dropped digit. No digits means the value prints as zero.
DecimalDigits RoundToPlaces(const DecimalDigits& all, int decimals) {
  int kept = std::min(all.exponent + decimals + 1, kKeptDigitsLimit);
  DecimalDigits result;
  if (kept < 0) return result;
  result.exponent = all.exponent;
  result.count = kept;
  std::copy_n(all.digits.begin(), kept, result.digits.begin());
  if (all.digits[static_cast<std::size_t>(kept)] < 5) return result;
  int i = kept - 1;
  for (; i >= 0 && result.digits[static_cast<std::size_t>(i)] == 9; --i) result.digits[static_cast<std::size_t>(i)] = 0;
  if (i >= 0) {
    ++result.digits[static_cast<std::size_t>(i)];
  } else {
    std::copy_backward(result.digits.begin(), result.digits.begin() + result.count,
                       result.digits.begin() + result.count + 1);
    result.digits[0] = 1;
    ++result.count;
    ++result.exponent;
  }
  return result;
}

}  // namespace

std::string AmountText(double value, int decimals, int width) {
  DecimalDigits rounded;
  if (value != 0 && std::isfinite(value)) rounded = RoundToPlaces(TwelveDigitsOf(std::fabs(value)), decimals);
  if (rounded.count == 0) rounded = DecimalDigits{{0}, 1, 0};
  // A sign, up to 309 integer digits of a double, a point and 9 decimals.
  char digits[336];
  char* end = digits;
  if (value < 0) *end++ = '-';
  for (int place = std::max(rounded.exponent, 0); place >= 0; --place) *end++ = static_cast<char>('0' + rounded.At(place));
  if (decimals > 0) {
    *end++ = '.';
    for (int place = -1; place >= -decimals; --place) *end++ = static_cast<char>('0' + rounded.At(place));
  }
  auto length = static_cast<int>(end - digits);
  std::string text;
  text.reserve(static_cast<std::size_t>(std::max(length, width)));
  if (length < width) text.append(static_cast<std::size_t>(width - length), ' ');
  text.append(digits, end);
  return text;
}

}  // namespace data
