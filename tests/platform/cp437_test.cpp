#include "platform/cp437.h"

#include <gtest/gtest.h>

#include <set>

namespace platform {
namespace {

TEST(Cp437, GlyphsOfTheCodesTheScreensUse) {
  const std::pair<int, char32_t> kSpots[] = {
      {0, U' '},      {1, U'\u263A'},   {7, U'\u2022'},   {13, U'\u266A'},  {27, U'\u2190'},
      {31, U'\u25BC'}, {32, U' '},      {65, U'A'},       {126, U'~'},      {127, U'\u2302'},
      {128, U'\u00C7'}, {156, U'\u00A3'}, {176, U'\u2591'}, {177, U'\u2592'}, {179, U'\u2502'},
      {186, U'\u2551'}, {196, U'\u2500'}, {201, U'\u2554'}, {205, U'\u2550'}, {219, U'\u2588'},
      {224, U'\u03B1'}, {227, U'\u03C0'}, {248, U'\u00B0'}, {254, U'\u25A0'}, {255, U' '},
  };
  for (auto [code, glyph] : kSpots) EXPECT_EQ(Cp437ToUnicode(static_cast<std::uint8_t>(code)), glyph) << code;
}

TEST(Cp437, EveryCodeButTheBlanksHasItsOwnPrintableGlyph) {
  std::set<char32_t> glyphs;
  for (int code = 1; code < 255; ++code) {
    char32_t glyph = Cp437ToUnicode(static_cast<std::uint8_t>(code));
    EXPECT_TRUE(glyph >= 0x20 && glyph != 0x7F && !(glyph >= 0x80 && glyph < 0xA0)) << code;
    glyphs.insert(glyph);
  }
  EXPECT_EQ(glyphs.size(), 254u);
}

TEST(Cp437, EveryGlyphComesBackToItsCode) {
  for (int code = 1; code < 255; ++code) {
    EXPECT_EQ(UnicodeToCp437(Cp437ToUnicode(static_cast<std::uint8_t>(code))), code) << code;
  }
  EXPECT_EQ(UnicodeToCp437(U' '), 32);
  EXPECT_FALSE(UnicodeToCp437(U'\u20AC').has_value());
}

}  // namespace
}  // namespace platform
