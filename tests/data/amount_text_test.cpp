#include "data/amount_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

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

// The rule worked out on decimal text, as a person would: the magnitude's
// 12 significant digits from printf (correctly rounded), cut to the
// decimals but to no more than 11 digits, rounded up when the first
// dropped digit is 5 or more.
std::string AmountByHand(double value, int decimals) {
  char text[64];
  std::snprintf(text, sizeof text, "%.11e", std::fabs(value));
  std::string digits = std::string(1, text[0]) + std::string(text + 2, 11);
  int exponent = std::atoi(text + 14);
  if (value == 0) exponent = 0;
  int kept = std::min(exponent + decimals + 1, 11);
  // The value in units of 10^-decimals, as decimal text.
  std::string units = kept <= 0 ? "0" : digits.substr(0, static_cast<std::size_t>(kept));
  bool up = kept >= 0 && kept < 12 && digits[static_cast<std::size_t>(kept)] >= '5' && value != 0;
  if (up) {
    std::size_t i = units.size();
    while (i > 0 && units[i - 1] == '9') units[--i] = '0';
    if (i == 0) {
      units.insert(units.begin(), '1');
    } else {
      ++units[i - 1];
    }
  }
  if (kept > 0) units.append(static_cast<std::size_t>(exponent + decimals + 1 - kept), '0');
  if (units.size() <= static_cast<std::size_t>(decimals)) units.insert(0, static_cast<std::size_t>(decimals) + 1 - units.size(), '0');
  std::string result = value < 0 ? "-" : "";
  result += units.substr(0, units.size() - static_cast<std::size_t>(decimals));
  if (decimals > 0) result += "." + units.substr(units.size() - static_cast<std::size_t>(decimals));
  return result;
}

// Amounts as the files hold them: Real6 values of every size an amount
// takes, many of them on or next to a half cent.
std::vector<double> SampleAmounts() {
  std::mt19937_64 random(20240101);
  std::vector<double> amounts = {0.01, 0.005, 0.015, 9'999'999.99, 9'999'999.994, 9'999'999.995, 1e7, 0.0099999};
  for (int i = 0; i < 200'000; ++i) {
    double cents = static_cast<double>(random() % 2'000'000'000) / 100.0;
    double scale = std::ldexp(1.0, -static_cast<int>(random() % 24));
    switch (i % 4) {
      case 0: amounts.push_back(cents * scale); break;
      case 1: amounts.push_back(cents / 16 + 0.005); break;
      case 2: amounts.push_back(std::nextafter(cents / 8 + 0.005, (i & 8) != 0 ? 0.0 : 1e300)); break;
      default: amounts.push_back(static_cast<double>(random() % 1000) / 7.0); break;
    }
  }
  for (double& amount : amounts) amount = data::Real6::FromDouble(amount).ToDouble();
  return amounts;
}

TEST(AmountText, AgreesWithTheRuleWorkedOnDecimalText) {
  for (double amount : SampleAmounts()) {
    for (int decimals : {0, 2, 5, 9}) {
      for (double value : {amount, -amount}) {
        ASSERT_EQ(data::AmountText(value, decimals, 0), AmountByHand(value, decimals)) << value << " " << decimals;
      }
    }
  }
}

// The 10-character box text, where it applies, is the 10-wide text of
// the rule; everything else is left to the general text.
TEST(AmountText, BoxTextIsTheTenWideText) {
  for (double amount : SampleAmounts()) {
    char box[10];
    std::string wide = data::AmountText(amount, 2, 10);
    bool fits = amount >= 0.01 && wide.size() == 10;
    ASSERT_EQ(data::WriteBoxAmountText(amount, box), fits) << amount;
    if (fits) {
      ASSERT_EQ(std::string(box, 10), wide) << amount;
    }
  }
  char box[10];
  for (double outside : {0.0, -5.0, 0.004, 9'999'999.995, 1e9, std::nan("")}) {
    EXPECT_FALSE(data::WriteBoxAmountText(outside, box)) << outside;
  }
}

// Doubles as any arithmetic leaves them, most of them within a thousandth
// of a cent of a half cent, some at the edge of that margin, some a few
// units of the last place from a half cent, and the ends of the box.
std::vector<double> AmountsNearHalfCents() {
  std::mt19937_64 random(20241224);
  std::vector<double> amounts = {0.0, -0.0, 0.01, 0.005, -0.005, 9'999'999.99, 9'999'999.995, 1e7};
  std::uniform_real_distribution<double> nearHalf(-1.0 / 512, 1.0 / 512);
  for (int i = 0; i < 300'000; ++i) {
    double cents = static_cast<double>(random() % 1'000'000'000);
    double value = 0;
    switch (i % 4) {
      case 0: value = (cents + 0.5 + nearHalf(random)) / 100; break;
      case 1: value = (cents + 0.5 + ((i & 4) != 0 ? 1.0 : -1.0) / 1024) / 100; break;
      case 2: {
        value = (cents + 0.5) / 100;
        for (int step = static_cast<int>(random() % 8); step > 0; --step) value = std::nextafter(value, (i & 4) != 0 ? 0.0 : 1e300);
        break;
      }
      default: value = cents / 100 + static_cast<double>(random() % 1000) / 1e5; break;
    }
    amounts.push_back((i & 8) != 0 ? -value : value);
  }
  for (double edge : {9'999'999.99, 9'999'999.995, 0.005, 0.01}) {
    double below = edge;
    double above = edge;
    for (int step = 0; step < 64; ++step) {
      amounts.push_back(below = std::nextafter(below, 0.0));
      amounts.push_back(above = std::nextafter(above, 1e300));
    }
  }
  return amounts;
}

TEST(AmountText, BoxTextIsTheTenWideTextNearHalfCents) {
  for (double amount : AmountsNearHalfCents()) {
    char box[10];
    std::string wide = data::AmountText(amount, 2, 10);
    bool fits = amount >= 0.01 && wide.size() == 10;
    ASSERT_EQ(data::WriteBoxAmountText(amount, box), fits) << std::hexfloat << amount;
    if (fits) {
      ASSERT_EQ(std::string(box, 10), wide) << std::hexfloat << amount;
    }
  }
}

}  // namespace
