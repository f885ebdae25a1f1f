#include <gtest/gtest.h>

#include <set>
#include <string>

#include "pdf/forms_1099_layout.h"
#include "pdf/w2_layout.h"

namespace {

bool Inside(const pdf::Rect& inner, const pdf::Rect& outer) {
  constexpr float kSlack = 0.01F;
  return inner.x >= outer.x - kSlack && inner.y >= outer.y - kSlack &&
         inner.x + inner.width <= outer.x + outer.width + kSlack &&
         inner.y + inner.height <= outer.y + outer.height + kSlack;
}

struct NamedPage {
  const char* name;
  pdf::FormLayout layout;
};

std::vector<NamedPage> AllPages() {
  return {{"W-2 2025", pdf::W2PageLayout(2025)}, {"W-2 2026", pdf::W2PageLayout(2026)},
          {"1099-NEC", pdf::NecPageLayout(2026)}, {"1099-MISC", pdf::MiscPageLayout(2026)}};
}

// Every value stands in a ruled box, and nothing is drawn where a printer
// cannot print (a quarter inch from the paper's edges).
TEST(PageLayout, ValuesInBoxesAndEverythingWithinThePrintableArea) {
  constexpr float kMargin = 18;
  const pdf::Rect printable{kMargin, kMargin, pdf::kLetterWidth - 2 * kMargin, pdf::kLetterHeight - 2 * kMargin};
  for (const NamedPage& page : AllPages()) {
    for (const pdf::ValueSlot& slot : page.layout.slots) {
      bool boxed = false;
      for (const pdf::RuledBox& box : page.layout.boxes) boxed = boxed || Inside(slot.frame, box.frame);
      EXPECT_TRUE(boxed) << page.name << ": value " << slot.id << " is outside every box";
    }
    for (const pdf::RuledBox& box : page.layout.boxes) {
      EXPECT_TRUE(Inside(box.frame, printable)) << page.name << ": box " << box.number << " " << box.caption;
    }
    for (const pdf::FixedText& text : page.layout.texts) {
      EXPECT_TRUE(Inside(text.frame, printable)) << page.name << ": " << text.text;
    }
  }
}

// The smallest box that holds `inner`, other than `inner` itself; nullptr
// for none.
const pdf::RuledBox* HoldingBox(const pdf::Rect& inner, const pdf::FormLayout& layout) {
  const pdf::RuledBox* holding = nullptr;
  for (const pdf::RuledBox& box : layout.boxes) {
    bool same = box.frame.x == inner.x && box.frame.y == inner.y && box.frame.width == inner.width &&
                box.frame.height == inner.height;
    if (same || !Inside(inner, box.frame)) continue;
    if (holding == nullptr || box.frame.width * box.frame.height < holding->frame.width * holding->frame.height) {
      holding = &box;
    }
  }
  return holding;
}

// Nothing is drawn through a caption: a sub-box (a code of box 12, a check
// box) and a value that starts at the left of its box (a label, a text)
// stand under the caption's line of the box that holds them.
TEST(PageLayout, SubBoxesAndLeftValuesStandUnderTheCaption) {
  constexpr float kCaptionLine = 7.5F;
  for (const NamedPage& page : AllPages()) {
    for (const pdf::RuledBox& box : page.layout.boxes) {
      const pdf::RuledBox* outer = HoldingBox(box.frame, page.layout);
      if (outer == nullptr || (outer->number.empty() && outer->caption.empty())) continue;
      EXPECT_GE(box.frame.y, outer->frame.y + kCaptionLine)
          << page.name << ": a box in box " << outer->number << " at " << box.frame.x << ", " << box.frame.y;
    }
    for (const pdf::ValueSlot& slot : page.layout.slots) {
      if (slot.align == pdf::Align::kRight) continue;  // an amount keeps to the right, clear of the caption
      const pdf::RuledBox* box = HoldingBox(slot.frame, page.layout);
      if (box == nullptr || (box->number.empty() && box->caption.empty())) continue;
      EXPECT_GE(slot.frame.y, box->frame.y + kCaptionLine) << page.name << ": value " << slot.id;
    }
  }
}

TEST(PageLayout, W2Box14IsSplitFrom2026) {
  auto ids = [](const pdf::FormLayout& layout) {
    std::set<std::string> found;
    for (const pdf::ValueSlot& slot : layout.slots) found.insert(slot.id);
    return found;
  };
  std::set<std::string> ids2025 = ids(pdf::W2CopyLayout(2025, pdf::W2Copy::kB));
  std::set<std::string> ids2026 = ids(pdf::W2CopyLayout(2026, pdf::W2Copy::kB));
  EXPECT_TRUE(ids2025.count("14") && !ids2025.count("14a") && !ids2025.count("14b"));
  EXPECT_TRUE(ids2026.count("14a") && ids2026.count("14b") && !ids2026.count("14"));
  EXPECT_EQ(pdf::W2OtherBoxId(2025), std::string("14"));
  EXPECT_EQ(pdf::W2OtherBoxId(2026), std::string("14a"));
}

}  // namespace
