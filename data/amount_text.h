#pragma once
// The one rule by which an amount becomes decimal text, on the screen and
// on paper: 12 significant digits of the magnitude, kept to `decimals`
// places but never more than 11 significant digits, rounded half up on the
// first dropped digit; a minus sign for a negative value (also when it
// prints as zero); blanks in front up to `width`, never cut.

#include <string>

#include "data/real6.h"

namespace data {

std::string AmountText(double value, int decimals, int width);
inline std::string AmountText(const Real6& value, int decimals, int width) {
  return AmountText(value.ToDouble(), decimals, width);
}

}  // namespace data
