#include "transfer/screen_text.h"

#include <cstdint>
#include <cstdio>

#include "platform/cp437.h"

namespace transfer {

namespace {

void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// The character at `at`, moving past it; nothing for a malformed or
// overlong sequence.
std::optional<char32_t> NextCharacter(std::string_view text, std::size_t& at) {
  auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(text[i]); };
  std::uint8_t lead = byte(at);
  std::size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
  if (length == 0 || at + length > text.size()) return std::nullopt;
  char32_t c = length == 1 ? lead : lead & (0x7F >> length);
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(at + i) & 0xC0) != 0x80) return std::nullopt;
    c = (c << 6) | (byte(at + i) & 0x3F);
  }
  constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
  if (c < kSmallest[length] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return std::nullopt;
  at += length;
  return c;
}

std::string CodePoint(char32_t c) {
  char text[16];
  std::snprintf(text, sizeof text, "U+%04X", static_cast<unsigned>(c));
  return text;
}

}  // namespace

std::string StoredToUtf8(std::string_view stored) {
  std::string out;
  for (char byte : stored) AppendUtf8(out, platform::Cp437ToUnicode(static_cast<std::uint8_t>(byte)));
  return out;
}

ConvertedText Utf8ToStored(std::string_view utf8) {
  std::string bytes;
  for (std::size_t at = 0; at < utf8.size();) {
    std::optional<char32_t> c = NextCharacter(utf8, at);
    if (!c) return {std::nullopt, "is not UTF-8 text"};
    if (*c == U'\n' || *c == U'\r') return {std::nullopt, "holds a line break"};
    std::optional<std::uint8_t> code = platform::UnicodeToCp437(*c);
    if (!code) return {std::nullopt, "holds a character the screen cannot show (" + CodePoint(*c) + ")"};
    bytes += static_cast<char>(*code);
  }
  return {bytes, {}};
}

}  // namespace transfer
