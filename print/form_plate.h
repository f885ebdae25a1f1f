#pragma once
// A form of an all-forms run composed once with everything that stays the
// same from form to form (the employer's boxes, the blank lines), and
// copied for each form with the boxes of the record written over it. A box
// is overwritten whole, the text followed by blanks to the box's width, so
// what the plate held there never shows.
//
// This gives the bytes of the line-by-line composition whenever no text
// runs into the next box of its line; the forms' layouts leave room for
// every text at its full length, and for amounts of up to 10 characters.
// A form with a longer amount is composed line by line instead.

#include <array>
#include <cstddef>
#include <cstring>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/amount_text.h"
#include "data/counted_string.h"

namespace print {

// The widest text box of a form.
inline constexpr std::size_t kWidestBox = 32;
// From kWidestBox - n on, n bytes of all ones, then zeros: the mask that
// keeps the first n characters of a box.
inline constexpr auto kLengthMask = [] {
  std::array<std::uint8_t, 2 * kWidestBox> mask{};
  for (std::size_t i = 0; i < kWidestBox; ++i) mask[i] = 0xFF;
  return mask;
}();

class FormPlate {
 public:
  // `page` is a whole composed form; its lines are found by their ends.
  explicit FormPlate(std::string page);

  // Appends a copy of the plate to `text` and returns where it starts.
  char* AppendTo(std::string& text) const;
  // The bytes of a form.
  std::size_t Bytes() const { return page_.size(); }
  // The box at 1-based `position` of 0-based `line` of a copy at `form`.
  char* Box(char* form, std::size_t line, std::size_t position) const {
    return form + lineStarts_[line] + position - 1;
  }

 private:
  std::string page_;
  std::vector<std::size_t> lineStarts_;
};

// A `width`-character box: `text` cut to the width, then blanks.
void WriteBox(char* box, std::string_view text, std::size_t width);
// A box as wide as the field: its text, then blanks. Done a word at a
// time: the field's characters where a mask of its length keeps them,
// blanks elsewhere.
template <std::size_t N>
void WriteBox(char* box, const data::CountedString<N>& field) {
  static_assert(N <= kWidestBox);
  constexpr std::size_t kWords = (N + 7) / 8;
  std::uint64_t text[kWords] = {};
  std::memcpy(text, field.chars.data(), N);
  std::uint64_t keep[kWords];
  std::memcpy(keep, &kLengthMask[kWidestBox - field.Length()], sizeof keep);
  constexpr std::uint64_t kBlanks = 0x2020202020202020;
  for (std::size_t i = 0; i < kWords; ++i) text[i] = (text[i] & keep[i]) | (kBlanks & ~keep[i]);
  std::memcpy(box, text, N);
}

// A mark box: "X" when set, a blank when not.
inline void WriteMark(char* box, bool set) { *box = set ? 'X' : ' '; }
// An amount box above zero that WriteBoxAmountText leaves aside: false,
// with the box left as it was, when the text is longer than the box.
bool WriteOtherAmountBox(char* box, double amount);
// A 10-character amount box: the amount text when the amount is above
// zero, blanks when not. False, with the box left as it was, when the
// text is longer than the box.
inline bool WriteAmountBox(char* box, double amount) {
  if (!(amount > 0)) {
    std::memcpy(box, "          ", 10);
    return true;
  }
  return data::WriteBoxAmountText(amount, box) || WriteOtherAmountBox(box, amount);
}
// Where an amount goes on a form: its line, its position, its totals
// slot (from 1).
struct AmountBox {
  std::size_t line;
  std::size_t position;
  int slot;
};

// Writes each amount into its box of the copy at `form`; false at the
// first amount too long for its box.
inline bool WriteAmountBoxes(const FormPlate& plate, char* form, std::span<const AmountBox> boxes,
                             std::span<const double> amounts) {
  for (const AmountBox& box : boxes) {
    if (!WriteAmountBox(plate.Box(form, box.line, box.position), amounts[static_cast<std::size_t>(box.slot - 1)])) {
      return false;
    }
  }
  return true;
}

// A form number from 0 up, right-aligned in 10 characters, as
// FormNumberText has it.
void WriteFormNumber(char* box, std::int32_t number);

}  // namespace print
