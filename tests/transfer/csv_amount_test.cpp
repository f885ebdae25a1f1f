#include "transfer/csv_amount.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "data/amount_text.h"
#include "data/real6.h"
#include "forms/number_text.h"

namespace {

struct XorShift {
  std::uint64_t state = 0x2545F4914F6CDD1Dull;
  std::uint64_t operator()() {
    state ^= state << 13, state ^= state >> 7, state ^= state << 17;
    return state;
  }
};

std::string Written(const data::Real6& amount) {
  char text[data::kAmountTextRoom];
  return std::string(text, transfer::WriteCsvAmount(amount.Bytes().data(), text));
}

std::string ByTheRule(const data::Real6& amount) { return data::AmountText(amount.ToDouble(), 2, 0); }

data::Real6 FromBits(std::uint64_t bits) {
  std::array<std::uint8_t, 6> bytes;
  for (std::uint8_t& byte : bytes) byte = static_cast<std::uint8_t>(bits), bits >>= 8;
  return data::Real6::FromBytes(bytes);
}

// The text export writes is the amount text rule's, for the amounts the
// screen makes (cents), for values near each rounding half, at the edges
// of the fast range and past them, and for any bits a file may hold.
TEST(CsvAmount, WrittenTextIsTheAmountTextRulesForEveryValue) {
  std::vector<double> values = {0.01,         0.005,         0.00499999,  0.015,      0.025,  0.125,
                                0.994999,     0.995,         1.005,       2.675,      1e-9,   0.001,
                                9999999.99,   9999999.994,   9999999.995, 9999999.996, 1e7,   10000000.01,
                                12345678.9,   1e12,          1e30,        123456789012.5, 4503599627370496.0};
  XorShift next;
  for (int i = 0; i < 100000; ++i) {
    double cents = static_cast<double>(next() % 1'000'000'000);
    values.push_back(cents / 100);
    values.push_back((cents + 0.5) / 100);  // a half cent, as near as a double comes
  }
  for (double value : values) {
    for (double signed_value : {value, -value}) {
      data::Real6 amount = data::Real6::FromDouble(signed_value);
      ASSERT_EQ(Written(amount), ByTheRule(amount)) << std::hexfloat << signed_value;
    }
  }
  for (int i = 0; i < 200000; ++i) {
    std::uint64_t bits = next();
    // Exponents around the amounts' most of the time, any byte otherwise.
    if (i % 4 != 0) bits = (bits & ~std::uint64_t{0xFF}) | (120 + bits % 40);
    data::Real6 amount = FromBits(bits);
    ASSERT_EQ(Written(amount), ByTheRule(amount)) << std::hex << bits;
  }
  data::Real6 zero;
  EXPECT_EQ(Written(zero), "0.00");
  EXPECT_EQ(Written(FromBits(0xFF | std::uint64_t{0x7F} << 40)), ByTheRule(FromBits(0xFF | std::uint64_t{0x7F} << 40)));
}

std::string Text(std::uint64_t cents, bool negative, int width) {
  std::string whole = std::to_string(cents / 100);
  if (static_cast<int>(whole.size()) < width) whole.insert(0, width - whole.size(), '0');
  return (negative ? "-" : "") + whole + "." + std::to_string(100 + cents % 100).substr(1);
}

// Every text of the written form is stored as the entry screen's parse
// stores it, byte for byte: every cents value up to 1,000.00, and at
// random up to the largest, with either sign and leading zeros.
TEST(CsvAmount, ReadAmountIsTheScreensParseForEveryWrittenText) {
  std::vector<std::string> texts = {"0.00", "-0.00", "0000000.00", "0.01", "-0.01", "9999999.99", "-999999.99",
                                    "0000001.10", "-000000.50"};
  for (std::uint64_t cents = 0; cents <= 100'000; ++cents) texts.push_back(Text(cents, cents % 3 == 0, 1));
  XorShift next;
  for (int i = 0; i < 200000; ++i) {
    bool negative = i % 2 == 0;
    std::uint64_t cents = next() % (negative ? 100'000'000 : 1'000'000'000);
    texts.push_back(Text(cents, negative, static_cast<int>(next() % 8)));
  }
  for (const std::string& text : texts) {
    if (text.size() > 10) continue;  // leading zeros past the field's positions
    std::array<std::uint8_t, 6> stored{};
    ASSERT_TRUE(transfer::ReadCsvAmount(text, stored.data())) << text;
    ASSERT_EQ(stored, forms::ParseNumber(text).value().Bytes()) << text;
  }
}

// Any other text is left to the general rule, with nothing stored.
TEST(CsvAmount, OtherTextsAreNotRead) {
  for (const char* text : {"", "1", "1.0", ".50", "1.000", "-", "-.50", " 1.00", "1.00 ", "+1.00", "1,00", "1e3.00",
                           "--1.00", "12345678.00", "-1234567.00", "0x1.00", "1.-0", "1..00", "a.00", "1.0a"}) {
    std::array<std::uint8_t, 6> stored{1, 2, 3, 4, 5, 6};
    EXPECT_FALSE(transfer::ReadCsvAmount(text, stored.data())) << text;
    EXPECT_EQ(stored, (std::array<std::uint8_t, 6>{1, 2, 3, 4, 5, 6})) << text;
  }
}

}  // namespace
