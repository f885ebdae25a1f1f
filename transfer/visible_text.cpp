#include "transfer/visible_text.h"

#include <cstdio>
#include <optional>

#include "platform/cp437_text.h"

namespace transfer {

namespace {

std::string Escaped(unsigned value, const char* format) {
  char text[16];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

}  // namespace

std::string VisibleText(std::string_view text) {
  std::string shown;
  for (std::size_t at = 0; at < text.size();) {
    std::size_t start = at;
    std::optional<char32_t> c = platform::NextUtf8Character(text, at);
    if (!c) {
      shown += Escaped(static_cast<unsigned char>(text[start]), "\\x%02X");
      at = start + 1;
    } else if (*c == U'\n') {
      shown += "\\n";
    } else if (*c == U'\r') {
      shown += "\\r";
    } else if (*c == U'\t') {
      shown += "\\t";
    } else if (*c == 0x1B) {
      shown += "\\e";
    } else if (*c < 0x20 || *c == 0x7F) {
      shown += Escaped(static_cast<unsigned>(*c), "\\x%02X");
    } else if (*c >= 0x80 && *c < 0xA0) {
      shown += Escaped(static_cast<unsigned>(*c), "\\u{%02X}");
    } else {
      shown.append(text.substr(start, at - start));
    }
  }
  return shown;
}

}  // namespace transfer
