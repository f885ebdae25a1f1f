#pragma once
// Amounts as the CSV form writes them, two decimals after a point, and
// the same texts read back: both by integers, at the speed of a row a
// record, giving byte for byte what the general rules give (the amount
// text rule of data/amount_text.h; the entry screen's parse of a typed
// value).

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace transfer {

// Writes the text of the amount held in `field` (the 6 bytes of a Real6)
// at `out`, which has room for data::kAmountTextRoom characters; returns
// its length. The text is data::WriteAmountText(value, 2, 0) for every
// value.
std::size_t WriteCsvAmount(const std::uint8_t* field, char* out);

// Reads a text of the form export writes: an optional minus sign, 1 to 7
// positions before the point (the sign among them), the point and two
// decimals. Stores the amount into `field` as the entry screen's parse of
// the text stores it (the nearest Real6 to the nearest double). False,
// with nothing stored, for any other text.
bool ReadCsvAmount(std::string_view text, std::uint8_t* field);

}  // namespace transfer
