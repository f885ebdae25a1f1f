#include "platform/cp437_text.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(Cp437Text, StoredBytesAsUtf8) {
  EXPECT_EQ(Cp437ToUtf8("M\x81LLER \xCD\x01"), "M\u00FCLLER \u2550\u263A");
  std::string four;
  AppendUtf8(four, U'\U0001F600');
  EXPECT_EQ(four, "\xF0\x9F\x98\x80");
}

TEST(Cp437Text, NextCharacterTakesOnlyWellFormedUtf8) {
  const struct {
    const char* text;
    std::optional<char32_t> glyph;
    std::size_t after;
  } kCases[] = {
      {"A", U'A', 1},
      {"\xC3\xBC", U'\u00FC', 2},
      {"\xE2\x95\x90", U'\u2550', 3},
      {"\xF0\x9F\x98\x80", U'\U0001F600', 4},
      {"\xC3", std::nullopt, 0},              // cut short
      {"\xC3" "A", std::nullopt, 0},          // no continuation byte
      {"\xC0\x80", std::nullopt, 0},          // overlong
      {"\xED\xA0\x80", std::nullopt, 0},      // a surrogate
      {"\xF4\x90\x80\x80", std::nullopt, 0},  // past U+10FFFF
      {"\xFF", std::nullopt, 0},
  };
  for (const auto& c : kCases) {
    std::size_t at = 0;
    EXPECT_EQ(NextUtf8Character(c.text, at), c.glyph) << c.text;
    EXPECT_EQ(at, c.after) << c.text;
  }
}

}  // namespace
}  // namespace platform
