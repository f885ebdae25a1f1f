#pragma once
// The drawing of a form as plain data: ruled boxes with their captions,
// fixed texts (titles, legends, the labels of check boxes), loose rules
// (cut lines, dividers) and the slots the values go into. Coordinates are
// points from the top left corner of the page, y growing downward; the
// drawing code turns them into the PDF's own coordinates.

#include <string>
#include <string_view>
#include <vector>

namespace pdf {

struct Rect {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;
};

enum class Align { kLeft, kCenter, kRight };

enum class Weight { kRegular, kBold };

// A ruled box; its number in bold and its caption in small type at the top
// left, the caption wrapped to the box's width (or to `caption_width` when
// not 0). A shaded box takes no entry.
struct RuledBox {
  Rect frame;
  std::string number;
  std::string caption;
  bool shaded = false;
  float caption_width = 0;
};

// A text printed as part of the form, in UTF-8. Lines break at '\n' and
// where the text is wider than its frame.
struct FixedText {
  Rect frame;
  std::string text;
  float size = 6;
  Weight weight = Weight::kRegular;
  Align align = Align::kLeft;
};

// A line that belongs to no box: a cut line between copies (dashed) or the
// divider between the two lines of a state band (dotted).
enum class Dash { kSolid, kDashed, kDotted };

struct Rule {
  float x1 = 0;
  float y1 = 0;
  float x2 = 0;
  float y2 = 0;
  Dash dash = Dash::kSolid;
};

// Where the value of one box goes. Several slots may share an id (the same
// box on each copy of a page); each of them shows the value. A value of
// several lines ('\n') takes `size` * 1.15 points a line, from the top of
// the frame down; a text wider than the frame is set smaller to fit.
struct ValueSlot {
  std::string id;
  Rect frame;
  Align align = Align::kLeft;
  float size = 9;
};

// One page, or one form to be placed on a page.
struct FormLayout {
  std::vector<RuledBox> boxes;
  std::vector<FixedText> texts;
  std::vector<Rule> rules;
  std::vector<ValueSlot> slots;
};

// Appends `form` to `page`, moved right by `dx` and down by `dy`.
void PlaceForm(const FormLayout& form, float dx, float dy, FormLayout& page);

// Letter paper, in points.
inline constexpr float kLetterWidth = 612;
inline constexpr float kLetterHeight = 792;

}  // namespace pdf
