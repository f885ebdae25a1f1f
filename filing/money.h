#pragma once
// Money in whole cents. An amount is decoded from its Real6 once, by the
// same twelve significant digits from which the amount text is printed,
// and rounded half away from zero to cents; from there on only integers:
// sums, comparisons and output.

#include <cmath>
#include <cstdint>
#include <string>

#include "data/real6.h"

namespace filing {

using Cents = std::int64_t;

// Magnitudes beyond this many cents (10^15 dollars, far past any amount a
// return can carry) are held as this value, so that no sum of them wraps.
inline constexpr Cents kCentsLimit = 100'000'000'000'000'000;

// The amount in cents, rounded half away from zero: the same figure as the
// amount text with two decimals shows. Inline for the amounts that lie
// within a hair of a whole cent, as almost all do.
// The same through the amount's twelve significant digits, for any value.
Cents ToCentsByDigits(double value);

inline Cents ToCents(const data::Real6& amount) {
  if (amount.IsZero()) return 0;
  double value = amount.ToDouble();
  // Below 10^9 dollars twelve significant digits reach at least the tenth
  // of a cent, so they lie within a twentieth of a cent of the amount; an
  // amount within another twentieth of a whole cent then has digits within
  // a tenth of it, which round to that cent whichever way they lie.
  double hundredfold = value * 100;
  if (std::fabs(hundredfold) < 1e11) {
    // Truncating after adding a half finds the nearest cent of any amount
    // within the twentieth.
    auto nearest = static_cast<Cents>(hundredfold + (hundredfold < 0 ? -0.5 : 0.5));
    if (std::fabs(hundredfold - static_cast<double>(nearest)) < 0.05) return nearest;
  }
  return ToCentsByDigits(value);
}

// "1234.56", "-5.00": a point, two decimals, no thousands separator.
std::string CentsText(Cents amount);

// A sum that stops at the largest or smallest int64 instead of wrapping.
Cents AddCents(Cents left, Cents right);

// amount x basisPoints / 10000, rounded half away from zero (620 is 6.2%).
Cents PercentOf(Cents amount, int basisPoints);

}  // namespace filing
