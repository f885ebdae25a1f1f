#pragma once
// The one rule by which an amount becomes decimal text, on the screen and
// on paper: 12 significant digits of the magnitude, kept to `decimals`
// places but never more than 11 significant digits, rounded half up on the
// first dropped digit; a minus sign for a negative value (also when it
// prints as zero); blanks in front up to `width`, never cut.

#include <cstddef>
#include <string>

#include "data/real6.h"

namespace data {

// Room enough for any amount text of at most this width: a sign, up to 309
// integer digits of a double, a point and 9 decimals.
inline constexpr std::size_t kAmountTextRoom = 336;

// Writes the text at `out`, which has room for kAmountTextRoom characters
// and for `width`; returns its length. Decimals run from 0 to 9.
std::size_t WriteAmountText(double value, int decimals, int width, char* out);

// The text WriteAmountText(value, 2, 10, box) writes, for the amounts of
// the form boxes: from 0.01 up to but not including 9,999,999.995, whose
// text fills 10 characters. False, with nothing written, for any other.
bool WriteBoxAmountText(double value, char* box);

std::string AmountText(double value, int decimals, int width);
inline std::string AmountText(const Real6& value, int decimals, int width) {
  return AmountText(value.ToDouble(), decimals, width);
}

}  // namespace data
