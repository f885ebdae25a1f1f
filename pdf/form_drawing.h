#pragma once
// Drawing a form layout into content streams: once the part that is the
// same on every page of its kind (boxes, captions, legends, rules), and
// for each page the values in their slots.

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "pdf/content_stream.h"
#include "pdf/form_layout.h"
#include "pdf/form_values.h"

namespace pdf {

// Draws the ruled boxes with their captions, the fixed texts and the
// rules of `layout`.
void DrawFormFrame(const FormLayout& layout, ContentStream& stream);

// The slots of a layout by the id of the value they show.
class SlotIndex {
 public:
  explicit SlotIndex(const FormLayout& layout);
  // The slots of `id`, in the layout's order; nullptr when none has it.
  const std::vector<const ValueSlot*>* SlotsOf(std::string_view id) const;

 private:
  std::unordered_map<std::string_view, std::vector<const ValueSlot*>> slots_;
};

// Draws each value in every slot of its id (`slots` indexes `layout`). A
// value whose id no slot has is a fault of the caller: std::logic_error,
// naming the id, before anything is drawn.
void DrawValues(const SlotIndex& slots, const FormValues& values, ContentStream& stream);

}  // namespace pdf
