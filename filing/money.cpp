#include "filing/money.h"

#include <cmath>
#include <limits>

#include "data/significant_digits.h"

namespace filing {

namespace {

// The largest power of ten whose digit still fits below kCentsLimit.
constexpr int kHighestPlace = 14;

}  // namespace

Cents ToCentsByDigits(double value) {
  if (value == 0 || !std::isfinite(value)) return 0;
  data::DecimalDigits digits = data::TwelveDigitsOf(std::fabs(value));
  Cents cents = 0;
  if (digits.exponent > kHighestPlace) {
    cents = kCentsLimit;
  } else {
    for (int place = digits.exponent; place >= -2; --place) cents = cents * 10 + digits.At(place);
    if (digits.At(-3) >= 5) ++cents;
  }
  return value < 0 ? -cents : cents;
}

std::string CentsText(Cents amount) {
  // The magnitude as unsigned, so that the smallest int64 has one too.
  auto magnitude = amount < 0 ? 0 - static_cast<std::uint64_t>(amount) : static_cast<std::uint64_t>(amount);
  std::string digits = std::to_string(magnitude / 100);
  auto fraction = static_cast<unsigned>(magnitude % 100);
  std::string text = amount < 0 ? "-" : "";
  text += digits;
  text += '.';
  text += static_cast<char>('0' + fraction / 10);
  text += static_cast<char>('0' + fraction % 10);
  return text;
}

Cents AddCents(Cents left, Cents right) {
  Cents sum;
  if (!__builtin_add_overflow(left, right, &sum)) return sum;
  return right > 0 ? std::numeric_limits<Cents>::max() : std::numeric_limits<Cents>::min();
}

Cents PercentOf(Cents amount, int basisPoints) {
  __int128 product = static_cast<__int128>(amount) * basisPoints;
  __int128 magnitude = product < 0 ? -product : product;
  __int128 rounded = (magnitude + 5000) / 10000;
  return static_cast<Cents>(product < 0 ? -rounded : rounded);
}

}  // namespace filing
