/*
 * Holds ParseNumber to its rule for turning text into a Real6. A table pairs accepted texts with
 * their value and lists refused ones, for which no value comes back; a second test pins the bytes
 * of the largest number that fits.
 */
#include "forms/number_text.h"

#include <gtest/gtest.h>

namespace {

struct NumberCase {
  const char* text;
  bool isNumber;
  double value;  // as a Real6 holds it
};

// At the top of the range Real6 values lie 2^87, about 1.55e26, apart: 1.7014118346039e38 is less
// than half a step above the largest and rounds down to it, while 1.7014118346040e38 is more than
// half a step above and is refused.
const NumberCase kNumberCases[] = {
    {"12.5", true, 12.5},
    {"  7", true, 7},
    {"+3", true, 3},
    {"-0", true, 0},
    {"000123", true, 123},
    {"0.1", true, 0.1},
    {"1234567.89", true, 1234567.89},
    {".", true, 0},
    {"-.", true, 0},
    {"5.", true, 5},
    {".5", true, 0.5},
    {"-.25", true, -0.25},
    {"1e3", true, 1000},
    {"1E-2", true, 0.01},
    {"2.5e+1", true, 25},
    {".E5", true, 0},
    {"0e99999999999999", true, 0},
    {"12345678901234567890", true, 12345678901234567890.0},
    {"1e-50", true, 0},     // too small for a Real6: zero
    {"1.7014118346039e38", true, 1.7014118346039e38},  // rounds to the largest Real6
    {"1.7014118346040e38", false, 0},  // would round to 2^127, out of range
    {"2e38", false, 0},
    {"1e99999999999999", false, 0},
    {"", false, 0},
    {"   ", false, 0},
    {"-", false, 0},
    {"+", false, 0},
    {"--1", false, 0},
    {"- 1", false, 0},
    {"1 ", false, 0},
    {"1-", false, 0},
    {"1.2.3", false, 0},
    {"1,5", false, 0},
    {"1e", false, 0},
    {"1e+", false, 0},
    {"e5", false, 0},
    {"abc", false, 0},
    {"1-2-", false, 0},
};

TEST(ParseNumber, FollowsTheTextToNumberRule) {
  for (const NumberCase& row : kNumberCases) {
    SCOPED_TRACE(std::string("text \"") + row.text + "\"");
    std::optional<data::Real6> parsed = forms::ParseNumber(row.text);
    ASSERT_EQ(parsed.has_value(), row.isNumber);
    if (parsed) {
      // For "-0" and "1e-50" this asks for the bytes of plain zero, so no sign may remain.
      EXPECT_EQ(parsed->Bytes(), data::Real6::FromDouble(row.value).Bytes());
    }
  }
}

TEST(ParseNumber, LargestRealSixIsHeldExactly) {
  // This is 2^127 - 2^87, forty one-bits in front.
  std::optional<data::Real6> parsed = forms::ParseNumber("170141183460314489226776631181521715200");
  ASSERT_TRUE(parsed.has_value());
  EXPECT_EQ(parsed->Bytes(), (std::array<std::uint8_t, 6>{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F}));
}

}  // namespace
