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
