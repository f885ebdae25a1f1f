#include "pdf/standard_fonts.h"

#include <gtest/gtest.h>

namespace {

TEST(StandardFonts, WidthsAndLineBreaksOfTheCoreMetrics) {
  EXPECT_FLOAT_EQ(pdf::TextWidth(pdf::Weight::kRegular, "W 0i", 10), (944 + 278 + 556 + 222) / 100.0F);
  EXPECT_FLOAT_EQ(pdf::TextWidth(pdf::Weight::kBold, "W 0i", 10), (944 + 278 + 556 + 278) / 100.0F);
  EXPECT_FLOAT_EQ(pdf::TextWidth(pdf::Weight::kRegular, "\xE9\x97", 1000), 556 + 1000);  // e acute, em dash
  // "AAA AAA" at 10 points: each A 6.67 points wide, the blank 2.78.
  const struct {
    float width;
    std::size_t fits;
  } kCases[] = {{100, 7}, {21, 4}, {25, 4}, {19, 0}};
  for (const auto& c : kCases) {
    EXPECT_EQ(pdf::BytesThatFit(pdf::Weight::kRegular, "AAA AAA", c.width, 10), c.fits) << c.width;
  }
}

}  // namespace
