#include "data/real6.h"

#include <gtest/gtest.h>

#include <cmath>
#include <bit>
#include <cstdio>
#include <random>
#include <vector>

#include "data/amount_text.h"

namespace {

using Bytes = std::array<std::uint8_t, 6>;

struct Real6Example {
  double value;
  Bytes bytes;
};

const Real6Example kExamples[] = {
    {1.0, {0x81, 0, 0, 0, 0, 0}},
    {-1.0, {0x81, 0, 0, 0, 0, 0x80}},
    {0.5, {0x80, 0, 0, 0, 0, 0}},
    {10.0, {0x84, 0, 0, 0, 0, 0x20}},
    {100.0, {0x87, 0, 0, 0, 0, 0x48}},
    {250.75, {0x88, 0, 0, 0, 0xC0, 0x7A}},
    {12.34, {0x84, 0x0A, 0xD7, 0xA3, 0x70, 0x45}},
    {0.0, {0, 0, 0, 0, 0, 0}},
};

TEST(Real6, EncodesEveryExampleByteForByte) {
  for (const auto& example : kExamples) {
    EXPECT_EQ(data::Real6::FromDouble(example.value).Bytes(), example.bytes) << example.value;
  }
}

TEST(Real6, DecodesExactly) {
  for (const auto& example : kExamples) {
    if (example.value == 12.34) continue;  // not exact: the nearest Real6, checked below
    EXPECT_EQ(data::Real6::FromBytes(example.bytes).ToDouble(), example.value);
  }
  double nearest = data::Real6::FromBytes({0x84, 0x0A, 0xD7, 0xA3, 0x70, 0x45}).ToDouble();
  EXPECT_NEAR(nearest, 12.34, 1e-11);
  EXPECT_EQ(data::AmountText(nearest, 2, 0), "12.34");
}

TEST(Real6, ExponentZeroIsZeroWhateverTheFraction) {
  EXPECT_EQ(data::Real6::FromBytes({0, 0xFF, 0x12, 0x34, 0x56, 0xFF}).ToDouble(), 0.0);
  EXPECT_TRUE(data::Real6::FromBytes({0, 1, 2, 3, 4, 5}).IsZero());
}

TEST(Real6, RoundingIntoTheNextBinadeBumpsTheExponent) {
  double justBelowTwo = 2.0 - std::ldexp(1.0, -45);  // rounds up at 39 fraction bits
  EXPECT_EQ(data::Real6::FromDouble(justBelowTwo).Bytes(), (Bytes{0x82, 0, 0, 0, 0, 0}));
}

TEST(Real6, HalfwayBetweenTwoValuesRoundsToTheEvenOne) {
  double half = std::ldexp(1.0, -40);  // half a unit of the last of 39 fraction bits, at 1.0
  EXPECT_EQ(data::Real6::FromDouble(1.0 + half).Bytes(), (Bytes{0x81, 0, 0, 0, 0, 0}));
  EXPECT_EQ(data::Real6::FromDouble(1.0 + 3 * half).Bytes(), (Bytes{0x81, 2, 0, 0, 0, 0}));
  EXPECT_EQ(data::Real6::FromDouble(-(1.0 + 3 * half)).Bytes(), (Bytes{0x81, 2, 0, 0, 0, 0x80}));
  EXPECT_EQ(data::Real6::FromDouble(1.0 + half + std::ldexp(1.0, -52)).Bytes(), (Bytes{0x81, 1, 0, 0, 0, 0}));
}

TEST(Real6, TooSmallToHoldIsZero) { EXPECT_TRUE(data::Real6::FromDouble(std::ldexp(1.0, -140)).IsZero()); }

TEST(Real6, SignsAndSums) {
  auto a = data::Real6::FromDouble(0.1);
  auto b = data::Real6::FromDouble(-0.3);
  EXPECT_TRUE(a.IsPositive());
  EXPECT_TRUE(b.IsNegative());
  EXPECT_FALSE(data::Real6().IsPositive());
  EXPECT_EQ(data::AmountText(a + a + b, 2, 0), "-0.10");
}

// Every amount of up to two decimals that an entry field can hold, up to a
// thousand million, prints back unchanged with two decimals.
TEST(Real6, TwoDecimalAmountsRoundTripUpToAThousandMillion) {
  char typed[32];
  long long cents = 0;
  for (long long step = 1; cents <= 100'000'000'000LL; step = step * 3 + 7) {
    for (long long sign : {1LL, -1LL}) {
      long long value = sign * cents;
      std::snprintf(typed, sizeof typed, "%s%lld.%02lld", value < 0 ? "-" : "", std::llabs(value) / 100,
                    std::llabs(value) % 100);
      double parsed = std::strtod(typed, nullptr);
      std::string printed = data::AmountText(data::Real6::FromDouble(parsed), 2, 0);
      std::string expected = (value == 0) ? "0.00" : typed;
      ASSERT_EQ(printed, expected);
    }
    cents += step;
  }
  for (const char* typed : {"999999999.99", "1000000000.00", "0.01", "9999999.99", "123456789.01"}) {
    EXPECT_EQ(data::AmountText(data::Real6::FromDouble(std::strtod(typed, nullptr)), 2, 0), typed);
  }
}

// The running sums round on the double's bits: the same value as through
// the bytes for every exponent a Real6 holds and beyond, on and beside
// every tie of the dropped bits.
TEST(Real6, RoundingOnTheBitsAgreesWithTheBytes) {
  std::mt19937_64 random(7);
  std::vector<double> values = {0.0, -0.0, std::nan(""), INFINITY, -INFINITY, 5e-324, 1e-300, 1e300};
  for (int exponent = -140; exponent <= 140; ++exponent) {
    for (int i = 0; i < 200; ++i) {
      std::uint64_t fraction = random() & ((std::uint64_t{1} << 52) - 1);
      if (i % 3 == 0) fraction = (fraction & ~std::uint64_t{0x1FFF}) | 0x1000;  // a tie
      if (i % 7 == 0) fraction |= 0x1FFF;  // a carry into the exponent when all is set
      double value = std::ldexp(1.0 + std::ldexp(static_cast<double>(fraction), -52), exponent);
      values.push_back(i % 2 == 0 ? value : -value);
    }
  }
  for (double value : values) {
    double throughBytes = data::Real6::FromDouble(value).ToDouble();
    ASSERT_EQ(std::bit_cast<std::uint64_t>(data::RoundedToReal6(value)), std::bit_cast<std::uint64_t>(throughBytes))
        << value;
  }
}

}  // namespace
