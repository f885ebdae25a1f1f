#include "platform/attribute_style.h"

#include <gtest/gtest.h>

#include <set>

namespace platform {
namespace {

AttributeStyle Colour(int foreground, int background, bool bold = false, bool blink = false) {
  AttributeStyle style;
  style.foreground = foreground;
  style.background = background;
  style.bold = bold;
  style.blink = blink;
  return style;
}

AttributeStyle Mono(bool bold, bool underline, bool reverse, bool blink = false) {
  AttributeStyle style;
  style.bold = bold;
  style.underline = underline;
  style.reverse = reverse;
  style.blink = blink;
  return style;
}

struct StyleCase {
  int attribute;
  int colours;
  AttributeStyle style;
};

const StyleCase kStyleCases[] = {
    {0x07, 16, Colour(7, 0)},               // light grey on black
    {0x01, 16, Colour(4, 0)},               // blue is ANSI 4
    {0x04, 16, Colour(1, 0)},               // red is ANSI 1
    {0x03, 16, Colour(6, 0)},               // cyan is ANSI 6
    {0x06, 16, Colour(3, 0)},               // brown is ANSI 3
    {0x70, 16, Colour(0, 7)},               // the menu's black on light grey
    {0x1F, 16, Colour(15, 4)},              // white on blue
    {0x4E, 16, Colour(11, 1)},              // yellow on red
    {0x08, 16, Colour(8, 0)},               // dark grey
    {0x8C, 16, Colour(9, 0, false, true)},  // blinking light red
    {0xFF, 16, Colour(15, 7, false, true)},
    {0x1F, 8, Colour(7, 4, true)},          // bright by bold
    {0x4E, 8, Colour(3, 1, true)},
    {0x07, 0, Mono(false, false, false)},
    {0x70, 0, Mono(false, false, true)},    // background 7: reverse
    {0x01, 0, Mono(false, true, false)},    // foreground 1: underline
    {0x09, 0, Mono(true, true, false)},
    {0x0F, 0, Mono(true, false, false)},    // bit 3: bold
    {0xF0, 0, Mono(false, false, true, true)},
    {0x1F, 0, Mono(true, false, true)},     // a coloured background: reverse
    {0x17, 0, Mono(false, false, true)},    // a form's text around its fields
    {0x11, 0, Mono(false, false, true)},    // reverse, never underlined as well
    {0x03, 0, Mono(false, false, false)},   // a black background stays plain
};

TEST(AttributeStyle, MapsEachAttribute) {
  for (const StyleCase& row : kStyleCases) {
    AttributeStyle style = MapAttribute(static_cast<std::uint8_t>(row.attribute), row.colours);
    EXPECT_EQ(style, row.style) << std::hex << row.attribute << " with " << std::dec << row.colours << " colours";
  }
}

TEST(AttributeStyle, UsableColoursNeedAPairForEveryCombination) {
  EXPECT_EQ(UsableColours(256, 65536), 16);
  EXPECT_EQ(UsableColours(16, 128), 16);
  EXPECT_EQ(UsableColours(16, 127), 8);
  EXPECT_EQ(UsableColours(8, 64), 8);  // the Linux console, screen
  EXPECT_EQ(UsableColours(8, 63), 0);
  EXPECT_EQ(UsableColours(0, 0), 0);
}

TEST(AttributeStyle, ColourPairsAreDistinctAndFitThePairs) {
  for (int colours : {8, 16}) {
    std::set<int> pairs;
    for (int background = 0; background < 8; ++background) {
      for (int foreground = 0; foreground < colours; ++foreground) {
        int pair = ColourPairNumber(foreground, background, colours);
        EXPECT_GE(pair, 0);
        EXPECT_LT(pair, colours * 8);
        pairs.insert(pair);
      }
    }
    EXPECT_EQ(pairs.size(), static_cast<std::size_t>(colours * 8));
    EXPECT_EQ(ColourPairNumber(7, 0, colours), 0);  // ncurses' fixed pair 0
  }
}

}  // namespace
}  // namespace platform
