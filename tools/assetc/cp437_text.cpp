#include "cp437_text.h"

#include <cstdio>
#include <stdexcept>

#include "platform/cp437.h"

namespace assetc {

namespace {

int SequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if ((lead & 0xE0) == 0xC0) return 2;
  if ((lead & 0xF0) == 0xE0) return 3;
  if ((lead & 0xF8) == 0xF0) return 4;
  return 0;
}

std::string CodePointName(char32_t glyph) {
  char name[16];
  std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(glyph));
  return name;
}

}  // namespace

std::vector<char32_t> DecodeUtf8(std::string_view text) {
  static constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
  std::vector<char32_t> glyphs;
  for (std::size_t i = 0; i < text.size();) {
    auto lead = static_cast<unsigned char>(text[i]);
    int length = SequenceLength(lead);
    if (length == 0 || i + static_cast<std::size_t>(length) > text.size()) {
      throw std::invalid_argument("not UTF-8 text at byte " + std::to_string(i + 1));
    }
    char32_t glyph = length == 1 ? lead : (lead & (0x7F >> length));
    for (int k = 1; k < length; ++k) {
      auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
      if ((next & 0xC0) != 0x80) throw std::invalid_argument("not UTF-8 text at byte " + std::to_string(i + 1));
      glyph = (glyph << 6) | (next & 0x3F);
    }
    if (glyph < kSmallest[length] || glyph > 0x10FFFF || (glyph >= 0xD800 && glyph <= 0xDFFF)) {
      throw std::invalid_argument("not UTF-8 text at byte " + std::to_string(i + 1));
    }
    glyphs.push_back(glyph);
    i += static_cast<std::size_t>(length);
  }
  return glyphs;
}

std::string ToCp437(const std::vector<char32_t>& glyphs) {
  std::string bytes;
  for (std::size_t i = 0; i < glyphs.size(); ++i) {
    auto code = platform::UnicodeToCp437(glyphs[i]);
    if (!code) {
      throw std::invalid_argument("character " + CodePointName(glyphs[i]) + " at column " + std::to_string(i + 1) +
                                  " is not in code page 437");
    }
    bytes.push_back(static_cast<char>(*code));
  }
  return bytes;
}

}  // namespace assetc
