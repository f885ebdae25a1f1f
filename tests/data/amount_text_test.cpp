#include "data/amount_text.h"

#include <gtest/gtest.h>

namespace {

struct AmountCase {
  double value;
  int decimals;
  int width;
  const char* text;
};

const AmountCase kCases[] = {
    {123.5, 2, 10, "    123.50"},
    {0.5, 2, 10, "      0.50"},
    {0.0, 2, 10, "      0.00"},
    {-12.5, 2, 10, "    -12.50"},
    {10'000'000.0, 2, 10, "10000000.00"},
    {9.996, 2, 0, "10.00"},
    {9'999'999.996, 2, 10, "10000000.00"},
    {2.5, 0, 0, "3"},
    {0.4, 0, 0, "0"},
    {0.004, 2, 10, "      0.00"},
    {0.006, 2, 10, "      0.01"},
    {-0.004, 2, 0, "-0.00"},
    {-0.001, 2, 10, "     -0.00"},
    {0.995, 2, 0, "1.00"},
    {99.5, 0, 0, "100"},
    {123.456, 1, 0, "123.5"},
    {-5.0, 2, 10, "     -5.00"},
    {1.0, 9, 0, "1.000000000"},
    {123456789012.0, 2, 0, "123456789010.00"},  // beyond 11 kept digits the places print 0
    {1234567890.126, 2, 0, "1234567890.10"},
    {0.0449, 1, 0, "0.0"},
    {0.05, 1, 0, "0.1"},
    {100'000'000.0, 2, 10, "100000000.00"},
    {7.0, 2, 3, "7.00"},  // longer than the width: never cut
};

TEST(AmountText, FollowsTheRuleForEveryCase) {
  for (const auto& c : kCases) {
    EXPECT_EQ(data::AmountText(c.value, c.decimals, c.width), c.text)
        << c.value << " with " << c.decimals << " decimals in " << c.width;
  }
}

TEST(AmountText, TakesRealSixValues) {
  EXPECT_EQ(data::AmountText(data::Real6::FromDouble(250.75), 2, 10), "    250.75");
  EXPECT_EQ(data::AmountText(data::Real6(), 2, 10), "      0.00");
}

}  // namespace
