#include "cp437_text.h"

#include <cstdio>
#include <stdexcept>

#include "platform/cp437.h"
#include "platform/cp437_text.h"

namespace assetc {

namespace {

std::string CodePointName(char32_t glyph) {
  char name[16];
  std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(glyph));
  return name;
}

}  // namespace

std::vector<char32_t> DecodeUtf8(std::string_view text) {
  std::vector<char32_t> glyphs;
  for (std::size_t at = 0; at < text.size();) {
    std::optional<char32_t> glyph = platform::NextUtf8Character(text, at);
    if (!glyph) throw std::invalid_argument("not UTF-8 text at byte " + std::to_string(at + 1));
    glyphs.push_back(*glyph);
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
