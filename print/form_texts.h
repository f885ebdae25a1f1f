#pragma once
// The texts that go into the boxes of the printed forms: amounts, box
// marks, the form number, and fields filled with blanks for layout.

#include <cstdint>
#include <string>
#include <string_view>

#include "data/counted_string.h"
#include "data/real6.h"

namespace print {

// Amount boxes are 10 characters wide with 2 decimals.
inline constexpr int kAmountWidth = 10;
inline constexpr int kAmountDecimals = 2;

// Appends blanks while `text` is shorter than `length`; never shortens it.
// The blanks change the record in memory only.
template <std::size_t N>
void PadRight(data::CountedString<N>& text, std::size_t length) {
  text.PadRight(length);
}

// A form's amount: when `amount` is greater than zero, `text` becomes its
// 10-character amount text; a zero or negative amount leaves `text` as it
// was, so the box stays empty.
void FormatAmount(const data::Real6& amount, std::string& text);

// A total on a summary page: printed whatever its sign, zero included.
std::string TotalText(const data::Real6& total, int width = kAmountWidth);

// "X" for a set box mark or condition, nothing otherwise.
inline std::string_view MarkText(bool set) { return set ? "X" : ""; }

// The number at the top of a W-2 form, right-aligned in 10 columns.
std::string FormNumberText(std::int32_t number);

}  // namespace print
