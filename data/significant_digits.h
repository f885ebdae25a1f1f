#pragma once
// The first 12 significant decimal digits of an amount's magnitude, which
// the amount text rule works from: the exact value of the binary number
// correctly rounded to 12 digits (a tie goes to the even digit).

#include <array>
#include <cstddef>
#include <cstdint>

namespace data {

inline constexpr int kSignificantDigits = 12;

// Decimal digits, the first standing at 10^exponent; room for one digit
// more than the significant ones, for a carry.
struct DecimalDigits {
  std::array<char, kSignificantDigits + 1> digits{};
  int count = 0;
  int exponent = 0;

  // The digit at 10^place: 0 outside the digits held.
  int At(int place) const {
    int index = exponent - place;
    return index >= 0 && index < count ? digits[static_cast<std::size_t>(index)] : 0;
  }
};

// The same 12 digits as one integer from 10^11 to 10^12 - 1, the first
// digit standing at 10^exponent.
struct TwelveDigitInteger {
  std::uint64_t digits = 0;
  int exponent = 0;
};

// True for the magnitudes that TwelveDigitIntegerOf takes: amounts, from
// a millionth up to a hundred thousand million.
bool HasExactTwelveDigits(double magnitude);
// For a magnitude for which HasExactTwelveDigits holds; integers only.
TwelveDigitInteger TwelveDigitIntegerOf(double magnitude);

// For a finite magnitude above zero. Amounts (from a millionth to a
// hundred thousand million) take an exact integer path; any other value
// goes through decimal text.
DecimalDigits TwelveDigitsOf(double magnitude);

// The same digits, always through decimal text: slower, for any value.
DecimalDigits TwelveDigitsByText(double magnitude);

}  // namespace data
