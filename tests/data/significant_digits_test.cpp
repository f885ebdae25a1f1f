#include "data/significant_digits.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>

#include "data/real6.h"

namespace {

std::string Shown(const data::DecimalDigits& d) {
  std::string text;
  for (int i = 0; i < d.count; ++i) text.push_back(static_cast<char>('0' + d.digits[static_cast<std::size_t>(i)]));
  return text + "e" + std::to_string(d.exponent);
}

void ExpectSameDigits(double magnitude) {
  EXPECT_EQ(Shown(data::TwelveDigitsOf(magnitude)), Shown(data::TwelveDigitsByText(magnitude)))
      << std::hexfloat << magnitude;
}

TEST(TwelveDigits, AreTheCorrectlyRoundedExpansion) {
  EXPECT_EQ(Shown(data::TwelveDigitsOf(12.34)), "123400000000e1");
  EXPECT_EQ(Shown(data::TwelveDigitsOf(0.5)), "500000000000e-1");
  EXPECT_EQ(Shown(data::TwelveDigitsOf(9'999'999.996)), "999999999600e6");
  EXPECT_EQ(Shown(data::TwelveDigitsOf(99'999'999'999.96)), "100000000000e11");  // the carry adds a digit
  // Ties go to the even digit: 12345678901.25 and 12345678901.75 are exact.
  EXPECT_EQ(Shown(data::TwelveDigitsOf(12'345'678'901.25)), "123456789012e10");
  EXPECT_EQ(Shown(data::TwelveDigitsOf(12'345'678'901.75)), "123456789018e10");
}

// The integer path for amounts and the path through decimal text agree
// on every kind of value: around each power of ten, on exact ties, on
// cents and on random amounts as the files hold them.
TEST(TwelveDigits, ExactPathAgreesWithDecimalText) {
  for (int power = -8; power <= 13; ++power) {
    double exact = std::pow(10.0, power);
    double below = exact, above = exact;
    for (int step = 0; step < 4; ++step) {
      ExpectSameDigits(below = std::nextafter(below, 0.0));
      ExpectSameDigits(above = std::nextafter(above, 1e300));
    }
    ExpectSameDigits(exact);
  }
  for (long cents = 1; cents < 2'000'000; cents += 13) ExpectSameDigits(cents / 100.0);
  for (long whole = 10'000'000'000; whole < 10'000'100'000; whole += 7) {
    ExpectSameDigits(whole + 0.25);
    ExpectSameDigits(whole + 0.75);
  }
  std::mt19937_64 random(20261222);
  std::uniform_real_distribution<double> mantissa(1.0, 10.0);
  std::uniform_int_distribution<int> exponent(-7, 11);
  for (int i = 0; i < 300'000; ++i) {
    double value = mantissa(random) * std::pow(10.0, exponent(random));
    ExpectSameDigits(data::Real6::FromDouble(value).ToDouble());
    ExpectSameDigits(value);
  }
}

}  // namespace
