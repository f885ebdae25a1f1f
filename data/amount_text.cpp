#include "data/amount_text.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstdio>
#include <vector>

namespace data {

namespace {

constexpr int kSignificantDigits = 12;
constexpr int kKeptDigitsLimit = 11;

// Decimal digits of a magnitude, the first standing at 10^exponent.
struct Digits {
  std::vector<int> digits;
  int exponent = 0;

  int At(int place) const {
    int index = exponent - place;
    return index >= 0 && index < static_cast<int>(digits.size()) ? digits[index] : 0;
  }
};

Digits SignificantDigits(double magnitude) {
  char text[32];
  std::snprintf(text, sizeof text, "%.*e", kSignificantDigits - 1, magnitude);
  Digits result;
  const char* p = text;
  for (; *p != 'e'; ++p) {
    if (*p >= '0' && *p <= '9') result.digits.push_back(*p - '0');
  }
  result.exponent = std::atoi(p + 1);
  return result;
}

// Keeps the digits down to 10^-decimals (at most 11 of them) and rounds on
// the first dropped digit. An empty result means the value prints as zero.
Digits RoundToPlaces(const Digits& all, int decimals) {
  int kept = std::min(all.exponent + decimals + 1, kKeptDigitsLimit);
  if (kept < 0) return {};
  Digits result;
  result.exponent = all.exponent;
  result.digits.assign(all.digits.begin(), all.digits.begin() + kept);
  if (all.digits[kept] < 5) return result;
  int i = kept - 1;
  for (; i >= 0 && result.digits[i] == 9; --i) result.digits[i] = 0;
  if (i >= 0) {
    ++result.digits[i];
  } else {
    result.digits.insert(result.digits.begin(), 1);
    ++result.exponent;
  }
  return result;
}

}  // namespace

std::string AmountText(double value, int decimals, int width) {
  std::string text = value < 0 ? "-" : "";
  Digits rounded;
  if (value != 0 && std::isfinite(value)) rounded = RoundToPlaces(SignificantDigits(std::fabs(value)), decimals);
  if (rounded.digits.empty()) rounded = {{0}, 0};
  int top = std::max(rounded.exponent, 0);
  for (int place = top; place >= 0; --place) text.push_back(static_cast<char>('0' + rounded.At(place)));
  if (decimals > 0) {
    text.push_back('.');
    for (int place = -1; place >= -decimals; --place) text.push_back(static_cast<char>('0' + rounded.At(place)));
  }
  if (static_cast<int>(text.size()) < width) text.insert(0, static_cast<std::size_t>(width) - text.size(), ' ');
  return text;
}

}  // namespace data
