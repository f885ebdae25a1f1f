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

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/counted_string.h"

namespace print {

class FormPlate {
 public:
  // `page` is a whole composed form; its lines are found by their ends.
  explicit FormPlate(std::string page);

  // Appends a copy of the plate to `text` and returns where it starts.
  char* AppendTo(std::string& text) const;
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
// A box as wide as the field: its text, then blanks.
template <std::size_t N>
void WriteBox(char* box, const data::CountedString<N>& field) {
  const std::size_t length = field.Length();
  for (std::size_t i = 0; i < N; ++i) box[i] = i < length ? field.chars[i] : ' ';
}
// A mark box: "X" when set, a blank when not.
inline void WriteMark(char* box, bool set) { *box = set ? 'X' : ' '; }
// A 10-character amount box: the amount text when the amount is above
// zero, blanks when not. False, with the box left as it was, when the
// text is longer than the box.
bool WriteAmountBox(char* box, double amount);
// A form number from 0 up, right-aligned in 10 characters, as
// FormNumberText has it.
void WriteFormNumber(char* box, std::int32_t number);

}  // namespace print
