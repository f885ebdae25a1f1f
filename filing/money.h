#pragma once
// Money in whole cents. An amount is decoded from its Real6 once, by the
// same twelve significant digits from which the amount text is printed,
// and rounded half away from zero to cents; from there on only integers:
// sums, comparisons and output.

#include <cstdint>
#include <string>

#include "data/real6.h"

namespace filing {

using Cents = std::int64_t;

// Magnitudes beyond this many cents (10^15 dollars, far past any amount a
// return can carry) are held as this value, so that no sum of them wraps.
inline constexpr Cents kCentsLimit = 100'000'000'000'000'000;

// The amount in cents, rounded half away from zero: the same figure as the
// amount text with two decimals shows.
Cents ToCents(const data::Real6& amount);

// "1234.56", "-5.00": a point, two decimals, no thousands separator.
std::string CentsText(Cents amount);

// A sum that stops at the largest or smallest int64 instead of wrapping.
Cents AddCents(Cents left, Cents right);

// amount x basisPoints / 10000, rounded half away from zero (620 is 6.2%).
Cents PercentOf(Cents amount, int basisPoints);

}  // namespace filing
