#include "transfer/screen_text.h"

#include <cstdint>
#include <cstdio>

#include "platform/cp437.h"
#include "platform/cp437_text.h"

namespace transfer {

namespace {

std::string CodePoint(char32_t c) {
  char text[16];
  std::snprintf(text, sizeof text, "U+%04X", static_cast<unsigned>(c));
  return text;
}

}  // namespace

ConvertedText Utf8ToStored(std::string_view utf8) {
  std::string bytes;
  for (std::size_t at = 0; at < utf8.size();) {
    std::optional<char32_t> c = platform::NextUtf8Character(utf8, at);
    if (!c) return {std::nullopt, "is not UTF-8 text"};
    if (*c == U'\n' || *c == U'\r') return {std::nullopt, "holds a line break"};
    std::optional<std::uint8_t> code = platform::UnicodeToCp437(*c);
    if (!code) return {std::nullopt, "holds a character the screen cannot show (" + CodePoint(*c) + ")"};
    bytes += static_cast<char>(*code);
  }
  return {bytes, {}};
}

}  // namespace transfer
