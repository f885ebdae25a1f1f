#include "pdf/box_table.h"

#include <string>

namespace pdf {

namespace {

constexpr float kInset = 3;
constexpr float kCaptionHeight = 7.5F;
constexpr float kCheckSize = 7;

ValueSlot SlotFor(const BoxRow& row) {
  const Rect& box = row.frame;
  float top = row.value_top > 0 ? row.value_top : kCaptionHeight;
  ValueSlot slot{std::string(row.id), {box.x + kInset, box.y + top, box.width - 2 * kInset, box.height - top - 1},
                 Align::kLeft, kValueSize};
  switch (row.entry) {
    case Entry::kAmount:
      slot.align = Align::kRight;
      slot.frame.y = row.value_top > 0 ? box.y + row.value_top : box.y + box.height - kValueSize * 1.15F - 1;
      slot.frame.height = kValueSize * 1.15F;
      break;
    case Entry::kCenter:
      slot.align = Align::kCenter;
      break;
    case Entry::kCheck:
      slot.frame = {box.x, box.y, box.width, box.height};
      slot.align = Align::kCenter;
      slot.size = kCheckSize;
      break;
    default:
      break;
  }
  return slot;
}

}  // namespace

void AddBoxes(std::span<const BoxRow> rows, FormLayout& form) {
  for (const BoxRow& row : rows) {
    form.boxes.push_back({row.frame, std::string(row.number), std::string(row.caption), row.entry == Entry::kShaded,
                          row.caption_width});
    if (row.entry != Entry::kNone && row.entry != Entry::kShaded) form.slots.push_back(SlotFor(row));
  }
}

void AddTexts(std::span<const TextRow> rows, FormLayout& form) {
  for (const TextRow& row : rows) {
    form.texts.push_back({row.frame, std::string(row.text), row.size, row.weight, row.align});
  }
}

}  // namespace pdf
