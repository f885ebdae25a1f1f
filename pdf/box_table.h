#pragma once
// Forms written as tables: one row a box, with what it takes. The rows
// become ruled boxes and value slots by one rule for all forms, so the
// tables hold only geometry and words.

#include <span>
#include <string_view>

#include "pdf/form_layout.h"

namespace pdf {

enum class Entry {
  kNone,    // a box with a caption and nothing filled in
  kAmount,  // one amount, right-aligned on the box's bottom line
  kText,    // left-aligned lines under the caption
  kCenter,  // one short text centred under the caption (a code, a state)
  kCheck,   // a small check box; its value is an X in the middle
  kShaded,  // no entry at all
};

// A box of a form: its id (the value it shows), its frame in points from
// the form's top left corner, its number and caption, and its entry. A
// caption longer than one line needs `value_top`, the distance from the
// box's top to its first value line (an amount otherwise stands on the
// box's bottom line). A caption beside a check box stays within
// `caption_width` when it is not 0.
struct BoxRow {
  std::string_view id;
  Rect frame;
  std::string_view number;
  std::string_view caption;
  Entry entry = Entry::kAmount;
  float value_top = 0;
  float caption_width = 0;
};

// A fixed text of a form, in points from the form's top left corner.
struct TextRow {
  Rect frame;
  std::string_view text;
  float size = 6;
  Weight weight = Weight::kRegular;
  Align align = Align::kLeft;
};

// Appends the boxes and their value slots to `form`.
void AddBoxes(std::span<const BoxRow> rows, FormLayout& form);
// Appends the texts to `form`.
void AddTexts(std::span<const TextRow> rows, FormLayout& form);

// Type sizes shared by the forms.
inline constexpr float kCaptionSize = 5.5F;
inline constexpr float kValueSize = 9;

}  // namespace pdf
