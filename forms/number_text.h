#pragma once
// The program's text-to-number rule for typed field values: leading
// blanks, an optional sign, digits with an optional point and fraction
// (at least one digit or the point), an optional exponent, and nothing
// left over. The value must fit a Real6 and is held as one.

#include <optional>
#include <string_view>

#include "data/real6.h"

namespace forms {

// The value of `text`, or nothing when the text is no number. A value too
// small for a Real6 is zero; one too large is no number.
std::optional<data::Real6> ParseNumber(std::string_view text);

}  // namespace forms
