#include "pdf/win_ansi.h"

#include <algorithm>
#include <array>
#include <optional>
#include <cstdint>
#include <utility>

#include "platform/cp437_text.h"

namespace pdf {

namespace {

// The characters WinAnsiEncoding puts in 0x80-0x9F, by code point.
constexpr std::array<std::pair<char32_t, std::uint8_t>, 27> kHighCharacters{{
    {0x0152, 0x8C}, {0x0153, 0x9C}, {0x0160, 0x8A}, {0x0161, 0x9A}, {0x0178, 0x9F}, {0x017D, 0x8E},
    {0x017E, 0x9E}, {0x0192, 0x83}, {0x02C6, 0x88}, {0x02DC, 0x98}, {0x2013, 0x96}, {0x2014, 0x97},
    {0x2018, 0x91}, {0x2019, 0x92}, {0x201A, 0x82}, {0x201C, 0x93}, {0x201D, 0x94}, {0x201E, 0x84},
    {0x2020, 0x86}, {0x2021, 0x87}, {0x2022, 0x95}, {0x2026, 0x85}, {0x2030, 0x89}, {0x2039, 0x8B},
    {0x203A, 0x9B}, {0x20AC, 0x80}, {0x2122, 0x99},
}};

char ByteOf(char32_t glyph) {
  if (glyph >= 0x20 && glyph < 0x7F) return static_cast<char>(glyph);
  if (glyph >= 0xA0 && glyph <= 0xFF) return static_cast<char>(glyph);
  auto found = std::lower_bound(kHighCharacters.begin(), kHighCharacters.end(), glyph,
                                [](const auto& entry, char32_t key) { return entry.first < key; });
  if (found != kHighCharacters.end() && found->first == glyph) return static_cast<char>(found->second);
  return '?';
}

}  // namespace

std::string ToWinAnsi(std::string_view utf8) {
  std::string bytes;
  bytes.reserve(utf8.size());
  std::size_t at = 0;
  while (at < utf8.size()) {
    std::optional<char32_t> glyph = platform::NextUtf8Character(utf8, at);
    if (!glyph) ++at;  // a malformed byte is taken alone
    bytes.push_back(glyph ? ByteOf(*glyph) : '?');
  }
  return bytes;
}

}  // namespace pdf
