#include "filing/money.h"

#include <gtest/gtest.h>

#include <random>

#include "data/amount_text.h"

namespace {

using filing::Cents;
using filing::ToCents;

data::Real6 R(double value) { return data::Real6::FromDouble(value); }

TEST(Money, RoundsHalfAwayFromZeroToCents) {
  const struct {
    double value;
    Cents cents;
  } kCases[] = {
      {0.0, 0},          {12.34, 1234},           {0.125, 13},   {-0.125, -13}, {0.005, 1},
      {-0.004, 0},       {999999999.99, 99999999999}, {1e9, 100000000000}, {-5.0, -500},
      {1.005, 101},  // as printed: 1.00500000000 to twelve digits
      {1e30, filing::kCentsLimit},   {-1e30, -filing::kCentsLimit},
  };
  for (const auto& c : kCases) EXPECT_EQ(ToCents(R(c.value)), c.cents) << c.value;
}

// Both ways of showing an amount agree: the cents and the printed text.
TEST(Money, AgreesWithThePrintedAmountText) {
  std::mt19937_64 random(12);
  std::uniform_real_distribution<double> magnitude(0.0, 12.0);
  for (int i = 0; i < 200000; ++i) {
    double value = std::pow(10.0, magnitude(random) - 3) * (i % 3 == 0 ? -1 : 1);
    if (i % 5 == 0) value = std::round(value * 1000) / 1000;  // ties at the half cent
    // Near a whole cent, on either side, as most amounts are.
    if (i % 5 == 1) value = std::round(value * 100) / 100 + (i % 4 == 1 ? 4.9e-4 : i % 4 == 3 ? -4.9e-4 : 0);
    data::Real6 amount = R(value);
    if (std::fabs(amount.ToDouble()) >= 1e9) continue;  // past 11 printed digits
    Cents cents = ToCents(amount);
    std::string printed = data::AmountText(amount, 2, 0);
    if (printed == "-0.00") printed = "0.00";
    ASSERT_EQ(filing::CentsText(cents), printed) << value;
  }
}

TEST(Money, CentsTextAndArithmetic) {
  EXPECT_EQ(filing::CentsText(123456), "1234.56");
  EXPECT_EQ(filing::CentsText(-500), "-5.00");
  EXPECT_EQ(filing::CentsText(7), "0.07");
  EXPECT_EQ(filing::CentsText(-7), "-0.07");
  EXPECT_EQ(filing::CentsText(std::numeric_limits<Cents>::min()), "-92233720368547758.08");
  EXPECT_EQ(filing::AddCents(std::numeric_limits<Cents>::max(), 1), std::numeric_limits<Cents>::max());
  EXPECT_EQ(filing::AddCents(std::numeric_limits<Cents>::min(), -1), std::numeric_limits<Cents>::min());
  EXPECT_EQ(filing::PercentOf(100000, 620), 6200);
  EXPECT_EQ(filing::PercentOf(25, 620), 2);     // 1.55 -> 2
  EXPECT_EQ(filing::PercentOf(-25, 620), -2);
  EXPECT_EQ(filing::PercentOf(2419, 620), 150);  // 149.978
}

}  // namespace
