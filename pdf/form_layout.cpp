#include "pdf/form_layout.h"

namespace pdf {

namespace {

Rect Moved(Rect rect, float dx, float dy) {
  rect.x += dx;
  rect.y += dy;
  return rect;
}

}  // namespace

void PlaceForm(const FormLayout& form, float dx, float dy, FormLayout& page) {
  for (RuledBox box : form.boxes) {
    box.frame = Moved(box.frame, dx, dy);
    page.boxes.push_back(std::move(box));
  }
  for (FixedText text : form.texts) {
    text.frame = Moved(text.frame, dx, dy);
    page.texts.push_back(std::move(text));
  }
  for (Rule rule : form.rules) {
    rule.x1 += dx;
    rule.x2 += dx;
    rule.y1 += dy;
    rule.y2 += dy;
    page.rules.push_back(rule);
  }
  for (ValueSlot slot : form.slots) {
    slot.frame = Moved(slot.frame, dx, dy);
    page.slots.push_back(std::move(slot));
  }
}

}  // namespace pdf
