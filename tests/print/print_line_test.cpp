/*
 * Checks the two layers that build printed lines: a line buffer of fixed width and a page that
 * appends finished lines to a caller's string. Inserting a text pushes what stands at its position
 * to the right instead of overwriting it, and the width stays constant because the tail is
 * dropped. Texts therefore keep their columns only when inserted from left to right and when none
 * reaches the next position.
 */
#include "print/print_line.h"

#include <gtest/gtest.h>

#include <string>

#include "print/printer_page.h"

namespace {

using print::PrintLine;

std::string Blanks(std::size_t count) { return std::string(count, ' '); }

TEST(PrintLine, StartsAndResetsAsBlanksOfItsWidth) {
  for (std::size_t width : {print::kW2LineWidth, print::k1099LineWidth}) {
    PrintLine line(width);
    EXPECT_EQ(line.Text(), Blanks(width));
    line.Insert("TEXT", 5);
    line.Reset();
    EXPECT_EQ(line.Text(), Blanks(width));
  }
}

TEST(PrintLine, TextsInIncreasingPositionsStartAtTheirPositions) {
  PrintLine line(67);
  line.Insert("    123.50", 2);
  line.Insert("NEXT", 13);
  EXPECT_EQ(line.Text(), " " + std::string("    123.50") + " NEXT" + Blanks(51));
}

// NEXT goes in at column 13, where the last 0 stands, and pushes that 0 to column 17: 1 + 11 + 4 +
// 1 characters, then 50 blanks.
TEST(PrintLine, ATextReachingTheNextPositionIsSplitThere) {
  PrintLine line(67);
  line.Insert("100000000.00", 2);  // 12 characters: columns 2 to 13
  line.Insert("NEXT", 13);
  EXPECT_EQ(line.Text(), " 100000000.0NEXT0" + Blanks(50));
}

TEST(PrintLine, AnEmptyTextChangesNothing) {
  PrintLine line(67);
  line.Insert("A", 3);
  std::string before(line.Text());
  line.Insert("", 2);
  line.Insert("", 67);
  EXPECT_EQ(line.Text(), before);
}

TEST(PrintLine, WhatIsPushedPastTheWidthIsLost) {
  PrintLine line(70);
  line.Insert("ABCDEFGHIJ", 65);  // only ABCDEF fit in columns 65 to 70
  EXPECT_EQ(line.Text(), Blanks(64) + "ABCDEF");
  line.Insert("XY", 60);  // pushes the tail right: EF fall off
  EXPECT_EQ(line.Text(), Blanks(59) + "XY" + Blanks(5) + "ABCD");
  line.Insert("LATE", 71);  // beyond the end: nothing fits
  EXPECT_EQ(line.Text(), Blanks(59) + "XY" + Blanks(5) + "ABCD");
  EXPECT_EQ(line.Text().size(), 70u);
}

// The same line object is passed twice; the second result shows that no text of the first remains.
// RightAligned keeps all seven characters of TOOLONG although its width is 5.
TEST(PrinterPage, LinesEndWithCarriageReturnAndLineFeed) {
  std::string text = "earlier";
  print::PrinterPage page(text);
  PrintLine line(67);
  page.BlankLines(2);
  page.Line(line, {{3, "AB"}, {10, ""}, {12, "CD"}});
  page.Line(line, {});  // a line with no text is still 67 characters
  page.Pieces({print::Gap(3), "EF", print::RightAligned("12", 5), print::RightAligned("TOOLONG", 5)});
  page.TextLine("");
  EXPECT_EQ(text, "earlier\r\n\r\n"
                         "  AB       CD" + Blanks(54) + "\r\n" +
                         Blanks(67) + "\r\n"
                         "   EF   12TOOLONG\r\n"
                         "\r\n");
}

}  // namespace
