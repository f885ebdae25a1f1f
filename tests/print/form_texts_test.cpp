/*
 * Checks the helpers that turn amounts, totals, form numbers and record texts into fixed-width
 * print text. The amount formatter writes into a caller's string and leaves it alone for amounts
 * not above zero, while the total formatter returns a text for any sign. Widths are minimums: a
 * longer text is kept whole, and the forms must cope with the overflow.
 */
#include "print/form_texts.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using data::Real6;

struct FormatCase {
  double amount;
  const char* text;  // what an empty text becomes
};

// The sign test looks at the amount, not at the rounded text: 0.004 still prints as 0.00. Rounding
// can add a column, as 9,999,999.996 becomes the 11 characters 10000000.00.
const FormatCase kFormatCases[] = {
    {0.0, ""},
    {-12.5, ""},
    {-0.004, ""},
    {0.004, "      0.00"},
    {0.006, "      0.01"},
    {123.5, "    123.50"},
    {0.5, "      0.50"},
    {12.34, "     12.34"},
    {9'999'999.99, "9999999.99"},
    {9'999'999.996, "10000000.00"},
    {10'000'000.0, "10000000.00"},
    {100'000'000.0, "100000000.00"},
};

TEST(FormatAmount, GivesTheTenColumnTextOnlyForAmountsAboveZero) {
  for (const auto& c : kFormatCases) {
    std::string text;
    print::FormatAmount(Real6::FromDouble(c.amount), text);
    EXPECT_EQ(text, c.text) << c.amount;
  }
}

TEST(FormatAmount, LeavesTheTextAsItWasForZeroAndNegativeAmounts) {
  for (double amount : {0.0, -1.0}) {
    std::string text = "earlier";
    print::FormatAmount(Real6::FromDouble(amount), text);
    EXPECT_EQ(text, "earlier");
  }
  std::string text = "earlier";
  print::FormatAmount(Real6::FromBytes({0, 1, 2, 3, 4, 5}), text);  // exponent 0 is zero
  EXPECT_EQ(text, "earlier");
}

// The width is 10 unless given; with 8, the nine characters of 123456.00 are not cut.
TEST(TotalText, PrintsEveryTotalWhateverItsSign) {
  EXPECT_EQ(print::TotalText(Real6()), "      0.00");
  EXPECT_EQ(print::TotalText(Real6::FromDouble(-12.5)), "    -12.50");
  EXPECT_EQ(print::TotalText(Real6::FromDouble(250.75), 8), "  250.75");
  EXPECT_EQ(print::TotalText(Real6::FromDouble(123456.0), 8), "123456.00");
}

// The second argument is the final length, not the number of blanks to add.
TEST(PadRight, AppendsBlanksUpToTheLengthAndNeverShortens) {
  data::CountedString<30> text;
  print::PadRight(text, 30);
  EXPECT_EQ(text.Str(), std::string(30, ' '));

  text.Assign("ACME");
  print::PadRight(text, 3);
  EXPECT_EQ(text.Str(), "ACME");
  print::PadRight(text, 4);
  EXPECT_EQ(text.Str(), "ACME");
  print::PadRight(text, 10);
  EXPECT_EQ(text.Str(), "ACME      ");

  data::CountedString<20> city;
  city.Assign("AUSTIN");
  print::PadRight(city, 20);
  EXPECT_EQ(city.Length(), 20u);
  EXPECT_EQ(city.Str(), "AUSTIN" + std::string(14, ' '));
}

TEST(FormNumberText, IsRightAlignedInTenColumns) {
  EXPECT_EQ(print::FormNumberText(1), "         1");
  EXPECT_EQ(print::FormNumberText(43), "        43");
  EXPECT_EQ(print::FormNumberText(-5), "        -5");
  EXPECT_EQ(print::FormNumberText(32768), "     32768");
}

}  // namespace
