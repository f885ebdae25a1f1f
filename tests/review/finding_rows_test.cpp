#include "review/finding_rows.h"

#include <gtest/gtest.h>

namespace {

using Rows = std::vector<std::string>;

TEST(FindingRows, WrapAtBlanksConvertAndSayWhatDidNotFit) {
  const struct {
    const char* what;
    std::vector<std::string> findings;
    std::size_t width, rows;
    Rows expected;
  } kCases[] = {
      {"short findings as they are", {"box a bad", "box b bad"}, 20, 4, {"  box a bad", "  box b bad"}},
      {"a long one wrapped at a blank, later rows indented",
       {"box 5 Medicare wages 0.00 are below social security wages"}, 30, 4,
       {"  box 5 Medicare wages 0.00", "    are below social security", "    wages"}},
      {"a word longer than the row is cut", {"abcdefghijklmnopqrstuvwxyz"}, 12, 4,
       {"  abcdefghij", "    klmnopqr", "    stuvwxyz"}},
      {"letters of the screen's set kept, others a question mark", {"PE\xC3\x91" "A \xE2\x82\xAC"}, 20, 4,
       {"  PE\xA5" "A ?"}},
      {"all rows used when all fit", {"one two", "three"}, 8, 3, {"  one", "    two", "  three"}},
      {"what does not fit is counted on the last row", {"one", "two three four", "five"}, 40, 2,
       {"  one", "  ... and 2 more: yearend check SET"}},
      {"a finding that fits only in part is left out whole",
       {"first", "a finding long enough to need three rows of the forty columns there are", "last"}, 40, 3,
       {"  first", "  ... and 2 more: yearend check SET"}},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(review::FindingRows(c.findings, c.width, c.rows, "yearend check SET"), c.expected) << c.what;
  }
}

}  // namespace
